#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/data/AnsattStatus.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Stemplingsvinduer.h"

class Ansatt;

// A data directory for stamping tests, built through the core's own writers: working-time group 1
// (Monday to Friday 8-15.30 with flexitime 7-8 and 15.30-18, unpaid lunch 11.30-12, carry-over
// limits -10 and 10 hours), group 2 (the same day without flexitime), the absence codes, and
// employees 1..antall who started with group 1 (employee 1: the group asked for, 0 none) on
// sisteStempling, their last stamping day.
namespace Stemplingsfikstur {

// Absence codes of the fixture (the characters a day stores).
constexpr char Syk = 'y';   // "SML": a sick day
constexpr char Ferie = 'f'; // "FML": a paid holiday, the day's hours counted
constexpr char FerieEndret = 'F';
constexpr char Avspasering = 'a'; // "AVS": a day off taken from the compensatory-time balance
constexpr char Fleksfri = 'u';    // "FLX": a day off taken from the flexitime balance

// Makes this process use the directory: data prefix, log folder, employees (starting, with their
// group, on the date fra), codes, groups.
void lastProgram(const QString& katalog, int antallAnsatte, int gruppeForAnsatt1, const QDate& fra);
// Builds the files, then loads them as lastProgram does.
// Without fra they start on sisteStempling.
void byggKatalog(const QString& katalog, int antallAnsatte, const QDate& sisteStempling, int gruppeForAnsatt1 = 1,
                 const QDate& fra = {});
// Sets his last stamping day in the status record (and in the employee's copy).
void settSisteStempling(int ansattNr, const QDate& dato, bool inne = false);
// Writes the stampings ("8 11.5L 12 16") of a day into his month file, with the month's totals
// counted afresh.
void skrivDag(int ansattNr, const QDate& dato, const QString& stemplinger, char dagsStatus = ' ');
// Forgets what the process has loaded.
void lukk();

// What is on file now: his month (empty when he has none), one day of it, his status record and a
// day's stampings as "8 11.5 12 16".
Tider maaned(int nr, int mnd, int aar);
DagTider dagFra(int nr, const QDate& dato);
AnsattStatus status(int nr);
// The status record as it is stored.
QByteArray statusBytes(const AnsattStatus& s);
QString stemplinger(const DagTider& dag);
// Employees 1..antall as loaded.
std::vector<Ansatt*> ansatte(int antall);
// An administrator outside the register: number 90, Anne Administrator.
Ansatt administrator();

} // namespace Stemplingsfikstur

// Records every window a stamping opens and answers from a script.
class OpptakStemplingsvinduer final : public Stemplingsvinduer {
public:
    int visAvvisning(Avvisning avvisning, bool visAvslutt) override;
    void meldFeilDatoTid(const QByteArray& innloggetNavn) override;
    void meldFinnerIkkeMaanedsfil(int mnd, int aar) override;
    void meldUgyldigSluttBetaltFravaer() override;
    void infoAapne(const QString& tekst, bool vis) override;
    void infoFremdrift(const QString& tekst) override;
    void infoFerdig() override;
    std::optional<double> spoerSluttBetaltFravaer(const QString& tekst, double standardtid) override;
    int velgFravaerskode(const Ansatt& ansatt, int dag, int mnd, int aar) override;
    GlemtSvar visGlemtStempling(const QString& tekst, bool kanViseTimeliste, bool skjulVis, int lukketidMs) override;
    void visTimeliste(const Ansatt& kopi, int mnd, int aar) override;
    bool harTimeliste() const override { return timeliste; }
    bool harEgenPostkasse() const override { return postkasse; }
    int visMeldingTilSentralbord(const Meldingsdialog& dialog) override;

    QStringList hendelser;
    // Whether the program has the timesheet window and the own mailbox.
    bool timeliste = true;
    bool postkasse = true;
    int avvisningsresultat = ResultatOk;
    QList<std::optional<double>> sluttSvar;
    // The codes to choose, in turn; when empty, fastKode (-1 cancels).
    QList<int> kodeSvar;
    int fastKode = -1;
    GlemtSvar glemtSvar;
    int meldingsvar = Behold;
    Meldingsdialog sisteMelding;
    // Runs when the info window opens: the stamping is written and its lock let go.
    std::function<void()> vedInfo;
    std::function<void(int mnd, int aar)> vedTimeliste;
};

// Installs a recorder for the life of a test and restores the do-nothing windows afterwards.
class StemplingsvinduerVakt {
public:
    StemplingsvinduerVakt() { Stemplingsvinduer::settAktive(&vinduer); }
    ~StemplingsvinduerVakt() { Stemplingsvinduer::settAktive(nullptr); }
    StemplingsvinduerVakt(const StemplingsvinduerVakt&) = delete;
    StemplingsvinduerVakt& operator=(const StemplingsvinduerVakt&) = delete;
    OpptakStemplingsvinduer vinduer;
};
