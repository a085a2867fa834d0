#pragma once

#include <cstdint>

class TypetFil;

// Approval of a month's timesheet lives in the payroll-transfer status word of the employee's
// month record: bit 5 is the approval that refuses changes, bit 4 the mark that travels with it.
enum class Godkjenningsoperasjon {
    Sperr,     // approve: bits 5 and 4 set
    Opphev,    // lift: bits 5 and 4 cleared
    OpphevAlt, // lift every payroll mark too: the word is 0
};

constexpr std::uint16_t GodkjentBiter = (1u << 5) | (1u << 4);
constexpr int PayxferStatusPosisjon = 3077;

std::uint16_t NyPayxferStatus(std::uint16_t gammel, Godkjenningsoperasjon operasjon);

// Changes only the status word of one employee's record in an open month file. The record is
// re-read under a short lock on its bytes and only the two bytes of the word are written, so a
// stamping another program writes into the record meanwhile is kept. False when the record is not
// in the file or the write failed.
bool EndrePayxferStatus(TypetFil& maanedsfil, int ansattNr, Godkjenningsoperasjon operasjon);
