#pragma once

#include <QDate>

// Keeps the who-is-where list in step with the timesheets once a night, on the one workstation the
// site has chosen for it (AUTOSYNK_HVEMERHVOR_COMPUTERNAME). The clock timer calls it on every tick.
// It runs once per date change rather than at an exact second: a late tick, a window disabled by a
// stamping or a remote session's minute ticks would otherwise miss a night or run twice.
class Midnattssynk {
public:
    // At the first tick on a later date than the last run: synchronises and logs the outcome. The date
    // of the first tick counts as done, since the list was right when the program started. While
    // another file operation of the program is under way the turn is skipped and the next tick tries
    // again. True when the synchronisation ran.
    bool tikk(const QDate& idag);

    // This workstation is the one named for the nightly synchronisation; never when none is named.
    static bool erSynkroniseringsstasjon();

    const QDate& sisteDato() const { return m_sisteDato; }

private:
    QDate m_sisteDato;
};
