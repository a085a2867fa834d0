#pragma once

#include <cstdint>
#include <list>

// One dated period that attaches an employee to a working-time group: his yearly main working
// time (dates without year, repeating every year), a sick leave, or a time-limited working time.
struct Gruppe {
    std::uint8_t GruppeNr = 0;
    std::uint16_t FraDag = 0;
    std::uint16_t FraMnd = 0;
    std::uint16_t FraAar = 0; // 0 for yearly main working time
    std::uint16_t TilDag = 0;
    std::uint16_t TilMnd = 0;
    std::uint16_t TilAar = 0;      // 0 for yearly main working time
    std::uint16_t TurnusStart = 0; // day serial of the rota start, 0 for none
    std::uint16_t Art = 0;         // GruppeArt
    float SykeProsent = 0;

    bool operator==(const Gruppe&) const = default;
};

enum GruppeArt : std::uint16_t {
    Hovedarbeidstid = 0,
    Sykemelding = 1,
    Tidsavgrenset = 2,
};

using GruppePtr = Gruppe*;

// A list of periods of one kind in date order, never overlapping. Periods keep their address
// while they are in the list, so a GruppePtr stays valid until its period is removed.
using Gruppeliste = std::list<Gruppe>;

Gruppe NyGruppe(int gruppeNr, int fraDag, int fraMnd, int fraAar, int tilDag, int tilMnd, int tilAar, int turnusStart,
                int art, float sykeProsent);

// Does the period apply on the date: a yearly period by day and month alone (compared as days
// of a leap year), a dated one by its from and to dates, both included.
bool GruppeGjelderPaaDato(const Gruppe& gruppe, int dag, int mnd, int aar);

// The rota week 0..antallUker-1 of the date (a day serial) counted from the period's rota start.
int BeregnTurnusuke(const Gruppe& gruppe, int antallUker, int dato);
int BeregnTurnusuke(const Gruppe& gruppe, int antallUker, int dag, int mnd, int aar);
