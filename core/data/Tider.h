#pragma once

#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>

// One day of a timesheet. Odd slots (1, 3, ...) are arrivals, even slots departures; a time of
// 0.0 is an empty slot and 24.0 the end of the day. Index 0 of the arrays is slot 1.
struct DagTider {
    static constexpr int AntallSlots = 12;
    std::array<double, AntallSlots> Stemplingstider{};
    std::array<char, AntallSlots> Statuskoder{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::array<std::int32_t, AntallSlots> Prosjektnr{};
    QByteArray merknad; // stored bytes (DOS Nordic letters), at most 255
    char DagsStatus = ' ';

    bool operator==(const DagTider&) const = default;
};

// The time in slot 1..AntallSlots of a day.
inline double SlotTid(const DagTider& dag, int slot)
{
    return dag.Stemplingstider[static_cast<std::size_t>(slot - 1)];
}

// Status letters are compared without case.
inline char StorKode(char kode)
{
    return (kode >= 'a' && kode <= 'z') ? char(kode - 'a' + 'A') : kode;
}

// Whether a day carries a code of its own (a blank or 'e' day does not).
inline bool HarDagskode(char kode)
{
    return kode != 0 && kode != ' ' && kode != 'e';
}

// A first arrival at midnight: an empty slot holds 0.0, so midnight is kept just above it
// (SettStemplingstid decides it). The month file holds hundredths, so its reader puts this back for
// every day whose first stamping reads 0.00. It lies far below the hair that the day calculation
// snaps away, so a night from it to 8.00 counts as 8.00 hours, not a hair less.
constexpr double MidnattsankomstTid = 1e-12;

// One employee-month in memory.
struct Tider {
    std::array<DagTider, 31> Dato{}; // day 1 is index 0
    double TimerHitilMnd = 0;
    double OvertidHitilMndI = 0;
    double OvertidHitilMndII = 0;
    double OvertidHitilMndIII = 0;
    double SyketimerHitilMnd = 0;
    std::uint16_t SykedagerHitilMnd = 0;
    double FlexitidHitilMnd = 0;
    std::uint16_t BetFerieDagerHitilMnd = 0;
    std::uint16_t UBetFerieDagerHitilMnd = 0;
    double BetfravaerHitilMnd = 0;
    std::uint16_t PayxferStatus = 0;
    std::uint16_t TimelisteDataVersjon = 2;
    std::uint16_t Filler2 = 0;
    std::uint16_t BetPermisjonHitilMnd = 0;
    std::uint16_t UBetPermisjonHitilMnd = 0;

    bool operator==(const Tider&) const = default;
};

// The configured stamping-type letters. Most come from FASTDATA.DTA; the on-call and call-out
// letters are fixed at start-up.
struct Stemplingskoder {
    char EndretKode = ' ';
    char BetaltFravaerKode = 'B';
    char SykKode = 'S';
    char PaalagtOvertidKode = 'O';
    char LunsjKode = 'L';
    char ReiseKode = ' ';
    char VaktKode = 'V';
    char UtkallingKode = 'U';
};

extern Stemplingskoder Koder;
