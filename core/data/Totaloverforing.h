#pragma once

#include "core/data/AarsTotal.h"
#include "core/data/AnsattStatus.h"
#include "core/data/PeriodeTotaler.h"
#include "core/data/Tider.h"

// Carrying calculated day or period totals into the totals that are kept: the month totals of a
// timesheet, the year totals and the time-off balance of the status record.

// The hour totals that a month and its year both keep (hours, paid absence, the three overtime
// classes, sick hours) are held in whole 1024ths of an hour, about 3.5 seconds. Sums and
// differences of such values are exact in a double, in the 6-byte real and, for the year's sick
// hours, in a 4-byte float up to 16,384 hours: a year moved by the changes of its months stays
// equal, to the last bit, to the sum of its months, whatever the order of the moves. Any other
// value leaves a remainder that each move rounds its own way, and the year drifts from its months.
double Timetotal(double timer);

// The year totals move by a month's change from foer to etter: its paired hour totals and day
// counts (a day count stops at 0).
void FlyttAarMedMaaned(AarsTotal& aarstotal, const Tider& foer, const Tider& etter);

// The month totals of TimelisteBuffer and the status record's time-off balance as period totals.
// Fields that no kept total holds are left as they are.
void HentMaanedstotaler(const AnsattStatus& status, PeriodeTotaler& totaler);

// The month totals take the new values and the year totals move by new - old. A negative new day
// count empties the month's count and takes the old count off the year. No year count goes below 0.
void OverfoerResultatTilTotaler(const PeriodeTotaler& gammel, const PeriodeTotaler& ny, Tider& timeliste,
                                AnsattStatus& status, AarsTotal& aarstotal);

// Month totals, year totals and the time-off balance all move by new - old; day counts stop at 0.
void JusterTotalerMedDifferanse(const PeriodeTotaler& ny, const PeriodeTotaler& gammel, Tider& timeliste,
                                AnsattStatus& status, AarsTotal& aarstotal);
