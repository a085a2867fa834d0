#pragma once

#include <QByteArray>
#include <QString>

#include "core/data/Tider.h"

// The yearly log "KV-<year>.LOG" in the log directory. Names and texts are passed in stored
// letter form (DOS Nordic bytes), as they are written.

// The log holds records of this many bytes, a header record and a text record per entry.
constexpr int LoggPostStorrelse = 256;

// Appends one entry (a header record and a text record) to the current year's log.
void SkrivLogg(const QByteArray& navn, const QByteArray& tekst);
// True when this year's log can be written now (it opens, or its folder is there to create it in):
// an error report about a folder that went away must not end the program through the log.
bool LoggenKanNaas();
// "dd/mm hh.mm" of the current server-corrected time.
QString HentLoggTidspunkt();

// Logs every clock time, type letter and absence code that differs between the old and the new
// timesheet of the employee, under his name. With a year (not 0) a changed flexitime balance is
// logged as a transfer from overtime and kept as a correction of that month. innloggetNavn is the
// full name (stored letters) of the logged-in user: the author in administrator mode and the one
// who registered the correction.
void LoggTimelisteEndringer(int ansattnr, const Tider& gammel, const Tider& ny, int mnd, int aar, bool administrator,
                            const QByteArray& innloggetNavn);
