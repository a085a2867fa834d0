/*
 * Keeps one report column's position, title and current value and writes them to a Regneark. The
 * caller fills in the value fields and moves Rad down; skrivtittel notes the title row, so that
 * skrivtittelOppdatert can return there once the data has shown which titles were in use.
 */
#include "reports/frame/TExcelKolonne.h"

#include <algorithm>

#include "core/data/DatoKlokke.h"
#include "core/data/Timelistefil.h"
#include "core/engine/PaalagtOvertid.h"
#include "core/engine/Skifttillegg.h"
#include "reports/frame/Regneark.h"

QString TExcelKolonne::KolonneBokstav(int n)
{
    QString bokstaver;
    while (n > 0) {
        // There is no zero digit, hence n - 1: 28 gives rest 1, B, and leaves 1, which gives A, so
        // AB. Zero or less gives an empty text.
        const int rest = (n - 1) % 26;
        bokstaver.prepend(QChar(u'A' + rest));
        n = (n - 1) / 26;
    }
    return bokstaver;
}

QString TExcelKolonne::Celle() const
{
    return KolonneBokstav(KolonneNr) + QString::number(Rad);
}

void TExcelKolonne::skygge(Regneark& ark) const
{
    ark.skygge(Rad, KolonneNr);
}

void TExcelKolonne::Boks(Regneark& ark) const
{
    ark.boks(Rad, KolonneNr);
}

void TExcelKolonne::skrivtittel(Regneark& ark)
{
    Boks(ark);
    skygge(ark);
    ark.skrivTekst(Rad, KolonneNr, Tittel);
    TittelRad = Rad;
}

void TExcelKolonne::skrivtittelOppdatert(Regneark& ark)
{
    // Rad stays on the title row afterwards.
    Rad = TittelRad;
    Boks(ark);
    skygge(ark);
    // With several titles found, or none, the general one is kept.
    const bool enTittel = UnikeTitler.has_value() && UnikeTitler->size() == 1;
    ark.skrivTekst(Rad, KolonneNr, enTittel ? UnikeTitler->first() : Tittel);
}

void TExcelKolonne::SkrivCelle(Regneark& ark, bool SkrivNullHvisNull) const
{
    if (!CelleString.isEmpty()) {
        ark.skrivTekst(Rad, KolonneNr, CelleString);
    } else if (CelleWord != 0) {
        ark.skrivTall(Rad, KolonneNr, CelleWord);
    } else if (CelleReal != 0) {
        // The test is on the unrounded value, so 0.001 is written as 0,00 and not left empty.
        ark.settNummerformat(Rad, KolonneNr, QStringLiteral("0,00"));
        ark.skrivTall(Rad, KolonneNr, AvrundDesimaler(CelleReal, 2));
    } else if (SkrivNullHvisNull && TotalKolonne) {
        ark.skrivTall(Rad, KolonneNr, 0);
    }
}

void TExcelKolonne::leggTilUnikTittel(const QString& tekst)
{
    if (!UnikeTitler)
        UnikeTitler.emplace();
    if (tekst.isEmpty())
        return;
    const auto mindre = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    // Needs the list sorted by this same comparison. "Natt" and "natt" count as one, and the
    // spelling met first stays.
    const auto it = std::lower_bound(UnikeTitler->begin(), UnikeTitler->end(), tekst, mindre);
    if (it != UnikeTitler->end() && it->compare(tekst, Qt::CaseInsensitive) == 0)
        return;
    UnikeTitler->insert(it, tekst);
}

void TExcelKolonne::UnikeTitlerTekstInn(const Ansatt& ansatt, int x, int d, int m, int aar)
{
    QString tekst;
    if (x >= 1 && x <= 3) {
        tekst = HentOvertidSatsTekst(ansatt, d, m, aar, x);
    } else if (x >= 4 && x <= 6) {
        try {
            // Classes 4 to 6 become levels 1 to 3.
            HentSkifttilleggTekst(ansatt, x - 3, d, m, aar, tekst);
        } catch (const TimelisteFeil&) {
            // Without a group on the date there is no shift-allowance text to add.
            tekst.clear();
        }
    }
    leggTilUnikTittel(tekst);
}
