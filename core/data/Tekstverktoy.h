#pragma once

#include <QString>
#include <cstdint>

#include "core/data/DatoKlokke.h"

// Small number, text and bit helpers shared by the windows and reports.

// The characters that right-align a text (90 blanks; the log archiving fills with zeros).
extern QString Fylltekst;

struct HeltallResultat {
    int verdi = 0;
    QString feil;
    bool ok() const { return feil.isEmpty(); }
};

QString TallTilTekst(int n);
QString HeltallTilTekstBlankHvisNull(int n);
QString BlankHvisNull(const QString& tekst);
// The text of n plus the whole number in the text (an empty or non-numeric text counts 0).
QString LeggTilTallTekst(const QString& tekst, int n);
QString HoeyrejusterTekst(const QString& tekst, int bredde);
HeltallResultat TekstTilHeltall(const QString& tekst, int min, int maks);
// A typed decimal number (Norwegian form, "7,25") bounded by min..maks, read as a clock time.
TallResultat TekstTilDesimaltall(const QString& tekst, double min, double maks);
QString DesimaltallTilTekst(double verdi, int presisjon, int siffer);
QString RomerTall(int n);
QString HentTekstIParentes(const QString& tekst);
QString FjernLedendeBlanke(const QString& tekst);
QString FjernEtterfoelgendeBlanke(const QString& tekst);

bool ErPartall(int n);
std::uint16_t Potens(int a, int n);
bool BitErSatt(std::uint16_t verdi, int n);
std::uint16_t SettBit(std::uint16_t verdi, int n, bool paa);
bool ErFaeroeskLocale();
