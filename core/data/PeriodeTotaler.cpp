/*
 * Clears totals by assigning a fresh struct, which covers every field.
 */
#include "core/data/PeriodeTotaler.h"

void NullstillTotaler(PeriodeTotaler& totaler)
{
    totaler = PeriodeTotaler{};
}
