#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>

#include "bench/Rapportbenk.h"
#include "reports/frame/TFeltListeDlg.h"
#include "reports/sheetexport/TInnUtRapForm1.h"

// The timesheet export of a whole year, ten fields, one row per employee and day: at most 3 s as
// CSV and 15 s as a workbook for 5,000 employees in a Release build on one core (taskset -c 0), from the
// window's start-up to the file written.
// Memory stays flat: the peak of a run over 5,000 employees stays within 30 MB of the peak of a
// run over 500. Each run's peak is measured from a reset of the process's peak (clear_refs), so
// the data generation before it does not count.

namespace {

const QStringList TiFelt = {QStringLiteral("Lønnsnr"),  QStringLiteral("Fornavn"),       QStringLiteral("Etternavn"),
                            QStringLiteral("Dato"),     QStringLiteral("Fraværskode"),   QStringLiteral("INN1"),
                            QStringLiteral("UT1"),      QStringLiteral("Timer på jobb"), QStringLiteral("Fleksitid"),
                            QStringLiteral("Overtid I")};

void Timelisteeksport(benchmark::State& state)
{
    const bool arbeidsbok = state.range(1) != 0;
    Rapportbenkoppsett sted(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 12, 31), QTime(10, 0)),
                            arbeidsbok ? QStringList{} : QStringList{QStringLiteral("NOEXCEL")});
    if (!sted.ok())
        return;
    for (auto _ : state) {
        Rapportbenkoppsett::GiStartnokkel();
        NullstillToppminne();
        QElapsedTimer tid;
        tid.start();
        TInnUtRapForm1 vindu;
        if (!vindu.FormCreate()) {
            state.SkipWithError("start-up refused");
            return;
        }
        TFeltListeDlg::settNesteSvar([](TFeltListeDlg& d) {
            for (int i = 0; i < d.ListView1()->count(); ++i)
                d.ListView1()->item(i)->setCheckState(TiFelt.contains(d.ListView1()->item(i)->text()) ? Qt::Checked
                                                                                                      : Qt::Unchecked);
            d.OKBtn()->click();
        });
        vindu.VelgFeltBtn()->click();
        vindu.DateTimePicker1()->setDate(QDate(2026, 1, 1));
        vindu.DateTimePicker2()->setDate(QDate(2026, 12, 31));
        vindu.Start();
        MeldKjoering(state, tid, vindu.sisteUtdatafil());
    }
}
BENCHMARK(Timelisteeksport)
    ->ArgNames({"ansatte", "arbeidsbok"})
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
