#pragma once

#include <QByteArray>
#include <QString>

#include "core/data/DatoKlokke.h"
#include "core/data/Tekstverktoy.h"

// The agreement window's rules, kept apart from the window so that the codes it reads and writes
// are the same as the engine's.

// One stored byte holds the kind of position and whether the members count in the sick-leave
// statistics: 0 full time outside, 1 full time inside, 2 part time inside, 3 part time outside.
struct Stillingsvalg {
    int stilling = 0; // 0 "Heltid", 1 "Deltid"
    bool sykestatistikk = true;

    bool operator==(const Stillingsvalg&) const = default;
};
Stillingsvalg DekodStillingstype(int kode);
int KodStillingstype(const Stillingsvalg& valg);

// The carry-over mode buttons. The mode is the engine's band of the stored maximum, so that the
// window shows what the month closing will do.
enum class Overfoeringsmodus { Paa, Av, Spesifisert };
Overfoeringsmodus OverfoeringsmodusFor(double maxFleksOverfoering);
// The stored maximum after a button; the limit itself is kept.
double MaxEtterModus(double maxFleksOverfoering, Overfoeringsmodus modus);

// The minimum of hours worked before imposed overtime may start, from the working-day dialog:
// 0 for the automatic choice, else hours and minutes (60 minutes being the next hour) as decimal
// hours through the clock-time rounding.
double ArbeidsdagensLengde(bool minimum, int timer, int minutter);

// The log text of a saved agreement, in stored letters: the head with the name at most 39
// characters, the whole at most 91.
QByteArray AvtaleLoggTekst(const QByteArray& gruppenavn);

// Strict readings of the agreement's entries; the error says what is wrong with the text.
HeltallResultat LesHeltall(const QString& tekst);
TallResultat LesDesimaltall(const QString& tekst);
// A code letter as stored: its first character, a to z raised to upper case; blank when empty.
char LesKodebokstav(const QString& tekst);
