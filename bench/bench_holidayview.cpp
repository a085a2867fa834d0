#include <QCheckBox>
#include <QListWidget>

#include "bench/Rapportbenk.h"
#include "reports/holidayview/THolidayviewForm.h"

// The holiday overview of the twelve generated months of a site, all departments, as the
// administration program starts it (see Rapportbenk.h; no start token): at most 8 s as a workbook
// and 20 s as a PDF for 5,000 employees in a Release build on one core. The workbook's memory stays
// flat: a run over 5,000 employees peaks within 30 MB of the same run over 500. The program's name
// holds "HOLIDAY", so the window loads its data.

namespace {

using namespace rapportbenk;

void Ferieoversikt(benchmark::State& state)
{
    Rapportoppdrag oppdrag;
    oppdrag.startnokkel = false;
    oppdrag.valg << QStringLiteral("pdf=%1").arg(state.range(1));
    MaalRapport(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 12, 17), QTime(10, 0)), oppdrag,
                QStringLiteral("holidayview%1").arg(state.range(1)));
}
BENCHMARK(Ferieoversikt)
    ->ArgNames({"ansatte", "pdf"})
    ->Args({500, 0})
    ->Args({5000, 0})
    ->Args({500, 1})
    ->Args({5000, 1})
    ->Apply(EnProsessPerKjoering);

int Prosess(int argc, char** argv, const Prosessvalg& valg)
{
    return KjoerRammevindu<THolidayviewForm>(argc, argv, QStringLiteral("Fraværsskjema"), [&](THolidayviewForm& v) {
        // The twelve months the generator wrote: January to December 2026.
        for (int i = 0; i < v.ListBox1()->count(); ++i)
            v.ListBox1()->item(i)->setSelected(v.ListBox1()->item(i)->text().endsWith(QStringLiteral(" 2026")));
        v.TilPDFcb()->setChecked(valg.tall(QStringLiteral("pdf")) != 0);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv, Prosess);
}
