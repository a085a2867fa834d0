#pragma once

#include <QString>
#include <cstdint>

#include "core/data/Tider.h"

// The rules of saving a timesheet month that do not touch a file: what the who-is-where board
// learns from today's stampings, and whether the month may still be written when another program
// changed its payroll status while the window was open.
namespace Timelistelagring {

// The who-is-where fields of the status record after a save of the current month.
struct Tavlefelter {
    bool inne = false;
    bool endreProsjekt = false; // Prosjektnr changes only with a stamping
    std::int32_t prosjektnr = 0;
    char statustegn = ' ';
    char fravaerskode = ' ';
    bool oppdaterSystemKontroll = false; // the stamping notice of "SYSTEM.CTL"
};

// imorgen: tomorrow's day when it lies in the same month, else nullptr.
Tavlefelter Tavle(const DagTider& idag, const DagTider* imorgen);

// The payroll status bits that lock a month against the employee's changes.
constexpr std::uint16_t SperreBiter = (1u << 2) | (1u << 3) | (1u << 5);

enum class Statusutfall {
    Uendret,  // the file holds what the window read
    TaFilens, // another program changed other bits: take the file's word, log it, save
    Sperret,  // the month was locked or approved meanwhile: write nothing
};
Statusutfall SammenlignPayxfer(std::uint16_t iMinnet, std::uint16_t iFilen);

// The bits of "Send til godkjenning/lønn".
std::uint16_t MedGodkjenning(std::uint16_t status, bool sendtAvBruker, bool attestertAvLeder);

} // namespace Timelistelagring
