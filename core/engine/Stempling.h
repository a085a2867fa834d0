#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/data/AnsattStatus.h"

class Ansatt;

// The stamping core: a stamp-in with its checks, the first stamping of a day that brings the
// timesheet up to date from the last stamping day, and the writing that finishes every stamping.
//
// Every stamping runs through Stemplingsforloep: it holds the employee's timesheet lock from its
// first read to its last write and never while a window waits, and every write of the stamping goes
// into one write journal, written when the stamping is done. The refusals, warnings and questions
// here therefore go through Stemplingsforloep (avslutt, spoer) rather than straight to the windows.
// The status record and "SYSTEM.CTL" are read again under a short record lock when written, and
// only what the stamping changed is put into them, so a message or a flag that another program
// set meanwhile survives.
//
// Order of the writes of a first stamping, so that a crash or a cancelled dialog at any point
// books nothing twice when the stamping is repeated:
//  1. each finished month is saved together with its year totals and the status record's last
//     stamping day at that month's last day;
//  2. today's month, its year totals and the status record with today as the last stamping day.
// Inside a stamping both go through its journal together; called on its own (the timesheet window,
// month closing) each step goes through his write journal by itself. Either way a program killed
// inside leaves none of it or a journal that the next holder of his timesheet lock writes out whole,
// so a record is never torn and year totals and status never stay behind their month.

// The employee the forgotten-stamp warning was last shown to; 0xFFFF for none.
constexpr std::uint16_t IngenGlemtStempling = 0xFFFF;
extern std::uint16_t GlemtStemplingAnsattNr;
// Set when a stamping has been written (read by the time-clock program).
extern bool StemplingUtfoert;

// Modes of StartNyDag.
enum StartNyDagModus : int {
    StemplingVedKlokken = 0,
    FraTimelisten = 3, // the timesheet window or month closing
    UtenTastatur = 4,  // a clock without keyboard (TASTATUR=NEI)
};

// A stamp-in. tid 0.0 means now, rounded by his rounding rule; the caller refreshes the current
// date and time first. True when the stamp-in was written.
bool StempleInn(Ansatt& ansatt, std::int32_t prosjektnr, bool visInfo, const QString& statustekst, double tid);

// Settles the message to the switchboard, writes the month, the year totals and the status record,
// then shows the info window and writes the stamping notice of "SYSTEM.CTL". Today's day, the year
// totals and ansatt.Status already hold the stamping; the caller holds his timesheet lock.
void SkrivStempling(Ansatt& ansatt, bool visInfo, bool inne, const QString& handlingstekst, double tid,
                    const QString& statustekst);

// Shows and settles his message to the switchboard (written by SkrivStempling).
void VisStatusmelding(Ansatt& ansatt, bool inne, bool hjemmekontor);

// The first stamping of a day at clock time t. The current month is open in TimelisteBuffer, his
// status record read (LesStemplingsstatus). True when today's first slot was written into the
// buffer; false when the stamping must not go on (nothing of today's month or the status record
// has then been written).
bool StartNyDag(Ansatt& ansatt, int modus, double t);

// Books the days forste..siste of the month in TimelisteBuffer that have no stampings: sick days,
// the running absence code, or a code asked for. False when the absence-code dialog was cancelled.
bool FyllManglendeDager(Ansatt& ansatt, int modus, char& kode, int forste, int siste, int mnd, int aar);

// The flexitime of the month in TimelisteBuffer that is carried into the next month, within the
// limits of day 28 of it.
double OverfoerFleksitid(const Ansatt& ansatt, int mnd, int aar);

void VisGlemtStempling(Ansatt& ansatt, int dag, int mnd, int aar, int modus);

// 53 (the department rule) when Avrunding_Min is 99 and his department occurs in AVRUNDING_AVD;
// else 0.
int HentAvrundingsmodus(const Ansatt& ansatt);

// Reads his status record into ansatt.Status and remembers it as read, so that the write of the
// stamping puts back only what the stamping changed. Kept until the stamping's status record is
// written (SkrivStempling) or the stamp-in ends.
bool LesStemplingsstatus(Ansatt& ansatt);
// Writes the fields of ansatt.Status that differ from the record as it was read into the record as
// it is in the file now (the compensatory-time balance is moved by the stamping's change), through
// his write journal: with the journal the stamping is collecting (LagreStempling), else one of its
// own. A missing status file or an I/O error ends the program.
bool SkrivStemplingsstatus(const Ansatt& ansatt);

// Writes the month, his year totals and the fields of his status record that the stamping changed
// (SkrivStemplingsstatus), all or nothing, through his write journal. The caller holds his
// timesheet lock.
void LagreStempling(const Ansatt& ansatt, int mnd, int aar);

// The name the lock file and the log show for him: first and last name in stored letters.
QByteArray StemplingsNavn(const Ansatt& ansatt);
