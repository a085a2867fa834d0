#pragma once

#include <QString>
#include <QStringList>

#include "core/data/IniFil.h"

// Settings of every program: a command-line argument wins over the [INNSTILLINGER] section of
// "KORVANTA.INI", which wins over the built-in default. Also the choice of the data directory,
// the start-up loader that fills the values of Globalt.h, and small questions about the machine.

// The program's arguments after the program name. Tests and programs without an application
// object set them; until then the application's own arguments are used.
QStringList HentKommandolinje();
void SettKommandolinje(const QStringList& argumenter);
void NullstillKommandolinje();

// The first argument whose name (the text before "=", without one leading "/" or "-") is the
// given name, whatever its case. It comes back upper-cased and without the slash or hyphen, but a
// setting that names a file, a folder or an address keeps the case of its value. Empty when no
// argument has that name.
QString HentKommandolinjeParameter(const QString& navn);
// The text after the first "=", trimmed; the whole text, trimmed, when there is no "=".
QString HentVerdiEtterLikhetstegn(const QString& tekst);

// The setting: the command-line value, else the value in the settings file, else empty. A bare
// switch gives its own name. The file is read once and again only after it has changed.
QString LesInnstilling(const QString& nokkel);
// The value in the settings file only, for a setting that the command line must not choose.
QString LesInnstillingFraFil(const QString& nokkel);
// Why the settings file was not read (too large, or unreadable), naming it as given.
QString TekstInnstillingsfilIkkeLest(const QString& filnavn, const IniFil::Lesesvar& svar);
// What is wrong with the settings file, one message text each, naming the file as the user gave
// it: too large or unreadable (then none of it is read), a section that stands twice, a line that
// is not UTF-8 text.
struct InnstillingsfilFeil {
    QStringList tekster;
    bool ikkeLest = false;
};
InnstillingsfilFeil HentInnstillingsfilFeil();
QString LesInnstillingMedStandard(const QString& nokkel, const QString& standard);
// The setting as a whole number; the default when it is empty or not a whole number.
int LesInnstillingTall(const QString& nokkel, int standard);
// Writes key=value into [INNSTILLINGER] of the settings file, which is created when missing.
// False when the file cannot be written, or is there but could not be read whole.
bool SkrivInnstilling(const QString& nokkel, const QString& verdi);
// The settings file that lookups and writes use: the CFG argument, else KORVANTA.INI in the
// program folder.
QString Innstillingsfil();

// Folder of the running program file; computed on first need and kept in Programkatalog.
QString HentProgramkatalog();
// The data directory (also changes into it where the rules say so); empty when none can be
// established. Sets DataPrefiks.
QString HentDatakatalog();
// The legacy one-line directory file "KORVANTA.CFG": the data directory it names, or empty.
QString FinnCfgFil();
QString LesDatakatalogFraCfg(const QString& filnavn);
// A path that begins with two slashes or two backslashes and has at least 3 characters: a
// network path, whose data files are named with the DataPrefiks.
bool ErNettverkssti(const QString& sti);

QString HentMiljoevariabel(const QString& navn);
QString HentMaskinnavn();
// Platform id x 100 + major x 10 + minor of the running Windows. There is no Windows here:
// the value stands for a current version (platform 2, version 10.0), so every choice that
// depends on the version takes its modern branch.
int HentWindowsVersjon();
// The workstation name: NAME, else CLIENTNAME, else COMPUTERNAME, else the machine name.
QString HentArbeidsstasjon();
// The program runs in a remote-desktop session (CLIENTNAME set and not "Console").
bool HentErFjernokt();
// A dedicated stamping clock: a workstation whose name starts with "UR" and is shorter than five
// characters, or a program started with the bare switch UR.
bool ErStemplingsur(const QString& arbeidsstasjon);
// The large grid fonts are used on screens of more than 119 dots per inch, or with BIGFONTS.
bool BrukStoreFonter(double punkterPrTomme);

// Name and point size of the application's default font; the windows make the font itself.
struct StandardFontValg {
    QString navn;
    int storrelse = 0;
};
StandardFontValg HentStandardFontValg();

// The text of the fatal error shown when no data directory can be found.
QString TekstIngenDatakatalog(const QString& datakatalogInnstilling);

// Runs once per program before its first window: fills Startkatalog, Programkatalog,
// Datakatalog, DataPrefiks, LoggKatalog, ServertidKatalog, Arbeidsstasjon, ErFjernokt,
// ErStemplingsurFlagg and Oppsett. Ends the program through AlvorligFeil when there is no data
// directory. A program titled SETUP takes only the built-in values. A Programkatalog that is
// already set is kept.
void LastOppstartsinnstillinger(const QString& programtittel);
