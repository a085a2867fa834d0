#pragma once

class Ansatt;
class Maanedsleser;

// Reading a month timesheet for a report. A report must not end because one employee's record
// does not hold together: it reads the record once more (another program may have been writing
// it) and then leaves that employee-month out, where the stamping programs would stop.
enum class Rapportlesing {
    Lest,    // TimelisteBuffer holds the month
    Mangler, // no timesheet for that month (a month file that does not exist); the buffer is blank
    Korrupt, // the record does not hold together; the buffer is blank
};

// The run's reader gives the records it holds; a missing month file or a record beyond the end of
// a short one takes the ordinary reader, which creates the current month and extends a short file
// as every program does.
// With bareLes a missing file or record is Mangler instead, and nothing is created or extended.
Rapportlesing LesTimelisteForRapport(Maanedsleser& leser, int ansattnummer, int mnd, int aar, bool bareLes = false);
// His status record into ansatt.Status; false when he has none.
bool LesStatusForRapport(Maanedsleser& leser, Ansatt& ansatt);
// His year totals into AarstotalBuffer; a missing or short year-total file is created or extended.
void LesAarstotalForRapport(Maanedsleser& leser, const Ansatt& ansatt, int aar);
