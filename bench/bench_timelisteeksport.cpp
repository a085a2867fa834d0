#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>

#include "bench/Rapportbenk.h"
#include "reports/frame/TFeltListeDlg.h"
#include "reports/sheetexport/TInnUtRapForm1.h"

// The timesheet export of a whole year, one row per employee and day, all departments, as the
// administration program starts it (see Rapportbenk.h). Goals for 5,000 employees in a Release
// build on one core: with the ten fields below, at most 3 s as CSV and 15 s as a workbook; with
// every field (a new user's choice) as CSV, at most 1.5 times the ten fields' CSV. Memory stays
// flat: a run over 5,000 employees peaks within 30 MB of the same run over 500.

namespace {

using namespace rapportbenk;

const QDateTime Naa(QDate(2026, 12, 31), QTime(10, 0));

const QStringList TiFelt = {QStringLiteral("Lønnsnr"),  QStringLiteral("Fornavn"),       QStringLiteral("Etternavn"),
                            QStringLiteral("Dato"),     QStringLiteral("Fraværskode"),   QStringLiteral("INN1"),
                            QStringLiteral("UT1"),      QStringLiteral("Timer på jobb"), QStringLiteral("Fleksitid"),
                            QStringLiteral("Overtid I")};

// ansatte, arbeidsbok, every field (the new user) or the ten
void Timelisteeksport(benchmark::State& state)
{
    const bool alleFelt = state.range(2) != 0;
    Rapportoppdrag oppdrag;
    oppdrag.arbeidsbok = state.range(1) != 0;
    oppdrag.bruker = alleFelt ? QStringLiteral("ny") : QStringLiteral("ti-felt");
    if (!alleFelt)
        oppdrag.valg << QStringLiteral("tifelt=1");
    MaalRapport(state, static_cast<int>(state.range(0)), Naa, oppdrag,
                QStringLiteral("eksport%1%2").arg(state.range(1)).arg(state.range(2)));
}
BENCHMARK(Timelisteeksport)
    ->ArgNames({"ansatte", "arbeidsbok", "allefelt"})
    ->Args({500, 0, 0})
    ->Args({5000, 0, 0})
    ->Args({500, 0, 1})
    ->Args({5000, 0, 1})
    ->Args({500, 1, 0})
    ->Args({5000, 1, 0})
    ->Apply(EnProsessPerKjoering);

int Prosess(int argc, char** argv, const Prosessvalg& valg)
{
    return KjoerRammevindu<TInnUtRapForm1>(argc, argv, QStringLiteral("Timeliste export"), [&](TInnUtRapForm1& v) {
        if (valg.tall(QStringLiteral("tifelt"))) {
            TFeltListeDlg::settNesteSvar([](TFeltListeDlg& d) {
                for (int i = 0; i < d.ListView1()->count(); ++i)
                    d.ListView1()->item(i)->setCheckState(
                        TiFelt.contains(d.ListView1()->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
                d.OKBtn()->click();
            });
            v.VelgFeltBtn()->click();
        }
        v.DateTimePicker1()->setDate(QDate(2026, 1, 1));
        v.DateTimePicker2()->setDate(QDate(2026, 12, 31));
    });
}

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv, Prosess);
}
