#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "core/engine/List.h"

class Gruppefilminne;

// The files of working-time group n in the data directory: the header "ARBTID<n>.HDR", the
// per-month carry-over limits "ARBTID<n>.FOF", the settings "ARBTID<n>.INI", the weekly plans
// "ARBTID<n>.DTA" (variant 0) and "ARBTID<n>.U<vv>" (rota variants), and the special days
// "FRIDAG<n>.DTA".
//
// Readers open a file denying other writers. Writers never write into the file a reader uses:
// each file is written under a temporary name and renamed over the old one, so a reader sees
// the old group or the new one, and a save that fails leaves the old files as they were.

QString GruppeFilNavn(int gruppeNr, int variant); // the weekly plan file of a variant
QString GruppeHodeFilNavn(int gruppeNr);
QString FleksitidFilNavn(int gruppeNr);
QString FridagFilNavn(int gruppeNr);
QString GruppeIniFilNavn(int gruppeNr); // in the data directory itself, without the data-file prefix

// The digits after "ARBTID" as a number; 255 when there are none (or they make no group number).
int GruppeNrFraFilNavn(const QString& filnavn);
// 1 plus the number of entries "ARBTID<n>.U??" in the data directory.
int AntallTurnusUker(int gruppeNr);
// The lowest n of 1..250 without a header file; 255, with a message, when all are taken.
int FinnLedigGruppeNr();
// Claims the lowest free number for the new group by creating its header (the group's, numbered
// anew) so that no other program can take the same number; a number taken meanwhile is passed
// over. 255, with the message of FinnLedigGruppeNr, when all are taken.
int KrevLedigGruppeNr(List& liste);
// The group's name converted from the stored code page; empty for group 0.
QString HentGruppeNavn(int gruppeNr);
// The customer site whose forms and groups differ: customer name "QAM" in any case.
bool ErQam();

// LesGruppe, LesUkeplan and LesFridager. With a Gruppefilminne a file it has read already is not
// read again.
void LesHeleGruppe(List& liste, Gruppefilminne* minne = nullptr);
// Header, per-month limits and settings file. A missing header ends the program.
void LesGruppe(List& liste, Gruppefilminne* minne = nullptr);
// A missing file leaves the plans as they are.
void LesUkeplan(List& liste, Gruppefilminne* minne = nullptr);
// A missing file leaves the special days as they are.
void LesFridager(List& liste, Gruppefilminne* minne = nullptr);

// Header, per-month limits (per-month mode only) and the settings file.
void LagreGruppe(const List& liste);
// Writes the weekly plan file of the group's variant. An empty ordinary week plan deletes its file;
// an empty rota week keeps an empty file, so that the following weeks keep their numbers.
void LagreUkeplan(const List& liste);
// Writes "FRIDAG<n>.DTA", or deletes it when there are no special days.
void LagreFridager(const List& liste);
// Saves every file of the group as one step (nothing is replaced unless every file could be
// written), then empties the cache and raises the group change counter, so that no other program
// reloads the group before it is whole; then logs the change under the logged-in user's name
// (stored letters).
void LagreGruppeOgLogg(const List& liste, const QByteArray& innloggetNavn);

void SlettFleksitidFil(int gruppeNr);
void SlettFleksitidFil(const List& liste);
void SlettGruppeIni(int gruppeNr);
void SlettGruppeIni(const List& liste);
// Removes every file of the group: special days, the weekly plans of every variant, header,
// per-month limits and settings.
void SlettGruppeFiler(int gruppeNr);

// Fault injection for tests: called with each file name just before a save replaces that file;
// returning false makes that write fail as a full disk would.
namespace Gruppelagring {
using Skrivekrok = std::function<bool(const QString& filnavn)>;
void settSkrivekrok(Skrivekrok krok);
} // namespace Gruppelagring
