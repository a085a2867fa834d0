#pragma once

#include <array>
#include <cstdint>

// One on-call window block of a working-time group (decimal clock hours and hours). A group holds
// one block for a working day and one for a free day per on-call scheme.
struct VaktTider {
    double SenVaktFrakl = 0;
    double SenVaktTilKl = 0;
    double SenVaktMaxTimer = 0;
    double SenVaktMinTimer = 0;
    double TidligVaktFrakl = 0;
    double TidligVaktTilkl = 0;
    double TidligVaktMaxTimer = 0;
    double TidligVaktMinTimer = 0;
};

// Where on-call, counter-duty and call-out hours are credited ("ResterendeTimerTil",
// "GodtgjorelseTimerTil", "TimerUtkallingLeggesTil"). Any other value credits nothing.
enum Timedestinasjon : std::int32_t {
    IngenGodtgjorelse = 0,
    TilOvertidI = 1,
    TilOvertidII = 2,
    TilOvertidIII = 3,
    TilAvspasering = 4,
    TilTimer = 5,
    TilFleksitid = 6,
    TilTimelonn = 7, // for a call-out: treat it as imposed overtime
};

// The settings of a working-time group that the day calculation reads, and nothing else. The
// group loader fills one of these from the group header and "ARBTID<n>.INI" with the same field
// names; a default-constructed value is a new group's (everything off, no rounding).
struct Beregningsregler {
    // 0 no rounding, 1 each overtime class up to the half hour (above .5 to the hour), 2 up to
    // the whole hour.
    std::int32_t OvertidAvrunding = 0;

    // Overtime escalation: hours of class I (II) above which the excess moves to class II (III);
    // 0 switches that step off.
    bool OpptrappingAktiv = false;
    double OpptrappingII = 0;
    double OpptrappingIII = 0;

    // On-call scheme 1, duty with standby at home.
    bool Vakt1Aktiv = false;
    std::uint8_t VaktTimerPrTime = 0; // on-call hours that count as one hour; 0 counts them as they are
    std::int32_t ResterendeTimerTil = IngenGodtgjorelse;
    double ProsentTilAvspasering = 0;
    std::array<VaktTider, 2> Vakt1Tider{}; // working day, free day
    std::uint8_t TimerUtkallingLeggesTil = IngenGodtgjorelse;

    // On-call scheme 2, counter duty outside ordinary hours.
    bool Vakt2Aktiv = false;
    std::int32_t GodtgjorelseTimerTil = IngenGodtgjorelse;
    double ProsentGodtgjorelse = 0;
    std::array<VaktTider, 2> Vakt2Tider{}; // working day, free day
    bool SummerOgTimer = false;            // duty hours also count as hours worked

    // The windows that decide whether an on-call pair counts: scheme 1's when it is on, else
    // scheme 2's; the working-day block on a day with paid normal hours.
    const VaktTider& HentVaktTider(bool arbeidsdag) const
    {
        const auto& tider = Vakt1Aktiv ? Vakt1Tider : Vakt2Tider;
        return tider[arbeidsdag ? 0 : 1];
    }
};
