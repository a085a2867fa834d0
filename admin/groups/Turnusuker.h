#pragma once

#include <QString>

// The rota weeks of a working-time group on disk: week 1 is the ordinary week plan, week k the
// variant file k - 1. Each operation either changes the files and raises the group change counter,
// so that running clocks reload the group, or changes nothing and says why. No operation ever
// writes over an existing week file.

constexpr int MaksTurnusuker = 99;

// "Turnusuke - k"
QString TurnusukeTekst(int uke);
// Adds an empty week after the last. Empty text when done, else the message.
QString NyTurnusuke(int gruppeNr);
// Adds a copy of week uke after the last.
QString KopierTurnusuke(int gruppeNr, int uke);
// Deletes week uke; the following weeks move one number down.
QString SlettTurnusuke(int gruppeNr, int uke);
