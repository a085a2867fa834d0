#pragma once

#include <QByteArray>
#include <QString>

#include "core/data/Tider.h"

// The yearly log "KV-<year>.LOG" in the log directory. Names and texts are passed in stored
// letter form (DOS Nordic bytes), as they are written.

// Appends one entry (a header record and a text record) to the current year's log.
void SkrivLogg(const QByteArray& navn, const QByteArray& tekst);
// "dd/mm hh.mm" of the current server-corrected time.
QString HentLoggTidspunkt();

// Logs every clock time, type letter and absence code that differs between the old and the new
// timesheet of the employee, under his name. With a year (not 0) a changed flexitime balance is
// logged as a transfer from overtime and kept as a correction of that month. innloggetNavn is the
// full name (stored letters) of the logged-in user: the author in administrator mode and the one
// who registered the correction.
void LoggTimelisteEndringer(int ansattnr, const Tider& gammel, const Tider& ny, int mnd, int aar, bool administrator,
                            const QByteArray& innloggetNavn);
