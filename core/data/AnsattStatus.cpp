/*
 * Keeps one fixed-size status record per employee in a shared file, with the employee number as
 * record index. Reading and writing pass through a byte buffer that PakkStatus and PakkUtStatus
 * lay out identically. A length table describes the same layout, letting UlikeStatusfelter turn
 * differences between two statuses into byte ranges. A change to the layout therefore has to be
 * made in the packer, the unpacker, the table and the comparison together.
 */
#include "core/data/AnsattStatus.h"

#include <iterator>
#include <numeric>

#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/PostKodek.h"
#include "core/data/TypetFil.h"

void PakkStatus(const AnsattStatus& s, AnsattStatus::Post& post)
{
    PostSkriver w(post.data(), AnsattStatus::Storrelse);
    // A string takes one byte more than its maximum, so this one fills 81 bytes and MeldingDato
    // starts at offset 81.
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
    // Reset first, so data that is too short leaves default values and not those of an earlier
    // record.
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

namespace {

// The length of each field in the order PakkStatus writes them, the reserved tail last.
constexpr std::array<int, 20> Feltlengder = {81, 2, 6, 13, 13, 1, 2, 2, 2, 6, 1, 2, 2, 2, 1, 1, 1, 6, 4, 6};
// Catches a length that no longer fits the 154-byte record, but not two entries that have changed
// places.
static_assert(std::accumulate(Feltlengder.begin(), Feltlengder.end(), 0) == AnsattStatus::Storrelse);

} // namespace

// Each offset is the sum of the lengths before it: the first ranges are {0, 81}, {81, 2} and {83,
// 6}. The reserved tail comes last, at {148, 6}.
QList<Feltomraade> StatusFelter()
{
    QList<Feltomraade> felter;
    int fra = 0;
    for (const int lengde : Feltlengder) {
        felter.append({fra, lengde});
        fra += lengde;
    }
    return felter;
}

// Compares unpacked values, not raw bytes, and returns the ranges in file order. If Inne alone
// differs, the result is the single range {137, 1}; equal statuses give an empty list.
QList<Feltomraade> UlikeStatusfelter(const AnsattStatus& a, const AnsattStatus& b)
{
    // Entry i here must be the field of entry i in Feltlengder, or a difference is reported with
    // another field's range.
    const bool ulike[] = {
        a.Melding != b.Melding,
        a.MeldingDato != b.MeldingDato,
        a.MeldingKl != b.MeldingKl,
        a.TelefonNr1 != b.TelefonNr1,
        a.TelefonNr2 != b.TelefonNr2,
        a.NyMelding != b.NyMelding,
        a.TilbakeDag != b.TilbakeDag,
        a.TilbakeMnd != b.TilbakeMnd,
        a.TilbakeAar != b.TilbakeAar,
        a.TilbakeKl != b.TilbakeKl,
        a.Statustegn != b.Statustegn,
        a.SisteStemplingDag != b.SisteStemplingDag,
        a.SisteStemplingMnd != b.SisteStemplingMnd,
        a.SisteStemplingAar != b.SisteStemplingAar,
        a.DagensFravaerskode != b.DagensFravaerskode,
        a.Reservert1 != b.Reservert1,
        a.Inne != b.Inne,
        a.Avspasering != b.Avspasering,
        a.Prosjektnr != b.Prosjektnr,
    };
    // The extra one is the reserved tail, which has no member to compare. This checks the count,
    // not the order.
    static_assert(std::size(ulike) + 1 == Feltlengder.size());
    const QList<Feltomraade> alle = StatusFelter();
    QList<Feltomraade> felter;
    for (std::size_t i = 0; i < std::size(ulike); ++i) {
        if (ulike[i])
            felter.append(alle[static_cast<qsizetype>(i)]);
    }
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
    // Records count from 0, so the current count is the number of the new one: with 10 records it
    // becomes number 10.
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
    // Taken before the count is read, so the end of the file cannot be moved by another holder of
    // the lock while records are added.
    const TilleggsLaas laas(fil);
    // With 10 records and employee 12, records 10, 11 and 12 are written. When the record already
    // exists the loop does not run and the file is left as it was.
    for (qint64 nr = fil.antallPoster(); nr <= ansattnummer; ++nr)
        if (!fil.skrivPost(nr, post.data()))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + StatusFilnavn());
}

// A negative number, or a file or record that cannot be read, returns false before status is
// touched, so the caller's old values remain.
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

// Replaces the whole record, so a caller changing one field needs the others filled in too. Unlike
// the two functions that append, it reports failure through the return value and takes no append
// lock.
bool SkrivStatusRecord(int ansattnummer, const AnsattStatus& status)
{
    TypetFil fil;
    if (ansattnummer < 0 || !AapneFil(fil, AnsattStatus::Storrelse, StatusFilnavn(), LesSkrivDelAlle))
        return false;
    AnsattStatus::Post post{};
    PakkStatus(status, post);
    return fil.skrivPost(ansattnummer, post.data());
}
