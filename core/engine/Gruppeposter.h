#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

#include "core/engine/Tidsrom.h"

// The fixed-size records of a working-time group's files.

// "ARBTID<n>.HDR": the group header. Older installations wrote it 235 bytes long.
struct ArbtidHode {
    static constexpr int Storrelse = 252;
    static constexpr int GammelStorrelse = 235;
    static constexpr std::uint8_t SatserSomTekstMerke = 251; // in OT1Prosent
    using Buffer = std::array<unsigned char, Storrelse>;

    QByteArray Navn; // stored bytes, at most 20
    double MinFleksOverfoering = 0;
    double MaxFleksOverfoering = 0;
    std::uint8_t OT1Prosent = 0;
    std::uint8_t OT2Prosent = 0;
    std::uint8_t OT3Prosent = 0;
    std::uint8_t PaalagtOvertidStart = 0;
    std::uint8_t Stillingstype = 0;
    QByteArray Merknad; // stored bytes, at most 196
    std::int32_t OvertidAvrunding = 0;
    bool PaalagtOvertidSomStandard = false;
    bool AdminKanOverstyre = false;
    std::uint8_t MinTimerTime = 0; // hours and minutes worked before imposed overtime may start
    std::uint8_t MinTimerMinutt = 0;

    bool operator==(const ArbtidHode&) const = default;
};
static_assert(sizeof(ArbtidHode::Buffer) == 252);

void PakkArbtidHode(const ArbtidHode& hode, ArbtidHode::Buffer& buffer);
// Unpacks as many bytes as there are (at most Storrelse); bytes beyond them count as 0.
ArbtidHode PakkUtArbtidHode(const unsigned char* data, int lengde);

// "ARBTID<n>.FOF": the per-month carry-over limits, months 1 to 12.
struct FleksitidOverfoering {
    static constexpr int Storrelse = 68;
    using Buffer = std::array<unsigned char, Storrelse>;
    struct Maaned {
        std::uint8_t Aktiv = 0;
        std::int16_t Max = 0;
        std::int16_t Min = 0;
        bool operator==(const Maaned&) const = default;
    };
    std::array<Maaned, 12> Mnd{};

    bool operator==(const FleksitidOverfoering&) const = default;
};
static_assert(sizeof(FleksitidOverfoering::Buffer) == 68);

void PakkFleksitidOverfoering(const FleksitidOverfoering& post, FleksitidOverfoering::Buffer& buffer);
// Whole month entries of a shorter file are taken; the rest stay inactive.
FleksitidOverfoering PakkUtFleksitidOverfoering(const unsigned char* data, int lengde);

// One interval of a weekly plan file ("ARBTID<n>.DTA", ".U<vv>").
struct UkeplanPost {
    static constexpr int Storrelse = 15;
    using Buffer = std::array<unsigned char, Storrelse>;

    double Start = 0;
    double Slutt = 0;
    std::uint8_t Kategori = 0;
    std::uint16_t Ukedag = 0;

    bool operator==(const UkeplanPost&) const = default;
};
static_assert(sizeof(UkeplanPost::Buffer) == 15);

void PakkUkeplanPost(const UkeplanPost& post, UkeplanPost::Buffer& buffer);
UkeplanPost PakkUtUkeplanPost(const UkeplanPost::Buffer& buffer);

// "FRIDAG<n>.DTA": a head per special day, followed by AntallTidsrom interval records.
struct FridagHode {
    static constexpr int Storrelse = 30;
    using Buffer = std::array<unsigned char, Storrelse>;

    QByteArray Navn; // stored bytes, at most 20
    std::uint16_t FraDag = 0;
    std::uint16_t FraMnd = 0;
    std::uint16_t TilDag = 0;
    std::uint16_t TilMnd = 0;
    std::uint8_t AntallTidsrom = 0;

    bool operator==(const FridagHode&) const = default;
};
static_assert(sizeof(FridagHode::Buffer) == 30);

void PakkFridagHode(const FridagHode& hode, FridagHode::Buffer& buffer);
FridagHode PakkUtFridagHode(const FridagHode::Buffer& buffer);

struct FridagTidsromPost {
    static constexpr int Storrelse = 13;
    using Buffer = std::array<unsigned char, Storrelse>;
};
static_assert(sizeof(FridagTidsromPost::Buffer) == 13);

void PakkFridagTidsrom(const Tidsrom& tidsrom, FridagTidsromPost::Buffer& buffer);
Tidsrom PakkUtFridagTidsrom(const FridagTidsromPost::Buffer& buffer);
