/*
 * Starts the absence form by giving the report runner a function that creates its window.
 */
#include "reports/absenceform/TAbsenceformForm1.h"
#include "reports/frame/Rapportprogram.h"

int main(int argc, char* argv[])
{
    return KjoerRapportprogram(argc, argv, QStringLiteral("Fraværsskjema"),
                               [] { return std::make_unique<TAbsenceformForm1>(); });
}
