#pragma once

#include <QString>
#include <array>

// The ready-made special days offered when a group gets a new one: fixed days fall on the same
// date every year, movable days carry a month code as stored in the special-day file (120 + d:
// Easter Sunday + d days; 240 + m: day Dag of month m, only on a working day). The Faroese tables
// replace the Norwegian ones under a Faroese user interface.

struct TOrdDag {
    int Dag = 0;
    int Mnd = 0;
    QString Navn;
};

struct TBevDag {
    int Dag = 0;
    int Mnd = 0; // month code
    QString Navn;
};

constexpr int AntallOrdFridager = 8;
constexpr int AntallBevFridager = 16;

using OrdFridagTabell = std::array<TOrdDag, AntallOrdFridager>;
using BevFridagTabell = std::array<TBevDag, AntallBevFridager>;

const OrdFridagTabell& NorskeOrdFridager();
const OrdFridagTabell& FaeroeskeOrdFridager();
const BevFridagTabell& NorskeBevFridager();
const BevFridagTabell& FaeroeskeBevFridager();

// The tables of the user interface in use (ErFaeroeskLocale).
const OrdFridagTabell& NordiskeOrdFridager();
const BevFridagTabell& NordiskeBevFriDager();
