/*
 * Appends two-record entries to the yearly log and turns the differences between two versions of a
 * timesheet into such entries. SkrivLogg fetches the time, builds both records in memory, opens or
 * creates the file and appends them under a lock. LoggTimelisteEndringer calls it once per
 * difference, and for a changed flexitime balance it also stores a correction record. Date and
 * time travel through the shared globals DagensAar, DagensDag, KlokkeTime and the like, so these
 * must be refreshed before they are used.
 */
#include "core/data/Logg.h"

#include <QFileInfo>

#include "core/data/DatoKlokke.h"
#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Lesemodus.h"
#include "core/data/Motortjenester.h"
#include "core/data/PostKodek.h"
#include "core/data/Tegnsett.h"

namespace {

constexpr int LoggTekstMaks = 255;

QByteArray loggPost(const QByteArray& tekst)
{
    // The record is zeroed first, so the bytes after a short text are zero. One length byte and at
    // most 255 letters fill the 256 bytes exactly.
    QByteArray post(LoggPostStorrelse, '\0');
    PostSkriver s(reinterpret_cast<unsigned char*>(post.data()), LoggPostStorrelse);
    s.streng(tekst, LoggTekstMaks);
    return post;
}

QString loggFilnavn(int aar)
{
    // The year is padded to four digits: 2024 gives KV-2024.LOG and 7 would give KV-0007.LOG.
    return LoggKatalog + QStringLiteral("/KV-%1.LOG").arg(aar, 4, 10, QLatin1Char('0'));
}

QByteArray lagOppforing(const QString& tidspunkt, const QByteArray& navn, const QByteArray& tekst)
{
    // TolkLoggpar finds the parts by position: the 11 characters of "dd/mm hh.mm" and two blanks
    // put "PC:" at offset 13. The workstation is converted to stored letters here, while navn
    // already has that form.
    const QByteArray hode =
        tidspunkt.toLatin1() + QByteArray("  PC: ") + TekstTilLagret(Arbeidsstasjon) + QByteArray("  NAVN: ") + navn;
    // The lead-in is 13 characters long, the number the reader skips before the text. A change
    // here must be matched in TolkLoggpar.
    return loggPost(hode) + loggPost(QByteArray("          -  ") + tekst);
}

} // namespace

void SkrivLogg(const QByteArray& navn, const QByteArray& tekst)
{
    // Must come before the file name is made: fetching the time also refreshes DagensAar, which
    // picks the log, so an entry written just after New Year goes into the new year's file.
    const QString tidspunkt = HentLoggTidspunkt();
    const QString filnavn = loggFilnavn(DagensAar);
    const QByteArray oppforing = lagOppforing(tidspunkt, navn, tekst);

    TypetFil fil;
    if (Lesemodus::aktiv()) {
        // A program that only reads the data directory logs where it can: it never ends because the
        // log, perhaps in that same read-only folder, cannot be written.
        int svar = AapneFilEnGang(fil, LoggPostStorrelse, filnavn, LesSkrivDelAlle);
        QString grunn;
        // Only code 2, file not found, leads to an attempt to create the log. Any outcome but
        // Feilet is followed by one more open, and that open decides whether the entry is written.
        if (svar == 2 && ProevOpprettFilEksklusivt(filnavn, {}, grunn) != Opprettelse::Feilet)
            svar = AapneFilEnGang(fil, LoggPostStorrelse, filnavn, LesSkrivDelAlle);
        if (svar != 0)
            return;
    } else if (!AapneFil(fil, LoggPostStorrelse, filnavn, LesSkrivDelAlle)) {
        OpprettFilEksklusivt(filnavn, {});
        // The second open is the real test of whether the log is usable; if it fails too, the
        // program ends up in AlvorligFeil.
        if (!AapneFil(fil, LoggPostStorrelse, filnavn, LesSkrivDelAlle))
            AlvorligFeil(QStringLiteral("Finner ikke filen ") + filnavn);
    }
    // Both records of the entry go in one write at the end as it is under the append lock, so
    // entries of programs logging at the same moment neither overwrite nor split each other.
    TilleggsLaas laas(fil);
    // The count of records is read while the lock is held, which makes it the true end of the
    // file. A failed write is an I/O error in normal operation but is passed over in a Lesemodus.
    if (!SkrivSamlet(fil, fil.antallPoster() * LoggPostStorrelse, oppforing) && !Lesemodus::aktiv())
        IOFeil();
}

bool LoggenKanNaas()
{
    HentDagensDato();
    const QString filnavn = loggFilnavn(DagensAar);
    const int kode = TestFilTilgang(filnavn);
    // Code 2 is acceptable only while the folder exists, because SkrivLogg can then create the
    // file itself.
    return kode == 0 || (kode == 2 && QFileInfo(LoggKatalog).isDir());
}

QString HentLoggTidspunkt()
{
    HentDagensDato();
    HentKlokken();
    const double naa = KlokkeTime + KlokkeMinutt / 60.0;
    return (DagMndTekst(DagensDag, DagensMaaned) + QLatin1Char(' ') + TimerTekstMedSkille(naa, QStringLiteral(".")))
        .trimmed();
}

// Works in two stages: first the days, slot by slot and then the absence code, and after that the
// month's flexitime balance. Each difference found becomes its own log entry.
void LoggTimelisteEndringer(int ansattnr, const Tider& gammel, const Tider& ny, int mnd, int aar, bool administrator,
                            const QByteArray& innloggetNavn)
{
    const QByteArray ansattNavn = Motortjenester::aktive().ansattNavn(ansattnr);
    const QByteArray forfatter =
        administrator ? QByteArray(" av ") + innloggetNavn : TekstTilLagret(QStringLiteral(" av den ansatte"));
    const QByteArray dagMnd = QByteArray::number(mnd);

    // Runs over all 31 places whatever the length of the month. The index is zero-based, so d = 4
    // in March is logged as 5/3.
    for (int d = 0; d < 31; ++d) {
        const DagTider& g = gammel.Dato[static_cast<size_t>(d)];
        const DagTider& n = ny.Dato[static_cast<size_t>(d)];
        const QByteArray dato = QByteArray::number(d + 1) + '/' + dagMnd;
        // Compared as shown: a difference of less than a minute is no change.
        for (size_t k = 0; k < DagTider::AntallSlots; ++k) {
            const QByteArray gTid = TimerTekst(g.Stemplingstider[k]).toLatin1();
            const QByteArray nTid = TimerTekst(n.Stemplingstider[k]).toLatin1();
            if (gTid == nTid && g.Statuskoder[k] == n.Statuskoder[k])
                continue;
            SkrivLogg(ansattNavn, QByteArray("Data ") + dato + QByteArray(": ") + gTid + g.Statuskoder[k] +
                                      QByteArray(" endret til ") + nTid + n.Statuskoder[k] + forfatter);
        }
        if (g.DagsStatus != n.DagsStatus) {
            const auto vis = [](char kode) {
                return TekstTilLagret(AlleFravaerskoder.HentVisningstekst(kode).trimmed());
            };
            SkrivLogg(ansattNavn, TekstTilLagret(QStringLiteral("Fravær ")) + dato + QByteArray(": ") +
                                      vis(g.DagsStatus) + QByteArray(" endret til ") + vis(n.DagsStatus) + forfatter);
        }
    }

    const double fleksiOkning = ny.FlexitidHitilMnd - gammel.FlexitidHitilMnd;
    // Year 0 means that only the day changes are to be logged. An unchanged balance ends here as
    // well, even if overtime totals differ.
    if (aar == 0 || fleksiOkning == 0)
        return;
    const double nedgang[3] = {gammel.OvertidHitilMndI - ny.OvertidHitilMndI,
                               gammel.OvertidHitilMndII - ny.OvertidHitilMndII,
                               gammel.OvertidHitilMndIII - ny.OvertidHitilMndIII};
    const QStringList klasseTekster = Motortjenester::aktive().overtidsTekster(ansattnr, 15, mnd, aar);
    QByteArray tekst = TekstTilLagret(QStringLiteral("Overføring fra overtid til fleksitid: "));
    for (int i = 0; i < 3; ++i) {
        // Only classes that changed are named. value(i) gives an empty text instead of failing if
        // the list holds fewer than three.
        if (nedgang[i] != 0)
            tekst += ' ' + TimerTekst(nedgang[i]).toLatin1() + ' ' + TekstTilLagret(klasseTekster.value(i));
    }
    tekst += QByteArray("=> ") + TimerTekst(fleksiOkning).toLatin1() + QByteArray(" timer legges til fleksitidtotalen");
    SkrivLogg(ansattNavn, tekst);

    HentDagensDato();
    Korreksjon k;
    NullstillKorreksjon(k);
    // NullstillKorreksjon leaves the record marked as cancelled, so it must be made active here or
    // the sums would leave it out.
    k.Slettet = 0;
    k.Ansattnr = static_cast<std::uint16_t>(ansattnr);
    k.OpprettetDato = static_cast<std::uint16_t>(DagNr(DagensDag, DagensMaaned, DagensAar));
    k.Mnd = static_cast<std::uint16_t>(mnd);
    k.Aar = static_cast<std::uint16_t>(aar);
    k.RegistrertAv = innloggetNavn;
    k.AnsattNavn = ansattNavn;
    k.Kommentar = TekstTilLagret(QStringLiteral("Overføring fra overtid til fleksitid benyttet fra egen timeliste."));
    k.Fleksitid = fleksiOkning;
    // The sign is turned back so that the correction holds the change itself: with the drop of 3
    // hours above, OvertidI becomes -3 beside a Fleksitid of +3.
    k.OvertidI = -nedgang[0];
    k.OvertidII = -nedgang[1];
    k.OvertidIII = -nedgang[2];
    LeggTilKorreksjon(k, mnd, aar);
}
