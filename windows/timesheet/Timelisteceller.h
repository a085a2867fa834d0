#pragma once

#include <QString>

class Ansatt;

// What the day grid of the timesheet shows for one cell: the heading row, the date with its colour
// and marks, the absence code, the remark and the clock-time slots. The texts are read from the
// month in TimelisteBuffer; editing, copying and undo reuse them, so they live here and not in the
// painting.

// Colour of a date in the date column.
enum class Datofarge { Standard, Roed, Blaa };

// How a day up to his last stamping day stands: nothing to show, stampings or a code missing, or done.
enum class Dagsstatusmerke { Ingen, Spoersmaal, Hake };

// The marks of a date cell, in the order they are drawn.
struct Datomerker {
    bool syk = false;     // sick leave covers the day
    bool idag = false;    // the day is today
    bool sperret = false; // the day is locked for changes; no further mark then
    Dagsstatusmerke status = Dagsstatusmerke::Ingen;

    bool operator==(const Datomerker&) const = default;
};

class Timelisteceller {
public:
    static constexpr int Kolonner = 15;
    static constexpr int Datokolonne = 0;
    static constexpr int Fravaerskolonne = 1;
    static constexpr int Merknadskolonne = 2;
    static constexpr int FoersteSlotkolonne = 3;

    Timelisteceller(const Ansatt& ansatt, int mnd, int aar) : m_ansatt(ansatt), m_mnd(mnd), m_aar(aar) {}

    // Heading row text of a column (month and year over the date column).
    static QString Overskrift(int kolonne, int mnd, int aar);
    // Hint of a heading, shown while the mouse is over the heading row.
    static QString Kolonnehint(int kolonne);
    // "5. TIR".
    static QString Datotekst(int dag, int mnd, int aar);

    // Clock-time slot of column 3 to 14: "7.30", "16.00K"; "0.00" plus letter for an emptied slot
    // before the last used one or an imposed-overtime start at midnight.
    QString CelletekstStempling(int dag, int kolonne) const;
    QString CelletekstFravaerskode(int dag) const;
    // The remark, or "@" + what the absence code or the special day says when there is none.
    // maksTegn below 0 leaves the text uncut.
    QString CelletekstMerknad(int dag, int maksTegn) const;

    Datofarge Farge(int dag) const;
    Datomerker Merker(int dag, int dagensDag, int dagensMnd, int dagensAar) const;

private:
    const Ansatt& m_ansatt;
    int m_mnd;
    int m_aar;
};
