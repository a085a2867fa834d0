/*
 * Converts an absence code to and from its 42-byte record and moves that record to or from an open
 * TypetFil. Packing and unpacking must name the same fields in the same order and widths, since
 * the record carries no field marks.
 */
#include "core/data/Fravaerskode.h"

#include "core/data/PostKodek.h"
#include "core/data/TypetFil.h"

// Each text takes one byte more than its limit: 24 + 4 + 4 + 3 + 2 + 1 + 2 + 2 = 42.
void PakkFravaerskode(const Fravaerskode& kode, Fravaerskode::Post& post)
{
    PostSkriver s(post.data(), Fravaerskode::Storrelse);
    s.streng(kode.Tekst, 23);
    s.streng(kode.Kode, 3);
    s.streng(kode.EndretKodenavn, 3);
    s.u8(kode.Type);
    s.u8(static_cast<std::uint8_t>(kode.Internkode));
    s.u8(static_cast<std::uint8_t>(kode.EndretInternkode));
    s.u16(kode.SlettetDato);
    s.u8(kode.Utregning);
    s.u16(kode.Egenskaper);
    s.u16(0);
    Q_ASSERT(s.ok() && s.posisjon() == Fravaerskode::Storrelse);
}

bool PakkUtFravaerskode(const unsigned char* data, int lengde, Fravaerskode& kode)
{
    // Reset first, so a short buffer leaves an empty code, not old values.
    kode.Init();
    if (lengde < Fravaerskode::Storrelse)
        return false;
    PostLeser l(data, Fravaerskode::Storrelse);
    kode.Tekst = l.streng(23);
    kode.Kode = l.streng(3);
    kode.EndretKodenavn = l.streng(3);
    kode.Type = l.u8();
    kode.Internkode = static_cast<char>(l.u8());
    kode.EndretInternkode = static_cast<char>(l.u8());
    kode.SlettetDato = l.u16();
    kode.Utregning = l.u8();
    kode.Egenskaper = l.u16();
    kode.Reservert = l.u16();
    return l.ok();
}

bool Fravaerskode::Les(const TypetFil& fil, qint64 nr)
{
    // Read into a local buffer: a failed read leaves the object unchanged.
    Post post{};
    if (!fil.lesPost(nr, post.data()))
        return false;
    return PakkUtFravaerskode(post.data(), Storrelse, *this);
}

bool Fravaerskode::Skriv(TypetFil& fil, qint64 nr) const
{
    Post post{};
    PakkFravaerskode(*this, post);
    return fil.skrivPost(nr, post.data());
}
