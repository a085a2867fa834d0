#include <QCheckBox>
#include <QListWidget>

#include "bench/Rapportbenk.h"
#include "reports/holidayview/THolidayviewForm.h"

// The holiday overview of the twelve generated months of a site (kvgenerer --employees 5000
// --months 12): at most 10 s as a workbook and 20 s as a PDF in a Release build on one core
// (taskset -c 0), from the
// window's start-up to the file written. The program's name holds "HOLIDAY", so the window loads its data.

namespace {

void Ferieoversikt(benchmark::State& state)
{
    const bool pdf = state.range(1) != 0;
    Rapportbenkoppsett sted(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    if (!sted.ok())
        return;
    for (auto _ : state) {
        QElapsedTimer tid;
        tid.start();
        THolidayviewForm vindu;
        if (!vindu.FormCreate()) {
            state.SkipWithError("start-up refused");
            return;
        }
        // The twelve months the generator wrote: January to December 2026.
        for (int i = 0; i < vindu.ListBox1()->count(); ++i)
            vindu.ListBox1()->item(i)->setSelected(vindu.ListBox1()->item(i)->text().endsWith(QStringLiteral(" 2026")));
        vindu.TilPDFcb()->setChecked(pdf);
        vindu.Start();
        MeldKjoering(state, tid, vindu.sisteUtdatafil());
    }
}
BENCHMARK(Ferieoversikt)
    ->ArgNames({"ansatte", "pdf"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv);
}
