/*
 * Converts the group records between structs and fixed byte layouts, field by field, so struct
 * padding never reaches a file. Each Pakk function and its PakkUt counterpart must go through the
 * fields in the same order and widths, since nothing in the bytes marks where a field starts. The
 * header and carry-over unpackers accept any length; the others need a full buffer.
 */
#include "core/engine/Gruppeposter.h"

#include <algorithm>

#include "core/data/PostKodek.h"

void PakkArbtidHode(const ArbtidHode& h, ArbtidHode::Buffer& b)
{
    b.fill(0);
    PostSkriver s(b.data(), ArbtidHode::Storrelse);
    s.streng(h.Navn, 20);
    s.real(h.MinFleksOverfoering);
    s.real(h.MaxFleksOverfoering);
    s.u8(h.OT1Prosent);
    s.u8(h.OT2Prosent);
    s.u8(h.OT3Prosent);
    s.u8(h.PaalagtOvertidStart);
    s.u8(h.Stillingstype);
    s.streng(h.Merknad, 196);
    // The fields up to Merknad fill the first 235 bytes, the whole of an older header; those from
    // here on exist only in the 252-byte form.
    s.i32(h.OvertidAvrunding);
    s.fyll(1);
    s.boolsk(h.PaalagtOvertidSomStandard);
    s.boolsk(h.AdminKanOverstyre);
    s.u8(h.MinTimerTime);
    s.u8(h.MinTimerMinutt);
    s.fyll(8);
}

ArbtidHode PakkUtArbtidHode(const unsigned char* data, int lengde)
{
    // Zeroed first, so a 235-byte header gives OvertidAvrunding 0, both flags false and a minimum
    // time of 0:00.
    ArbtidHode::Buffer b{};
    std::copy_n(data, std::clamp(lengde, 0, ArbtidHode::Storrelse), b.begin());
    PostLeser l(b.data(), ArbtidHode::Storrelse);
    ArbtidHode h;
    h.Navn = l.streng(20);
    h.MinFleksOverfoering = l.real();
    h.MaxFleksOverfoering = l.real();
    h.OT1Prosent = l.u8();
    h.OT2Prosent = l.u8();
    h.OT3Prosent = l.u8();
    h.PaalagtOvertidStart = l.u8();
    h.Stillingstype = l.u8();
    h.Merknad = l.streng(196);
    h.OvertidAvrunding = l.i32();
    // Steps over the filler byte written before the flags; without it every later field would be
    // read one byte early.
    l.hopp(1);
    h.PaalagtOvertidSomStandard = l.boolsk();
    h.AdminKanOverstyre = l.boolsk();
    h.MinTimerTime = l.u8();
    h.MinTimerMinutt = l.u8();
    return h;
}

void PakkFleksitidOverfoering(const FleksitidOverfoering& p, FleksitidOverfoering::Buffer& b)
{
    b.fill(0);
    PostSkriver s(b.data(), FleksitidOverfoering::Storrelse);
    for (const auto& m : p.Mnd) {
        s.u8(m.Aktiv);
        s.i16(m.Max);
        s.i16(m.Min);
    }
    // Twelve months of 5 bytes make 60; the filler brings the record to 68.
    s.fyll(8);
}

FleksitidOverfoering PakkUtFleksitidOverfoering(const unsigned char* data, int lengde)
{
    FleksitidOverfoering p;
    PostLeser l(data, std::clamp(lengde, 0, FleksitidOverfoering::Storrelse));
    for (auto& m : p.Mnd) {
        // Read into a temporary so that a month cut off midway is dropped whole: 12 bytes give two
        // months, and the 2 bytes left over change nothing.
        FleksitidOverfoering::Maaned lest;
        lest.Aktiv = l.u8();
        lest.Max = l.i16();
        lest.Min = l.i16();
        if (!l.ok())
            break;
        m = lest;
    }
    return p;
}

void PakkUkeplanPost(const UkeplanPost& p, UkeplanPost::Buffer& b)
{
    PostSkriver s(b.data(), UkeplanPost::Storrelse);
    s.real(p.Start);
    s.real(p.Slutt);
    s.u8(p.Kategori);
    s.u16(p.Ukedag);
}

UkeplanPost PakkUtUkeplanPost(const UkeplanPost::Buffer& b)
{
    PostLeser l(b.data(), UkeplanPost::Storrelse);
    UkeplanPost p;
    p.Start = l.real();
    p.Slutt = l.real();
    p.Kategori = l.u8();
    p.Ukedag = l.u16();
    return p;
}

void PakkFridagHode(const FridagHode& h, FridagHode::Buffer& b)
{
    PostSkriver s(b.data(), FridagHode::Storrelse);
    s.streng(h.Navn, 20);
    s.u16(h.FraDag);
    s.u16(h.FraMnd);
    s.u16(h.TilDag);
    s.u16(h.TilMnd);
    // The reader needs this count to find the next head: a day with 2 intervals takes 30 + 2 * 13
    // = 56 bytes.
    s.u8(h.AntallTidsrom);
}

FridagHode PakkUtFridagHode(const FridagHode::Buffer& b)
{
    PostLeser l(b.data(), FridagHode::Storrelse);
    FridagHode h;
    h.Navn = l.streng(20);
    h.FraDag = l.u16();
    h.FraMnd = l.u16();
    h.TilDag = l.u16();
    h.TilMnd = l.u16();
    h.AntallTidsrom = l.u8();
    return h;
}

void PakkFridagTidsrom(const Tidsrom& t, FridagTidsromPost::Buffer& b)
{
    PostSkriver s(b.data(), FridagTidsromPost::Storrelse);
    s.real(t.Start);
    s.real(t.Slutt);
    s.u8(static_cast<std::uint8_t>(t.Kategori));
}

Tidsrom PakkUtFridagTidsrom(const FridagTidsromPost::Buffer& b)
{
    PostLeser l(b.data(), FridagTidsromPost::Storrelse);
    Tidsrom t;
    t.Start = l.real();
    t.Slutt = l.real();
    t.Kategori = static_cast<Tidskategori>(l.u8());
    return t;
}
