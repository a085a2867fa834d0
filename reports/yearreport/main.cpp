/*
 * Starts the shared report program with a factory that makes the year report's window.
 */
#include "reports/frame/Rapportprogram.h"
#include "reports/yearreport/TYearreportForm1.h"

int main(int argc, char* argv[])
{
    return KjoerRapportprogram(argc, argv, QStringLiteral("ÅrsRapport"),
                               [] { return std::make_unique<TYearreportForm1>(); });
}
