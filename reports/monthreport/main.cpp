/*
 * Starts the monthly report program, handing over a function that creates its window once Qt is
 * ready for widgets.
 */
#include "reports/frame/Rapportprogram.h"
#include "reports/monthreport/TMonthreportForm1.h"

int main(int argc, char* argv[])
{
    return KjoerRapportprogram(argc, argv, QStringLiteral("Månedsrapport"),
                               [] { return std::make_unique<TMonthreportForm1>(); });
}
