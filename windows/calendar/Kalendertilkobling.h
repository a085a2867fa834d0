#pragma once

#include <QString>

// Connects the program to the calendar its settings name: with AVTALEBOK "OUTLOOK" and a readable
// folder in AVTALEBOK_KATALOG, the folder's iCalendar files, one per employee number. Otherwise
// the program logs loggtekst when a calendar was asked for and goes on without one. True when connected.
bool KobleTilKalender(const QString& loggtekst);
// Back to no calendar, as at the program's end.
void KobleFraKalender();
