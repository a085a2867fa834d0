#pragma once

#include <QString>

// Reading and writing of typed clock times for the dialogs of this library. The dialogs need
// only the lenient reader and the h.mm writers; the full set of date and time routines lives
// in the core.
namespace Klokkehjelp {

// h.mm (7.30) to decimal hours (7.5): minutes / 60 rounded to two decimals.
double TimeMinTilDesimal(double timeMin);
// Decimal hours (7.5) to h.mm (7.30); 60 rounded minutes carry into the next hour.
double DesimalTilTimeMin(double timer);
// Two-digit hours, the separator and two-digit minutes: 07.30, 0730.
QString TimerTekstMedSkille(double timer, const QString& skille);
// A text in hours and hundredths with a decimal comma, rewritten as h.mm (7,5 gives 7.30).
QString HundredelerTilMinutter(const QString& tekst);
// Lenient reading of a typed clock time: 730, 07.30, 7:30 and 7,50 all give 7.5; an empty text
// gives 0.0 and anything that is not a clock time of the day gives -1.0.
double TolkKlokkeslett(const QString& tekst);

} // namespace Klokkehjelp
