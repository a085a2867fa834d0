#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/data/IniFil.h"
#include "core/data/Systemposter.h"
#include "core/data/Tider.h"

// The rules of the options window, free of widgets: what its page "Generelt" shows of the system
// parameters and what it stores back, and which settings its page "KORVANTA.INI" writes.

// Page "Generelt". A code box holds the letter of its chosen entry, or nothing when no entry is
// chosen (the two boxes with a blank entry hold ' ' when that entry is chosen).
struct GenereltSkjema {
    QString firmanavn;
    int maksFeilKode = 0;
    QDate sperreDato;
    bool utvidetLogging = false;
    int feriesaldo = 0;
    std::array<std::optional<char>, 6> koder{}; // EndretKode, BetaltFravaer, Syk, PaalagtOvertid, Lunsj, Reise
};

// Boxes 0 and 5 (changed time and travel) offer a blank entry.
bool KodeboksHarBlank(int boks);
// The entries of a code box: a blank first where the box has one, then "A" to "Z".
QStringList Kodeboksvalg(int boks);

GenereltSkjema SkjemaFraFastData(const FastDataPost& data, const Stemplingskoder& koder);
// Puts the page's values into the record and the code letters; every other field is left as it is.
// A byte field takes 0..255; a code box with no entry chosen keeps the stored letter.
void LagreSkjema(const GenereltSkjema& skjema, FastDataPost& data, Stemplingskoder& koder);

// Page "KORVANTA.INI". rørt says which controls the user changed since the window was opened.
struct InnstillingsSkjema {
    enum Kontroll { Datakatalog, SingleSignOn, Avtalebok, FilOppdatering, Postkasse, HvemErHvor, Font, Antall };

    QString datakatalog;
    int singleSignOn = 0; // 0 standard, 1 "WinNT", 2 "AD"
    int avtalebok = 0;    // 0 standard, 1 "Outlook"
    int filOppdateringSek = 60;
    int postkassesjekkSek = 300;
    int hvemErHvorSek = 60;
    bool autoFont = true;
    QString fontNavn;
    QString fontStorrelse;
    std::array<bool, Antall> roert{};
};

// The entry of the single-sign-on and calendar boxes for a stored value.
int SingleSignOnValg(const QString& verdi);
int AvtalebokValg(const QString& verdi);

struct Innstilling {
    QString nokkel;
    QString verdi;
};

// The settings OK writes, in order. Nothing when the page was not changed. A key whose control
// the user left alone is not written when the file already holds another value for it: a value
// the window cannot show, or one given on the command line for this run only, stays as it is.
std::vector<Innstilling> Innstillingsplan(const InnstillingsSkjema& skjema, bool endret, const IniFil& fil);
// Every save of a changed page that leaves "SingleSignOn" at "WinNT" warns that it is no longer
// supported.
bool VisWinNTAdvarsel(const InnstillingsSkjema& skjema, bool endret);

// The section the settings live in.
QString Innstillingsseksjon();

// Saves a settings file; replaceable so that tests can make a save fail.
using InnstillingsLagring = std::function<bool(const IniFil&)>;
void SettInnstillingsLagring(InnstillingsLagring lagring);

// Writes the plan into the settings file in one save: the file is read, every key set, and saved
// through a temporary file, so on failure the file is as it was. Other keys, sections, comments,
// line ends and letters are kept. False on any failure; a file that is there but could not be read
// whole is never written, and grunn (when given) then says why it was not read.
bool SkrivInnstillingsplan(const QString& filnavn, const std::vector<Innstilling>& plan, QString* grunn = nullptr);

// Messages of the window.
QString TekstFinnerIkkeDatakatalog(const QString& felt);
QString TekstKanIkkeSkriveInnstillinger();
// The settings file could not be read whole (grunn says why), so nothing is saved.
QString TekstInnstillingsfilIkkeSkrevet(const QString& grunn);
QString TekstWinNTAdvarsel(const QString& supportEpost);
QString TekstVisInnstillingsfil();
