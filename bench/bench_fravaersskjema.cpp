#include <QDateEdit>

#include "bench/Rapportbenk.h"
#include "reports/absenceform/TAbsenceformForm1.h"

// The absence form over a whole year of a site of 5,000 employees (kvgenerer --employees 5000
// --months 12), all departments: at most 2 s in a Release build on one core (taskset -c 0), as
// CSV and as a workbook, from the window's start-up to the file written.

namespace {

void Fravaersskjema(benchmark::State& state)
{
    Rapportbenkoppsett sted(state, 5000, QDateTime(QDate(2026, 12, 31), QTime(10, 0)));
    if (!sted.ok())
        return;
    sted.aapner.arbeidsbok = state.range(0) != 0;
    for (auto _ : state) {
        Rapportbenkoppsett::GiStartnokkel();
        // The group cache starts cold in every run, as in a freshly started program.
        TomGruppeHurtigbuffer();
        QElapsedTimer tid;
        tid.start();
        TAbsenceformForm1 vindu;
        if (!vindu.FormCreate()) {
            state.SkipWithError("start-up refused");
            return;
        }
        vindu.DateTimePicker1()->setDate(QDate(2026, 1, 1));
        vindu.DateTimePicker2()->setDate(QDate(2026, 12, 31));
        vindu.Start();
        MeldKjoering(state, tid, vindu.sisteUtdatafil());
        if (!sted.aapner.arbeidsbok) {
            QFile csv(vindu.sisteUtdatafil());
            if (csv.open(QIODevice::ReadOnly))
                state.counters["rader"] = static_cast<double>(csv.readAll().count('\n') - 1);
        }
    }
}
BENCHMARK(Fravaersskjema)
    ->ArgNames({"arbeidsbok"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv);
}
