#include <QDateEdit>

#include "bench/Rapportbenk.h"
#include "reports/absenceform/TAbsenceformForm1.h"

// The absence form of a site of 5,000 employees, all departments, as the administration program
// starts it (see Rapportbenk.h), as CSV and as a workbook: at most 2 s over a quarter and 2 s over
// the whole year, in a Release build on one core.

namespace {

using namespace rapportbenk;

// arbeidsbok, months (3: the first quarter, 12: the year)
void Fravaersskjema(benchmark::State& state)
{
    Rapportoppdrag oppdrag;
    oppdrag.arbeidsbok = state.range(0) != 0;
    oppdrag.valg << QStringLiteral("maaneder=%1").arg(state.range(1));
    MaalRapport(state, 5000, QDateTime(QDate(2026, 12, 31), QTime(10, 0)), oppdrag,
                QStringLiteral("absenceform%1-%2").arg(state.range(0)).arg(state.range(1)));
}
BENCHMARK(Fravaersskjema)
    ->ArgNames({"arbeidsbok", "maaneder"})
    ->Args({0, 3})
    ->Args({1, 3})
    ->Args({0, 12})
    ->Args({1, 12})
    ->Apply(EnProsessPerKjoering);

int Prosess(int argc, char** argv, const Prosessvalg& valg)
{
    return KjoerRammevindu<TAbsenceformForm1>(argc, argv, QStringLiteral("Fraværsskjema"), [&](TAbsenceformForm1& v) {
        const QDate fra(2026, 1, 1);
        v.DateTimePicker1()->setDate(fra);
        v.DateTimePicker2()->setDate(fra.addMonths(valg.tall(QStringLiteral("maaneder"))).addDays(-1));
    });
}

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv, Prosess);
}
