#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Ansatt;
class Regneark;

// One chosen column of a report with a field list: the value of its current cell, where the
// column stands on the sheet and how its title and cells are written.
class TExcelKolonne {
public:
    int CelleWord = 0;    // whole-number value (day counts); 0 = none
    QString CelleString;  // text value; empty = none
    double CelleReal = 0; // decimal value (hours); 0 = none
    int KolonneNr = 0;    // 1-based sheet column
    int Rad = 0;          // sheet row of the current cell
    QString Tittel;
    int TittelRad = 0;
    bool TotalKolonne = false;              // a number column: a zero is written as 0 in a sum row
    std::optional<QStringList> UnikeTitler; // sorted, duplicates ignored; made on first use

    // Bijective base 26: 1 A, 26 Z, 27 AA, 702 ZZ, 703 AAA.
    static QString KolonneBokstav(int n);
    QString Celle() const;

    void skygge(Regneark& ark) const;
    void Boks(Regneark& ark) const;
    void skrivtittel(Regneark& ark);
    void skrivtittelOppdatert(Regneark& ark);
    void NesteLinje() { ++Rad; }
    // The first of: the text, the whole number, the decimal rounded to hundredths (half to even)
    // with the format "0,00", a 0 when asked for in a total column; otherwise the cell stays empty.
    void SkrivCelle(Regneark& ark, bool SkrivNullHvisNull) const;
    // Classes 1 to 3: the overtime rate text of that class; 4 to 6: the shift-allowance text of
    // level 1 to 3; on the date.
    void UnikeTitlerTekstInn(const Ansatt& ansatt, int x, int d, int m, int aar);
    void leggTilUnikTittel(const QString& tekst);
};
