/*
 * Translates time categories to fixed-width captions and back, and makes and measures intervals.
 * Both directions use the same two tables, so a caption changed there changes for writing and
 * reading together.
 */
#include "core/engine/Tidsrom.h"

namespace {

struct KategoriNavn {
    Tidskategori kategori;
    const char16_t* tekst;
};

constexpr KategoriNavn g_ordinaere[] = {
    {Tidskategori::Normaltid, u"Normaltid"},
    {Tidskategori::Fleksitid, u"Fleksitid"},
    {Tidskategori::Timer, u"Timer"},
    {Tidskategori::OvertidI, u"Overtid I"},
    {Tidskategori::OvertidII, u"Overtid II"},
    {Tidskategori::OvertidIII, u"Overtid III"},
    {Tidskategori::LunsjIkkeBetalt, u"Lunsj-ikke betalt"},
    {Tidskategori::LunsjBetalt, u"Lunsj-betalt"},
};

// These captions also stand in the ordinary table, so "Overtid I" alone does not tell category 4
// from 10; TekstTilKategori must be told which list the text came from.
constexpr KategoriNavn g_paalagte[] = {
    {Tidskategori::PaalagtOvertidI, u"Overtid I"},
    {Tidskategori::PaalagtOvertidII, u"Overtid II"},
    {Tidskategori::PaalagtOvertidIII, u"Overtid III"},
};

constexpr int TekstBredde = 18;

} // namespace

QString KategoriTekst(Tidskategori kategori)
{
    for (const auto& navn : g_ordinaere) {
        if (navn.kategori == kategori)
            return QString::fromUtf16(navn.tekst).leftJustified(TekstBredde);
    }
    for (const auto& navn : g_paalagte) {
        if (navn.kategori == kategori)
            return QString::fromUtf16(navn.tekst).leftJustified(TekstBredde);
    }
    // Ingen and unknown bytes end here; read back, this text gives Ingen.
    return QStringLiteral("Finnes ikke").leftJustified(TekstBredde);
}

Tidskategori TekstTilKategori(const QString& tekst, bool paalagtOvertidListe)
{
    // Trimming removes the padding that KategoriTekst adds.
    const QString noekkel = tekst.trimmed().toUpper();
    if (paalagtOvertidListe) {
        for (const auto& navn : g_paalagte) {
            if (QString::fromUtf16(navn.tekst).toUpper() == noekkel)
                return navn.kategori;
        }
        // The ordinary table is not tried: "Timer" gives Ingen for this list.
        return Tidskategori::Ingen;
    }
    for (const auto& navn : g_ordinaere) {
        if (QString::fromUtf16(navn.tekst).toUpper() == noekkel)
            return navn.kategori;
    }
    return Tidskategori::Ingen;
}

bool ErPaalagtOvertid(Tidskategori kategori)
{
    return kategori == Tidskategori::PaalagtOvertidI || kategori == Tidskategori::PaalagtOvertidII ||
           kategori == Tidskategori::PaalagtOvertidIII;
}

Tidsrom NyttTidsrom(Tidskategori kategori, double start, double slutt)
{
    return Tidsrom{start, slutt, kategori};
}

double TidsromLengde(const Tidsrom& tidsrom)
{
    // Not rounded or checked: 8.0 to 15.5 gives 7.5, and an end before the start gives a negative
    // length.
    return tidsrom.Slutt - tidsrom.Start;
}
