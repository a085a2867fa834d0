#pragma once

#include "core/engine/PaalagtOvertid.h"

#include <QString>

#include "clock/Stemplingsoperasjoner.h"

class Ansatt;
struct DagTider;
class TForm1;

// What the clock's stamping buttons, menu items and pop-up items do for the logged-in employee:
// stamp in (also from home office), stamp out in its variants, lunch, paid absence and sick leave,
// and the close of a working period left open over midnight.
//
// Every operation runs through Stemplingsforloep: it holds the employee's timesheet lock from its
// first read to its last write, so a second clock stamping him at the same moment waits a moment
// and nothing is written twice, and it never holds the lock while a window waits. Its refusals and
// messages are shown after the lock has been let go, and its questions (the start of a paid absence,
// the mailbox when he leaves on paid absence) are asked with the lock let go and the operation then
// checked again from a fresh read. Where an operation is two stampings (in at the start of a paid
// absence, then in now; out, then the no-lunch code or the travel letter), each is one of its own.
class Klokkestempling : public Stemplingsoperasjoner {
public:
    explicit Klokkestempling(TForm1& vindu);

    void stempleInn(bool hjemmekontor) override;
    void stempleUt(Utvariant variant) override;
    void betaltFravaer() override;
    void utTilLunsj() override;
    void syk() override;
    // The logged-in employee's timesheet on today, with no editing user.
    void visTimeliste() override;
    // The logged-in employee's current month to the print dialog.
    void skrivUtTimeliste() override;
    void startPaalagtOvertid() override;
    void stempleUtMedPaalagtOvertid() override;
    void paalagtOvertidKnapp() override;

    // Enables the stamp-out pop-up's items that depend on the day; runs when the pop-up opens.
    void oppdaterUtmeny();

    // The own mailbox: mode 1 from "Stemple ut m/melding", mode 2 when leaving for paid absence,
    // where the employee leaves a message and may set the absence code of his next working day.
    // False when it was cancelled. A refusal in it that logs him out waits until the stamping
    // has let go of his timesheet.
    virtual bool visPostkasse(int modus);
    // The start of paid absence; -1.0 when cancelled.
    virtual double HentStartBetaltFravaer(double tid);

    // Installs the operations and the stamping's windows for the program's run; the program calls it
    // once the main window is created.
    static void installer(TForm1& vindu);

protected:
    void StempleLunsj(Ansatt& ansatt);
    void StempleBetaltFravaer(Ansatt& ansatt);
    void StempleSyk(Ansatt& ansatt);
    void StempleUtIkkeTattLunsj(Ansatt& ansatt);
    void StempleUtStartReisetid(Ansatt& ansatt);
    void StartPaalagtOvertid(Ansatt& ansatt);

private:
    // Logs out when the mailbox asked for it.
    void loggUtOmVentende();

    TForm1& m_vindu;
    bool m_loggUtEtterpaa = false;
};

// Stamps the employee out now (rounded by the plain rule); closes a working period left open
// yesterday at midnight. Refusals follow the log-out rule of a dedicated clock.
void StempleUt(Ansatt& ansatt, bool visInfo, const QString& statustekst);

// Stamps out and books the time beyond the hours the day requires as imposed overtime; also across
// midnight. Where imposed overtime cannot apply it is the plain stamp-out.
void StempleUtMedPaalagtOvertid(Ansatt& ansatt, const QString& statustekst);
// The confirmation of a started imposed overtime (not modal; the main window stays enabled).
void VisPaalagtOvertidStartet(double tid);

// Yesterday's day record has an arrival without departure.
bool ForrigeDagInne(const Ansatt& ansatt);
// Yesterday's plan ends in the same kind of time that today's plan starts with: normal time, or
// plain hours on a day without normal hours. False when either day has no plan.
bool ArbeidstidFortsetterOverMidnatt(const Ansatt& ansatt, int dag, int mnd, int aar);
