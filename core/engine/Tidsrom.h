#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// What kind of time one part of a day plan is. The values are the category byte of the
// group files; a byte read from a file may hold any value, so the type keeps every byte.
enum class Tidskategori : std::uint8_t {
    Normaltid = 1,
    Fleksitid = 2,
    Timer = 3,
    OvertidI = 4,
    OvertidII = 5,
    OvertidIII = 6,
    LunsjIkkeBetalt = 7,
    LunsjBetalt = 8,
    PaalagtOvertidI = 10,
    PaalagtOvertidII = 11,
    PaalagtOvertidIII = 12,
    Ingen = 99,
};

// The category's caption padded with blanks to 18 characters ("Normaltid         ").
QString KategoriTekst(Tidskategori kategori);
// Reads a caption back: trimmed and upper-cased, looked up among categories 1 to 8, or among
// the three imposed-overtime categories when asked for that list; anything else is Ingen.
Tidskategori TekstTilKategori(const QString& tekst, bool paalagtOvertidListe);

bool ErPaalagtOvertid(Tidskategori kategori);

// One interval of a day plan, clock times in decimal hours (24.0 ends the day).
struct Tidsrom {
    double Start = 0;
    double Slutt = 0;
    Tidskategori Kategori = Tidskategori::Ingen;

    bool operator==(const Tidsrom&) const = default;
};

// A chain of intervals in increasing Start that never overlap (touching is allowed).
using TidsromKjede = std::vector<Tidsrom>;

Tidsrom NyttTidsrom(Tidskategori kategori, double start, double slutt);
double TidsromLengde(const Tidsrom& tidsrom);

// Clock times are sums and differences of decimal hours, so 17.10 - 15.10 is not exactly 2.0.
// Every threshold of the day plans compares through these, so that such noise never decides
// on which side of a boundary a time falls.
namespace Klokketid {
constexpr double Toleranse = 1e-7;
inline bool lik(double a, double b)
{
    return a - b <= Toleranse && b - a <= Toleranse;
}
inline bool stoerre(double a, double b)
{
    return a > b + Toleranse;
}
inline bool mindre(double a, double b)
{
    return a < b - Toleranse;
}
inline bool mindreEllerLik(double a, double b)
{
    return !stoerre(a, b);
}
} // namespace Klokketid
