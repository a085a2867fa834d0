#pragma once

#include <QString>
#include <optional>

#include "core/data/Tider.h"

class Ansatt;

// The rules of editing one day of the timesheet's day grid: who may edit which cell when, how
// typed text becomes a clock time, a type letter, an absence code or a remark, which stamping types
// the pop-up offers, and how a cleared slot closes its pair. The window only asks and paints.
namespace Timelisteredigering {

// The text of the marker that stands for "stamp in first" among the refusals.
inline const QString TilbyInnstemplingMarkoer = QStringLiteral("1");

inline const QString FeilDatoTekst =
    QStringLiteral("Sist dato du stemplet er senere enn dagens dato!. Du har muligens feil dato på PC'en din. Ta "
                   "kontakt med Korvanta ansvarlig.");
inline const QString FremITidTekst = QStringLiteral("Du kan ikke endre på inn-/utstemplinger frem i tid.");

// What the refusals of a day depend on.
struct Dagssituasjon {
    int sperregrunn = 0; // HentSperreGrunn
    QString sperretekst; // its text
    bool syk100 = false; // the day is wholly on sick leave
    int dagensdato = 0;  // serials: today,
    int endredato = 0;   // the edited day,
    int statusdato = 0;  // and his last stamping day
    bool administrator = false;
    bool kodeLaastForAnsatt = false; // the day's absence code may not be changed by employees
    char kode = ' ';                 // the day's absence code
};

// The slot of a clock-time column, 0 for the other columns.
int Slot(int kolonne);
// How many characters the cell editor of the column takes.
int Maksimallengde(int kolonne);

// Why editing the cell may not begin: empty when it may; TilbyInnstemplingMarkoer when today's
// stampings wait for the day's first stamp-in.
QString Redigeringsavslag(int kolonne, const Dagssituasjon& s);

// Whether the clock times of the day may be changed now (before a delete or an insert).
struct Endringssvar {
    enum Utfall { Ja, Nei, TilbyInnstemping };
    Utfall utfall = Ja;
    QString melding;            // shown with a beep
    bool iStatuslinjen = false; // the message goes to the status bar, not a message box
    bool avsluttRedigering = false;
};
Endringssvar DagOkForEndring(bool harRett4, const Dagssituasjon& s);

// Slot k of the day from typed text. orgTekst is the cell's text when editing began; an invalid
// text brings it back. velgerHarProsjekt: the project picker holds a project. Returns the slot's
// new time (0 hides the project panel).
double SettStemplingFraTekst(DagTider& dag, const QString& tekst, int kolonne, const QString& orgTekst,
                             bool velgerHarProsjekt);
// Slot k from the text of an undo entry: as typed text, but without a letter the slot's letter is
// blank, and the project is left alone.
void SettStemplingFraAngretekst(DagTider& dag, const QString& tekst, int kolonne);
// The clock time typed text stands for, or nothing when the text is not a valid time; the letter
// (as typed) when the text ends in one of the configured letters.
struct TolketStempling {
    double tid = 0;
    bool tom = true;
    std::optional<char> bokstav;
};
std::optional<TolketStempling> TolkStempling(const QString& tekst);

// The absence code of the day from its short name; the message to show (with a beep) when the
// code is refused. etterSisteStempling: the day lies after his last stamping day.
QString SettFravaerskodeFraTekst(DagTider& dag, const QString& tekst, bool etterSisteStempling, bool harRett3,
                                 bool administrator);
void SettMerknadFraTekst(DagTider& dag, const QString& tekst);

// Clears slot k; with the other half of its pair empty too the pair is removed and the later slots
// move down two places.
void SlettSlot(DagTider& dag, int slot);

// The stamping-type items of the pop-up on slot k. vakt and utkalling say the state the items
// keep without an on-call scheme on the day.
struct InnUtValg {
    bool betaltFravaer = false;
    bool reisetid = false;
    bool syk = false;
    bool lunsj = false;
    bool startOvertid = false;
    bool vakt = false;
    bool utkalling = false;
};
struct InnUtRettigheter {
    bool rett0 = false;
    bool rett2 = false;
    bool rett4 = false;
    bool reisebokstav = false; // a travel letter is configured
    bool kanSyk = false;       // KanStartePaalagtOvertid for the departure
    int vaktordning = 0;
};
InnUtValg InnUtTilgjengelig(int slot, const InnUtRettigheter& r, InnUtValg foer);

} // namespace Timelisteredigering
