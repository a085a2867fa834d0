/*
 * Moves the two shared one-record files between disk and memory. The parameters are read and
 * written whole, with their stamping letters mirrored in Koder. The control record is shared more
 * closely: stamping notices and change counters are merged into what the file holds under a record
 * lock, and the memory copy follows after a successful write. At start-up
 * KlargjoerRegistreVedOppstart comes first, because the later reads end the program when
 * SYSTEM.CTL is missing.
 */
#include "core/data/Systemposter.h"

#include <QStringList>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Logg.h"
#include "core/data/PostKodek.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "core/data/TypetFil.h"

FastDataPost FastData;
SystemKontroll Systemkontroll;
EgneEndringstellere EgneTellere;
QString SupportEpost = QStringLiteral("support@korvanta.no");

namespace {

const QString FastDataNavn = QStringLiteral("FASTDATA.DTA");
const QString SystemKontrollNavn = QStringLiteral("SYSTEM.CTL");

char lesTegn(PostLeser& l)
{
    return static_cast<char>(l.u8());
}

void skrivTegn(PostSkriver& s, char c)
{
    s.u8(static_cast<std::uint8_t>(c));
}

// Opens a shared one-record file for writing, creating it when it does not exist.
void aapneEllerOpprett(TypetFil& fil, int storrelse, const QString& navn)
{
    if (!AapneFil(fil, storrelse, navn, LesSkrivDelAlle))
        OpprettFil(fil, storrelse, navn, LesSkrivDelAlle);
}

std::uint8_t hevTeller(std::uint8_t teller)
{
    // Once raised a counter never returns to 0, which would read as "never changed".
    return teller == 255 ? 1 : static_cast<std::uint8_t>(teller + 1);
}

void settVarselTid(SystemKontroll& post)
{
    // The clock is read once, so the date and the time belong to the same moment even at midnight.
    const QDateTime naa = ServerNaa();
    const QTime t = naa.time();
    post.SisteDag = static_cast<std::uint8_t>(naa.date().day());
    post.SisteMnd = static_cast<std::uint16_t>(naa.date().month());
    post.SisteAar = static_cast<std::uint16_t>(naa.date().year());
    // Held as the file will hold it, so a record in memory compares equal to the one written.
    unsigned char b[Real48::Storrelse];
    // 14:30:36 gives 14 + 0.5 + 0.01 = 14.51 hours.
    Real48::skriv(t.hour() + t.minute() / 60.0 + t.second() / 3600.0, b);
    post.SisteKlokkeslett = Real48::les(b);
}

} // namespace

// The numbers in the reserved names are byte offsets in the record: 41 bytes, a 33-byte string
// (length byte and 32 characters) and three letters put Reservert77 at offset 77. A field moved or
// resized here shifts everything after it, and PakkUtFastData must follow.
void PakkFastData(const FastDataPost& p, FastDataPost::Buffer& b)
{
    PostSkriver s(b.data(), FastDataPost::Storrelse);
    s.bytes(p.Reservert0, 41);
    s.streng(p.Firmanavn, 32);
    skrivTegn(s, p.EndretKode);
    skrivTegn(s, p.Reservekode);
    skrivTegn(s, p.BetaltFravaerKode);
    s.u8(p.Reservert77);
    skrivTegn(s, p.ReiseKode);
    skrivTegn(s, p.SykKode);
    skrivTegn(s, p.PaalagtOvertidKode);
    s.u8(p.Reservert81);
    skrivTegn(s, p.LunsjKode);
    s.u16(p.SperreDato);
    s.u8(p.UtvidetLogging);
    s.u8(p.MaksFeilKode);
    s.bytes(p.Reservert87, 3);
    s.u8(p.StdInngaaendeFeriesaldo);
    s.bytes(p.Reservert91, 2);
    s.streng(p.Kundenavn, 32);
    s.bytes(p.Reservert126, 10);
    s.u16(p.DatabaseVersjon);
    Q_ASSERT(s.ok() && s.posisjon() == FastDataPost::Storrelse);
}

// The buffer's type fixes its size at 138 bytes, so the reader cannot run short and there is no
// failure to return.
FastDataPost PakkUtFastData(const FastDataPost::Buffer& b)
{
    PostLeser l(b.data(), FastDataPost::Storrelse);
    FastDataPost p;
    p.Reservert0 = l.bytes(41);
    p.Firmanavn = l.streng(32);
    p.EndretKode = lesTegn(l);
    p.Reservekode = lesTegn(l);
    p.BetaltFravaerKode = lesTegn(l);
    p.Reservert77 = l.u8();
    p.ReiseKode = lesTegn(l);
    p.SykKode = lesTegn(l);
    p.PaalagtOvertidKode = lesTegn(l);
    p.Reservert81 = l.u8();
    p.LunsjKode = lesTegn(l);
    p.SperreDato = l.u16();
    p.UtvidetLogging = l.u8();
    p.MaksFeilKode = l.u8();
    p.Reservert87 = l.bytes(3);
    p.StdInngaaendeFeriesaldo = l.u8();
    p.Reservert91 = l.bytes(2);
    p.Kundenavn = l.streng(32);
    p.Reservert126 = l.bytes(10);
    p.DatabaseVersjon = l.u16();
    return p;
}

// Beskjed lies between the day and the month, so the order here is the file's and not a natural
// date order. The clock takes six bytes, which with the other fields makes 18.
void PakkSystemKontroll(const SystemKontroll& p, SystemKontroll::Buffer& b)
{
    PostSkriver s(b.data(), SystemKontroll::Storrelse);
    s.u8(p.SisteDag);
    s.u8(p.Beskjed);
    s.u16(p.SisteMnd);
    s.u16(p.SisteAar);
    s.real(p.SisteKlokkeslett);
    s.u16(p.SisteBruker);
    s.boolsk(p.Inne);
    s.u8(p.AnsattfilEndret);
    s.u8(p.FKoderfilEndret);
    s.u8(p.GruppefilEndret);
    Q_ASSERT(s.ok() && s.posisjon() == SystemKontroll::Storrelse);
}

SystemKontroll PakkUtSystemKontroll(const SystemKontroll::Buffer& b)
{
    PostLeser l(b.data(), SystemKontroll::Storrelse);
    SystemKontroll p;
    p.SisteDag = l.u8();
    p.Beskjed = l.u8();
    p.SisteMnd = l.u16();
    p.SisteAar = l.u16();
    p.SisteKlokkeslett = l.real();
    p.SisteBruker = l.u16();
    p.Inne = l.boolsk();
    p.AnsattfilEndret = l.u8();
    p.FKoderfilEndret = l.u8();
    p.GruppefilEndret = l.u8();
    return p;
}

void LesFastData()
{
    TypetFil fil;
    if (!AapneFil(fil, FastDataPost::Storrelse, DataFilNavn(FastDataNavn), LesDelAlle))
        AlvorligFeil(QStringLiteral("[8D] Finner ikke filen FASTDATA.DTA !"));
    FastDataPost::Buffer b{};
    if (!fil.lesPost(0, b.data()))
        AlvorligFeil(QStringLiteral("E3892: Lesing av filen FASTDATA.DTA ga I/O feil 100"));
    FastData = PakkUtFastData(b);
    // From here on Koder holds the letters in use. Reservekode has no counterpart there and stays
    // in FastData alone.
    Koder.EndretKode = FastData.EndretKode;
    Koder.BetaltFravaerKode = FastData.BetaltFravaerKode;
    Koder.ReiseKode = FastData.ReiseKode;
    Koder.SykKode = FastData.SykKode;
    Koder.PaalagtOvertidKode = FastData.PaalagtOvertidKode;
    Koder.LunsjKode = FastData.LunsjKode;
}

bool SkrivFastDataTil(const QString& filnavn)
{
    // Koder wins over FastData: a letter changed only in FastData is overwritten here. The copying
    // comes before the file is opened, so FastData has the new letters even when the write fails.
    FastData.EndretKode = Koder.EndretKode;
    FastData.BetaltFravaerKode = Koder.BetaltFravaerKode;
    FastData.ReiseKode = Koder.ReiseKode;
    FastData.SykKode = Koder.SykKode;
    FastData.PaalagtOvertidKode = Koder.PaalagtOvertidKode;
    FastData.LunsjKode = Koder.LunsjKode;
    TypetFil fil;
    aapneEllerOpprett(fil, FastDataPost::Storrelse, DataFilNavn(filnavn));
    FastDataPost::Buffer b{};
    // The whole record comes from memory. FastData must therefore have been read beforehand, or
    // the names, the version and the reserved bytes in the file are replaced by defaults.
    PakkFastData(FastData, b);
    return fil.skrivPost(0, b.data());
}

bool SkrivFastData()
{
    return SkrivFastDataTil(FastDataNavn);
}

// Versions 1400 to 1499 are accepted. Anything higher means the program is too old, anything lower
// that the data is, and each gets its own message.
void SjekkDatabaseVersjon(int v)
{
    const QString kontakt = QStringLiteral(". Kontakt Korvanta systemansvarlig eller send e-post til ") + SupportEpost +
                            QStringLiteral(". ");
    if (v >= 1400 && v <= 1499)
        return;
    if (v >= 1500) {
        // The thousand is taken off and the rest cut to whole hundreds: 1500 is shown as 5, 1623
        // as 6.
        AlvorligFeil(QStringLiteral("Databasen er oppgradert, men du må også oppgradere programmet. Rapportert versjon "
                                    "database: ") +
                     QString::number((v - 1000) / 100) + QStringLiteral(" Din program versjon: ") +
                     QStringLiteral("4") + kontakt + QStringLiteral("  "));
    }
    // Exactly one of the three places is filled: up to 1184 the first, 1185 to 1299 the second,
    // 1300 to 1399 the third. The empty ones still add their separating blanks when joined.
    QStringList omraader{QString(), QString(), QString()};
    if (v <= 1184)
        omraader[0] = QStringLiteral("MEND1.EXE  er ikke kjørt.");
    else if (v <= 1299)
        omraader[1] = QStringLiteral("MEND2.EXE er ikke kjørt.");
    else
        omraader[2] = QStringLiteral("MEND3.EXE er ikke kjørt.");
    AlvorligFeil(QStringLiteral("Databasen er ikke oppgradert") + kontakt + omraader.join(u' '));
}

// The change counters are not touched: a default record keeps them at 0, and one already in use
// keeps its values.
void InitSystemKontroll(SystemKontroll& post)
{
    settVarselTid(post);
    post.SisteBruker = SystemKontroll::IngenBruker;
    post.Beskjed = 0;
    post.Inne = false;
}

void KlargjoerRegistreVedOppstart(SystemKontroll& post)
{
    // A log that cannot be reached is passed over, so the start-up goes on to its real outcome.
    const auto logg = [](const QString& tekst) {
        if (LoggenKanNaas())
            SkrivLogg(TekstTilLagret(Arbeidsstasjon), TekstTilLagret(tekst));
    };
    // Checked before SYSTEM.CTL, so a directory without the status file does not get a new control
    // file before the program ends.
    if (!FilFinnes(StatusFilnavn())) {
        const QString tekst = QStringLiteral("Finner ikke filen STATUS3.DTA.");
        logg(tekst + QStringLiteral(" Programmet avsluttes."));
        AlvorligFeil(tekst);
    }
    if (FilFinnes(DataFilNavn(SystemKontrollNavn))) {
        LesSystemKontroll(post, true);
        return;
    }
    InitSystemKontroll(post);
    SkrivSystemKontroll(post);
    logg(QStringLiteral("Filen SYSTEM.CTL manglet og er opprettet på nytt."));
}

bool LesSystemKontroll(SystemKontroll& post, bool taAlle)
{
    TypetFil fil;
    if (!AapneFil(fil, SystemKontroll::Storrelse, DataFilNavn(SystemKontrollNavn), LesDelAlle))
        AlvorligFeil(QStringLiteral("[8H] Finner ikke filen  SYSTEM.CTL."));
    SystemKontroll::Buffer b{};
    if (!fil.lesPost(0, b.data()))
        return false;
    SystemKontroll fraFil = PakkUtSystemKontroll(b);
    // The date, the clock and the counters come from the file either way; only these three fields
    // can be held back, so polling the counters does not disturb the notice in memory.
    if (!taAlle) {
        fraFil.SisteBruker = post.SisteBruker;
        fraFil.Inne = post.Inne;
        fraFil.Beskjed = post.Beskjed;
    }
    post = fraFil;
    return true;
}

// Writes the record as it stands in memory, counters included, without merging.
// OppdaterSystemKontroll and MarkerFilEndret are the ones that start from the file's content.
bool SkrivSystemKontroll(const SystemKontroll& post)
{
    TypetFil fil;
    aapneEllerOpprett(fil, SystemKontroll::Storrelse, DataFilNavn(SystemKontrollNavn));
    SystemKontroll::Buffer b{};
    PakkSystemKontroll(post, b);
    return fil.skrivPost(0, b.data());
}

bool OppdaterSystemKontroll(SystemKontroll& post, int ansattnr, bool inne, bool hevBeskjed)
{
    TypetFil fil;
    aapneEllerOpprett(fil, SystemKontroll::Storrelse, DataFilNavn(SystemKontrollNavn));
    // Taken before the read and held past the write, so the counters cannot change in between.
    // Being declared after fil, the lock is released before the file is closed.
    const PostLaas laas(fil, 0);
    SystemKontroll::Buffer b{};
    // Used as it is only when the file has no readable record; the counters written are then the
    // caller's.
    SystemKontroll ny = post;
    if (fil.lesPost(0, b.data()))
        ny = PakkUtSystemKontroll(b); // the counters (and the message counter) as the file has them now
    settVarselTid(ny);
    ny.SisteBruker = static_cast<std::uint16_t>(ansattnr);
    ny.Inne = inne;
    // Unlike the change counters this one wraps through 0: 255 becomes 0.
    if (hevBeskjed)
        ny.Beskjed = static_cast<std::uint8_t>(ny.Beskjed + 1);
    PakkSystemKontroll(ny, b);
    if (!fil.skrivPost(0, b.data()))
        return false;
    // Reached only after a successful write, so a failure leaves the caller's record unchanged. On
    // success it also takes over the counters other programs have raised.
    post = ny;
    return true;
}

bool MarkerFilEndret(bool ansatte, bool fravaerskoder, bool grupper)
{
    TypetFil fil;
    aapneEllerOpprett(fil, SystemKontroll::Storrelse, DataFilNavn(SystemKontrollNavn));
    const PostLaas laas(fil, 0);
    SystemKontroll::Buffer b{};
    // The memory record stands in only when the file's own cannot be read.
    SystemKontroll ny = Systemkontroll;
    if (fil.lesPost(0, b.data()))
        ny = PakkUtSystemKontroll(b);
    // The raised value is also kept as this program's own: a file counter of 7 becomes 8 in the
    // file and in EgneTellere, and when another program later makes it 9 the two differ. Counters
    // not chosen are written back as read.
    if (ansatte)
        EgneTellere.AnsattfilEndret = ny.AnsattfilEndret = hevTeller(ny.AnsattfilEndret);
    if (fravaerskoder)
        EgneTellere.FKoderfilEndret = ny.FKoderfilEndret = hevTeller(ny.FKoderfilEndret);
    if (grupper)
        EgneTellere.GruppefilEndret = ny.GruppefilEndret = hevTeller(ny.GruppefilEndret);
    PakkSystemKontroll(ny, b);
    if (!fil.skrivPost(0, b.data()))
        return false;
    // In memory as after a re-read that keeps this program's own notice fields.
    ny.SisteBruker = Systemkontroll.SisteBruker;
    ny.Inne = Systemkontroll.Inne;
    ny.Beskjed = Systemkontroll.Beskjed;
    Systemkontroll = ny;
    return true;
}

// Reads the file on every call and refreshes the other counters in Systemkontroll too. When the
// read fails the value already in memory is returned, which looks like no change.
int HentAnsattfilEndret()
{
    LesSystemKontroll(Systemkontroll, false);
    return Systemkontroll.AnsattfilEndret;
}

int HentFKoderfilEndret()
{
    LesSystemKontroll(Systemkontroll, false);
    return Systemkontroll.FKoderfilEndret;
}
