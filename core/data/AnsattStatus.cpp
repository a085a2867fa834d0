#include "core/data/AnsattStatus.h"

#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/PostKodek.h"
#include "core/data/TypetFil.h"

void PakkStatus(const AnsattStatus& s, AnsattStatus::Post& post)
{
    PostSkriver w(post.data(), AnsattStatus::Storrelse);
    w.streng(s.Melding, 80);
    w.u16(s.MeldingDato);
    w.real(s.MeldingKl);
    w.streng(s.TelefonNr1, 12);
    w.streng(s.TelefonNr2, 12);
    w.u8(s.NyMelding);
    w.u16(s.TilbakeDag);
    w.u16(s.TilbakeMnd);
    w.u16(s.TilbakeAar);
    w.real(s.TilbakeKl);
    w.u8(static_cast<std::uint8_t>(s.Statustegn));
    w.u16(s.SisteStemplingDag);
    w.u16(s.SisteStemplingMnd);
    w.u16(s.SisteStemplingAar);
    w.u8(static_cast<std::uint8_t>(s.DagensFravaerskode));
    w.u8(s.Reservert1);
    w.u8(s.Inne);
    w.real(s.Avspasering);
    w.i32(s.Prosjektnr);
    w.fyll(6);
    Q_ASSERT(w.ok() && w.posisjon() == AnsattStatus::Storrelse);
}

bool PakkUtStatus(const unsigned char* data, int lengde, AnsattStatus& s)
{
    NullstillStatus(s);
    if (lengde < AnsattStatus::Storrelse)
        return false;
    PostLeser l(data, AnsattStatus::Storrelse);
    s.Melding = l.streng(80);
    s.MeldingDato = l.u16();
    s.MeldingKl = l.real();
    s.TelefonNr1 = l.streng(12);
    s.TelefonNr2 = l.streng(12);
    s.NyMelding = l.u8();
    s.TilbakeDag = l.u16();
    s.TilbakeMnd = l.u16();
    s.TilbakeAar = l.u16();
    s.TilbakeKl = l.real();
    s.Statustegn = static_cast<char>(l.u8());
    s.SisteStemplingDag = l.u16();
    s.SisteStemplingMnd = l.u16();
    s.SisteStemplingAar = l.u16();
    s.DagensFravaerskode = static_cast<char>(l.u8());
    s.Reservert1 = l.u8();
    s.Inne = l.u8();
    s.Avspasering = l.real();
    s.Prosjektnr = l.i32();
    return l.ok();
}

QList<Feltomraade> UlikeStatusfelter(const AnsattStatus& a, const AnsattStatus& b)
{
    QList<Feltomraade> felter;
    int fra = 0;
    // Walks the fields in the order and with the sizes PakkStatus writes them.
    const auto felt = [&](bool ulik, int lengde) {
        if (ulik)
            felter.append({fra, lengde});
        fra += lengde;
    };
    felt(a.Melding != b.Melding, 81);
    felt(a.MeldingDato != b.MeldingDato, 2);
    felt(a.MeldingKl != b.MeldingKl, 6);
    felt(a.TelefonNr1 != b.TelefonNr1, 13);
    felt(a.TelefonNr2 != b.TelefonNr2, 13);
    felt(a.NyMelding != b.NyMelding, 1);
    felt(a.TilbakeDag != b.TilbakeDag, 2);
    felt(a.TilbakeMnd != b.TilbakeMnd, 2);
    felt(a.TilbakeAar != b.TilbakeAar, 2);
    felt(a.TilbakeKl != b.TilbakeKl, 6);
    felt(a.Statustegn != b.Statustegn, 1);
    felt(a.SisteStemplingDag != b.SisteStemplingDag, 2);
    felt(a.SisteStemplingMnd != b.SisteStemplingMnd, 2);
    felt(a.SisteStemplingAar != b.SisteStemplingAar, 2);
    felt(a.DagensFravaerskode != b.DagensFravaerskode, 1);
    felt(a.Reservert1 != b.Reservert1, 1);
    felt(a.Inne != b.Inne, 1);
    felt(a.Avspasering != b.Avspasering, 6);
    felt(a.Prosjektnr != b.Prosjektnr, 4);
    Q_ASSERT(fra + 6 == AnsattStatus::Storrelse);
    return felter;
}

void NullstillStatus(AnsattStatus& status)
{
    status = AnsattStatus();
}

QString StatusFilnavn()
{
    return DataFilNavn(QStringLiteral("STATUS3.DTA"));
}

void LeggTilStatusRecord()
{
    TypetFil fil;
    if (!AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[8G] Finner ikke filen ") + StatusFilnavn());
    AnsattStatus tom;
    AnsattStatus::Post post{};
    PakkStatus(tom, post);
    // Two programs adding employees at once must not both write the record after the same end.
    const TilleggsLaas laas(fil);
    if (!fil.skrivPost(fil.antallPoster(), post.data()))
        AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
}

void UtvidStatusfilTil(int ansattnummer)
{
    TypetFil fil;
    if (!AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[8G] Finner ikke filen ") + StatusFilnavn());
    AnsattStatus::Post post{};
    PakkStatus(AnsattStatus(), post);
    const TilleggsLaas laas(fil);
    for (qint64 nr = fil.antallPoster(); nr <= ansattnummer; ++nr)
        if (!fil.skrivPost(nr, post.data()))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
}

bool LesStatusRecord(int ansattnummer, AnsattStatus& status)
{
    TypetFil fil;
    if (ansattnummer < 0 || !AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesDelAlle))
        return false;
    AnsattStatus::Post post{};
    if (!fil.lesPost(ansattnummer, post.data()))
        return false;
    return PakkUtStatus(post.data(), AnsattStatus::Storrelse, status);
}

bool SkrivStatusRecord(int ansattnummer, const AnsattStatus& status)
{
    TypetFil fil;
    if (ansattnummer < 0 || !AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesSkrivDelAlle))
        return false;
    AnsattStatus::Post post{};
    PakkStatus(status, post);
    return fil.skrivPost(ansattnummer, post.data());
}
