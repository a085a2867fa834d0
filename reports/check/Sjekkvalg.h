#pragma once

// What one check run does: the boxes of the settings window and of the main window, and what the
// command line allows.
struct Sjekkvalg {
    bool antallRecords = true;      // employee numbers in use
    bool statusfil = true;          // "STATUS3.DTA"
    bool maanedsfiler = true;       // month files and year totals
    bool arbeidstidsgrupper = true; // the employees' working-time groups
    bool rekalkuler = true;         // stored month totals against a fresh calculation
    bool lokalAdmin = false;        // corrections by a department administrator outside his department
    bool reparerMaaned = false;     // complete a month file that ends before an employee's record
    bool reparerStatus = false;     // the repair box of the main window
    bool utvidStatusfil = false;    // first argument UTVIDSTATUSFIL: the status repair may also extend the file
    // Started with a first argument: a repair whose box is off is reported as what it would do.
    bool visReparasjonsplan = false;
};
