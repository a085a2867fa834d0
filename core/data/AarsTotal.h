#pragma once

#include <array>
#include <cstdint>

// One employee's year totals: record n of "TOT<year>.DTA" belongs to employee number n.
struct AarsTotal {
    static constexpr int Storrelse = 46;
    using Buffer = std::array<unsigned char, Storrelse>;

    std::uint8_t InngaaendeFeriesaldo = 0; // holiday days carried into the year
    std::uint8_t Reservert = 0;
    float Syketimer = 0;
    std::uint16_t Sykedager = 0;
    double Timer = 0;
    double OvertidI = 0;
    double OvertidII = 0;
    double OvertidIII = 0;
    std::uint16_t BetFerieDager = 0;
    std::uint16_t UBetFerieDager = 0;
    double Betfravaer = 0; // paid-absence hours
    std::uint16_t BetPermisjonDager = 0;
    std::uint16_t UBetPermisjonDager = 0;

    bool operator==(const AarsTotal&) const = default;
};

void PakkAarsTotal(const AarsTotal& post, AarsTotal::Buffer& buffer);
AarsTotal PakkUtAarsTotal(const AarsTotal::Buffer& buffer);

static_assert(sizeof(AarsTotal::Buffer) == 46);
