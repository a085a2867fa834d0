#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>

#include "core/data/AnsattStatus.h"
#include "core/data/Systemposter.h"

class Ansatt;

// The rules of the who-is-where board, apart from its window: what each cell shows, which
// employees a search keeps, the order of the rows, what a change notice of "SYSTEM.CTL" means and
// what a switchboard edit stores. The window only paints and calls.

// One row of the board: the employee by number (the register may be reloaded while the board is
// open, so no row holds on to an employee object) and the texts of its nine cells.
struct Hvorrad {
    std::uint16_t AnsattNr = 0;
    QStringList Celler;
};

namespace Hvorregler {

constexpr int AntallKolonner = 9;
inline const QString AlleAvdelinger = QStringLiteral("(Alle avdelinger)");

QStringList Overskrifter(bool nesteGangLedig);
// The search keeps a name whose beginning, upper-cased, equals the search text upper-cased; an
// empty search keeps every name.
bool NavnPasser(const QString& navn, const QString& soek);
// "(Alle avdelinger)" keeps everyone; otherwise his department, upper-cased, equals the choice.
bool AvdelingPasser(const Ansatt& ansatt, const QString& avdeling);
// The nine cells of his row. egen: the row is the logged-in employee's own.
QStringList Celler(const Ansatt& ansatt, const AnsattStatus& status, bool sentralbord, bool egen);
// The rows of every active employee the search and the department keep, sorted by name, each
// filled from his status record as the file has it now. A status file that cannot be opened is
// fatal.
QList<Hvorrad> LesRader(const QString& soek, const QString& avdeling, bool sentralbord, int innloggetNr);
// Sorts the rows by the text of a column, comparing case-sensitively; each row keeps its employee.
void SorterGrid(QList<Hvorrad>& rader, int kolonne, bool stigende);

// Heading of the printed board for the current date and time.
QString UtskriftTittel();

// What the board's timer finds in "SYSTEM.CTL".
struct Endring {
    bool endret = false;
    int ansattNr = -1; // the employee the notice names; -1 when none is known
    bool inne = false;
    bool beskjedEndret = false;
};

// The board's copy of "SYSTEM.CTL" and the test of the timer against it.
class Endringssjekk {
public:
    // Today's values, then the whole file when it exists.
    void start();
    // A notice that names an existing employee and differs in the last user, the in/out state or
    // the message counter is a change; with fullOppdatering every tick is one.
    Endring SjekkEndring(bool fullOppdatering);

private:
    SystemKontroll m_sys;
};

// The status bar after a refill for a change, cut to 76 characters.
QString EndringTekst(const Endring& endring);
// The status bar when nothing changed; neste is the time of the next tick.
QString IngenEndringTekst(const QTime& neste);

// What storing a switchboard edit of a cell did.
struct Cellelagring {
    enum Utfall { Lagret, Ingenting, UgyldigDato, UgyldigKlokkeslett };
    Utfall utfall = Ingenting;
    QString celle; // the cell's text as stored
    QString merk;  // a "Merk:" message to show before the board is refilled
};
// Stores the edit of column 2, 5, 6 or 8 in his status record as it now stands (only that field
// changes) and writes its log line when extended logging is on. bruker: the logged-in employee.
Cellelagring LagreCelle(Ansatt& ansatt, int kolonne, const QString& tekst, const Ansatt& bruker);

// The absence-code lines of the board's menu (all codes for rights 6 or 7), at most 98.
QStringList Fravaerskodelinjer(const Ansatt& bruker);
// Sets his status record's code from a menu line (the short name of its last parentheses), or
// clears it for an empty line, and logs it. The text of the cell afterwards.
QString SettFravaerskode(Ansatt& ansatt, const QString& linje, const Ansatt& bruker);
// Turns his in/out state round in the record as it now stands and logs it; true when he is in
// afterwards.
bool SnuInneUte(Ansatt& ansatt, bool inneNaa, const Ansatt& bruker);

} // namespace Hvorregler
