#pragma once

#include <QString>
#include <cstdint>

class Ansatt;
struct DagTider;

// What a day cell of the holiday overview shows. A run holds one for every day of every employee
// and chosen month until the sheet is written, so it takes a byte.
enum class Dagmerke : std::uint8_t {
    Ingen,
    Syk,           // the letter S
    Fridag,        // red, with the special day's name as a note
    Fravaer,       // blue, with the code's description as a note
    BenyttetFerie, // silver: holiday before his last stamping day
    PlanlagtFerie, // green: holiday on or after it
};

// The facts of one day that decide its mark.
struct Dagsgrunnlag {
    bool helSyk = false;             // on full sick leave that day
    bool fridag = false;             // a special day of his working-time group
    int utregning = 0;               // calculation class of the day code; 0 without a known code
    bool foerSisteStempling = false; // the date lies before his last stamping day
};

// The rules in their order; the first that applies wins.
Dagmerke MerkDag(const Dagsgrunnlag& grunnlag);

// The fill of a mark as 0xRRGGBB; -1 for none.
int Fyllfarge(Dagmerke merke);

struct Dagmerking {
    Dagmerke merke = Dagmerke::Ingen;
    QString kommentar;
};

// The mark of the employee's day from his timesheet in hand and his status record.
Dagmerking MerkAnsattDag(const Ansatt& ansatt, const DagTider& dag, int d, int mnd, int aar);
