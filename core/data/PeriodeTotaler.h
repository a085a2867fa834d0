#pragma once

#include <cstdint>

// The totals of one day or of a period, as the day calculation fills them. Kept in memory only
// and copied as a whole; the month file and the year totals keep a subset of the fields.
struct PeriodeTotaler {
    double Fleksitid = 0;  // change of the flexitime balance (for a period: including what was carried in)
    double Betfravaer = 0; // paid absence hours
    double Timer = 0;      // hours worked
    double OvertidI = 0;
    double OvertidII = 0;
    double OvertidIII = 0;
    double Syketimer = 0;
    std::int32_t Sykedager = 0;
    std::int32_t UBetFerieDager = 0;
    std::int32_t BetFerieDager = 0;
    std::int32_t UBetPermisjonDager = 0;
    std::int32_t BetPermisjonDager = 0;
    double Avspasering = 0;        // change of the compensatory-time balance
    double Timelonn = 0;           // on-call hours paid as hourly wages
    double UtkallingOvertidI = 0;  // call-out hours treated as imposed overtime, class I
    double UtkallingOvertidII = 0; // call-out hours treated as imposed overtime, classes II and III
    double Reisetid = 0;
    double DagSaldo = 0; // the day's balance against its paid normal hours
    double SkifttilleggI = 0;
    double SkifttilleggII = 0;
    double SkifttilleggIII = 0;
    double HelligdagTimer = 0; // normal hours of the weekday that a special day without paid normal time replaced

    bool operator==(const PeriodeTotaler&) const = default;
};

void NullstillTotaler(PeriodeTotaler& totaler);
