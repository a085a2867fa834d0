#pragma once

#include <QDate>

#include "core/data/AarsTotal.h"
#include "core/data/PeriodeTotaler.h"
#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"

// An employee's day: its plan (or the rota variant a TU absence code asks for on a shift day), his
// sick percentage, the day calculation, the holiday hours and the shift allowance; and the sums
// over days that the timesheet, the reports and the recalculation use.

// With stopEtterSisteStempling a date after his last stamping day gives zeros: days not reached
// yet hold plans, not work.
PeriodeTotaler BeregnDag(const Ansatt& ansatt, const DagTider& dag, bool stoppEtterSisteStempling, int d, int m, int a);

// The sum of the days forste..siste of the month in TimelisteBuffer (the caller has loaded his
// month), up to today. With korreksjoner the balance starts from the month's hour correction,
// with overfoering the flexitime from the balance carried in. Compensatory time is summed only for
// a single day.
PeriodeTotaler SummerDager(const Ansatt& ansatt, int mnd, int aar, int forste, int siste, bool korreksjoner,
                           bool overfoering);
// The travel time of the month in TimelisteBuffer, up to today: SummerDager's Reisetid without
// the days that have no stamp with the travel code, which cannot hold any.
double SummerReisetid(const Ansatt& ansatt, int mnd, int aar);
// The sum over the date and the five days after it, across month ends. The working timesheet is
// put back afterwards. Zeros when he has no timesheet for the date's month.
PeriodeTotaler SummerDagerFraDato(const Ansatt& ansatt, const QDate& dato);

// Calculates the old and the new form of a day and moves the month totals, the year totals and his
// compensatory-time balance by the difference.
void OppdaterDagTotaler(Ansatt& ansatt, const DagTider& gammel, const DagTider& ny, bool stoppEtterSisteStempling,
                        int d, int m, int a, Tider& timeliste, AarsTotal& aarstotal);

// Paid normal hours of the date's plan with his sick percentage; 0 without plan.
double HentNormaltid(const Ansatt& ansatt, int d, int m, int a);
double HentNormaltidDato(const Ansatt& ansatt, const QDate& dato);
double SummerNormaltidMaaned(const Ansatt& ansatt, int mnd, int aar);

// The hours of the previous day when day d began at 00.00 and the previous day ended at 24.00: the
// night shift that crossed midnight. 0 otherwise. The working timesheet is put back afterwards.
double HentNattskiftTimer(const Ansatt& ansatt, int d, int m, int a);
