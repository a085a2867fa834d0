#pragma once

#include <functional>
#include <optional>

class Ansatt;

// Where the timesheet goes from the shown month: the month before, the month after (which may
// have to be created first), and the day and row it lands on.
class Timelistenavigasjon {
public:
    using Finnes = std::function<bool(int mnd, int aar)>;

    struct Maal {
        int mnd = 0;
        int aar = 0;
        int dag = 1; // the window's day (D), within the month
        int rad = 1; // the row to select

        bool operator==(const Maal&) const = default;
    };

    // The month before; none (a beep) when its file is missing or it is before his start month.
    static std::optional<Maal> Forrige(const Ansatt& ansatt, int mnd, int aar, int dag, const Finnes& finnes);

    struct Neste {
        Maal maal;
        bool maaOpprettes = false; // the month after today's has no file yet: ask before creating it
        bool mangler = false;      // an earlier month whose file is gone: a beep, nothing shown
    };
    static Neste NesteMaaned(int mnd, int aar, int dagensDag, int dagensMnd, int dagensAar, const Finnes& finnes);

    // A day number kept within the month (day 31 moved to February is the 28th or 29th).
    static int BegrensDag(int dag, int mnd, int aar);
    // The first empty slot's column of a day with the given number of used slots; a full day stays
    // on the last slot column.
    static int StartKolonne(int antallStemplinger);
};
