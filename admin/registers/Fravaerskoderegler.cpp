/*
 * Decides whether an absence code may be stored, where a new one goes and how the dialog's entries
 * pass to and from the register. For a new code, FravaerskodeFeil must return an empty text, then
 * VelgFravaerskodeplass picks a place with the month from FoersteMaanedsfil, TaFravaerskodeplass
 * hands out the code there and LagreFravaerskodeskjema fills it. A changed code skips the two
 * middle steps. The functions work on the register in memory, and none of them here saves it to a
 * file.
 */
#include "admin/registers/Fravaerskoderegler.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"

namespace {

const QChar Anf = u'"';

// A short name as the lookups of the register compare it: trailing blanks off, upper case.
QString sammenlignbart(QString navn)
{
    while (!navn.isEmpty() && navn.back() == u' ')
        navn.chop(1);
    return StoreBokstaver(navn);
}

// True when an active code other than unntatt has the short name: the lookups from a name to a
// code take the first match, so two active codes of one name would leave one of them unreachable.
bool annenAktivHarNavn(const FravaerskodeListe& liste, const QString& navn, const Fravaerskode* unntatt)
{
    const QString soekt = sammenlignbart(navn);
    for (const Fravaerskode& k : liste.Liste())
        if (k.ErAktiv() && &k != unntatt && sammenlignbart(TekstFraLagret(k.Kode)) == soekt)
            return true;
    return false;
}

QByteArray lagretOgTrimmet(const QString& tekst)
{
    return TekstTilLagret(tekst).trimmed();
}

} // namespace

QString IngenFlereFravaerskoder()
{
    return QStringLiteral("Ingen flere fraværskoder kan legges inn !");
}

QString FravaerskodeFeil(const Fravaerskodeskjema& skjema, const FravaerskodeListe& liste, const Fravaerskode* endres)
{
    // Bit 3 is box 4, which is accepted only together with calculation 1. The checks run in a
    // fixed order and the first that fails gives the message.
    if ((skjema.egenskaper & (1u << 3)) && skjema.utregning != 1)
        return QStringLiteral("Beklager, men denne versjonen av Korvanta må man velge ") + Anf +
               QStringLiteral("Ingen utregning") + Anf + QStringLiteral(" når man krysser av for ") + Anf +
               QStringLiteral("Koden kan benytte på fridager") + Anf + u'.';
    if (skjema.tekst.contains(u'(') || skjema.tekst.contains(u')'))
        return QStringLiteral("Feil. Tegnene ") + Anf + u'(' + Anf + QStringLiteral(" eller ") + Anf + u')' + Anf +
               QStringLiteral(" er dessverre ikke tillatt i feltet Beskrivende tekst. (Benyttes som kontrolltegn i "
                              "Korvanta)");
    // Trimmed as it will be when stored, so the test sees the name the register would get. The two
    // names of one form are not compared with each other and may be equal.
    const QString kode = skjema.kode.trimmed();
    if (annenAktivHarNavn(liste, kode, endres))
        return QStringLiteral("Feil. Fraværskode ") + Anf + kode + Anf +
               QStringLiteral(" finnes fra før. Velg en annen fraværskode.");
    // The changed name is looked up the way a typed changed code is: against the codes' short names.
    const QString endret = skjema.endretKode.trimmed();
    if (annenAktivHarNavn(liste, endret, endres))
        return QStringLiteral("Feil. Fraværskode (endret) ") + Anf + endret + Anf +
               QStringLiteral(" finnes fra før. Velg en annen ") + Anf + QStringLiteral("Etter at den er endret") +
               Anf + QStringLiteral(" fraværskode .");
    return {};
}

Fravaerskodeplass VelgFravaerskodeplass(const FravaerskodeListe& liste, int foersteMaaned)
{
    // Only the oldest deleted code needs testing: if a month file reaches back to its deletion
    // month, it does so for codes deleted later too.
    if (const Fravaerskode* slettet = liste.FinnEldsteSlettede()) {
        int d = 0, m = 0, a = 0;
        DagNrTilDato(slettet->SlettetDato, d, m, a);
        // For a code deleted in March 2020 the serial is 2020 * 12 + 3 - 1 = 24242. If the
        // earliest file is April 2020, 24243, the place is reused; if it is March 2020 it is not.
        if (foersteMaaned < 0 || foersteMaaned > Maanedsnummer(m, a))
            return Fravaerskodeplass::Gjenbruk;
    }
    // The limit applies to new places only, so a full register can still take a code through
    // reuse.
    return liste.Antall() < MaksAntallFravaerskoder ? Fravaerskodeplass::Ny : Fravaerskodeplass::Full;
}

int FoersteMaanedsfil()
{
    static const QRegularExpression navn(QStringLiteral("^M(\\d{4})-(\\d{1,2})\\.DTA$"));
    // The month asked for does not matter; the name is used just to find the directory.
    const QDir katalog = QFileInfo(HentMaanedsfilnavn(1, 2000)).absoluteDir();
    int foerste = -1;
    // The pattern is a rough sieve that also lets a name like "MABC.DTA" through; the expression
    // below demands year and month.
    for (const QString& fil : katalog.entryList({QStringLiteral("M*.DTA")}, QDir::Files)) {
        const QRegularExpressionMatch treff = navn.match(fil);
        if (!treff.hasMatch())
            continue;
        const int mnd = treff.captured(2).toInt();
        // A month outside 1 to 12 would pass for one in another year: month 13 of 2020 gives
        // 24252, the serial of January 2021.
        if (mnd < 1 || mnd > 12)
            continue;
        const int nr = Maanedsnummer(mnd, treff.captured(1).toInt());
        if (foerste < 0 || nr < foerste)
            foerste = nr;
    }
    return foerste;
}

Fravaerskode& TaFravaerskodeplass(FravaerskodeListe& liste, Fravaerskodeplass plass)
{
    std::vector<Fravaerskode>& koder = liste.Liste();
    if (plass == Fravaerskodeplass::Gjenbruk) {
        // The same search as in VelgFravaerskodeplass, so the register must not change between the
        // two calls, and Gjenbruk may be passed only when a deleted code exists. The reused code
        // keeps its internal characters and counts as deleted until LagreFravaerskodeskjema clears
        // the date.
        const Fravaerskode* eldste = liste.FinnEldsteSlettede();
        return koder[static_cast<std::size_t>(eldste - koder.data())];
    }
    Fravaerskode ny;
    ny.Init();
    // Asked for before the new code is inserted, so the search sees only the codes already in the
    // register.
    const auto [intern, endret] = liste.FinnLedigeKoder();
    ny.Internkode = intern;
    ny.EndretInternkode = endret;
    // The list runs in the reverse order of the file, so a new code at its head is the file's
    // last record.
    return *koder.insert(koder.begin(), ny);
}

void LagreFravaerskodeskjema(const Fravaerskodeskjema& skjema, Fravaerskode& kode)
{
    kode.Kode = lagretOgTrimmet(skjema.kode);
    kode.EndretKodenavn = lagretOgTrimmet(skjema.endretKode);
    kode.Tekst = TekstTilLagret(skjema.tekst);
    // Only the seven boxes are replaced and the higher bits are kept: 0x0185 stored and 0x02 from
    // the form give 0x0182.
    kode.Egenskaper = static_cast<std::uint16_t>((kode.Egenskaper & ~0x7Fu) | (skjema.egenskaper & 0x7Fu));
    kode.Type = static_cast<std::uint8_t>(skjema.type);
    kode.Utregning = static_cast<std::uint8_t>(skjema.utregning);
    // Makes a reused code active again, so this also revives any deleted code it is given.
    kode.SlettetDato = 0;
}

Fravaerskodeskjema FravaerskodeskjemaFra(const Fravaerskode& kode)
{
    Fravaerskodeskjema s;
    s.kode = TekstFraLagret(kode.Kode);
    s.endretKode = TekstFraLagret(kode.EndretKodenavn);
    s.tekst = TekstFraLagret(kode.Tekst);
    s.egenskaper = static_cast<std::uint16_t>(kode.Egenskaper & 0x7Fu);
    // A stored value outside the dialog's range shows as the nearest end, 0 as 1 and 40 as 11. If
    // the form is then stored, that value replaces the old one.
    s.type = std::clamp<int>(kode.Type, 1, 11);
    s.utregning = std::clamp<int>(kode.Utregning, 1, 16);
    return s;
}

void FyllIkkeTattLunsj(Fravaerskodeskjema& skjema)
{
    if (skjema.kode.isEmpty())
        skjema.kode = QStringLiteral("ILU");
    if (skjema.endretKode.isEmpty())
        skjema.endretKode = QStringLiteral("ILU");
    if (skjema.tekst.isEmpty())
        skjema.tekst = QStringLiteral("Ikke tatt lunsj");
    // Box 1 off, 2 on, 3 off, 4 on, 5 on.
    skjema.egenskaper = static_cast<std::uint16_t>((skjema.egenskaper & ~0x1Fu) | 0x1Au);
}
