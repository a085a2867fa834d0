/*
 * Turns a message into its 52-byte record and back; packing and unpacking walk the fields in the
 * same order, so a change to one must be made in the other.
 */
#include "core/data/StandardMelding.h"

#include "core/data/PostKodek.h"

void PakkStdMelding(const StandardMelding& m, StandardMelding::Post& post)
{
    PostSkriver w(post.data(), StandardMelding::Storrelse);
    w.streng(m.Tekst, StandardMelding::TekstLengde);
    w.streng(m.Nummer, StandardMelding::NummerLengde);
    // The strings take 46 and 4 bytes, length byte included.
    w.u16(0);
    Q_ASSERT(w.ok() && w.posisjon() == StandardMelding::Storrelse);
}

bool PakkUtStdMelding(const unsigned char* data, int lengde, StandardMelding& m)
{
    m = StandardMelding();
    if (lengde < StandardMelding::Storrelse)
        return false;
    PostLeser l(data, StandardMelding::Storrelse);
    m.Tekst = l.streng(StandardMelding::TekstLengde);
    m.Nummer = l.streng(StandardMelding::NummerLengde);
    return l.ok();
}
