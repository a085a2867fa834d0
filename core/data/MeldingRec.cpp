/*
 * Converts messages and their index words between structs and fixed-size records, using
 * PostSkriver and PostLeser. Packing and unpacking walk the fields in the same order, so a change
 * to one must be made in the other.
 */
#include "core/data/MeldingRec.h"

#include "core/data/PostKodek.h"

void PakkMelding(const MeldingRec& m, MeldingRec::Post& post)
{
    // The fields add up to the record: 2 + 2 + 2 + 6 + 1 + 2 + 46 = 61 bytes, where 46 is the
    // length byte and 45 characters.
    PostSkriver w(post.data(), MeldingRec::Storrelse);
    w.u16(0);
    w.u16(m.Avsender);
    w.u16(m.Dato);
    w.real(m.Klokkeslett);
    w.u8(m.Lest);
    w.u16(0);
    w.streng(m.Tekst, MeldingRec::TekstLengde);
    Q_ASSERT(w.ok() && w.posisjon() == MeldingRec::Storrelse);
}

bool PakkUtMelding(const unsigned char* data, int lengde, MeldingRec& m)
{
    // Reset first, so a short buffer leaves a default message and no old values.
    m = MeldingRec();
    if (lengde < MeldingRec::Storrelse)
        return false;
    PostLeser l(data, MeldingRec::Storrelse);
    l.hopp(2);
    m.Avsender = l.u16();
    m.Dato = l.u16();
    m.Klokkeslett = l.real();
    m.Lest = l.u8();
    l.hopp(2);
    m.Tekst = l.streng(MeldingRec::TekstLengde);
    return l.ok();
}

void PakkMeldingIndeks(const MeldingIndeks& indeks, MeldingIndeks::Post& post)
{
    PostSkriver w(post.data(), MeldingIndeks::Storrelse);
    w.u16(indeks.Eier);
    Q_ASSERT(w.ok() && w.posisjon() == MeldingIndeks::Storrelse);
}

bool PakkUtMeldingIndeks(const unsigned char* data, int lengde, MeldingIndeks& indeks)
{
    indeks = MeldingIndeks();
    if (lengde < MeldingIndeks::Storrelse)
        return false;
    PostLeser l(data, MeldingIndeks::Storrelse);
    indeks.Eier = l.u16();
    return l.ok();
}
