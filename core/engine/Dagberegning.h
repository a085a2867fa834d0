#pragma once

#include <cstdint>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/PeriodeTotaler.h"
#include "core/data/Tider.h"
#include "core/engine/ArbeidsDag.h"
#include "core/engine/Beregningsregler.h"
#include "core/engine/UkjentKodeLogg.h"

// What a day calculation reads besides the plan, the group's rules and the day: the program-wide
// stamping letters, the absence-code register and the travel setting, and where an unknown
// absence code is reported. The defaults are the program's own; tests and callers that know the
// employee and date fill in the rest.
struct Dagmiljoe {
    const Stemplingskoder* koder = &Koder;
    const FravaerskodeListe* fravaerskoder = &AlleFravaerskoder;
    bool reisetidTilAvspasering = Oppsett.Reisetid_Til_Avspasering;
    UkjentKodeLogg* ukjentKodeLogg = &UkjentKodeLogg::program();
    std::uint32_t ansattNr = 0; // who and when the day belongs to: an unknown code is logged once for each
    std::uint16_t dagNr = 0;
};

// Splits one day of a timesheet against its day plan into hours worked, flexitime, overtime,
// absence, on-call and call-out compensation and the day's balance. Pure: it reads only its
// arguments and writes only the result (and the log line of an unknown absence code).
PeriodeTotaler BeregnPeriodeTotaler(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag,
                                    double sykeprosent, const Dagmiljoe& miljoe = Dagmiljoe());

// Adds the hours of categories 4 and 10, 5 and 11, 6 and 12 of the chain inside [fra, til] to the
// three overtime totals.
void LeggTilOvertid(const TidsromKjede& kjede, double fra, double til, double& overtidI, double& overtidII,
                    double& overtidIII);

// The plan's lunch (paid and unpaid) that the day's breaks do not already cover; never negative.
// A break counts against the lunch with its lunch time, and a break stamped out with the lunch
// letter also with the normal time inside it.
double BeregnLunsjTrekk(const ArbeidsDag& plan, const DagTider& dag, const Stemplingskoder& koder = Koder);

// Hours worked plus paid absence plus sick hours of the day, without sick leave.
double DagensTimerMedFravaer(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag,
                             const Dagmiljoe& miljoe = Dagmiljoe());

// The earliest departure after slot (1-based) at which the day reaches the hours; IkkeNaaelig
// when that is not before 24.00. Departures are tried in steps of 0.02 hours from the slot's time.
double FinnSluttidForTimer(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag, int slot,
                           double timer, const Dagmiljoe& miljoe = Dagmiljoe());
