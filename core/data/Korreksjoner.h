#pragma once

#include <QList>
#include <QString>

#include "core/data/Korreksjon.h"

// The correction files "K<year>-<month>.DTA": manual corrections of employees' month totals in
// the order they were entered. A missing file simply means nobody has corrections that month.

QString HentKorreksjonsfilnavn(int mnd, int aar);

// 320 zero bytes with Slettet 1.
void NullstillKorreksjon(Korreksjon& post);

// Appends the record unless every correction value in it is 0; creates the file when missing.
void LeggTilKorreksjon(const Korreksjon& post, int mnd, int aar);
// Cancels every active record of the employee that month (with today's date), then appends the
// records of the list as active ones.
void ErstattKorreksjoner(int ansattnr, const QList<Korreksjon>& poster, int mnd, int aar);
// Cancels every active record of the employee that month with today's date.
void SlettKorreksjoner(int ansattnr, int mnd, int aar);
// Copies of the employee's active records in file order.
QList<Korreksjon> HentKorreksjoner(int ansattnr, int mnd, int aar);
// The sum of the employee's active records: hour fields with their signs, day fields only where
// positive, so no summed day count can be negative.
void SummerKorreksjoner(int ansattnr, int mnd, int aar, Korreksjon& sum);
// Adds one active record to such a sum, for a reader that goes through the file once for everyone.
void LeggTilKorreksjonISum(Korreksjon& sum, const Korreksjon& k);
int TellKorreksjoner(int ansattnr, int mnd, int aar);
