#include "core/engine/Fridag.h"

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

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar, for any year: movable
// holidays are compared in calendar days, so a year outside the day-serial range never matches by
// accident.
constexpr long long DagerFraEpoke(int y, int m, int d)
{
    const long long aar = m <= 2 ? y - 1 : y;
    const long long era = (aar >= 0 ? aar : aar - 399) / 400;
    const long long aarIEra = aar - era * 400;
    const long long dagIAar = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const long long dagIEra = aarIEra * 365 + aarIEra / 4 - aarIEra / 100 + dagIAar;
    return era * 146097 + dagIEra - 719468;
}

// A date as QDate takes it: year 0 does not exist, months have their Gregorian lengths.
bool GregorianskDato(int y, int m, int d)
{
    if (y == 0 || m < 1 || m > 12 || d < 1)
        return false;
    static constexpr int lengde[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // QDate counts years before 1 from -1, so -1 is a leap year as 0 would be.
    const int a = y < 0 ? y + 1 : y;
    const bool skudd = a % 4 == 0 && (a % 100 != 0 || a % 400 == 0);
    return d <= lengde[m - 1] + (m == 2 && skudd ? 1 : 0);
}

template <typename L> auto Finn(L& liste, int d, int m, int y) -> decltype(&*liste.Fridager.begin())
{
    // Easter and the weekday plan are worked out only when a special day asks for them: most
    // lookups are answered by the fixed dates alone.
    long long dato = 0;
    long long paaske = 0;
    bool paaskeKjent = false;
    bool gyldig = false;
    int betaltArbeidsdag = -1;
    // The keys month + day / 31 of FridagStartNokkel, scaled by 31 so that they compare exactly.
    const int nokkel = 31 * m + d;
    for (auto& f : liste.Fridager) {
        const int kode = f.FraMnd;
        if (kode >= 1 && kode <= 12) {
            if (31 * f.FraMnd + f.FraDag <= nokkel && nokkel <= 31 * f.TilMnd + f.TilDag)
                return &f;
        } else if (kode >= FoersteBevegeligeKode && kode <= SisteBevegeligeKode) {
            if (!paaskeKjent) {
                paaskeKjent = true;
                int paaskeDag = 0;
                int paaskeMnd = 0;
                BeregnPaaskedag(y, paaskeDag, paaskeMnd);
                gyldig = GregorianskDato(y, m, d) && GregorianskDato(y, paaskeMnd, paaskeDag);
                // QDate counts the years before 1 from -1; the day count wants year 0 before 1.
                const int aar = y < 0 ? y + 1 : y;
                dato = DagerFraEpoke(aar, m, d);
                paaske = DagerFraEpoke(aar, paaskeMnd, paaskeDag);
            }
            if (gyldig && dato == paaske + (kode - PaaskedagKode))
                return &f;
        } else if (kode > HverdagKodeStart && kode <= HverdagKodeStart + 12) {
            if (d != f.FraDag || m != kode - HverdagKodeStart)
                continue;
            if (betaltArbeidsdag < 0) {
                const int ukedag = Ukedag(d, m, y);
                betaltArbeidsdag =
                    ukedag >= 0 && ukedag < 7 && BetaltNormaltid(liste.Ukeplan[std::size_t(ukedag)], 0) > 0 ? 1 : 0;
            }
            if (betaltArbeidsdag == 1)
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
