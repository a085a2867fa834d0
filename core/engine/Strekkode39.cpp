/*
 * Turns text into Code 39 element widths by looking each character up in a table of nine-element
 * patterns. Elementer checks the whole text before it joins the symbols, and Moduler adds up the
 * widths it gives.
 */
#include "core/engine/Strekkode39.h"

#include <array>
#include <numeric>

namespace {

struct Symboldef {
    char tegn;
    const char* moensterBredde; // nine elements, bar first: '1' wide, '0' narrow
};

constexpr std::array<Symboldef, 44> Tabell{{
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
    {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
    {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
    {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
    {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
    {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
    {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
    {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"},
}};

const Symboldef* Finn(QChar tegn)
{
    // The comparison is exact, so a lower-case letter is not found and the caller must upper-case
    // the text.
    for (const Symboldef& s : Tabell)
        if (tegn == QLatin1Char(s.tegn))
            return &s;
    return nullptr;
}

} // namespace

bool Strekkode39::KanKode(const QString& tekst)
{
    // An empty text passes here; Elementer refuses it by a test of its own.
    for (QChar c : tekst)
        if (!Finn(c))
            return false;
    return true;
}

std::vector<int> Strekkode39::Symbol(QChar tegn)
{
    const Symboldef* s = Finn(tegn);
    if (!s)
        return {};
    std::vector<int> ut;
    // '0' is "000110100" and gives 1,1,1,3,3,1,3,1,1: 15 modules.
    for (const char* p = s->moensterBredde; *p; ++p)
        ut.push_back(*p == '1' ? Bred : Smal);
    return ut;
}

std::optional<std::vector<int>> Strekkode39::Elementer(const QString& tekst)
{
    if (tekst.isEmpty() || !KanKode(tekst))
        return std::nullopt;
    std::vector<int> ut;
    for (QChar c : tekst) {
        // The gap goes before each symbol except the first, so "*A*" gives 3 * 9 + 2 = 29
        // elements.
        if (!ut.empty())
            ut.push_back(Smal);
        const std::vector<int> s = Symbol(c);
        ut.insert(ut.end(), s.begin(), s.end());
    }
    return ut;
}

int Strekkode39::Moduler(const std::vector<int>& elementer)
{
    // The sum starts at both quiet zones: "*A*" is 20 + 3 * 15 + 2 = 67 modules.
    return std::accumulate(elementer.begin(), elementer.end(), 2 * StilleSone);
}
