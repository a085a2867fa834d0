#include "bench/Rapportbenk.h"
#include "reports/yearreport/TYearreportForm1.h"

// The annual report of the current year over a site with a year of stampings, every field (a new
// user's choice), all departments, as the administration program starts it (see Rapportbenk.h): at
// most 3 s for 5,000 employees, as a workbook and as CSV, in a Release build on one core. Memory
// stays flat: a run over 5,000 employees peaks within 20 MB of the same run over 500.

namespace {

using namespace rapportbenk;

void Aarsrapport(benchmark::State& state)
{
    Rapportoppdrag oppdrag;
    oppdrag.arbeidsbok = state.range(1) != 0;
    MaalRapport(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 12, 20), QTime(10, 0)), oppdrag,
                QStringLiteral("yearreport%1").arg(state.range(1)));
}
BENCHMARK(Aarsrapport)->Apply(AnsatteOgArbeidsbok);

int Prosess(int argc, char** argv, const Prosessvalg&)
{
    return KjoerRammevindu<TYearreportForm1>(argc, argv, QStringLiteral("ÅrsRapport"), [](TYearreportForm1&) {});
}

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv, Prosess);
}
