#include "core/engine/Fridag.h"

#include <QDate>
#include <algorithm>

#include "core/data/DatoKlokke.h"
#include "core/engine/List.h"

double FridagStartNokkel(const Fridag& f)
{
    return f.FraMnd + f.FraDag / 31.0;
}

double FridagSluttNokkel(const Fridag& f)
{
    return f.TilMnd + f.TilDag / 31.0;
}

namespace {

using Kjede = std::list<Fridag>;

// Where a special day with the keys fits into the chain, leaving out one member (the one being
// moved). All comparisons are strict: two special days that share a key overlap. Gives false
// when it does not fit.
bool FinnPlass(const Kjede& kjede, double start, double slutt, const Fridag* unntatt, Kjede::const_iterator& plass)
{
    const Fridag* p = nullptr;
    auto q = kjede.begin();
    for (; q != kjede.end(); ++q) {
        if (&*q == unntatt)
            continue;
        if (FridagStartNokkel(*q) >= start)
            break;
        p = &*q;
    }
    if (p && !(start > FridagSluttNokkel(*p)))
        return false;
    if (q != kjede.end() && !(FridagStartNokkel(*q) > slutt))
        return false;
    plass = q;
    return true;
}

template <typename L> auto Finn(L& liste, int d, int m, int y) -> decltype(&*liste.Fridager.begin())
{
    int paaskeDag = 0;
    int paaskeMnd = 0;
    BeregnPaaskedag(y, paaskeDag, paaskeMnd);
    const QDate dato(y, m, d);
    const QDate paaske(y, paaskeMnd, paaskeDag);
    const int ukedag = Ukedag(d, m, y);
    const bool betaltArbeidsdag =
        ukedag >= 0 && ukedag < 7 && BetaltNormaltid(liste.Ukeplan[std::size_t(ukedag)], 0) > 0;
    const double nokkel = m + d / 31.0;
    for (auto& f : liste.Fridager) {
        const int kode = f.FraMnd;
        if (kode >= 1 && kode <= 12) {
            if (FridagStartNokkel(f) <= nokkel && nokkel <= FridagSluttNokkel(f))
                return &f;
        } else if (kode >= FoersteBevegeligeKode && kode <= SisteBevegeligeKode) {
            // Counted in calendar days, so a year outside the day-serial range never matches by accident.
            if (dato.isValid() && dato == paaske.addDays(kode - PaaskedagKode))
                return &f;
        } else if (kode > HverdagKodeStart && kode <= HverdagKodeStart + 12) {
            if (d == f.FraDag && m == kode - HverdagKodeStart && betaltArbeidsdag)
                return &f;
        }
    }
    return nullptr;
}

} // namespace

FriDagPtr FinnFridag(List& liste, int dag, int mnd, int aar)
{
    return Finn(liste, dag, mnd, aar);
}

const Fridag* FinnFridag(const List& liste, int dag, int mnd, int aar)
{
    return Finn(liste, dag, mnd, aar);
}

FriDagPtr SettInnFridag(List& liste, Fridag fridag)
{
    liste.FridagStatus = 0;
    Kjede::const_iterator plass;
    if (!FinnPlass(liste.Fridager, FridagStartNokkel(fridag), FridagSluttNokkel(fridag), nullptr, plass)) {
        liste.FridagStatus = 2;
        return nullptr;
    }
    fridag.Eier = &liste;
    return &*liste.Fridager.insert(plass, std::move(fridag));
}

FriDagPtr LeggTilFridag(List& liste, const ArbeidsDag& plan, const QByteArray& navn, int fraDag, int tilDag, int fraMnd,
                        int tilMnd)
{
    Fridag f;
    KopierTidsrom(plan, f);
    f.Navn = navn.left(20);
    f.FraDag = static_cast<std::uint16_t>(fraDag);
    f.TilDag = static_cast<std::uint16_t>(tilDag);
    f.FraMnd = static_cast<std::uint16_t>(fraMnd);
    f.TilMnd = static_cast<std::uint16_t>(tilMnd);
    return SettInnFridag(liste, std::move(f));
}

bool EndreFridag(List& liste, Fridag* fridag, const QByteArray& navn, int fraDag, int tilDag, int fraMnd, int tilMnd)
{
    auto& kjede = liste.Fridager;
    const auto denne = std::find_if(kjede.begin(), kjede.end(), [&](const Fridag& f) { return &f == fridag; });
    if (denne == kjede.end())
        return false;
    Fridag ny;
    ny.FraDag = static_cast<std::uint16_t>(fraDag);
    ny.TilDag = static_cast<std::uint16_t>(tilDag);
    ny.FraMnd = static_cast<std::uint16_t>(fraMnd);
    ny.TilMnd = static_cast<std::uint16_t>(tilMnd);
    Kjede::const_iterator plass;
    if (!FinnPlass(kjede, FridagStartNokkel(ny), FridagSluttNokkel(ny), fridag, plass))
        return false;
    fridag->Navn = navn.left(20);
    fridag->FraDag = ny.FraDag;
    fridag->TilDag = ny.TilDag;
    fridag->FraMnd = ny.FraMnd;
    fridag->TilMnd = ny.TilMnd;
    // Moved, not copied, so that whoever holds the special day still holds it.
    kjede.splice(plass, kjede, denne);
    liste.FridagStatus = 0;
    return true;
}

void SlettFridag(List& liste, const Fridag* fridag)
{
    liste.Fridager.remove_if([&](const Fridag& f) { return &f == fridag; });
}

FriDagPtr HentFridag(List& liste, int n)
{
    if (n < 1 || n > int(liste.Fridager.size()))
        return nullptr;
    return &*std::next(liste.Fridager.begin(), n - 1);
}

int HentFridagStatus(const List& liste)
{
    return liste.FridagStatus;
}
