/*
 * Starts the hour summation program; the window comes from a factory function because Qt needs its
 * application object before any widget.
 */
#include "reports/frame/Rapportprogram.h"
#include "reports/hoursum/THoursumForm1.h"

int main(int argc, char* argv[])
{
    return KjoerRapportprogram(argc, argv, QStringLiteral("Hoursummering"),
                               [] { return std::make_unique<THoursumForm1>(); });
}
