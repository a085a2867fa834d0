#pragma once

#include <QString>

#include "core/data/AarsTotal.h"

// The year-total files "TOT<year>.DTA" and the program's one year-totals buffer, which the
// readers fill and the writers store.

extern AarsTotal AarstotalBuffer;

QString HentAarstotalfilnavn(int aar);

// A new record: all zero except the incoming holiday balance, which takes the configured default.
void NullstillAarstotal(AarsTotal& post);

// Reads the employee's record into the buffer. A missing file is created with a new record for
// every employee number; a file too short for the number is extended with new records. In both
// cases the buffer then holds a new record. A record that the file holds but that cannot be read
// throws TimelisteFeil, which ends the current operation.
void LesAarstotal(int ansattnr, int aar);
// Writes the buffer as the employee's record; a missing file ends the program.
void SkrivAarstotal(int ansattnr, int aar);
// Appends one new record after the last one and leaves it in the buffer; a missing file ends the
// program.
void LeggTilAarstotalRecord(int aar);
// Appends new records until record ansattnr exists; nothing when it does.
void UtvidAarstotalfilTil(int ansattnr, int aar);
// Reads the employee's record into the buffer; true when the file opened and the record was read.
bool FinnesAarstotalRecord(int ansattnr, int aar);
// Copies one record between two year-total files through the buffer. False (with a message when a
// file cannot be opened) when it was not copied.
bool KopierAarstotalRecord(const QString& kildefil, const QString& maalfil, int kildeNr, int maalNr);
