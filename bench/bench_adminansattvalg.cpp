#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <algorithm>

#include "admin/TMainForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "bench/Demodata.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "tools/Datagenerator.h"

// Selecting an employee in the employee window fills the detail pages, the period lists, the day
// panel and, while the calendar page shows, the bold working days of three years; the goal is
// 50 ms on a site of 5,000 employees, for a system administrator. The argument is the page shown
// (0 "Ansattinformasjon", 4 "Kalender", the slowest). Each iteration selects another employee,
// so the groups of every kind of employee are met, as they are when an administrator walks the list.

namespace {

constexpr int AntallBenchAnsatte = 5000;
constexpr int AntallMaaneder = 3;

void BM_VelgAnsatt(benchmark::State& state)
{
    TMainForm vindu;
    vindu.FormCreate();
    vindu.SettInnloggetAdministrator(FinnAnsatt(1));
    vindu.show();
    TJobbMedAnsatte* ansatte = vindu.jobbMedAnsatte();
    ansatte->sider()->setCurrentIndex(static_cast<int>(state.range(0)));
    const int rader = ansatte->antallRader();
    int rad = 0;
    double lengst = 0;
    for (auto _ : state) {
        rad = (rad + 37) % rader;
        QElapsedTimer tid;
        tid.start();
        ansatte->velgRad(rad);
        const double sekunder = static_cast<double>(tid.nsecsElapsed()) / 1e9;
        lengst = std::max(lengst, sekunder);
        state.SetIterationTime(sekunder);
    }
    state.counters["ansatte"] = rader;
    state.counters["lengste_ms"] = lengst * 1000;
    // Days marked bold after the last selection: the calendar was really filled on its page.
    state.counters["fete_dager"] = static_cast<double>(ansatte->kalender()->dateTextFormat().size());
    ProgramAvsluttes = true;
    vindu.close();
    ProgramAvsluttes = false;
    InnloggetAnsatt = nullptr;
    FrigiAlleAnsatte();
    AlleFravaerskoder.Done();
    TomGruppeHurtigbuffer();
}
BENCHMARK(BM_VelgAnsatt)->Arg(0)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir katalog;
    InstallerArbeidstidstjenester();
    if (!LagDemokatalogForAdministrasjon(katalog.path(), AntallBenchAnsatte, AntallMaaneder))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
