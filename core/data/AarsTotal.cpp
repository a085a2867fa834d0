/*
 * Converts year totals between the struct and a fixed 46-byte record. Both directions go through
 * the fields in the same order, without tags or separators, so a field moved in one function must
 * be moved in the other or later values are misread.
 */
#include "core/data/AarsTotal.h"

#include "core/data/PostKodek.h"

void PakkAarsTotal(const AarsTotal& p, AarsTotal::Buffer& b)
{
    b.fill(0);
    PostSkriver s(b.data(), AarsTotal::Storrelse);
    s.u8(p.InngaaendeFeriesaldo);
    s.u8(p.Reservert);
    s.flyt(p.Syketimer);
    s.u16(p.Sykedager);
    s.real(p.Timer);
    s.real(p.OvertidI);
    s.real(p.OvertidII);
    s.real(p.OvertidIII);
    s.u16(p.BetFerieDager);
    s.u16(p.UBetFerieDager);
    s.real(p.Betfravaer);
    s.u16(p.BetPermisjonDager);
    s.u16(p.UBetPermisjonDager);
    // The widths add up: 2 single bytes, 4 for the float, 6 words and 5 reals of 6 bytes make 46.
    Q_ASSERT(s.ok() && s.posisjon() == AarsTotal::Storrelse);
}

AarsTotal PakkUtAarsTotal(const AarsTotal::Buffer& b)
{
    PostLeser l(b.data(), AarsTotal::Storrelse);
    AarsTotal t;
    t.InngaaendeFeriesaldo = l.u8();
    t.Reservert = l.u8();
    t.Syketimer = l.flyt();
    t.Sykedager = l.u16();
    t.Timer = l.real();
    t.OvertidI = l.real();
    t.OvertidII = l.real();
    t.OvertidIII = l.real();
    t.BetFerieDager = l.u16();
    t.UBetFerieDager = l.u16();
    t.Betfravaer = l.real();
    t.BetPermisjonDager = l.u16();
    t.UBetPermisjonDager = l.u16();
    return t;
}
