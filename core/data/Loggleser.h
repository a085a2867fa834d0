#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// Reading the yearly logs that SkrivLogg writes, sorting their entries and archiving this year's
// log under a numbered name, for the administration program's log viewer.

struct Loggoppfoering {
    QString dato;  // "dd/mm hh.mm"
    QString fra;   // the workstation
    QString navn;  // who
    QString tekst; // what
};

enum Loggkolonne { LoggDato = 0, LoggFra = 1, LoggNavn = 2, LoggTekst = 3 };

// One entry from its header record and its text record (each a whole 256-byte record, or what
// is left of it).
Loggoppfoering TolkLoggpar(const QByteArray& hode, const QByteArray& tekst);

// Every entry of the log file, in file order. A missing file gives none; a last record without
// its partner is still an entry.
QList<Loggoppfoering> LesLoggfil(const QString& sti);

// The key a column sorts by: the date with day and month swapped, so that it compares as month,
// day and time; the Norwegian sort key elsewhere; both folded to lower case.
QString LoggSorteringsnoekkel(const Loggoppfoering& oppfoering, int kolonne);

// Row order of the entries sorted by the column; equal keys keep their file order.
std::vector<int> SorterLogg(const QList<Loggoppfoering>& oppfoeringer, int kolonne, bool stigende);

// A click on a column header: the same column flips the direction, another starts ascending.
void LoggKolonneKlikk(int kolonne, int& sisteKolonne, bool& stigende);

// "KV-<year>.LOG" in the folder.
QString LoggfilNavn(const QString& katalog, int aar);

struct Loggarkivering {
    bool ok = false;
    QString navn; // the archive's bare name, "KV-<year>-<nnn>.LOG"
    QString nnn;
};

// Renames this year's log in the folder to the first free "KV-<year>-<nnn>.LOG". An existing file
// is never replaced: a name taken meanwhile moves on to the next number.
Loggarkivering ArkiverLogg(const QString& katalog, int aar);

// The message after a successful archiving.
QString ArkivertTekst(int aar, const QString& nnn);
