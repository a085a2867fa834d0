#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// One message of "MESSAGE.DTA" (record n is slot n). The text is kept as typed, in the Windows
// code page; only display turns DOS Nordic bytes of older records into letters.
struct MeldingRec {
    static constexpr int Storrelse = 61;
    static constexpr int TekstLengde = 45;
    using Post = std::array<unsigned char, Storrelse>;

    std::uint16_t Avsender = 0; // the sender's employee number; LedigPlass once the slot is freed
    std::uint16_t Dato = 0;     // day serial of sending
    double Klokkeslett = 0;     // decimal hours of sending
    std::uint8_t Lest = 0;      // 0 new, 1 read
    QByteArray Tekst;           // at most 45

    bool operator==(const MeldingRec&) const = default;
};

static_assert(sizeof(MeldingRec::Post) == MeldingRec::Storrelse);

// One word of "MESSAGE.NDX": the owner (recipient) of the slot with the same number, or LedigPlass.
struct MeldingIndeks {
    static constexpr int Storrelse = 2;
    using Post = std::array<unsigned char, Storrelse>;

    std::uint16_t Eier = 0;

    bool operator==(const MeldingIndeks&) const = default;
};

static_assert(sizeof(MeldingIndeks::Post) == MeldingIndeks::Storrelse);

// The mark of a free slot in the index and of a freed message's sender.
constexpr std::uint16_t LedigPlass = 0xFFFF;

// The reserved word in front and the word after Lest are written as 0 and never read.
void PakkMelding(const MeldingRec& melding, MeldingRec::Post& post);
// Every byte pattern gives a defined message; false only for a buffer shorter than a record.
bool PakkUtMelding(const unsigned char* data, int lengde, MeldingRec& melding);

void PakkMeldingIndeks(const MeldingIndeks& indeks, MeldingIndeks::Post& post);
bool PakkUtMeldingIndeks(const unsigned char* data, int lengde, MeldingIndeks& indeks);
