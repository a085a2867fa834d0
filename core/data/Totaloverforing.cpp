#include "core/data/Totaloverforing.h"

#include <algorithm>

#include "core/data/Timelistefil.h"

namespace {

// Day counts are kept unsigned: a count that would go below 0 stops there.
std::uint16_t dagtall(qint64 verdi)
{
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

} // namespace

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
        timeliste.*f.maaned = ny.*f.periode;
        aarstotal.*f.aar += ny.*f.periode - gammel.*f.periode;
    }
    timeliste.SyketimerHitilMnd = ny.Syketimer;
    aarstotal.Syketimer = static_cast<float>(aarstotal.Syketimer + (ny.Syketimer - gammel.Syketimer));
    status.Avspasering = ny.Avspasering;
    for (const Dagfelt& f : Dagfelter) {
        const qint64 n = ny.*f.periode;
        const qint64 o = gammel.*f.periode;
        if (n < 0) {
            timeliste.*f.maaned = 0;
            aarstotal.*f.aar = dagtall(aarstotal.*f.aar - o);
        } else {
            timeliste.*f.maaned = dagtall(n);
            aarstotal.*f.aar = dagtall(aarstotal.*f.aar + (n - o));
        }
    }
}

void JusterTotalerMedDifferanse(const PeriodeTotaler& ny, const PeriodeTotaler& gammel, Tider& timeliste,
                                AnsattStatus& status, AarsTotal& aarstotal)
{
    timeliste.FlexitidHitilMnd += ny.Fleksitid - gammel.Fleksitid;
    for (const Timefelt& f : Timefelter) {
        const double d = ny.*f.periode - gammel.*f.periode;
        timeliste.*f.maaned += d;
        aarstotal.*f.aar += d;
    }
    const double sykeDiff = ny.Syketimer - gammel.Syketimer;
    timeliste.SyketimerHitilMnd += sykeDiff;
    aarstotal.Syketimer = static_cast<float>(aarstotal.Syketimer + sykeDiff);
    status.Avspasering += ny.Avspasering - gammel.Avspasering;
    for (const Dagfelt& f : Dagfelter) {
        const qint64 d = qint64(ny.*f.periode) - gammel.*f.periode;
        timeliste.*f.maaned = dagtall(timeliste.*f.maaned + d);
        aarstotal.*f.aar = dagtall(aarstotal.*f.aar + d);
    }
}
