#pragma once

#include <QDate>
#include <QString>

#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"
#include "core/engine/ArbeidsDag.h"
#include "core/engine/Beregningsregler.h"
#include "core/engine/Dagberegning.h"

// The small questions the stamping windows and the timesheet ask about an employee's day: may
// imposed overtime start at a stamping, when are today's normal hours done, does a stamping fall
// in normal time, how long is the lunch to deduct, how many hours went to a project, and the
// group's overtime rates and rules. The employee forms look up the date's plan (which makes the
// date's group current) and give a neutral answer without one; the plan forms are pure.

// Why imposed overtime may not start where it was asked for.
enum PaalagtOvertidAarsak : int {
    PaalagtOvertidTillatt = 0,
    // Plan check: the stamping lies neither in normal time nor in flexitime. End-time check: it
    // lies in an imposed-overtime interval, so the normal day was not worked first.
    PaalagtOvertidUtenforArbeidstid = 1,
    // Plan check: the day's normal hours are done. End-time check: the stamping lies in ordinary
    // overtime and in no imposed-overtime interval.
    PaalagtOvertidAlleredeOvertid = 2,
    PaalagtOvertidIngenArbeidstid = 3,
    PaalagtOvertidIkkeOvertidsintervall = 5,
};

bool PaalagtOvertidNaarSomHelst(const Ansatt& ansatt, int d, int m, int a);
bool BrukPaalagtOvertidVedUtstempling(const Ansatt& ansatt, int d, int m, int a);
bool LederKanOverstyrePaalagtOvertid(const Ansatt& ansatt, int d, int m, int a);

// May imposed overtime start at the stamping of the slot (1-based)? True without a plan.
bool KanStartePaalagtOvertid(const Ansatt& ansatt, const DagTider& dag, int slot, int d, int m, int a, int& aarsak);
bool SjekkStartPaalagtOvertid(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag, int slot,
                              int& aarsak, double sykeprosent, const Dagmiljoe& miljoe = Dagmiljoe());

// The clock time from which imposed overtime may start after the arrival in the slot, once the
// hours the day requires (less the hours already credited) are worked; IkkeNaaelig when they
// cannot be before 24.00. True when such a time exists; the reason is set only when it is refused
// or the time is 24.00, and is otherwise left as the caller set it.
bool SjekkPaalagtOvertid(const Ansatt& ansatt, const DagTider& dag, int slot, double krediterteTimer, int d, int m,
                         int a, double& sluttid, int& aarsak);
// The hours the date requires before imposed overtime: 0 without plan or when the group lets it start at
// any time; with a minimum, the minimum on weekdays (0 on a free special day) and the normal hours at
// the weekend; without one, the normal hours.
double TimerFoerPaalagtOvertid(const Ansatt& ansatt, int d, int m, int a);
// The clock time from which the period opened in the slot is imposed overtime: the required hours
// less those already credited, cut to two decimals, worked from there; IkkeNaaelig without a plan or
// when that lies beyond 24.00.
double StartTidPaalagtOvertid(const Ansatt& ansatt, const DagTider& dag, int slot, double krediterteTimer, int d, int m,
                              int a);
// 1, 2 or 5 (see the reasons) by the intervals around the slot's time.
int KategoriVedStempling(const ArbeidsDag& plan, const DagTider& dag, int slot);

// The clock time at which the day's paid normal hours are done; IkkeNaaelig without a plan or when
// they are not done before 24.00. Where the last stamping began work, sick leave or paid absence,
// the day is counted as the day calculation counts it when closed at that time (a lunch after the
// last stamping is then counted once). Both the imposed-overtime rules and the first stamping of a
// day (closing sick leave left open) use it.
double BeregnSluttid(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a);
double SluttidForNormaltid(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag,
                           double sykeprosent, const Dagmiljoe& miljoe = Dagmiljoe());

// Does a stamped interval lie inside an interval of the category?
bool HarStemplingINormaltid(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a, Tidskategori kategori);
bool HarStemplingIKategori(const ArbeidsDag& plan, const DagTider& dag, Tidskategori kategori);
// Does an arrival lie before the plan's normal time and its departure after it?
bool HarStemplingFoerOgEtterNormaltid(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a);
bool HarStemplingUtenforNormaltid(const ArbeidsDag& plan, const DagTider& dag);

bool HarFleksitid(const Ansatt& ansatt, int d, int m, int a);
double HentNormaltidStart(const Ansatt& ansatt, int d, int m, int a);
double HentNormaltidSlutt(const Ansatt& ansatt, int d, int m, int a);
double HentNormaltidSluttDato(const Ansatt& ansatt, const QDate& dato);
double HentLunsjLengde(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a);
// Til - Fra less the plan's lunch inside; Til - Fra without a plan.
double BeregnTimerIIntervall(const Ansatt& ansatt, int d, int m, int a, double fra, double til);
// The hours of the pairs whose arrival carries the project and whose departure is stamped.
double SummerProsjektTimer(const Ansatt& ansatt, const DagTider& dag, std::int32_t prosjektNr, int d, int m, int a);

// The group's overtime rates; empty texts and 0 without a plan.
QString HentOvertidProsent1(const Ansatt& ansatt, int d, int m, int a);
QString HentOvertidProsent2(const Ansatt& ansatt, int d, int m, int a);
QString HentOvertidProsent3(const Ansatt& ansatt, int d, int m, int a);
QString HentOvertidSatsTekst(const Ansatt& ansatt, int d, int m, int a, int klasse);
int HentStillingstypeKode(const Ansatt& ansatt, int d, int m, int a);
