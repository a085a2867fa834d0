#pragma once

#include <QString>

// The trace of a timesheet session that some sites keep for support: "$$<n>$$.TMP" and its two older
// generations "$$<n>-2-$$.TMP" and "$$<n>-3-$$.TMP". They may name what an employee did, so they are
// kept in a folder of the user's own (created readable by him only), never in the data directory
// or the current folder.
class Timelistespor {
public:
    // Whether this site keeps the trace: licensee "Zub", or KVDEBUG=JA.
    static bool Aktiv();
    // The user's trace folder, created with owner-only access when missing; empty when it cannot be.
    static QString Katalog();
    static QString Filnavn(int ansattNr, int generasjon);
    // Moves the generations one step older (a missing one is skipped); the newest is then free.
    static void Roter(int ansattNr);
};
