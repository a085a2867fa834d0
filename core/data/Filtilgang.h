#pragma once

#include <QString>

#include <functional>

#include "core/data/TypetFil.h"

// Opening the record files of the data directory with an explicit access and share mode,
// waiting and retrying while another program blocks a file, and the fatal end of a program.

// Set when the program has begun to end; never reset.
extern bool ProgramAvsluttes;

// Opens an existing file (opprett false) or creates or empties it (opprett true). True when the
// file is open; false only when an existing file was to be opened and it does not exist.
// A file that is blocked (no access, network path gone) or held by another program with a share
// mode that refuses this one is tried three times in all, with a random pause of 0.432 s to
// 4.32 s between tries. Every other failure, and a block that lasts, ends the program through
// AlvorligFeil.
bool AapneTypetFil(TypetFil& fil, int postStorrelse, const QString& filnavn, bool opprett, int modus);
// The same for a file opened under another path than the one the user knows it by (a file written
// under a temporary name and then published): messages name filnavn.
bool AapneTypetFilSom(TypetFil& fil, int postStorrelse, const QString& sti, const QString& filnavn, bool opprett,
                      int modus);
bool AapneFil(TypetFil& fil, int postStorrelse, const QString& filnavn, int modus);
void OpprettFil(TypetFil& fil, int postStorrelse, const QString& filnavn, int modus);

// Probes a file for reading without any message or retry: 0 when it opens, 2 when it is missing,
// another Windows-style error number when it cannot be reached.
int TestFilTilgang(const QString& filnavn);
// Opens the file once with the mode, without any message or retry, and keeps it open: the same
// answer as TestFilTilgang, for a reader that would otherwise probe first and then open.
int AapneFilEnGang(TypetFil& fil, int postStorrelse, const QString& filnavn, int modus);
// True when a directory entry of that name exists (files and folders alike).
bool FilFinnes(const QString& filnavn);
QString HentIOFeilTekst(int kode);

// Shows the text as a fatal error, sets ProgramAvsluttes and ends the program with exit code 1;
// under a Feilfangst it throws its Feil instead.
[[noreturn]] void AlvorligFeil(const QString& tekst);
// Orderly end: sets ProgramAvsluttes, releases the program-wide lists, goes back to Startkatalog
// and ends with the code; code 0 asks a running application to quit after the current event.
void AvsluttProgram(int kode);
// Installed by the owner of the program-wide absence-code list so that AvsluttProgram releases it.
void SettFrigiFravaerskoder(std::function<void()> frigi);
// Waits the given time (in days, as the system counts durations) while the program stays alive.
void Vent(double dager);

// Copies the files of working-time group a to group b in the data directory, replacing targets,
// each through a temporary file and a rename. False when a file could not be copied (the other
// files are still copied).
bool KopierArbtidgruppe(int a, int b);
