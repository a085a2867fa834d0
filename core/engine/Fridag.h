#pragma once

#include <QByteArray>
#include <cstdint>

#include "core/engine/ArbeidsDag.h"

class List;

// A special day of a working-time group: a date (or dates) on which the group works by the
// special day's own plan instead of its weekday plan. The month code FraMnd says what kind of
// date it names:
//   1 to 12     every date from FraDag/FraMnd to TilDag/TilMnd of any year, both ends included;
//   20 to 220   Easter Sunday + (FraMnd - 120) days of the year (FraDag, TilDag, TilMnd unused);
//   241 to 252  day FraDag of month FraMnd - 240, only when the weekday plan of that date has
//               paid normal time;
//   any other   no date.
class Fridag : public ArbeidsDag {
public:
    QByteArray Navn; // stored bytes, at most 20; "VAKT" and "-ST" in it mean something elsewhere
    std::uint16_t FraDag = 1;
    std::uint16_t TilDag = 1;
    std::uint16_t FraMnd = 1;
    std::uint16_t TilMnd = 1;
};

using FriDagPtr = Fridag*;

// Codes of the month field.
constexpr int FoersteBevegeligeKode = 20;
constexpr int SisteBevegeligeKode = 220;
constexpr int PaaskedagKode = 120;    // the movable-feast code of Easter Sunday itself
constexpr int HverdagKodeStart = 240; // 241 (January) to 252 (December): only on working days

// Where a special day sorts in its group's chain; the chain is kept in increasing start key.
double FridagStartNokkel(const Fridag& fridag);
double FridagSluttNokkel(const Fridag& fridag);

// The first special day of the chain that stands for the date, or none.
FriDagPtr FinnFridag(List& liste, int dag, int mnd, int aar);
const Fridag* FinnFridag(const List& liste, int dag, int mnd, int aar);

// A new special day with a copy of the plan, placed in date order. When it would share a date
// or touch another on the same key it is left out, the group's FridagStatus becomes 2 and the
// result is none.
FriDagPtr LeggTilFridag(List& liste, const ArbeidsDag& plan, const QByteArray& navn, int fraDag, int tilDag, int fraMnd,
                        int tilMnd);
// Gives the special day the new name and dates and moves it to its new place. False, with the
// special day unchanged, when the new dates overlap another special day or it is not in the chain.
// The special day keeps its address.
bool EndreFridag(List& liste, Fridag* fridag, const QByteArray& navn, int fraDag, int tilDag, int fraMnd, int tilMnd);
// Removes the special day from the chain and frees it; nothing when it is not in the chain.
void SlettFridag(List& liste, const Fridag* fridag);
// The n-th special day of the chain, counted from 1; none outside the chain.
FriDagPtr HentFridag(List& liste, int n);
// 0, or 2 when the last insertion was refused.
int HentFridagStatus(const List& liste);

// Places a special day that is not in the chain yet (the file reader's way in). The placed special
// day, or none, and FridagStatus 2, when it overlaps.
FriDagPtr SettInnFridag(List& liste, Fridag fridag);
