#pragma once

#include <QString>
#include <QStringList>

#include "reports/sickstat/Sykestatistikk.h"

class Ansatt;

// What the statistics window decides without showing anything: the lists it offers, the quarter an
// item names, the status line per employee and the writing of the document.
class Sykestatistikkregler {
public:
    static QString AlleAvdelinger() { return QStringLiteral("(Alle avdelinger)"); }
    static QString IngenKvartaler() { return QStringLiteral("Ingen hele kvartaler finnes!"); }

    // The departments offered. A department given on the command line (other than empty or "ALLE")
    // is the only one, spelt as the register spells it where it is there; otherwise "(Alle
    // avdelinger)" first and the register's departments in Norwegian order.
    static QStringList Avdelinger(const QStringList& registerets, const QString& kommandolinjeavdeling);
    // "3. kvartal, 2026": the quarter is the first character, the year the last four.
    static bool TolkKvartal(const QString& valg, int& aar, int& kvartal);
    // First and last name and the department, as shown.
    static QString Statustekst(const Ansatt& ansatt);

    struct Dokument {
        QString fil;    // the document written; empty when none was
        QString feil;   // why nothing was written, for the user
        QString status; // the status line after a good run
    };
    // Writes the document into the user's report folder and opens it.
    static Dokument SkrivOgAapne(const FStatRec& stat, int aar, int kvartal, const QString& avdeling);
};
