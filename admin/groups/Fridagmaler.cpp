/*
 * Supplies constant tables of ready-made special days, in Norwegian and Faroese, and picks the set
 * that fits the user interface. Each table is built on its first call and handed out by reference,
 * so callers share one copy that lives for the whole run. The last two functions make the choice
 * anew on every call.
 */
#include "admin/groups/Fridagmaler.h"

#include "core/data/Tekstverktoy.h"

const OrdFridagTabell& NorskeOrdFridager()
{
    static const OrdFridagTabell tabell{{
        {1, 1, QStringLiteral("1. nyttårsdag")},
        {1, 5, QStringLiteral("1. mai")},
        {17, 5, QStringLiteral("17. mai")},
        {24, 6, QStringLiteral("St. Hans dagen")},
        {24, 12, QStringLiteral("Julaften")},
        {25, 12, QStringLiteral("1. juledag")},
        {26, 12, QStringLiteral("2. juledag")},
        {31, 12, QStringLiteral("Nyttårsaften")},
    }};
    return tabell;
}

const OrdFridagTabell& FaeroeskeOrdFridager()
{
    // There are seven fixed days here but the shared array type has eight places, so the last
    // entry fills the table with day and month 0, which is no calendar date. Code that offers
    // these entries has to expect it.
    static const OrdFridagTabell tabell{{
        {1, 1, QStringLiteral("Nýggjársdagur")},
        {25, 4, QStringLiteral("Flaggdagur")},
        {29, 7, QStringLiteral("Ólavsøkudagur")},
        {24, 12, QStringLiteral("Jólaaftan")},
        {25, 12, QStringLiteral("Jóladagur")},
        {26, 12, QStringLiteral("2. jóladagur")},
        {31, 12, QStringLiteral("Nýggjársaftan")},
        {0, 0, QStringLiteral("Ikke i bruk")},
    }};
    return tabell;
}

const BevFridagTabell& NorskeBevFridager()
{
    // Codes below 240 count from 120: 117 is three days before Easter Sunday and 159 is 39 days
    // after it. Their day is always 1 and plays no part in the date. 252 is 240 + 12, so the day
    // counts there: 27 with 252 is 27 December, and only when that is a working day.
    static const BevFridagTabell tabell{{
        {1, 116, QStringLiteral("Ons før Skjærtorsdag")},
        {1, 117, QStringLiteral("Skjærtorsdag")},
        {1, 118, QStringLiteral("Langfredag")},
        {1, 119, QStringLiteral("Påskeaften")},
        {1, 120, QStringLiteral("1. påskedag")},
        {1, 121, QStringLiteral("2. påskedag")},
        {1, 159, QStringLiteral("Kr.Himmelfartsdag")},
        {1, 168, QStringLiteral("Pinseaften")},
        {1, 169, QStringLiteral("1. pinsedag")},
        {1, 170, QStringLiteral("2. pinsedag")},
        {24, 252, QStringLiteral("Julaften")},
        {27, 252, QStringLiteral("3. juledag")},
        {28, 252, QStringLiteral("4. juledag")},
        {29, 252, QStringLiteral("5. juledag")},
        {30, 252, QStringLiteral("6. juledag")},
        {31, 252, QStringLiteral("Nyttårsaften")},
    }};
    return tabell;
}

const BevFridagTabell& FaeroeskeBevFridager()
{
    // Only the first, eleventh and last rows stand for other dates than the same rows of the
    // Norwegian table: 146 is 26 days after Easter Sunday, 5 with 246 is 5 June and 28 with 247 is
    // 28 July. The rows are therefore not in date order.
    static const BevFridagTabell tabell{{
        {1, 146, QStringLiteral("Dýri biðidagur")},
        {1, 117, QStringLiteral("Skírishósdagur")},
        {1, 118, QStringLiteral("Langi fríggjadagur")},
        {1, 119, QStringLiteral("Páskaaftan")},
        {1, 120, QStringLiteral("1. páskadagur")},
        {1, 121, QStringLiteral("2. páskadagur")},
        {1, 159, QStringLiteral("Kr. himmalsferð")},
        {1, 168, QStringLiteral("hvítusunnuaftan")},
        {1, 169, QStringLiteral("1. hvítusunnudagur")},
        {1, 170, QStringLiteral("2. hvítusunnudagur")},
        {5, 246, QStringLiteral("Grundlógardagur")},
        {27, 252, QStringLiteral("3. jóladagur")},
        {28, 252, QStringLiteral("4. jóladagur")},
        {29, 252, QStringLiteral("5. jóladagur")},
        {30, 252, QStringLiteral("6. jóladagur")},
        {28, 247, QStringLiteral("Ólavsøkuaftan")},
    }};
    return tabell;
}

const OrdFridagTabell& NordiskeOrdFridager()
{
    // A reference kept from an earlier call stays with its old table if the language changes, so
    // ask again instead of storing it.
    return ErFaeroeskLocale() ? FaeroeskeOrdFridager() : NorskeOrdFridager();
}

const BevFridagTabell& NordiskeBevFriDager()
{
    return ErFaeroeskLocale() ? FaeroeskeBevFridager() : NorskeBevFridager();
}
