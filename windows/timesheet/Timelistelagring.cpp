/*
 * Works out values for saving a month from its arguments alone: board fields from the stampings
 * and absence codes of today and tomorrow, and decisions on payroll status words by bit masks. The
 * results are returned and the arguments stay unchanged.
 */
#include "windows/timesheet/Timelistelagring.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"

namespace Timelistelagring {

namespace {

bool KodeSatt(char kode)
{
    return kode != '\0' && kode != ' ' && kode != 'e';
}

} // namespace

Tavlefelter Tavle(const DagTider& idag, const DagTider* imorgen)
{
    Tavlefelter t;
    const int n = AntallStemplinger(idag);
    t.inne = n % 2 == 1;
    // An odd count means the last arrival is still open. Three stampings read the project at index
    // 2, and four also read index 2, the arrival of the last pair.
    if (n % 2 == 1) {
        t.endreProsjekt = true;
        t.prosjektnr = idag.Prosjektnr[std::size_t(n - 1)];
    } else if (n >= 2) {
        t.endreProsjekt = true;
        t.prosjektnr = idag.Prosjektnr[std::size_t(n - 2)];
    }
    if (n > 0 && idag.Statuskoder[std::size_t(n - 1)] != MerkSomEndret(Koder.EndretKode))
        t.statustegn = idag.Statuskoder[std::size_t(n - 1)];
    if (imorgen && KodeSatt(imorgen->DagsStatus))
        t.fravaerskode = imorgen->DagsStatus;
    else if (n == 0)
        t.fravaerskode = idag.DagsStatus;
    else
        t.oppdaterSystemKontroll = true;
    return t;
}

Statusutfall SammenlignPayxfer(std::uint16_t iMinnet, std::uint16_t iFilen)
{
    if (iMinnet == iFilen)
        return Statusutfall::Uendret;
    // Looks only for lock bits that are new in the file: memory 0x02 and file 0x22 leave 0x20,
    // which is refused. A lock bit that has disappeared gives TaFilens.
    if (iFilen & ~iMinnet & SperreBiter)
        return Statusutfall::Sperret;
    return Statusutfall::TaFilens;
}

std::uint16_t MedGodkjenning(std::uint16_t status, bool sendtAvBruker, bool attestertAvLeder)
{
    if (sendtAvBruker)
        status |= (1u << 1) | (1u << 5);
    if (attestertAvLeder)
        status |= (1u << 4) | (1u << 5);
    return status;
}

} // namespace Timelistelagring
