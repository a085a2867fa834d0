#include "bench/Rapportbenk.h"
#include "reports/overtimestat/TOvertimestatForm1.h"

// The overtime statistics, all departments, one row per employee from the 366 days up to today,
// as the administration program starts it (see Rapportbenk.h): at most 3 s for 5,000 employees, as
// a workbook and as CSV, in a Release build on one core. The data start-up needs "OVERTIMESTAT" in
// the program's path, which this benchmark's name gives. Memory stays flat: a run over 5,000
// employees peaks within 30 MB of the same run over 500.

namespace {

using namespace rapportbenk;

void Overtidsstatistikk(benchmark::State& state)
{
    Rapportoppdrag oppdrag;
    oppdrag.arbeidsbok = state.range(1) != 0;
    MaalRapport(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 12, 31), QTime(10, 0)), oppdrag,
                QStringLiteral("overtimestat%1").arg(state.range(1)));
}
BENCHMARK(Overtidsstatistikk)->Apply(AnsatteOgArbeidsbok);

int Prosess(int argc, char** argv, const Prosessvalg&)
{
    return KjoerRammevindu<TOvertimestatForm1>(argc, argv, QStringLiteral("OvertidStatistikk"),
                                               [](TOvertimestatForm1&) {});
}

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv, Prosess);
}
