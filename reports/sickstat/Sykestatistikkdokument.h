#pragma once

#include <QString>
#include <memory>

#include "reports/sickstat/Sykestatistikk.h"

class QTextDocument;

// The quarter's statistics as a text document: year, quarter and department, then one table of
// man-days and the absence cases and days by kind, for full time then part time, women then men,
// the three months and the quarter, and last the total.
class Sykestatistikkdokument {
public:
    // The columns after the man-days, in the order of the table.
    static constexpr int Poster[10] = {1, 2, 8, 9, 10, 3, 4, 5, 6, 7};

    // Rounded half to even; a value that rounds to 0 leaves its cell empty.
    static QString Celle(double verdi);
    static QString Filnavn(int aar, int kvartal);
    // An empty or "(Alle avdelinger)" department is shown as "ALLE".
    static std::unique_ptr<QTextDocument> Lag(const FStatRec& stat, int aar, int kvartal, const QString& avdeling);
    // Writes the document into the folder; the full name, or empty when it could not be written.
    static QString Skriv(const FStatRec& stat, int aar, int kvartal, const QString& avdeling, const QString& mappe);
};
