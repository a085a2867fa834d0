/*
 * Converts text between stored bytes, Windows-1252 bytes and shown characters. Two tables carry
 * the work: Ansi maps a byte to its character, and Par holds the six letters whose stored byte
 * differs from Windows-1252. Reading swaps the letter bytes first and decodes afterwards; writing
 * encodes first and swaps last, because the byte swaps work on single bytes. The remaining
 * functions change letter case and build a sort key.
 */
#include "core/data/Tegnsett.h"

#include <array>

#include "core/data/Tider.h"

namespace {

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes stand for the control character of
// the same number, as Windows reads them, so every byte has a character and back.
constexpr std::array<char16_t, 32> Ansi80{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Starts with byte n as character n, which holds for ASCII and for 0xA0 to 0xFF, then lays Ansi80
// over 0x80 to 0x9F, so byte 0x80 becomes 0x20AC, the euro sign.
constexpr std::array<char16_t, 256> lagTabell()
{
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<char16_t>(i);
    for (int i = 0; i < 32; ++i)
        t[0x80 + i] = Ansi80[i];
    return t;
}

constexpr std::array<char16_t, 256> Ansi = lagTabell();

struct Bokstavpar {
    unsigned char dos;    // stored byte
    unsigned char ansi;   // the letter's Windows-1252 byte
    char16_t somAnsiTegn; // what the stored byte reads as in Windows-1252
    char16_t bokstav;     // the letter
};

constexpr Bokstavpar Par[] = {
    {0x8F, 0xC5, 0x008F, u'Å'}, {0x92, 0xC6, 0x2019, u'Æ'}, {0x9D, 0xD8, 0x009D, u'Ø'},
    {0x86, 0xE5, 0x2020, u'å'}, {0x91, 0xE6, 0x2018, u'æ'}, {0x9B, 0xF8, 0x203A, u'ø'},
};

} // namespace

QByteArray FraDosTegn(const QByteArray& lagret)
{
    QByteArray ut = lagret;
    for (char& c : ut)
        for (const Bokstavpar& p : Par)
            if (static_cast<unsigned char>(c) == p.dos) {
                c = static_cast<char>(p.ansi);
                break;
            }
    return ut;
}

QByteArray TilDosTegn(const QByteArray& tekst)
{
    QByteArray ut = tekst;
    for (char& c : ut)
        for (const Bokstavpar& p : Par)
            if (static_cast<unsigned char>(c) == p.ansi) {
                c = static_cast<char>(p.dos);
                break;
            }
    return ut;
}

// Meant for text that was decoded without the byte swap: stored byte 0x92 then shows as the quote
// 0x2019 and becomes Æ here. A real 0x2019 quote in the text turns into Æ as well.
QString FraDosTegn(const QString& tekst)
{
    QString ut = tekst;
    for (QChar& c : ut)
        for (const Bokstavpar& p : Par)
            if (c.unicode() == p.somAnsiTegn) {
                c = QChar(p.bokstav);
                break;
            }
    return ut;
}

QString TilDosTegn(const QString& tekst)
{
    QString ut = tekst;
    for (QChar& c : ut)
        for (const Bokstavpar& p : Par)
            if (c.unicode() == p.bokstav) {
                c = QChar(p.somAnsiTegn);
                break;
            }
    return ut;
}

QString AnsiTilTekst(const QByteArray& bytes)
{
    QString ut(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ut[i] = QChar(Ansi[static_cast<unsigned char>(bytes[i])]);
    return ut;
}

// Characters outside ASCII and 0xA0 to 0xFF are looked up in Ansi80: 0x2013 stands at index 22 and
// gives byte 0x96.
QByteArray TekstTilAnsi(const QString& tekst)
{
    QByteArray ut;
    ut.reserve(tekst.size());
    for (const QChar c : tekst) {
        char b = '?';
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = static_cast<char>(u);
        } else {
            for (int i = 0; i < 32; ++i)
                if (Ansi80[i] == u) {
                    b = static_cast<char>(0x80 + i);
                    break;
                }
        }
        ut.append(b);
    }
    return ut;
}

// Stored 0x9B becomes 0xF8 and then ø; decoded without the swap it would read as 0x203A.
QString TekstFraLagret(const QByteArray& lagret)
{
    return AnsiTilTekst(FraDosTegn(lagret));
}

QByteArray TekstTilLagret(const QString& tekst)
{
    return TilDosTegn(TekstTilAnsi(tekst));
}

bool ErStorBokstav(char tegn)
{
    // char may be signed; without the cast 0x8F would be negative and miss its comparison.
    const auto b = static_cast<unsigned char>(tegn);
    return (b >= 'A' && b <= 'Z') || b == 0x8F || b == 0x92 || b == 0x9D;
}

char SmaaBokstav(char tegn)
{
    return static_cast<char>(static_cast<unsigned char>(tegn) + 32);
}

// A blank EndretKode turns changed forms off and the letter comes back as it was. With one set,
// 'S' gives 's', while digits and small letters pass unchanged.
char MerkTegnSomEndret(char tegn)
{
    if (Koder.EndretKode != ' ' && ErStorBokstav(tegn))
        return SmaaBokstav(tegn);
    return tegn;
}

char MerkSomEndret(char tegn)
{
    return MerkTegnSomEndret(tegn);
}

QChar StorBokstav(QChar tegn)
{
    const char16_t u = tegn.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(static_cast<char16_t>(u - 32));
    if (u == u'å')
        return QChar(u'Å');
    if (u == u'æ')
        return QChar(u'Æ');
    if (u == u'ø')
        return QChar(u'Ø');
    return tegn;
}

QString StoreBokstaver(const QString& tekst)
{
    QString ut = tekst;
    for (QChar& c : ut)
        c = StorBokstav(c);
    return ut;
}

// A leading "Aa" becomes 0xF6 and Å becomes 0xF7, both above Æ (0xC6) and Ø (0xD8), which stay as
// they are. So "Aas" sorts before "Ås", and both after names in Ø. An "Aa" later in the name is
// kept.
QString LagSorteringsnoekkel(const QString& navn)
{
    QString n = navn;
    if (n.startsWith(QStringLiteral("Aa")))
        n.replace(0, 2, QChar(0x00F6));
    n.replace(u'[', QChar(0x00F8));
    n.replace(u']', QChar(0x00F9));
    n.replace(u'Å', QChar(0x00F7));
    return n;
}
