/*
 * Runs the timesheet export by giving KjoerRapportprogram its title and a factory for the form.
 */
#include "reports/frame/Rapportprogram.h"
#include "reports/sheetexport/TInnUtRapForm1.h"

int main(int argc, char* argv[])
{
    return KjoerRapportprogram(argc, argv, QStringLiteral("Timeliste export"),
                               [] { return std::make_unique<TInnUtRapForm1>(); });
}
