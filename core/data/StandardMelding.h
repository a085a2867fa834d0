#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// One predefined switchboard message of "MNUMMER.DTA". The text is stored letters (DOS Nordic bytes).
struct StandardMelding {
    static constexpr int Storrelse = 52;
    static constexpr int TekstLengde = 45;
    static constexpr int NummerLengde = 3;
    using Post = std::array<unsigned char, Storrelse>;

    QByteArray Tekst;  // at most 45
    QByteArray Nummer; // at most 3: the list's count, as decimal text, when the message was made

    bool operator==(const StandardMelding&) const = default;
};

static_assert(sizeof(StandardMelding::Post) == StandardMelding::Storrelse);

// The word after Nummer is written as 0 and never read.
void PakkStdMelding(const StandardMelding& melding, StandardMelding::Post& post);
// Every byte pattern gives a defined message; false only for a buffer shorter than a record.
bool PakkUtStdMelding(const unsigned char* data, int lengde, StandardMelding& melding);
