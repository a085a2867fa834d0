#include <QDateEdit>

#include "bench/Rapportbenk.h"
#include "reports/hoursum/THoursumForm1.h"

// The hour summation over a whole year, all departments, one row per employee, as the
// administration program starts it (see Rapportbenk.h): at most 3 s for 5,000 employees, as a
// workbook and as CSV, in a Release build on one core. Memory stays flat: a run over 5,000
// employees peaks within 30 MB of the same run over 500.

namespace {

using namespace rapportbenk;

void Timesummering(benchmark::State& state)
{
    Rapportoppdrag oppdrag;
    oppdrag.arbeidsbok = state.range(1) != 0;
    MaalRapport(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 12, 31), QTime(10, 0)), oppdrag,
                QStringLiteral("hoursum%1").arg(state.range(1)));
}
BENCHMARK(Timesummering)->Apply(AnsatteOgArbeidsbok);

int Prosess(int argc, char** argv, const Prosessvalg&)
{
    return KjoerRammevindu<THoursumForm1>(argc, argv, QStringLiteral("Hoursummering"), [](THoursumForm1& v) {
        v.DateTimePicker1()->setDate(QDate(2026, 1, 1));
        v.DateTimePicker2()->setDate(QDate(2026, 12, 31));
    });
}

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv, Prosess);
}
