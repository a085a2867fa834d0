#pragma once

#include <QByteArray>
#include <QString>

#include "core/data/Tider.h"

// Small text and date helpers that the month file and the code register need before the shared
// text and date units are in place. Kept internal so they can be swapped for the shared ones.
namespace lokal {

// Stored letters to text: the six Nordic letters in their DOS form, everything else Latin-1.
inline QString fraDosTegn(const QByteArray& tekst)
{
    QString ut;
    ut.reserve(tekst.size());
    for (const char c : tekst) {
        switch (static_cast<unsigned char>(c)) {
        case 0x92:
            ut += QChar(0x00C6); // Æ
            break;
        case 0x9D:
            ut += QChar(0x00D8); // Ø
            break;
        case 0x8F:
            ut += QChar(0x00C5); // Å
            break;
        case 0x91:
            ut += QChar(0x00E6); // æ
            break;
        case 0x9B:
            ut += QChar(0x00F8); // ø
            break;
        case 0x86:
            ut += QChar(0x00E5); // å
            break;
        default:
            ut += QLatin1Char(c);
        }
    }
    return ut;
}

// The "changed" form of a type letter: lower case when changes are marked at all.
inline char merkSomEndret(char tegn)
{
    const auto b = static_cast<unsigned char>(tegn);
    if (Koder.EndretKode == ' ')
        return tegn;
    if ((b >= 'A' && b <= 'Z') || b == 0x8F || b == 0x92 || b == 0x9D)
        return static_cast<char>(b + 32);
    return tegn;
}

// The number of the last used slot of a day, 0 to 12.
inline int antallStemplinger(const DagTider& dag)
{
    const auto endret = static_cast<unsigned char>(Koder.EndretKode);
    for (int i = DagTider::AntallSlots - 1; i >= 0; --i) {
        if (dag.Stemplingstider[static_cast<size_t>(i)] != 0.0)
            return i + 1;
        const auto c = static_cast<unsigned char>(dag.Statuskoder[static_cast<size_t>(i)]);
        const auto stor = (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
        if (c != ' ' && stor != endret)
            return i + 1;
    }
    return 0;
}

inline QString maanedNavn(int mnd)
{
    static const char* const navn[] = {"Januar", "Februar", "Mars",      "April",   "Mai",      "Juni",
                                       "Juli",   "August",  "September", "Oktober", "November", "Desember"};
    if (mnd >= 1 && mnd <= 12)
        return QString::fromLatin1(navn[mnd - 1]);
    return QStringLiteral("Ukjent måned: ") + QString::number(mnd);
}

} // namespace lokal
