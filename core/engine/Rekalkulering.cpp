/*
 * Judges, rebuilds and adds up an employee's stored timesheet totals, and limits the flexitime
 * balance carried between months. TrengerRekalkulering compares the month totals in
 * TimelisteBuffer with a fresh sum of days plus corrections, and RekalkulerMaaned builds the same
 * totals anew in the timesheet it is handed. SummerAarstotal instead trusts the stored month
 * totals and adds them up for a year. The carry-over limits come from the employee's group on a
 * date, and looking up the date's plan makes that group current, so the lookup has to come first.
 */
#include "core/engine/Rekalkulering.h"

#include <cmath>

#include "core/data/DatoKlokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/PeriodeTotaler.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/List.h"
#include "core/engine/TimelisteBufferVakt.h"

namespace {

// Adds the stored totals of each month to what a already holds, so the caller must zero the sums
// first. Months before the employee's start month, and months that cannot be read, add nothing.
void summerMaaneder(const Ansatt& ansatt, int aar, AarsTotal& a)
{
    // Must outlive the loop, since the totals of each month read are picked up from
    // TimelisteBuffer.
    TimelisteBufferVakt vakt;
    for (int m = 1; m <= 12; ++m) {
        if (MndNr(m, aar) < MndNr(ansatt.StartMnd, ansatt.StartAar))
            continue;
        try {
            if (LesAnsattTimeliste(ansatt, m, aar))
                continue;
        } catch (const TimelisteFeil&) {
            continue;
        }
        const Tider& t = TimelisteBuffer;
        a.Timer += t.TimerHitilMnd;
        a.Betfravaer += t.BetfravaerHitilMnd;
        a.Syketimer += static_cast<float>(t.SyketimerHitilMnd);
        a.OvertidI += t.OvertidHitilMndI;
        a.OvertidII += t.OvertidHitilMndII;
        a.OvertidIII += t.OvertidHitilMndIII;
        a.Sykedager = static_cast<std::uint16_t>(a.Sykedager + t.SykedagerHitilMnd);
        a.BetFerieDager = static_cast<std::uint16_t>(a.BetFerieDager + t.BetFerieDagerHitilMnd);
        a.UBetFerieDager = static_cast<std::uint16_t>(a.UBetFerieDager + t.UBetFerieDagerHitilMnd);
        a.BetPermisjonDager = static_cast<std::uint16_t>(a.BetPermisjonDager + t.BetPermisjonHitilMnd);
        a.UBetPermisjonDager = static_cast<std::uint16_t>(a.UBetPermisjonDager + t.UBetPermisjonHitilMnd);
    }
}

// Day 28 exists in every month, February included.
constexpr int GrenseDag = 28;              // the day whose group decides the month's limits
constexpr double Avvikgrense = 1.0 / 30.0; // two minutes
constexpr double Avrundingsstoey = 1e-9;

bool IkkeEtterSisteStemplingsmaaned(const Ansatt& ansatt, int mnd, int aar)
{
    return MndNr(mnd, aar) <= MndNr(ansatt.Status.SisteStemplingMnd, ansatt.Status.SisteStemplingAar);
}

// The plan is looked up before GjeldendeGruppe is asked; in the opposite order the group of an
// earlier lookup would be returned. Null when the date has no plan.
const List* GruppeMedPlan(const Ansatt& ansatt, int d, int m, int a)
{
    return HentArbeidsdag(ansatt, d, m, a) ? GjeldendeGruppe() : nullptr;
}

// Negative corrections can bring a count below zero; without the floor, -1 would be stored as
// 65535.
std::uint16_t Dager(int verdi)
{
    return static_cast<std::uint16_t>(verdi < 0 ? 0 : verdi);
}

} // namespace

// With limits 40 and -10, a balance of 50 gives 40, -15 gives -10 and 12 is unchanged. The upper
// limit is tested first, so it wins if the two cross.
double BegrensTilGrenser(double saldo, double maks, double min)
{
    if (maks < saldo)
        return maks;
    if (min > saldo)
        return min;
    return saldo;
}

double HentMaksFleksitidOverfoering(const Ansatt& ansatt, int d, int m, int a)
{
    const List* gruppe = GruppeMedPlan(ansatt, d, m, a);
    return gruppe ? MaxFleksOverfoering(*gruppe, m) : IngenMaksGrense;
}

double HentMinFleksitidOverfoering(const Ansatt& ansatt, int d, int m, int a)
{
    const List* gruppe = GruppeMedPlan(ansatt, d, m, a);
    return gruppe ? MinFleksOverfoering(*gruppe, m) : IngenMinGrense;
}

// A change of group earlier in the month has no effect on the limits.
double BegrensFleksitidOverfoering(const Ansatt& ansatt, int mnd, int aar, double saldo)
{
    return BegrensTilGrenser(saldo, HentMaksFleksitidOverfoering(ansatt, GrenseDag, mnd, aar),
                             HentMinFleksitidOverfoering(ansatt, GrenseDag, mnd, aar));
}

// Stops at the first day whose plan has flexitime; days without a plan are passed over.
bool HarFleksitidIMaaned(const Ansatt& ansatt, int mnd, int aar)
{
    for (int d = 1; d <= DagerIMnd(mnd, aar); ++d) {
        const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, mnd, aar);
        if (plan && PlanHarFleksitid(*plan))
            return true;
    }
    return false;
}

// The category name is handed out even when the answer is false, so a caller must clear it if
// nothing deviates.
bool ErTotalAvvik(const QString& kategori, double lagret, double beregnet, QString& avvik)
{
    avvik = kategori;
    // A difference of exactly two minutes counts, and the small slack keeps floating-point
    // rounding from hiding it. One minute, about 0.0167 hours, does not count.
    return std::fabs(lagret - beregnet) >= Avvikgrense - Avrundingsstoey;
}

bool TrengerRekalkulering(const Ansatt& ansatt, int mnd, int aar, QString& kategori)
{
    Korreksjon k;
    SummerKorreksjoner(ansatt.AnsattNr, mnd, aar, k);
    return TrengerRekalkulering(ansatt, mnd, aar, k, kategori);
}

// TimelisteBuffer must hold this employee's month. The first deviating category in table order is
// reported, and the text is empty when all agree.
bool TrengerRekalkulering(const Ansatt& ansatt, int mnd, int aar, const Korreksjon& k, QString& kategori)
{
    // RekalkulerMaaned uses the same month test for the carried-in balance; keep the two alike, or
    // a newly recalculated month could still seem to deviate.
    const bool overfoering = IkkeEtterSisteStemplingsmaaned(ansatt, mnd, aar);
    const PeriodeTotaler s = SummerDager(ansatt, mnd, aar, 1, DagerIMnd(mnd, aar), false, overfoering);
    const Tider& t = TimelisteBuffer;
    const struct {
        const char16_t* navn;
        double lagret;
        double beregnet;
    } kategorier[] = {
        {u"Fleksitid", t.FlexitidHitilMnd, s.Fleksitid + k.Fleksitid},
        {u"Timer", t.TimerHitilMnd, s.Timer + k.Timer},
        {u"Overtid I", t.OvertidHitilMndI, s.OvertidI + k.OvertidI},
        {u"Overtid II", t.OvertidHitilMndII, s.OvertidII + k.OvertidII},
        {u"Overtid III", t.OvertidHitilMndIII, s.OvertidIII + k.OvertidIII},
        {u"Syk timer", t.SyketimerHitilMnd, s.Syketimer + k.Syketimer},
        {u"Ferie m/lønn", double(t.BetFerieDagerHitilMnd), double(s.BetFerieDager + k.BetFerieDager)},
        {u"Ferie u/lønn", double(t.UBetFerieDagerHitilMnd), double(s.UBetFerieDager + k.UBetFerieDager)},
        {u"Syk dager", double(t.SykedagerHitilMnd), double(s.Sykedager + k.Sykedager)},
        {u"Perm m/lønn", double(t.BetPermisjonHitilMnd), double(s.BetPermisjonDager + k.BetPermisjonDager)},
        {u"Perm u/lønn", double(t.UBetPermisjonHitilMnd), double(s.UBetPermisjonDager + k.UBetPermisjonDager)},
    };
    for (const auto& c : kategorier) {
        if (ErTotalAvvik(QString::fromUtf16(c.navn), c.lagret, c.beregnet, kategori))
            return true;
    }
    kategori.clear();
    return false;
}

// The days are computed from t.Dato, so t must hold the month's stampings beforehand. The result
// is left in t; saving it is up to the caller.
void RekalkulerMaaned(const Ansatt& ansatt, int mnd, int aar, Tider& t)
{
    NullstillMaanedstotaler(t);
    if (IkkeEtterSisteStemplingsmaaned(ansatt, mnd, aar))
        t.FlexitidHitilMnd = HentFleksitidForrigeMaaned(ansatt, mnd, aar);
    Korreksjon k;
    SummerKorreksjoner(ansatt.AnsattNr, mnd, aar, k);
    // Added rather than assigned, to keep the balance carried in from the previous month.
    t.FlexitidHitilMnd += k.Fleksitid;
    t.TimerHitilMnd = k.Timer;
    t.OvertidHitilMndI = k.OvertidI;
    t.OvertidHitilMndII = k.OvertidII;
    t.OvertidHitilMndIII = k.OvertidIII;
    t.SyketimerHitilMnd = k.Syketimer;
    t.BetfravaerHitilMnd = k.Betfravaer;
    // Kept as signed numbers until the end: a correction of -2 and three sick days give 1, whereas
    // flooring the correction first would give 3.
    int sykedager = k.Sykedager, betFerie = k.BetFerieDager, ubetFerie = k.UBetFerieDager;
    int betPerm = k.BetPermisjonDager, ubetPerm = k.UBetPermisjonDager;
    HentDagensDato();
    const int idag = DagNr(DagensDag, DagensMaaned, DagensAar);
    for (int d = 1; d <= DagerIMnd(mnd, aar); ++d) {
        // Today is included, later days are not. A future month therefore ends with its
        // corrections alone, plus any carried-in flexitime.
        if (DagNr(d, mnd, aar) > idag)
            break;
        const PeriodeTotaler dag = BeregnDag(ansatt, t.Dato[std::size_t(d - 1)], true, d, mnd, aar);
        t.TimerHitilMnd += dag.Timer;
        t.FlexitidHitilMnd += dag.Fleksitid;
        t.BetfravaerHitilMnd += dag.Betfravaer;
        t.OvertidHitilMndI += dag.OvertidI;
        t.OvertidHitilMndII += dag.OvertidII;
        t.OvertidHitilMndIII += dag.OvertidIII;
        t.SyketimerHitilMnd += dag.Syketimer;
        sykedager += dag.Sykedager;
        betFerie += dag.BetFerieDager;
        ubetFerie += dag.UBetFerieDager;
        betPerm += dag.BetPermisjonDager;
        ubetPerm += dag.UBetPermisjonDager;
    }
    t.SykedagerHitilMnd = Dager(sykedager);
    t.BetFerieDagerHitilMnd = Dager(betFerie);
    t.UBetFerieDagerHitilMnd = Dager(ubetFerie);
    t.BetPermisjonHitilMnd = Dager(betPerm);
    t.UBetPermisjonHitilMnd = Dager(ubetPerm);
}

void SummerAarstotal(const Ansatt& ansatt, int aar, AarsTotal& sum)
{
    // Summed apart and handed over at the end: the caller may pass the year-totals buffer itself,
    // which the guard puts back as it was.
    AarsTotal a = sum;
    // Fields not named here keep the caller's values, because a began as a copy of sum.
    a.Timer = a.Betfravaer = a.OvertidI = a.OvertidII = a.OvertidIII = 0;
    a.Syketimer = 0;
    a.BetFerieDager = a.UBetFerieDager = a.BetPermisjonDager = a.UBetPermisjonDager = a.Sykedager = 0;
    summerMaaneder(ansatt, aar, a);
    sum = a;
}
