#pragma once

// Reading a month timesheet for a report. A report must not end because one employee's record
// does not hold together: it reads the record once more (another program may have been writing
// it) and then leaves that employee-month out, where the stamping programs would stop.
enum class Rapportlesing {
    Lest,    // TimelisteBuffer holds the month
    Mangler, // no timesheet for that month (a month file that does not exist); the buffer is blank
    Korrupt, // the record does not hold together; the buffer is blank
};

Rapportlesing LesTimelisteForRapport(int ansattnummer, int mnd, int aar);
