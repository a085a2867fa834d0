#pragma once

#include <optional>

#include "core/engine/Ansatt.h"

// What the calendar searches over one employee need to know about his days. The answers come
// from the day calculation, the working-time groups and the timesheet access, which are built
// on top of the employee model and install themselves here; until then every answer is neutral.
class Arbeidsdagoppslag {
public:
    virtual ~Arbeidsdagoppslag() = default;

    // The employee's normal working hours on the date.
    virtual double normaltimer(const Ansatt& /*ansatt*/, int /*dag*/, int /*mnd*/, int /*aar*/) const { return 0; }
    virtual bool er100ProsentSyk(const Ansatt& /*ansatt*/, int /*dag*/, int /*mnd*/, int /*aar*/) const
    {
        return false;
    }
    // Reads the employee's month into TimelisteBuffer; false when he has no timesheet that month.
    virtual bool harTimeliste(const Ansatt& /*ansatt*/, int /*mnd*/, int /*aar*/) { return false; }
    // The flexitime balance of the month (mnd, aar) as it may be carried into the next month,
    // within the carry-over limits of the employee's working-time group.
    virtual double begrensOverfoertFleksitid(const Ansatt& /*ansatt*/, int /*mnd*/, int /*aar*/, double fleksitid) const
    {
        return fleksitid;
    }
    // Whether the employee's working-time group on the date shows its overtime rates as texts;
    // none when he has no group that day.
    virtual std::optional<bool> satserSomTekst(const Ansatt& /*ansatt*/, int /*dag*/, int /*mnd*/, int /*aar*/) const
    {
        return std::nullopt;
    }

    static Arbeidsdagoppslag& aktivt();
    // Installs an implementation owned by the caller; nullptr restores the neutral one.
    static void settAktivt(Arbeidsdagoppslag* oppslag);
};

// The first month from the employee's start month on that has a month file. When no month up to
// the current one has a file, false, and the start month is given.
bool FinnFoersteTimeliste(const Ansatt& ansatt, int& mnd, int& aar);
// The next date after the given one with normal working hours and without 100 % sick leave;
// false (the date unchanged) when none comes before 36 month ends have been passed.
bool FinnNesteArbeidsdag(const Ansatt& ansatt, int& dag, int& mnd, int& aar);
// The next working day without an absence code in the employee's timesheet; a month without a
// timesheet counts as free. Leaves the months it looked at in TimelisteBuffer.
bool FinnNesteDagUtenFravaer(const Ansatt& ansatt, int& dag, int& mnd, int& aar);
bool HarOvertidsprosent(const Ansatt& ansatt, int dag, int mnd, int aar);
// The payroll status bits of the employee's timesheet of the month; 0 with a message when the
// month file cannot be opened.
int HentPayxferStatus(const Ansatt& ansatt, int mnd, int aar);
