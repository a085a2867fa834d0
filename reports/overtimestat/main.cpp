/*
 * Hands the shared report runner a program name and a factory for its form.
 */
#include "reports/frame/Rapportprogram.h"
#include "reports/overtimestat/TOvertimestatForm1.h"

int main(int argc, char* argv[])
{
    return KjoerRapportprogram(argc, argv, QStringLiteral("OvertidStatistikk"),
                               [] { return std::make_unique<TOvertimestatForm1>(); });
}
