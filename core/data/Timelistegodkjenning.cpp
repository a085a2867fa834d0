/*
 * Sets or clears the approval bits of one employee's month record by a locked read, change and
 * write of its two-byte status word, with the bit arithmetic kept apart from the file access.
 */
#include "core/data/Timelistegodkjenning.h"

#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"

std::uint16_t NyPayxferStatus(std::uint16_t gammel, Godkjenningsoperasjon operasjon)
{
    switch (operasjon) {
    case Godkjenningsoperasjon::Sperr:
        return static_cast<std::uint16_t>(gammel | GodkjentBiter);
    case Godkjenningsoperasjon::Opphev:
        return static_cast<std::uint16_t>(gammel & ~GodkjentBiter);
    case Godkjenningsoperasjon::OpphevAlt:
        return 0;
    }
    return gammel;
}

bool EndrePayxferStatus(TypetFil& maanedsfil, int ansattNr, Godkjenningsoperasjon operasjon)
{
    if (!maanedsfil.erAapen() || ansattNr < 0 || ansattNr >= maanedsfil.antallPoster())
        return false;
    // The lock must come before the read: a word read earlier could undo another program's change.
    PostLaas laas(maanedsfil, ansattNr);
    // Record 2 has its word at 2 * 3121 + 3077 = 9319.
    const qint64 posisjon = qint64(ansattNr) * TimelisteFilRec::Storrelse + PayxferStatusPosisjon;
    unsigned char ord[2] = {};
    if (!LesAlt(maanedsfil.fd(), ord, 2, posisjon))
        return false;
    const std::uint16_t ny = NyPayxferStatus(static_cast<std::uint16_t>(ord[0] | ord[1] << 8), operasjon);
    ord[0] = static_cast<unsigned char>(ny & 0xFF);
    ord[1] = static_cast<unsigned char>(ny >> 8);
    return SkrivAlt(maanedsfil.fd(), ord, 2, posisjon);
}
