#pragma once

class Ansatt;
class Maanedsleser;

// Reading a month timesheet for a report. A report must not end because one employee's record
// is damaged, and it never mends a file: it reads the record once more (another program may have
// been writing it) and then leaves that employee-month out, where the stamping programs would stop
// or extend the file.
enum class Rapportlesing {
    Lest,    // TimelisteBuffer holds the month (blank for a record beyond the end of a whole file)
    Mangler, // no timesheet for that month (a month file that does not exist); the buffer is blank
    Korrupt, // the record does not hold together, or its file was cut off inside it or before it;
             // the buffer is blank
};

// The run's reader gives the records; only a missing file of the current month goes to the ordinary
// reader, which creates it as every program does. With bareLes nothing is made, and a record beyond
// the end of a whole file is Mangler.
Rapportlesing LesTimelisteForRapport(Maanedsleser& leser, int ansattnummer, int mnd, int aar, bool bareLes = false);
// His status record into ansatt.Status; false when he has none.
bool LesStatusForRapport(Maanedsleser& leser, Ansatt& ansatt);
// His year totals into AarstotalBuffer; without a record, what a new one would hold.
void LesAarstotalForRapport(Maanedsleser& leser, const Ansatt& ansatt, int aar);
