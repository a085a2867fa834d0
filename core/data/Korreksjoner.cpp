/*
 * Stores, replaces, cancels and sums the manual corrections of a month, kept as fixed-size records
 * in one file per month. Reading goes through forHverAktiv, which skips cancelled records. Direct
 * writing either marks records cancelled in place or appends new ones, in both cases under
 * TilleggsLaas. Replacing is a cancel pass followed by an append, so the old records stay in the
 * file. When a Skrivejournal is active for the employee, LeggTilKorreksjon hands it the record
 * instead of writing it directly.
 */
#include "core/data/Korreksjoner.h"

#include <functional>

#include "core/data/DatoKlokke.h"
#include "core/data/Filpublisering.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Skrivejournal.h"

namespace {

int iDag()
{
    // Must run first: it refreshes the global date that DagNr is given.
    HentDagensDato();
    return DagNr(DagensDag, DagensMaaned, DagensAar);
}

// Opens the month's file for reading and writing, creating it empty when it does not exist.
void aapneForSkriving(TypetFil& fil, const QString& filnavn, const QString& feilkode)
{
    if (!FilFinnes(filnavn))
        OpprettFilEksklusivt(filnavn, {});
    if (!AapneFil(fil, Korreksjon::Storrelse, filnavn, LesSkrivDelAlle))
        AlvorligFeil(feilkode + QStringLiteral(" Finner ikke filen ") + filnavn);
}

// Calls the visitor with every active record of the employee, in file order, and its number.
void forHverAktiv(int ansattnr, int mnd, int aar, const std::function<void(const Korreksjon&, qint64)>& besok)
{
    TypetFil fil;
    // A month that has no file yet simply yields no records.
    if (!AapneFil(fil, Korreksjon::Storrelse, HentKorreksjonsfilnavn(mnd, aar), LesDelAlle))
        return;
    const qint64 antall = fil.antallPoster();
    Korreksjon::Buffer b;
    for (qint64 i = 0; i < antall; ++i) {
        if (!fil.lesPost(i, b.data()))
            break;
        const Korreksjon k = PakkUtKorreksjon(b);
        if (k.Slettet == 0 && k.Ansattnr == ansattnr)
            besok(k, i);
    }
}

void kansellerAktive(TypetFil& fil, int ansattnr)
{
    // Read once before the loop, so the records cancelled in one pass carry the same date.
    const int dato = iDag();
    // Under the append lock no record is half-written while it is read back and rewritten.
    TilleggsLaas laas(fil);
    const qint64 antall = fil.antallPoster();
    Korreksjon::Buffer b;
    for (qint64 i = 0; i < antall; ++i) {
        if (!fil.lesPost(i, b.data()))
            break;
        Korreksjon k = PakkUtKorreksjon(b);
        // Skipping records that are already cancelled keeps their first cancellation date.
        if (k.Slettet != 0 || k.Ansattnr != ansattnr)
            continue;
        k.Slettet = 1;
        k.SlettetDato = static_cast<std::uint16_t>(dato);
        PakkKorreksjon(k, b);
        if (!fil.skrivPost(i, b.data()))
            IOFeil();
    }
}

// Appends the records in one write, at the end as it is under the append lock.
void leggTil(TypetFil& fil, const QList<Korreksjon>& poster)
{
    QByteArray bytes;
    bytes.reserve(poster.size() * Korreksjon::Storrelse);
    Korreksjon::Buffer b;
    for (const Korreksjon& k : poster) {
        PakkKorreksjon(k, b);
        bytes.append(reinterpret_cast<const char*>(b.data()), Korreksjon::Storrelse);
    }
    if (bytes.isEmpty())
        return;
    TilleggsLaas laas(fil);
    // With 3 records in the file the new bytes start at 3 x 320 = 960. Counted before the lock was
    // taken, that place could already hold another writer's append.
    if (!SkrivSamlet(fil, fil.antallPoster() * Korreksjon::Storrelse, bytes))
        IOFeil();
}

int positiv(int v)
{
    return v > 0 ? v : 0;
}

} // namespace

QString HentKorreksjonsfilnavn(int mnd, int aar)
{
    // The year is padded to four digits but the month is not: March 2024 gives K2024-3.DTA.
    return DataFilNavn(QStringLiteral("K%1-%2.DTA").arg(aar, 4, 10, QLatin1Char('0')).arg(mnd));
}

void NullstillKorreksjon(Korreksjon& post)
{
    post = Korreksjon{};
    // A blank record is marked cancelled, so it does not pass for an active correction.
    post.Slettet = 1;
}

void LeggTilKorreksjon(const Korreksjon& post, int mnd, int aar)
{
    // A correction without amounts is not stored, even when it has a comment.
    if (post.erTom())
        return;
    const QString filnavn = HentKorreksjonsfilnavn(mnd, aar);
    // Within an operation on the employee the record is written with his month and year totals, all
    // or nothing.
    if (Skrivejournal* journal = Skrivejournal::aktiv(post.Ansattnr)) {
        if (!FilFinnes(filnavn))
            OpprettFilEksklusivt(filnavn, {});
        Korreksjon::Buffer b;
        PakkKorreksjon(post, b);
        journal->leggTilTillegg(filnavn, Korreksjon::Storrelse,
                                QByteArray(reinterpret_cast<const char*>(b.data()), Korreksjon::Storrelse));
        return;
    }
    TypetFil fil;
    aapneForSkriving(fil, filnavn, QStringLiteral("[8GX52]"));
    leggTil(fil, {post});
}

void ErstattKorreksjoner(int ansattnr, const QList<Korreksjon>& poster, int mnd, int aar)
{
    const QString filnavn = HentKorreksjonsfilnavn(mnd, aar);
    {
        TypetFil fil;
        aapneForSkriving(fil, filnavn, QStringLiteral("[8GX5]"));
        kansellerAktive(fil, ansattnr);
    }
    QList<Korreksjon> nye = poster;
    // Records that began in NullstillKorreksjon carry Slettet 1; without this reset forHverAktiv
    // would skip them once they are stored.
    for (Korreksjon& k : nye)
        k.Slettet = 0;
    TypetFil fil;
    aapneForSkriving(fil, filnavn, QStringLiteral("[8GX52]"));
    leggTil(fil, nye);
}

void SlettKorreksjoner(int ansattnr, int mnd, int aar)
{
    const QString filnavn = HentKorreksjonsfilnavn(mnd, aar);
    // Checked first because there is nothing to cancel without a file, and none should be created
    // for it.
    if (!FilFinnes(filnavn))
        return;
    TypetFil fil;
    if (!AapneFil(fil, Korreksjon::Storrelse, filnavn, LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[8GX5] Finner ikke filen ") + filnavn);
    kansellerAktive(fil, ansattnr);
}

QList<Korreksjon> HentKorreksjoner(int ansattnr, int mnd, int aar)
{
    QList<Korreksjon> liste;
    forHverAktiv(ansattnr, mnd, aar, [&](const Korreksjon& k, qint64) { liste.append(k); });
    return liste;
}

void SummerKorreksjoner(int ansattnr, int mnd, int aar, Korreksjon& sum)
{
    // The sum starts from zeros and keeps Slettet 1; Ansattnr, names and comment stay blank, since
    // only amounts are added.
    NullstillKorreksjon(sum);
    forHverAktiv(ansattnr, mnd, aar, [&](const Korreksjon& k, qint64) { LeggTilKorreksjonISum(sum, k); });
}

// Hours add up with their sign, while negative day counts add nothing: Fleksitid 2 and -3 give -1,
// but Sykedager 2 and -3 give 2.
void LeggTilKorreksjonISum(Korreksjon& sum, const Korreksjon& k)
{
    sum.Fleksitid += k.Fleksitid;
    sum.Timer += k.Timer;
    sum.OvertidI += k.OvertidI;
    sum.OvertidII += k.OvertidII;
    sum.OvertidIII += k.OvertidIII;
    sum.Syketimer += k.Syketimer;
    sum.Betfravaer += k.Betfravaer;
    sum.BetFerieDager += positiv(k.BetFerieDager);
    sum.UBetFerieDager += positiv(k.UBetFerieDager);
    sum.Sykedager += positiv(k.Sykedager);
    sum.BetPermisjonDager += positiv(k.BetPermisjonDager);
    sum.UBetPermisjonDager += positiv(k.UBetPermisjonDager);
}

// Uses the same filter as HentKorreksjoner, so the count matches the length of its list for an
// unchanged file.
int TellKorreksjoner(int ansattnr, int mnd, int aar)
{
    int antall = 0;
    forHverAktiv(ansattnr, mnd, aar, [&](const Korreksjon&, qint64) { ++antall; });
    return antall;
}
