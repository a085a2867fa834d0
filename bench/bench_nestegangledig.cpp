#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include "bench/Demodata.h"
#include "windows/board/THvor.h"

// The who-is-where board's "Neste gang ledig" column for 1,000 of the generator's employees without
// a calendar: from the menu choice to the refilled grid. The goal is 0.5 s.

namespace {

constexpr int AntallBenchAnsatte = 1000;
constexpr int AntallMaaneder = 3;

void BM_NesteGangLedigKolonne(benchmark::State& state)
{
    InnloggetAnsatt = FinnAnsatt(1);
    THvor tavle(false);
    int fylte = 0;
    for (auto _ : state) {
        tavle.VisNesteGangLedigKolonne(false);
        QElapsedTimer tid;
        tid.start();
        tavle.VisNesteGangLedigKolonne(true);
        state.SetIterationTime(static_cast<double>(tid.nsecsElapsed()) / 1e9);
        fylte = 0;
        for (const Hvorrad& rad : tavle.rader())
            fylte += rad.Celler.value(8).isEmpty() ? 0 : 1;
    }
    state.counters["rader"] = static_cast<double>(tavle.rader().size());
    // Rows with a proposal: the column was really computed.
    state.counters["fylte"] = fylte;
    InnloggetAnsatt = nullptr;
}
BENCHMARK(BM_NesteGangLedigKolonne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir katalog;
    LagOgLastDemokatalog(katalog.path(), AntallBenchAnsatte, AntallMaaneder);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
