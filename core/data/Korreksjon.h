#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// A manual correction of an employee's month totals, one record of "K<year>-<month>.DTA".
// Corrections are cancelled (Slettet 1 with the cancellation date), never deleted.
struct Korreksjon {
    static constexpr int Storrelse = 320;
    using Buffer = std::array<unsigned char, Storrelse>;

    std::uint8_t Slettet = 0; // 0 active, 1 cancelled
    std::uint16_t Ansattnr = 0;
    std::uint16_t OpprettetDato = 0; // day serial of the entry
    std::uint16_t SlettetDato = 0;   // day serial of the cancellation, 0 while active
    std::uint16_t Mnd = 0;           // month and year of the corrected timesheet
    std::uint16_t Aar = 0;
    QByteArray RegistrertAv; // stored letters, at most 62: full name of who entered it
    QByteArray AnsattNavn;   // stored letters, at most 62
    QByteArray Kommentar;    // stored letters, at most 100
    double Fleksitid = 0;    // hours, positive or negative
    double Timer = 0;
    double OvertidI = 0;
    double OvertidII = 0;
    double OvertidIII = 0;
    double Syketimer = 0;
    double Betfravaer = 0;
    // Day corrections are signed bytes in the file (-31 to 31); kept wider here so that a sum of
    // several corrections cannot wrap.
    int BetFerieDager = 0;
    int UBetFerieDager = 0;
    int Sykedager = 0; // self-certified and certified
    int BetPermisjonDager = 0;
    int UBetPermisjonDager = 0;
    double ReservertVerdi = 0; // written as 0 by this system; counted as a correction value
    std::array<std::uint8_t, 24> Reservert1{};
    std::uint8_t Loennshandling = 0; // 0 none, 1 deduct from pay, 2 pay out
    std::array<std::uint8_t, 4> Reservert2{};

    // True when every correction value (hours, days and the reserved value) is 0.
    bool erTom() const;

    bool operator==(const Korreksjon&) const = default;
};

void PakkKorreksjon(const Korreksjon& post, Korreksjon::Buffer& buffer);
Korreksjon PakkUtKorreksjon(const Korreksjon::Buffer& buffer);

static_assert(sizeof(Korreksjon::Buffer) == 320);
