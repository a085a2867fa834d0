#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "admin/TMainForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "bench/Demodata.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "tools/Datagenerator.h"

// The administration program prepares its data and fills both lists before the administrator can
// work; the goal is one second on a site of 5,000 employees with a year of timesheets, for a
// system administrator (who sees every employee).

namespace {

constexpr int AntallBenchAnsatte = 5000;
constexpr int AntallMaaneder = 12;

void BM_AdminOppstartMedLister(benchmark::State& state)
{
    int rader = 0;
    for (auto _ : state) {
        QElapsedTimer tid;
        tid.start();
        TMainForm vindu;
        vindu.FormCreate();
        vindu.SettInnloggetAdministrator(FinnAnsatt(1));
        rader = vindu.jobbMedAnsatte()->antallRader() + vindu.jobbMedArbeidstidgrupper()->antallRader();
        state.SetIterationTime(static_cast<double>(tid.nsecsElapsed()) / 1e9);
        ProgramAvsluttes = true;
        vindu.close();
        ProgramAvsluttes = false;
        InnloggetAnsatt = nullptr;
        FrigiAlleAnsatte();
        AlleFravaerskoder.Done();
    }
    state.counters["ansatte"] = AntallBenchAnsatte;
    state.counters["rader"] = rader;
}
BENCHMARK(BM_AdminOppstartMedLister)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir katalog;
    if (!LagDemokatalogForAdministrasjon(katalog.path(), AntallBenchAnsatte, AntallMaaneder))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
