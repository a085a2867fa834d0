#pragma once

// What the clock's timers poll: the change counters of "SYSTEM.CTL" that the administration program
// raises, and the logged-in employee's new-message flag.

// Which registers changed since this program last looked.
struct Endringer {
    bool ansatte = false;
    bool fravaerskoder = false;
    bool grupper = false;
};

// Reads "SYSTEM.CTL" (keeping this program's own notice fields) and compares its three change
// counters with the last-seen ones, which then take the file's values. A failed read reports no
// change, so the next turn looks again.
Endringer SjekkEndringsteller();

// MeldingVenter := the new-message flag of PostkasseAnsattNr's status record, read from the status
// file the clock holds open. A record that cannot be read counts as no new message.
void SjekkNyMelding();

// A timer period in milliseconds for a number of seconds times a factor: 0 (the timer stays off)
// for 0 or less, since a Qt timer of 0 ms would fire without pause; at most a day, so that a large
// setting neither overflows nor wraps round to a short period.
int Timerperiode(int sekunder, int faktor);
