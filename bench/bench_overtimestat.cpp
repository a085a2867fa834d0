#include "bench/Rapportbenk.h"
#include "reports/overtimestat/TOvertimestatForm1.h"

// The overtime statistics, all departments, one row per employee from the 366 days up to the
// clock's today, written as a workbook: at most 3 s for 5,000 employees in a Release build on one
// core (taskset -c 0), from the window's start-up (register, departments) to the workbook written.
// The data start-up needs "OVERTIMESTAT" in the program's path, which this benchmark's name gives. Memory stays flat:
// the peak of a run over 5,000 employees stays within 30 MB of the peak of a run over 500, each measured from a reset
// of the process's peak, so the data generation before it does not count.

namespace {

void Overtidsstatistikk(benchmark::State& state)
{
    Rapportbenkoppsett sted(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
    if (!sted.ok())
        return;
    for (auto _ : state) {
        Rapportbenkoppsett::GiStartnokkel();
        NullstillToppminne();
        QElapsedTimer tid;
        tid.start();
        TOvertimestatForm1 vindu;
        if (!vindu.FormCreate()) {
            state.SkipWithError("start-up refused");
            return;
        }
        vindu.Start();
        MeldKjoering(state, tid, vindu.sisteUtdatafil());
    }
}
BENCHMARK(Overtidsstatistikk)
    ->ArgNames({"ansatte"})
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv);
}
