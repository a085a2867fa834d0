#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "core/engine/Fridag.h"

class List;

// What the holidays editor and the special-day menu show of a special day, and the date checks
// of their dialogs. The kind of date is read from the stored month code.

enum class Fridagsart {
    Fast,    // a calendar range (month code 12 or less, 0 included)
    Paaske,  // relative to Easter Sunday
    Hverdag, // a calendar date that counts only on a working day
};
Fridagsart HentFridagsart(int fraMnd);

// The date check of the dialogs: months counted from 0 (-1 while none is chosen) with the day
// divided by 31 added; true when the to-date comes before the from-date.
bool TilDatoFoerFraDato(int fraDag, int fraMnd0, int tilDag, int tilMnd0);

// The date of an Easter-relative code in the year.
QDate PaaskeDato(int mndKode, int aar);

// The "i fjor", "i år" and "neste år" columns of a movable day: dd/mm for each year around aar;
// a working-day-only date shows "Fri" for a year in which the group's weekday plan of that date
// has no paid normal time.
QStringList BevegeligeDatoer(const Fridag& fridag, const List& gruppe, int aar);

// The period text of the day-plan editor for a special day that has no date panel: "Dato i år: "
// and the date for an Easter-relative day, the day's name for a working-day-only date, empty for a
// calendar range.
QString FridagTidsromTekst(const Fridag& fridag, int aar);

// The month lists of the date fields: "jan" .. "des".
const QStringList& MaanedListe();
