#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Ansatt;
class TExcelKolonne;
struct Rapportutdata;

// The monthly report without its window: the month list, the fields it offers, and one
// employee's row for the chosen month, written into the sheet or the CSV file.
class Maanedsrapport {
public:
    static QStringList FeltListe();
    // The months from the given one back, as long as their month files exist: "Desember 2013".
    // A gap ends the list.
    static QStringList Maanedsliste(int mnd, int aar);
    // The month of list item i counted back from the given month.
    static void MaanedForValg(int valg, int& mnd, int& aar);
    // The sheet's title in A1.
    static QString Tittel(int mnd, int aar);

    // Is the employee reported for the month: not before his start month.
    static bool Rapporteres(const Ansatt& ansatt, int mnd, int aar);
    // Writes his row from the month in TimelisteBuffer (read by the caller) and his status record.
    static void SkrivRad(const Ansatt& ansatt, int mnd, int aar, const QList<TExcelKolonne*>& kolonner,
                         Rapportutdata& utdata);
};
