/*
 * Converts a correction between its struct and its fixed 320-byte record. Packing and unpacking
 * walk the fields in the same order and with the same widths, so a change on one side must be made
 * on the other too, or existing files are misread. Day counts pass through a signed byte on the
 * way.
 */
#include "core/data/Korreksjon.h"

#include <algorithm>

#include "core/data/PostKodek.h"

namespace {

// Clamps before narrowing, so 200 is stored as 127 instead of wrapping to -56; -3 becomes the byte
// 253.
std::uint8_t somTegnetByte(int v)
{
    return static_cast<std::uint8_t>(static_cast<std::int8_t>(std::clamp(v, -128, 127)));
}

// The signed cast brings the sign back: byte 253 reads as -3.
int fraTegnetByte(std::uint8_t b)
{
    return static_cast<std::int8_t>(b);
}

} // namespace

// Looks at amounts alone, so a record with a comment or a Loennshandling but no amounts still
// counts as empty.
bool Korreksjon::erTom() const
{
    return Fleksitid == 0 && Timer == 0 && OvertidI == 0 && OvertidII == 0 && OvertidIII == 0 && Syketimer == 0 &&
           Betfravaer == 0 && BetFerieDager == 0 && UBetFerieDager == 0 && Sykedager == 0 && BetPermisjonDager == 0 &&
           UBetPermisjonDager == 0 && ReservertVerdi == 0;
}

void PakkKorreksjon(const Korreksjon& p, Korreksjon::Buffer& b)
{
    b.fill(0);
    PostSkriver s(b.data(), Korreksjon::Storrelse);
    s.u8(p.Slettet);
    s.u16(p.Ansattnr);
    s.u16(p.OpprettetDato);
    s.u16(p.SlettetDato);
    s.u16(p.Mnd);
    s.u16(p.Aar);
    s.streng(p.RegistrertAv, 62);
    s.streng(p.AnsattNavn, 62);
    s.streng(p.Kommentar, 100);
    s.real(p.Fleksitid);
    s.real(p.Timer);
    s.real(p.OvertidI);
    s.real(p.OvertidII);
    s.real(p.OvertidIII);
    s.real(p.Syketimer);
    s.real(p.Betfravaer);
    s.u8(somTegnetByte(p.BetFerieDager));
    s.u8(somTegnetByte(p.UBetFerieDager));
    s.u8(somTegnetByte(p.Sykedager));
    s.u8(somTegnetByte(p.BetPermisjonDager));
    s.u8(somTegnetByte(p.UBetPermisjonDager));
    s.real(p.ReservertVerdi);
    for (std::uint8_t v : p.Reservert1)
        s.u8(v);
    s.u8(p.Loennshandling);
    for (std::uint8_t v : p.Reservert2)
        s.u8(v);
    // The fields must fill the record exactly; a new field has to take its bytes from a reserved
    // array.
    Q_ASSERT(s.ok() && s.posisjon() == Korreksjon::Storrelse);
}

Korreksjon PakkUtKorreksjon(const Korreksjon::Buffer& b)
{
    PostLeser l(b.data(), Korreksjon::Storrelse);
    Korreksjon k;
    k.Slettet = l.u8();
    k.Ansattnr = l.u16();
    k.OpprettetDato = l.u16();
    k.SlettetDato = l.u16();
    k.Mnd = l.u16();
    k.Aar = l.u16();
    k.RegistrertAv = l.streng(62);
    k.AnsattNavn = l.streng(62);
    k.Kommentar = l.streng(100);
    k.Fleksitid = l.real();
    k.Timer = l.real();
    k.OvertidI = l.real();
    k.OvertidII = l.real();
    k.OvertidIII = l.real();
    k.Syketimer = l.real();
    k.Betfravaer = l.real();
    k.BetFerieDager = fraTegnetByte(l.u8());
    k.UBetFerieDager = fraTegnetByte(l.u8());
    k.Sykedager = fraTegnetByte(l.u8());
    k.BetPermisjonDager = fraTegnetByte(l.u8());
    k.UBetPermisjonDager = fraTegnetByte(l.u8());
    k.ReservertVerdi = l.real();
    for (std::uint8_t& v : k.Reservert1)
        v = l.u8();
    k.Loennshandling = l.u8();
    for (std::uint8_t& v : k.Reservert2)
        v = l.u8();
    return k;
}
