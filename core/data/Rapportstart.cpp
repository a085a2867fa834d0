/*
 * Finds the expected start token and compares it with the one in the environment, which can be
 * checked only once per process because the check removes it.
 */
#include "core/data/Rapportstart.h"

#include "core/data/Innstillinger.h"

// 15 characters and the terminating zero.
static_assert(sizeof(StandardRapportStartnokkel) == 16, "the token is 15 characters");

QString HentRapportStartnokkel()
{
    const QString verdi = LesInnstillingFraFil(QLatin1String(RapportStartnokkelInnstilling));
    return verdi.isEmpty() ? QLatin1String(StandardRapportStartnokkel) : verdi;
}

bool SjekkRapportStartnokkel()
{
    const bool satt = qEnvironmentVariableIsSet(RapportStartnokkelMiljoe);
    const QString mottatt = qEnvironmentVariable(RapportStartnokkelMiljoe);
    qunsetenv(RapportStartnokkelMiljoe);
    return satt && mottatt == HentRapportStartnokkel();
}
