#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/data/AarsTotal.h"
#include "core/data/PeriodeTotaler.h"
#include "core/engine/Ansatt.h"

class StemplingsLaas;

// Manual correction of an employee's stored month totals or year totals, as the administrator types
// it: the typed texts are read once, then applied to one employee at a time under his timesheet
// lock, so an open timesheet or a stamping is never overwritten.

// The hour rows, in the order the window shows them.
enum Timerad : int {
    FleksitidRad,
    TimerRad,
    BetfravaerRad,
    SykRad,
    AvspaseringRad,
    OvertidIRad,
    OvertidIIRad,
    OvertidIIIRad,
    AntallTimerader
};

// The day counts. The month view has no incoming holiday balance.
enum Dagsart : int {
    BetFerieArt,
    UBetFerieArt,
    InngaaendeSaldoArt,
    SykedagerArt,
    BetPermisjonArt,
    UBetPermisjonArt,
    AntallDagsarter
};

// One typed value: nothing, a change of the stored value, or a new value.
struct Justering {
    enum Art { Ingen, Endring, Ny };
    Art art = Ingen;
    double verdi = 0;       // hours, or whole days
    QString tekst;          // as typed
    bool paaLagret = false; // Ny: verdi is a change to add to the stored value (shown as the new total)
};

struct Totaljustering {
    bool maanedsvisning = true;
    int mnd = 0;
    int aar = 0;
    // The month totals typed come from a recalculation just run: they replace the stored ones
    // without a correction record, and the month loses its manually-adjusted mark.
    bool rekalkulert = false;
    std::array<Justering, AntallTimerader> timer;
    std::array<Justering, AntallDagsarter> dager;
};

// The texts of the window. A total field or cell that was not edited is passed blank, so that a
// stored value is never replaced by its rounded display.
struct Justeringsfelter {
    std::array<QString, AntallTimerader> endring;
    std::array<QString, AntallTimerader> total;
    std::array<QString, AntallDagsarter> dager;
    // The change applied on screen ("&Utfør endring") to a stored total whose field still shows the
    // result: added to the stored value, never to the minute the field rounds it to.
    std::array<std::optional<double>, AntallTimerader> totalEndring;
};

// Reads the texts: a change field as a decimal number (-9999..9999, "+1,30" is 1.3 hours), else a
// total field as "h.mm"; a day cell beginning with "+" or "-" is a change of -366..366 days, else
// a count 0..366. A text that does not read gives the parser's message in feil and is left out.
void LesJusteringsfelter(const Justeringsfelter& felter, Totaljustering& justering, QStringList& feil);

// A change typed as "h.mm" with an optional sign ("+1.30" is 1.5 hours); false when it does not read.
bool LesTimeMinEndring(const QString& tekst, double& timer, QString& feil);

enum class Justeringsutfall {
    Oppdatert,
    IkkeJobbet, // the month is before his start, or he has no timesheet that month
    Sperret,    // the month is approved, picked for payroll or paid
    IBruk,      // another program holds his timesheet
    Avvist,     // a day difference a correction cannot hold
};

struct Justeringsresultat {
    Justeringsutfall utfall = Justeringsutfall::Oppdatert;
    QString melding; // why it was refused (IBruk, Avvist)
    bool fleksitidEndret = false;
    QStringList logglinjer; // in the order they were logged
};

// Applies the correction to the employee and logs it under his name with the administrator's.
// administrator: who registers it, and whose name a refused program sees on the lock.
Justeringsresultat JusterTotaler(Ansatt& ansatt, const Totaljustering& justering, const Ansatt& administrator);

// The closing count of an application to several employees.
struct Flerantall {
    int valgte = 0;
    int oppdatert = 0;
    int ikkeJobbet = 0;
    int sperret = 0;
    int iBruk = 0;
    int avvist = 0;
    int uleselig = 0; // his timesheet could not be read
    void tell(Justeringsutfall utfall);
};
// Applies the same correction to each; those whose flexitime changed are handed back.
Flerantall JusterFlereAnsatte(const std::vector<AnsattPtr>& ansatte, const Totaljustering& justering,
                              const Ansatt& administrator, std::vector<AnsattPtr>& fleksitidEndret);
// "Totalt n ansatt(e) ble oppdatert med nye totaler!", or the count and why the others were not.
QString FlerAnsatteMelding(const Flerantall& antall);

// Recalculates the months after the month up to the month of his last stamping day, each from its
// days and the flexitime carried in, and sums every year they touch anew. False (with the refusal
// in melding) when another program holds his timesheet.
bool RekalkulerSenereMaaneder(Ansatt& ansatt, int mnd, int aar, const Ansatt& administrator, QString& melding);

// What the window shows of one employee and month.
struct VisteTotaler {
    PeriodeTotaler maaned; // the month totals with his time-off balance
    AarsTotal aar;
    std::uint16_t PayxferStatus = 0;
    int korreksjoner = 0; // active corrections of the month
    bool sperret() const;
};

// Reads them, creating the month file when it is missing. False when he has no timesheet that month.
bool LesVisteTotaler(Ansatt& ansatt, int mnd, int aar, VisteTotaler& totaler);
// The month's totals counted afresh from its days, without writing anything.
bool RekalkulerVistMaaned(Ansatt& ansatt, int mnd, int aar, PeriodeTotaler& totaler);
// The sums of the month totals of every month of the year he has a timesheet for.
PeriodeTotaler SummerMaanederIAaret(const Ansatt& ansatt, int aar);

// "Timeliste er i bruk av <holder> på arbeidsstasjon: <workstation>" for a refused lock; for a lock
// file that cannot be opened, the system's access message.
QString Laasavvisning(const StemplingsLaas& laas);
