/*
 * Supplies the start token, from the settings or else built in, and the name of the environment
 * variable that carries it.
 */
#include "core/data/Rapportstartnokkel.h"

#include "core/data/Innstillinger.h"

QString StandardRapportStartnokkel()
{
    return QStringLiteral("KvRapp7Q2x9LmT4");
}

QString RapportStartnokkel()
{
    return LesInnstillingMedStandard(QStringLiteral("RapportStartnokkel"), StandardRapportStartnokkel());
}

QString RapportStartnokkelMiljoevariabel()
{
    return QStringLiteral("KORVANTA_RAPPORTSTARTNOKKEL");
}
