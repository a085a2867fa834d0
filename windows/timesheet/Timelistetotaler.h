#pragma once

#include <QString>
#include <array>

class Ansatt;

// The texts of the two totals grids under the day grid: hour totals of the chosen day, the month and
// the year so far, and the whole-day totals of the month and the year. Computed from the month in
// TimelisteBuffer, the year totals in AarstotalBuffer and his status record, once per change or
// selection rather than on every paint.
class Timelistetotaler {
public:
    static constexpr int Timerader = 4;
    static constexpr int Timekolonner = 12;
    static constexpr int Dagrader = 3;
    static constexpr int Dagkolonner = 7;
    using Timetabell = std::array<std::array<QString, Timekolonner>, Timerader>;
    using Dagtabell = std::array<std::array<QString, Dagkolonner>, Dagrader>;

    struct Valg {
        int mnd = 0;
        int aar = 0;
        int valgtDag = 1;               // the day grid's current row
        int vinduDag = 1;               // the day the window shows (D): on-call and shift headings
        bool desimal = false;           // decimal hours with a comma instead of h.mm
        bool fleksitidDefinert = false; // some day of the month has flexitime in his plan
    };

    // A total as shown: "7.30" / "-1.15" as hours and minutes, "7,50" as decimal hours.
    static QString Formater(double verdi, bool desimal);

    static Timetabell Timetotaler(const Ansatt& ansatt, const Valg& valg);
    static Dagtabell Heledager();
};
