#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>

#include "bench/Rapportbenk.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "reports/hoursum/THoursumForm1.h"

// The hour summation over a whole year, all departments, one row per employee, written as a
// workbook: at most 3 s for 5,000 employees in a Release build on one core (taskset -c 0), from the
// window's start-up (register, departments) to the workbook written. Memory stays flat: the peak of
// a run over 5,000 employees stays within 30 MB of the peak of a run over 500, each measured from
// a reset of the process's peak, so the data generation before it does not count.

namespace {

void Timesummering(benchmark::State& state)
{
    const int antall = static_cast<int>(state.range(0));
    FastKlokke klokke(QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
    Klokke::settAktiv(&klokke);
    const QTemporaryDir* sted = GenerertAar(antall);
    if (!sted) {
        state.SkipWithError("generation failed");
        return;
    }
    BrukGenerertAar(*sted);
    StilleAapner aapner;
    Dokumentaapner::settAktiv(&aapner);

    for (auto _ : state) {
        qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel);
        NullstillToppminne();
        QElapsedTimer tid;
        tid.start();
        THoursumForm1 vindu;
        if (!vindu.FormCreate()) {
            state.SkipWithError("start-up refused");
            return;
        }
        vindu.DateTimePicker1()->setDate(QDate(2026, 1, 1));
        vindu.DateTimePicker2()->setDate(QDate(2026, 12, 31));
        vindu.Start();
        state.counters["kjoering_s"] = tid.elapsed() / 1000.0;
        state.counters["toppminne_mb"] = ToppminneMb();
        state.counters["fil_kb"] = QFileInfo(vindu.sisteUtdatafil()).size() / 1024.0;
    }
    Dokumentaapner::settAktiv(nullptr);
    Klokke::settAktiv(nullptr);
    FrigiAlleAnsatte();
}
BENCHMARK(Timesummering)
    ->ArgNames({"ansatte"})
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallerArbeidstidstjenester();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
