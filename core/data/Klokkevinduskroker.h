#pragma once

#include <QString>

// What shared code may ask of the time-clock program's main window. Other programs have no
// such window: there every hook does nothing and every query gives its neutral answer.
class Klokkevinduskroker {
public:
    virtual ~Klokkevinduskroker() = default;

    virtual void loggUt() {}
    // Enables or disables the main window together with its timers.
    virtual void settAktivert(bool /*aktivert*/) {}
    virtual void oppdaterStatuslinje() {}
    virtual void visPostkasseIkon(bool /*full*/) {}
    // The red server light with an error text in the status bar (a month file out of reach).
    virtual void visServerfeil(const QString& /*tekst*/) {}
    // The project number chosen in the project panel; empty when none.
    virtual QString prosjektnummer() const { return {}; }
    // Whether a calendar connection is open.
    virtual bool harKalender() const { return false; }

    // The hooks in use; the do-nothing set until the time-clock window installs its own.
    static Klokkevinduskroker& aktive();
    static void settAktive(Klokkevinduskroker* kroker);
};
