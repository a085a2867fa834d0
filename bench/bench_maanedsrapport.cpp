#include "bench/Rapportbenk.h"
#include "reports/monthreport/TMonthreportForm1.h"

// The monthly report of the current month, every field (a new user's choice), all departments,
// as the administration program starts it (see Rapportbenk.h): at most 2 s for 5,000 employees, as
// a workbook and as CSV, in a Release build on one core.

namespace {

using namespace rapportbenk;

void Maanedsrapport(benchmark::State& state)
{
    Rapportoppdrag oppdrag;
    oppdrag.arbeidsbok = state.range(1) != 0;
    MaalRapport(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 12, 31), QTime(10, 0)), oppdrag,
                QStringLiteral("monthreport%1").arg(state.range(1)));
}
BENCHMARK(Maanedsrapport)->Apply(AnsatteOgArbeidsbok);

int Prosess(int argc, char** argv, const Prosessvalg&)
{
    return KjoerRammevindu<TMonthreportForm1>(argc, argv, QStringLiteral("Månedsrapport"), [](TMonthreportForm1&) {});
}

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv, Prosess);
}
