/*
 * Moves hours, day counts and balances between period totals and the kept month, year and status
 * totals. Two tables of member pointers pair each period field with its month and year fields, and
 * the four transfer functions loop over both, so a new row reaches all of them. Sick hours,
 * Fleksitid and Avspasering are handled beside the loops. Hours from a calculation are rounded to
 * a common grid before they are subtracted, while day counts are limited after the sum.
 */
#include "core/data/Totaloverforing.h"

#include <algorithm>
#include <cmath>

#include "core/data/Timelistefil.h"

namespace {

// Day counts are kept unsigned: a count that would go below 0 stops there.
std::uint16_t dagtall(qint64 verdi)
{
    // The signed 64-bit argument lets a difference be negative until it is limited: 2 - 5 gives 0,
    // and 70000 gives 65535.
    return static_cast<std::uint16_t>(std::clamp<qint64>(verdi, 0, 65535));
}

// The day counts of the three kinds of totals, side by side.
struct Dagfelt {
    std::int32_t PeriodeTotaler::*periode;
    std::uint16_t Tider::*maaned;
    std::uint16_t AarsTotal::*aar;
};

constexpr Dagfelt Dagfelter[] = {
    {&PeriodeTotaler::Sykedager, &Tider::SykedagerHitilMnd, &AarsTotal::Sykedager},
    {&PeriodeTotaler::BetFerieDager, &Tider::BetFerieDagerHitilMnd, &AarsTotal::BetFerieDager},
    {&PeriodeTotaler::UBetFerieDager, &Tider::UBetFerieDagerHitilMnd, &AarsTotal::UBetFerieDager},
    {&PeriodeTotaler::BetPermisjonDager, &Tider::BetPermisjonHitilMnd, &AarsTotal::BetPermisjonDager},
    {&PeriodeTotaler::UBetPermisjonDager, &Tider::UBetPermisjonHitilMnd, &AarsTotal::UBetPermisjonDager},
};

// The hour totals that both the month and the year keep.
struct Timefelt {
    double PeriodeTotaler::*periode;
    double Tider::*maaned;
    double AarsTotal::*aar;
};

constexpr Timefelt Timefelter[] = {
    {&PeriodeTotaler::Betfravaer, &Tider::BetfravaerHitilMnd, &AarsTotal::Betfravaer},
    {&PeriodeTotaler::Timer, &Tider::TimerHitilMnd, &AarsTotal::Timer},
    {&PeriodeTotaler::OvertidI, &Tider::OvertidHitilMndI, &AarsTotal::OvertidI},
    {&PeriodeTotaler::OvertidII, &Tider::OvertidHitilMndII, &AarsTotal::OvertidII},
    {&PeriodeTotaler::OvertidIII, &Tider::OvertidHitilMndIII, &AarsTotal::OvertidIII},
};

constexpr double Deler = 1024.0;

// The year's Syketimer is a float, which Timefelt's pointer to double cannot address, so it moves
// here; the sum is formed in double and narrowed once.
void flyttSyketimer(AarsTotal& aarstotal, double d)
{
    aarstotal.Syketimer = static_cast<float>(double(aarstotal.Syketimer) + d);
}

} // namespace

double Timetotal(double timer)
{
    // 7.3 hours become nearbyint(7475.2) / 1024 = 7.2998046875.
    return std::nearbyint(timer * Deler) / Deler;
}

// The differences are taken without rounding, so both timesheets must already hold grid values.
void FlyttAarMedMaaned(AarsTotal& aarstotal, const Tider& foer, const Tider& etter)
{
    for (const Timefelt& f : Timefelter)
        aarstotal.*f.aar += etter.*f.maaned - foer.*f.maaned;
    flyttSyketimer(aarstotal, etter.SyketimerHitilMnd - foer.SyketimerHitilMnd);
    for (const Dagfelt& f : Dagfelter)
        aarstotal.*f.aar = dagtall(qint64(aarstotal.*f.aar) + etter.*f.maaned - foer.*f.maaned);
}

void HentMaanedstotaler(const AnsattStatus& status, PeriodeTotaler& totaler)
{
    const Tider& t = TimelisteBuffer;
    totaler.Fleksitid = t.FlexitidHitilMnd;
    for (const Timefelt& f : Timefelter)
        totaler.*f.periode = t.*f.maaned;
    totaler.Syketimer = t.SyketimerHitilMnd;
    for (const Dagfelt& f : Dagfelter)
        totaler.*f.periode = t.*f.maaned;
    totaler.Avspasering = status.Avspasering;
}

void OverfoerResultatTilTotaler(const PeriodeTotaler& gammel, const PeriodeTotaler& ny, Tider& timeliste,
                                AnsattStatus& status, AarsTotal& aarstotal)
{
    timeliste.FlexitidHitilMnd = ny.Fleksitid;
    for (const Timefelt& f : Timefelter) {
        timeliste.*f.maaned = Timetotal(ny.*f.periode);
        // Each side is rounded before the subtraction, so the year moves as the month does: 0.4
        // and 0.8 grid steps end up one step apart, while their difference rounded afterwards
        // would be 0.
        aarstotal.*f.aar += Timetotal(ny.*f.periode) - Timetotal(gammel.*f.periode);
    }
    timeliste.SyketimerHitilMnd = Timetotal(ny.Syketimer);
    flyttSyketimer(aarstotal, Timetotal(ny.Syketimer) - Timetotal(gammel.Syketimer));
    status.Avspasering = ny.Avspasering;
    for (const Dagfelt& f : Dagfelter) {
        const qint64 n = ny.*f.periode;
        const qint64 o = gammel.*f.periode;
        // With new -1, old 3 and year 10 the month becomes 0 and the year 7; the other branch
        // would give 6.
        if (n < 0) {
            timeliste.*f.maaned = 0;
            aarstotal.*f.aar = dagtall(aarstotal.*f.aar - o);
        } else {
            timeliste.*f.maaned = dagtall(n);
            aarstotal.*f.aar = dagtall(aarstotal.*f.aar + (n - o));
        }
    }
}

// The new totals come first here but second in OverfoerResultatTilTotaler; both have the same
// type, so a swap compiles and reverses every move.
void JusterTotalerMedDifferanse(const PeriodeTotaler& ny, const PeriodeTotaler& gammel, Tider& timeliste,
                                AnsattStatus& status, AarsTotal& aarstotal)
{
    timeliste.FlexitidHitilMnd += ny.Fleksitid - gammel.Fleksitid;
    // Each day's share is counted in whole grid steps, so the month is the exact sum of its days'
    // shares and the year moves by exactly what the month moves.
    for (const Timefelt& f : Timefelter) {
        const double d = Timetotal(ny.*f.periode) - Timetotal(gammel.*f.periode);
        timeliste.*f.maaned += d;
        aarstotal.*f.aar += d;
    }
    const double sykeDiff = Timetotal(ny.Syketimer) - Timetotal(gammel.Syketimer);
    timeliste.SyketimerHitilMnd += sykeDiff;
    flyttSyketimer(aarstotal, sykeDiff);
    status.Avspasering += ny.Avspasering - gammel.Avspasering;
    for (const Dagfelt& f : Dagfelter) {
        const qint64 d = qint64(ny.*f.periode) - gammel.*f.periode;
        timeliste.*f.maaned = dagtall(timeliste.*f.maaned + d);
        aarstotal.*f.aar = dagtall(aarstotal.*f.aar + d);
    }
}
