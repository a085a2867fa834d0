#pragma once

#include <QByteArray>
#include <QString>

// The yearly log "KV-<year>.LOG" in the log directory. Names and texts are passed in stored
// letter form (DOS Nordic bytes), as they are written.

// Appends one entry (a header record and a text record) to the current year's log.
void SkrivLogg(const QByteArray& navn, const QByteArray& tekst);
// "dd/mm hh.mm" of the current server-corrected time.
QString HentLoggTidspunkt();
