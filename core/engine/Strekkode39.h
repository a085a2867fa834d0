#pragma once

#include <QString>
#include <optional>
#include <vector>

// Code 39 bar codes as element widths, so that a painter needs no bar-code font. A symbol is
// nine elements (five bars, four spaces between them), three of them wide; symbols are
// separated by one narrow space. Widths are counted in narrow modules.
class Strekkode39 {
public:
    static constexpr int Smal = 1;
    static constexpr int Bred = 3;
    // Blank space each side of the bars, in narrow modules, so that a reader finds the start.
    static constexpr int StilleSone = 10;
    // The narrowest bar a label printer and a reader handle safely, in millimetres.
    static constexpr double MinsteSmaleStrek = 0.25;

    // True when every character of tekst is one of the 43 data symbols or "*".
    static bool KanKode(const QString& tekst);
    // The nine element widths of one symbol (bar first); empty when the character has none.
    static std::vector<int> Symbol(QChar tegn);
    // Bars and spaces of the whole text, bar first and last, without the quiet zones: every symbol
    // followed by a narrow space except the last. The text carries its own start and stop "*".
    // None when a character cannot be coded.
    static std::optional<std::vector<int>> Elementer(const QString& tekst);
    // The width of Elementer(tekst) plus both quiet zones, in narrow modules.
    static int Moduler(const std::vector<int>& elementer);
};
