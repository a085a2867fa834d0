#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

class TypetFil;

// One absence code of "FKODER.DTA". Texts are stored letters (DOS Nordic bytes).
class Fravaerskode {
public:
    static constexpr int Storrelse = 42;
    using Post = std::array<unsigned char, Storrelse>;

    QByteArray Tekst;              // description, at most 23
    QByteArray Kode;               // short name shown normally, at most 3
    QByteArray EndretKodenavn;     // short name shown after an administrator changed the code, at most 3
    std::uint8_t Type = 1;         // statistics type 1..11
    char Internkode = 0;           // the character a day's DagsStatus holds for this code
    char EndretInternkode = 0;     // the character of its changed form
    std::uint16_t SlettetDato = 0; // day serial of the deletion; 0 for an active code
    std::uint8_t Utregning = 1;    // calculation class 1..16
    std::uint16_t Egenskaper = 7;  // flag bits
    std::uint16_t Reservert = 0;

    // Back to the empty code a new register entry starts from.
    void Init() { *this = Fravaerskode(); }
    bool HarEgenskap(int bit) const { return bit >= 0 && bit < 16 && (Egenskaper >> bit) & 1u; }
    bool ErAktiv() const { return SlettetDato == 0; }

    // Reads or writes the record at the given record number of an open file; false on a short file
    // or a write error.
    bool Les(const TypetFil& fil, qint64 nr);
    bool Skriv(TypetFil& fil, qint64 nr) const;

    bool operator==(const Fravaerskode&) const = default;
};

static_assert(sizeof(Fravaerskode::Post) == Fravaerskode::Storrelse);

void PakkFravaerskode(const Fravaerskode& kode, Fravaerskode::Post& post);
// Every byte pattern gives a defined code; false only for a buffer shorter than a record.
bool PakkUtFravaerskode(const unsigned char* data, int lengde, Fravaerskode& kode);
