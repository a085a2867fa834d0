#pragma once

#include <QString>

// The start token that lets the administration program, and only it, start a report program.
// Both sides take the expected value from here, so they cannot drift apart.

// The setting that holds the token, and its value when the settings file has none (15 characters).
inline constexpr char RapportStartnokkelInnstilling[] = "RapportStartnokkel";
inline constexpr char StandardRapportStartnokkel[] = "Kv4r-Rapp0rt-31";
// The environment variable through which the token is handed over; an argument would show in
// every process listing.
inline constexpr char RapportStartnokkelMiljoe[] = "KORVANTA_RAPPORTSTARTNOKKEL";

// The token the report programs accept: the setting from the settings file, else the default.
// A value given on the command line is not taken, since the token guards that very command line.
QString HentRapportStartnokkel();

// True when the environment holds exactly the token. The variable is removed either way, so a
// program started from the report (a spreadsheet program) does not inherit it.
bool SjekkRapportStartnokkel();
