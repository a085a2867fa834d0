#include <QComboBox>

#include "bench/Rapportbenk.h"
#include "reports/sickstat/TSickStatForm.h"

// The sick-leave statistics of the last whole quarter of a generated year, all departments: at
// most 2 s for 5,000 employees from the window's start-up (the registers loaded) to the document
// written, in a Release build on one core (taskset -c 0).

namespace {

void Sykestatistikk(benchmark::State& state)
{
    // The year generated ends in May 2026, so the first quarter of 2026 is the last whole one.
    Rapportbenkoppsett sted(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 5, 12), QTime(10, 0)));
    if (!sted.ok())
        return;
    sted.aapner.arbeidsbok = false;
    for (auto _ : state) {
        TomGruppeHurtigbuffer();
        QElapsedTimer tid;
        tid.start();
        TSickStatForm vindu;
        vindu.FormCreate();
        if (vindu.KvartalComboBox()->currentText() != QStringLiteral("1. kvartal, 2026")) {
            state.SkipWithError("the quarter is not offered");
            return;
        }
        vindu.StartClick();
        MeldKjoering(state, tid, vindu.sisteDokument());
        state.counters["med"] = vindu.TotaltAnsatteMed;
    }
}
BENCHMARK(Sykestatistikk)
    ->ArgNames({"ansatte"})
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv);
}
