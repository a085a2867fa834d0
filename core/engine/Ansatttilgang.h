#pragma once

#include <QString>

#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"

class TypetFil;

// One employee's month, year totals and status record, on top of the month, year-total and
// status files, and the tests that decide whether his timesheet may be changed.

// True when he has no timesheet that month (the flag of LesTimeliste).
bool LesAnsattTimeliste(const Ansatt& ansatt, int mnd, int aar);
void LesAnsattAarstotal(const Ansatt& ansatt, int aar);
void SkrivAnsattTimeliste(const Ansatt& ansatt, int mnd, int aar);
void SkrivAnsattAarstotal(const Ansatt& ansatt, int aar);
// Reads the month (a missing month ends the program) with its totals rounded to whole minutes,
// and the year totals.
void AapneTimeliste(const Ansatt& ansatt, int mnd, int aar);
// False, without reading anything, for a month before his start month; false when the month is
// missing; otherwise the month and the year totals are read.
bool HarTimeliste(const Ansatt& ansatt, int mnd, int aar);
void LagreTimeliste(const Ansatt& ansatt, int mnd, int aar);
// Reads his record from an already open month file. False when it is missing or does not hold
// together.
bool LesTimelisteFraFil(const Ansatt& ansatt, const TypetFil& maanedsfil, Tider& tider);
// The flexitime balance carried into the month. The working timesheet and the file it was read
// from are left as they were, so the month can still be written.
double HentFleksitidForrigeMaaned(const Ansatt& ansatt, int mnd, int aar);

// His status record into ansatt.Status and back; a missing file ends the program. Reading gives
// false when the file holds no record for him.
bool LesStatus(Ansatt& ansatt);
void SkrivStatus(const Ansatt& ansatt);
// Reads his status record without any message, wait or retry: true when all of it succeeded.
bool ProevLesStatus(Ansatt& ansatt);
bool LesStatusFraFil(Ansatt& ansatt, const TypetFil& statusfil);
bool SkrivStatusTilFil(const Ansatt& ansatt, TypetFil& statusfil);

// True when another program holds his timesheet; the user is then told who and where.
bool SjekkTimelisteIBruk(const Ansatt& ansatt);

// Why a day of the timesheet in TimelisteBuffer may not be changed.
enum SperreGrunn : int {
    IkkeSperret = 0,
    PlukketUtForLonn = 2,
    LonnKjort = 3,
    Godkjent = 5,
    SperretDato = 99,
};
int HentSperreGrunn(int dag, int mnd, int aar);
// The message of a reason; any other reason leaves the text as it is.
void HentSperreTekst(int grunn, QString& tekst);

// Brings every employee's status record in line with today's timesheet (absence code and in or
// out). False when the month file or the status file could not be opened or a record could not
// be written; nothing is then claimed to be in line.
bool SynkroniserStatusMotTimelister();
