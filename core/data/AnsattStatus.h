#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "core/data/Skrivejournal.h"

// One employee's record of "STATUS3.DTA" (record n for employee number n): what the board and
// the mailboxes show about him right now. Texts are stored letters (DOS Nordic bytes).
struct AnsattStatus {
    static constexpr int Storrelse = 154;
    using Post = std::array<unsigned char, Storrelse>;

    QByteArray Melding; // at most 80
    std::uint16_t MeldingDato = 0;
    double MeldingKl = 0;
    QByteArray TelefonNr1; // at most 12
    QByteArray TelefonNr2; // at most 12
    std::uint8_t NyMelding = 0;
    std::uint16_t TilbakeDag = 0;
    std::uint16_t TilbakeMnd = 0;
    std::uint16_t TilbakeAar = 0;
    double TilbakeKl = 0;
    char Statustegn = ' ';
    std::uint16_t SisteStemplingDag = 0;
    std::uint16_t SisteStemplingMnd = 0;
    std::uint16_t SisteStemplingAar = 0;
    char DagensFravaerskode = ' ';
    std::uint8_t Reservert1 = 0;
    std::uint8_t Inne = 0;
    double Avspasering = 0;
    std::int32_t Prosjektnr = 0;

    bool operator==(const AnsattStatus&) const = default;
};

static_assert(sizeof(AnsattStatus::Post) == AnsattStatus::Storrelse);

void PakkStatus(const AnsattStatus& status, AnsattStatus::Post& post);
// Every byte pattern gives a defined record; false only for a buffer shorter than a record.
bool PakkUtStatus(const unsigned char* data, int lengde, AnsattStatus& status);

// Every field of the packed record as a byte range, in record order, the reserved tail last.
QList<Feltomraade> StatusFelter();
// The fields in which a and b differ, as byte ranges of the packed record, in record order.
QList<Feltomraade> UlikeStatusfelter(const AnsattStatus& a, const AnsattStatus& b);

void NullstillStatus(AnsattStatus& status);
QString StatusFilnavn();
// Appends one blank record after the last record of the file; a missing file is fatal.
void LeggTilStatusRecord();
// Appends blank records until record ansattnummer exists; nothing when it does.
void UtvidStatusfilTil(int ansattnummer);
// Reads or writes the record of one employee number, one positioned call each. Reading gives
// false when the file or the record is missing.
bool LesStatusRecord(int ansattnummer, AnsattStatus& status);
bool SkrivStatusRecord(int ansattnummer, const AnsattStatus& status);
