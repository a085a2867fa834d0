/*
 * Starts the holiday overview program, giving KjoerRapportprogram a function that makes its
 * window.
 */
#include "reports/frame/Rapportprogram.h"
#include "reports/holidayview/THolidayviewForm.h"

int main(int argc, char* argv[])
{
    return KjoerRapportprogram(argc, argv, QStringLiteral("Fraværsskjema"),
                               [] { return std::make_unique<THolidayviewForm>(); });
}
