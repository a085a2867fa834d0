#pragma once

#include "core/data/AarsTotal.h"
#include "core/data/AnsattStatus.h"
#include "core/data/PeriodeTotaler.h"
#include "core/data/Tider.h"

// Carrying calculated day or period totals into the totals that are kept: the month totals of a
// timesheet, the year totals and the time-off balance of the status record.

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
