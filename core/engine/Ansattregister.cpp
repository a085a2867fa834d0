/*
 * Holds the employee register in memory and keeps it in step with ANSATTE.DTA and ANS-ARB.DTA.
 * LesAnsattfil fills AnsattListe from both files, and SkrivAnsatt writes one employee back, first
 * his own record and then his periods. AnsattListe owns the employees; the number index and
 * InnloggetAnsatt hold plain pointers to them, so removing an employee means clearing those as
 * well. Periods refused at loading are remembered on the employee, and the save passes over their
 * records. Lookups go through the index or walk the list, and InstallerAnsattregisterTjenester
 * offers a few of them to the rest of the program.
 */
#include "core/engine/Ansattregister.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <unordered_map>

#include <pwd.h>
#include <unistd.h>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Logg.h"
#include "core/data/Motortjenester.h"
#include "core/data/PostKodek.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"
#include "core/data/Venting.h"

namespace {

// Employee number -> employee, beside the list. The list is public and others append to it, so
// the index is trusted only while the list has the size it had when the index was last brought up
// to date; an employee leaves the list only through this file, which drops him from the index.
struct Nummerindeks {
    // Plain pointers into employees owned by AnsattListe. They stay good when the list grows,
    // because the list holds each employee through a unique_ptr.
    std::unordered_map<int, Ansatt*> ansatte;
    std::size_t listestorrelse = 0;
};
Nummerindeks g_indeks;

} // namespace

Ansattliste AnsattListe;
// Set from the size of the list at loading and at deletion; code that appends to AnsattListe has
// to bring it up to date itself.
int AntallAnsatte = 0;
int AntallInaktive = 0;
AnsattPtr InnloggetAnsatt = nullptr;

namespace {

// The two constants of the code transform. Every program must use the same pair: changing them
// makes every stored code unreadable.
constexpr int KodeA = 0x35;
constexpr int KodeB = 0x5A;

// The file holds the department and the section in one field, split by a byte 0.
QByteArray SettSammenAvdelingSeksjon(const Ansatt& ansatt)
{
    // Without a section no separator is written, and DelAvdelingSeksjon then reads the whole field
    // as the department.
    if (ansatt.Seksjon.isEmpty())
        return ansatt.Avdeling;
    return ansatt.Avdeling + '\0' + ansatt.Seksjon;
}

QString Sammenligning(const QByteArray& lagret)
{
    return StoreBokstaver(TekstFraLagret(lagret));
}

QByteArray LagretFulltNavn(const Ansatt& ansatt)
{
    return (ansatt.Fornavn + ' ' + ansatt.Etternavn).trimmed();
}

// Gives the period exactly as the record has it. SkrivAnsArb compares such periods with
// ForkastedeGrupper, which Fyll builds with the same function, so a change here affects both
// sides.
Gruppe TilGruppe(const AnsArbRecord& p)
{
    Gruppe g;
    g.GruppeNr = static_cast<std::uint8_t>(p.GruppeNr);
    g.FraDag = p.FraDag;
    g.FraMnd = p.FraMnd;
    g.FraAar = p.FraAar;
    g.TilDag = p.TilDag;
    g.TilMnd = p.TilMnd;
    g.TilAar = p.TilAar;
    g.TurnusStart = p.TurnusStart;
    g.Art = p.Art;
    g.SykeProsent = p.SykeProsent;
    return g;
}

QString Datotekst(int dag, int mnd, int aar)
{
    // Year 0 stands for a period that returns each year and is shown as day and month: 1.5 rather
    // than 1.5.2024.
    return aar == 0 ? QStringLiteral("%1.%2").arg(dag).arg(mnd) : QStringLiteral("%1.%2.%3").arg(dag).arg(mnd).arg(aar);
}

void AapneForSkriving(TypetFil& fil, int storrelse, const QString& filnavn, const QString& bartNavn)
{
    if (!AapneFil(fil, storrelse, filnavn, LesSkrivDelAlle))
        AlvorligFeil(QStringLiteral("[81LV3] Finner ikke filen ") + bartNavn + u'.');
}

// On false, post keeps what it held before.
bool LesArb(const TypetFil& fil, qint64 nr, AnsArbRecord& post)
{
    AnsArbRecord::Buffer b{};
    if (!fil.lesPost(nr, b.data()))
        return false;
    post = PakkUtAnsArbRecord(b);
    return true;
}

bool SkrivArb(TypetFil& fil, qint64 nr, const AnsArbRecord& post)
{
    AnsArbRecord::Buffer b{};
    PakkAnsArbRecord(post, b);
    return fil.skrivPost(nr, b.data());
}

bool ErHans(const AnsArbRecord& p, int ansattNr)
{
    // The deleted mark is tested as well as the number, because a free record carries number 0,
    // which can also be a real employee's number.
    return p.Slettet == 0 && p.AnsattNr == ansattNr;
}

// Writes the employee's periods over his own records, then into free records, growing the file
// when it runs out. A free record is taken only after it has been read again under a short
// record lock, so two programs saving at the same moment never take the same one.
bool SkrivAnsArb(TypetFil& fil, Ansatt& ansatt, bool slett)
{
    bool skrevet = false;
    std::vector<AnsArbRecord> perioder;
    if (!slett) {
        for (const Gruppeliste* liste : {&ansatt.Hovedarbeidstider, &ansatt.Tidsavgrensede, &ansatt.Sykemeldinger})
            for (const Gruppe& g : *liste)
                perioder.push_back(LagAnsArbRecord(ansatt, g));
    }
    // Records left out at loading stay as they are, unless the employee is deleted.
    std::vector<Gruppe> forkastede = slett ? std::vector<Gruppe>() : ansatt.ForkastedeGrupper;
    // Index of the next period still to be written, shared by both passes: the second pass goes on
    // where the first one stopped.
    std::size_t neste = 0;

    const qint64 antall = fil.antallPoster();
    for (qint64 nr = 0; nr < antall; ++nr) {
        AnsArbRecord p;
        if (!LesArb(fil, nr, p) || !ErHans(p, ansatt.AnsattNr))
            continue;
        const Gruppe g = TilGruppe(p);
        const auto f = std::find(forkastede.begin(), forkastede.end(), g);
        // One remembered period excuses one record, so it is taken out of the list once matched;
        // two equal records need two entries. Records with start day 0 are not remembered at
        // loading and are reused like his other records.
        if (p.FraDag != 0 && f != forkastede.end()) {
            forkastede.erase(f);
            continue;
        }
        PostLaas laas(fil, nr);
        // Read again now that the lock is asked for, since another program may have changed or
        // freed the record after the first look.
        if (!LesArb(fil, nr, p) || !ErHans(p, ansatt.AnsattNr))
            continue;
        // His records beyond the number of periods are freed. With three records and two periods,
        // the first two are overwritten and the third becomes empty. On deletion there are no
        // periods, so all of his are freed.
        if (!SkrivArb(fil, nr, neste < perioder.size() ? perioder[neste++] : TomAnsArbRecord()))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + fil.navn());
        skrevet = true;
    }

    qint64 nr = 0;
    while (neste < perioder.size()) {
        if (nr >= fil.antallPoster()) {
            // The name is copied before the file is closed, since navn() gives a reference into
            // fil. UtvidAnsArbFil opens the file through a handle of its own; afterwards nr still
            // stands at the old end, which is where the new free records begin.
            const QString navn = fil.navn();
            fil.lukk();
            UtvidAnsArbFil(32);
            AapneForSkriving(fil, AnsArbRecord::Storrelse, navn, QStringLiteral("ANS-ARB.DTA"));
            continue;
        }
        AnsArbRecord p;
        if (LesArb(fil, nr, p) && p.Slettet != 0) {
            PostLaas laas(fil, nr);
            // If another program took the record in the meantime, the same period is tried on the
            // next one, since neste moves on only after a write.
            if (LesArb(fil, nr, p) && p.Slettet != 0) {
                if (!SkrivArb(fil, nr, perioder[neste]))
                    AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + fil.navn());
                ++neste;
                skrevet = true;
            }
        }
        ++nr;
    }
    // Tells SkrivAnsatt whether any record was changed, which is how deleting an employee whose
    // own record is gone can still succeed.
    return skrevet;
}

class AnsattregisterTjenester final : public Motortjenester {
public:
    int hoyesteAnsattnummer() const override { return HoeyesteAnsattNr(); }
    QByteArray ansattNavn(int ansattnummer) const override
    {
        const AnsattPtr a = FinnAnsatt(ansattnummer);
        return a ? LagretFulltNavn(*a) : QByteArray();
    }
    QByteArray innloggetNavn() const override
    {
        if (InnloggetAnsatt)
            return LagretFulltNavn(*InnloggetAnsatt);
        // With nobody logged in, the name of the system account stands in. The lookup can give
        // null, and the name is then empty.
        const passwd* pw = getpwuid(geteuid());
        return TekstTilLagret(pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString());
    }
};

} // namespace

// The order and widths here are the layout of the file and must match PakkUtAnsattRecord step for
// step: each fyll before a later field has a hopp of the same length there. One field moved on one
// side alone shifts all that follow.
void PakkAnsattRecord(const AnsattRecord& post, AnsattRecord::Buffer& buffer)
{
    buffer.fill(0);
    PostSkriver s(buffer.data(), AnsattRecord::Storrelse);
    s.u8(post.Slettet);
    s.u16(post.AnsattNr);
    s.u16(post.StartDag);
    s.u16(post.Kjonn);
    s.u16(post.StartMnd);
    s.u16(post.StartAar);
    // The record in memory has the code as typed; it is transformed on its way into the buffer and
    // turned back in PakkUtAnsattRecord.
    s.streng(ForvrengPersonligKode(post.Kode.left(15)), 15);
    s.streng(post.Fornavn, 31);
    s.streng(post.Etternavn, 31);
    s.streng(post.AvdelingSeksjon, 31);
    s.u16(post.Tilgang);
    s.fyll(2);
    s.u8(post.Inaktiv);
    s.fyll(1);
    s.streng(post.Prosjekt, 15);
    s.streng(post.Kostnadssted, 15);
    s.streng(post.Lonnsnr, 15);
    s.fyll(8);
    s.streng(post.EksternId, 17);
}

AnsattRecord PakkUtAnsattRecord(const AnsattRecord::Buffer& buffer)
{
    PostLeser l(buffer.data(), AnsattRecord::Storrelse);
    AnsattRecord p;
    p.Slettet = l.u8();
    p.AnsattNr = l.u16();
    p.StartDag = l.u16();
    p.Kjonn = l.u16();
    p.StartMnd = l.u16();
    p.StartAar = l.u16();
    p.Kode = GjenopprettPersonligKode(l.streng(15));
    p.Fornavn = l.streng(31);
    p.Etternavn = l.streng(31);
    p.AvdelingSeksjon = l.streng(31);
    p.Tilgang = l.u16();
    l.hopp(2);
    p.Inaktiv = l.u8();
    l.hopp(1);
    p.Prosjekt = l.streng(15);
    p.Kostnadssted = l.streng(15);
    p.Lonnsnr = l.streng(15);
    l.hopp(8);
    p.EksternId = l.streng(17);
    return p;
}

// Same rule as for the employee record: PakkUtAnsArbRecord must read the fields in this order. The
// last four filler bytes need no skip there, because nothing is read after them.
void PakkAnsArbRecord(const AnsArbRecord& post, AnsArbRecord::Buffer& buffer)
{
    buffer.fill(0);
    PostSkriver s(buffer.data(), AnsArbRecord::Storrelse);
    s.u8(post.Slettet);
    s.u16(post.AnsattNr);
    s.i32(post.GruppeNr);
    s.u16(post.FraDag);
    s.u16(post.FraMnd);
    s.u16(post.FraAar);
    s.u16(post.TilDag);
    s.u16(post.TilMnd);
    s.u16(post.TilAar);
    s.u16(post.TurnusStart);
    s.u16(post.Art);
    s.flyt(post.SykeProsent);
    s.fyll(4);
}

AnsArbRecord PakkUtAnsArbRecord(const AnsArbRecord::Buffer& buffer)
{
    PostLeser l(buffer.data(), AnsArbRecord::Storrelse);
    AnsArbRecord p;
    p.Slettet = l.u8();
    p.AnsattNr = l.u16();
    p.GruppeNr = l.i32();
    p.FraDag = l.u16();
    p.FraMnd = l.u16();
    p.FraAar = l.u16();
    p.TilDag = l.u16();
    p.TilMnd = l.u16();
    p.TilAar = l.u16();
    p.TurnusStart = l.u16();
    p.Art = l.u16();
    p.SykeProsent = l.flyt();
    return p;
}

QString AnsatteFilnavn()
{
    return DataFilNavn(QStringLiteral("ANSATTE.DTA"));
}

QString AnsArbFilnavn()
{
    return DataFilNavn(QStringLiteral("ANS-ARB.DTA"));
}

namespace {

// The size 0 makes the next lookup rebuild the index as soon as the list holds anybody.
void TomIndeks()
{
    g_indeks.ansatte.clear();
    g_indeks.listestorrelse = 0;
}

// Rebuilt in list order, so that of two employees with one number the first in the list is found.
void OppdaterIndeks()
{
    // Only the size is compared. One employee removed and another appended between two lookups
    // would go unnoticed, which is why a removal must call TomIndeks.
    if (g_indeks.listestorrelse == AnsattListe.size())
        return;
    g_indeks.ansatte.clear();
    g_indeks.ansatte.reserve(AnsattListe.size());
    for (const auto& a : AnsattListe)
        g_indeks.ansatte.emplace(a->AnsattNr, a.get());
    g_indeks.listestorrelse = AnsattListe.size();
}

void Fyll(Ansatt& ansatt, const AnsattRecord& post, const std::vector<AnsArbRecord>& perioder, const QDate& idag);

} // namespace

void LesAnsatte()
{
    LesAnsattfil();
}

namespace {
// The highest employee number a month or year-total file can grow to.
constexpr int HoeyesteGyldigeAnsattNr = 5000;
} // namespace

// Replaces the register with what the files hold. The periods are read first and gathered by
// employee number, then each live employee record is turned into an employee with his periods
// attached. Pointers to employees from before the call are no longer valid.
void LesAnsattfil()
{
    AntallInaktive = 0;
    TomIndeks();
    AnsattListe.clear();

    TypetFil ansFil;
    TypetFil arbFil;
    // Others may only read while the files are held in this mode, so that the employees and the
    // periods read one after the other belong together.
    if (!AapneFil(ansFil, AnsattRecord::Storrelse, AnsatteFilnavn(), LesNektSkriv))
        AlvorligFeil(QStringLiteral("[8LV3] Finner ikke filen ANSATTE.DTA."));
    if (!AapneFil(arbFil, AnsArbRecord::Storrelse, AnsArbFilnavn(), LesNektSkriv))
        AlvorligFeil(QStringLiteral("[8LV3] Finner ikke filen ANS-ARB.DTA."));

    // Each employee's live periods, in file order, so that attaching them costs his own periods
    // rather than a pass over everybody's.
    std::unordered_map<int, std::vector<AnsArbRecord>> perioder;
    const qint64 antallArb = arbFil.antallPoster();
    for (qint64 nr = 0; nr < antallArb; ++nr) {
        AnsArbRecord p;
        if (LesArb(arbFil, nr, p) && p.Slettet == 0)
            perioder[p.AnsattNr].push_back(p);
    }

    // One date for the whole load: an employee without a start day starts today.
    HentDagensDato();
    const QDate idag(DagensAar, DagensMaaned, DagensDag);
    const std::vector<AnsArbRecord> ingen;
    const qint64 antall = ansFil.antallPoster();
    QStringList avvist;
    for (qint64 nr = 0; nr < antall; ++nr) {
        AnsattRecord::Buffer b{};
        // A record that cannot be read ends the loading; the employees before it are kept.
        if (!ansFil.lesPost(nr, b.data()))
            break;
        const AnsattRecord post = PakkUtAnsattRecord(b);
        // The index is filled as the loop goes, so it also tells which numbers are taken: of two
        // live records with one number the first counts, as in OppdaterIndeks.
        if (post.Slettet != 0 || g_indeks.ansatte.contains(post.AnsattNr))
            continue;
        // No month or year file reaches beyond 5000: such a number can only be damage, and his
        // first timesheet would end the program. The others are loaded.
        if (post.AnsattNr > HoeyesteGyldigeAnsattNr) {
            // Records count from 0 in the file but from 1 in the text, hence nr + 1.
            avvist << QStringLiteral("Post %1 i %2 har ansattnummer %3, over %4: den er ikke lest inn.")
                          .arg(nr + 1)
                          .arg(QFileInfo(AnsatteFilnavn()).fileName())
                          .arg(post.AnsattNr)
                          .arg(HoeyesteGyldigeAnsattNr);
            continue;
        }
        // Not NyAnsatt: his record gives every field it would set, and the clock is asked once above.
        auto ansatt = std::make_unique<Ansatt>();
        const auto hans = perioder.find(post.AnsattNr);
        // An employee without periods gets the shared empty vector, so that the map gains no entry
        // for him.
        Fyll(*ansatt, post, hans == perioder.end() ? ingen : hans->second, idag);
        if (ansatt->Inaktiv != 0)
            ++AntallInaktive;
        AnsattListe.push_back(std::move(ansatt));
        // Taken from the list, because ansatt was emptied by the move on the line before.
        g_indeks.ansatte.emplace(AnsattListe.back()->AnsattNr, AnsattListe.back().get());
    }
    // Marks the index as up to date; without it the first lookup would build it all over again.
    g_indeks.listestorrelse = AnsattListe.size();
    ansFil.lukk();
    arbFil.lukk();
    AntallAnsatte = static_cast<int>(AnsattListe.size());
    EgneTellere.AnsattfilEndret = static_cast<std::uint8_t>(HentAnsattfilEndret());
    if (!avvist.isEmpty()) {
        if (LoggenKanNaas())
            for (const QString& linje : avvist)
                SkrivLogg(Motortjenester::aktive().innloggetNavn(), TekstTilLagret(linje));
        // One message however damaged the file: the log holds every record.
        constexpr int Vist = 5;
        // With eight rejected records the message shows five lines and then "... og 3 poster til."
        QStringList linjer = avvist.mid(0, Vist);
        if (avvist.size() > Vist)
            linjer << QStringLiteral("... og %1 poster til.").arg(avvist.size() - Vist);
        Brukergrensesnitt::aktivt().melding(linjer.join(u'\n'));
    }
}

void FrigiAlleAnsatte()
{
    // The plain pointers go first, here and in the index, so that none is left when the list
    // destroys the employees.
    InnloggetAnsatt = nullptr;
    TomIndeks();
    AnsattListe.clear();
    AntallAnsatte = 0;
    AntallInaktive = 0;
}

void LagreAnsattRecord(Ansatt& ansatt, int modus)
{
    // With a database version below 1300 nothing is written and the file is not marked as changed;
    // the caller is not told.
    if (FastData.DatabaseVersjon < 1300)
        return;
    SkrivAnsatt(ansatt, modus);
    MarkerFilEndret(true, false, false);
}

// Overwrites the employee's live record, or appends one when modus is AnsattOpprettet and none was
// found, and then saves his periods through SkrivAnsArb. False means that nothing was written: a
// change to an employee without a record, or a deletion that found neither a record nor periods.
bool SkrivAnsatt(Ansatt& ansatt, int modus)
{
    TypetFil ansFil;
    TypetFil arbFil;
    AapneForSkriving(ansFil, AnsattRecord::Storrelse, AnsatteFilnavn(), QStringLiteral("ANSATTE.DTA"));
    AapneForSkriving(arbFil, AnsArbRecord::Storrelse, AnsArbFilnavn(), QStringLiteral("ANS-ARB.DTA"));

    const bool slett = modus == AnsattSlettet;
    // On deletion the whole record is replaced by an empty one with the deleted mark, so his name,
    // code and other data leave the file too.
    AnsattRecord ny;
    if (slett)
        ny.Slettet = 1;
    else
        ny = LagAnsattRecord(ansatt);
    AnsattRecord::Buffer nyBuffer{};
    PakkAnsattRecord(ny, nyBuffer);

    // Only live records count as his: a deleted record carries number 0 and must never be
    // mistaken for employee 0.
    bool funnet = false;
    const qint64 antall = ansFil.antallPoster();
    for (qint64 nr = 0; nr < antall; ++nr) {
        AnsattRecord::Buffer b{};
        if (!ansFil.lesPost(nr, b.data()))
            break;
        const AnsattRecord p = PakkUtAnsattRecord(b);
        if (p.Slettet != 0 || p.AnsattNr != ansatt.AnsattNr)
            continue;
        if (!ansFil.skrivPost(nr, nyBuffer.data()))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + ansFil.navn());
        // The loop goes on after a hit, so every live record with his number is overwritten. If a
        // second one were left behind at deletion, he would be back at the next loading.
        funnet = true;
    }
    if (!funnet && modus == AnsattOpprettet) {
        // The end of the file is taken under a lock so two programs appending never share a record.
        PostLaas laas(ansFil, 0, 0);
        // The number of records is asked for after the lock is taken, as another program may have
        // appended just before.
        if (!ansFil.skrivPost(ansFil.antallPoster(), nyBuffer.data()))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + ansFil.navn());
        funnet = true;
    }
    if (!funnet && modus == AnsattEndret) {
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Feil [01V3]. Prøver å endre en ansattrecord men recorden finnes ikke i filen. RecNr: ") +
            QString::number(ansatt.AnsattNr));
        // Returns before the periods are touched, so that none are saved for an employee who has
        // no record.
        return false;
    }
    // A deleted employee's periods are freed even when his own record was already gone.
    if (SkrivAnsArb(arbFil, ansatt, slett))
        funnet = true;
    ansFil.lukk();
    arbFil.lukk();
    if (!funnet)
        return false;

    // Indexed by modus, so the order must follow the values of the modus constants; qBound keeps
    // any other value inside the table.
    static const char* const verb[] = {"endret", "opprettet", "slettet"};
    // When nobody is logged in, the log names the program file instead.
    const QByteArray bruker = InnloggetAnsatt
                                  ? LagretFulltNavn(*InnloggetAnsatt)
                                  : TekstTilLagret(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    SkrivLogg(ansatt.Fornavn + ' ' + ansatt.Etternavn, QByteArray("ANSATTE.DTA: ") + bruker + ' ' +
                                                           verb[qBound(0, modus, 2)] +
                                                           " ansattrecord for denne personen.");
    return true;
}

// The reverse of Fyll. A field added to the employee has to be added in both, and in the two
// functions that pack and unpack the record, or it is lost at the next save.
AnsattRecord LagAnsattRecord(const Ansatt& ansatt)
{
    AnsattRecord p;
    p.AnsattNr = ansatt.AnsattNr;
    p.StartDag = ansatt.StartDag;
    p.Kjonn = ansatt.Kjonn;
    p.StartMnd = ansatt.StartMnd;
    p.StartAar = ansatt.StartAar;
    p.Kode = ansatt.Kode;
    p.Fornavn = ansatt.Fornavn;
    p.Etternavn = ansatt.Etternavn;
    p.AvdelingSeksjon = SettSammenAvdelingSeksjon(ansatt);
    p.Tilgang = ansatt.Tilgang;
    p.Inaktiv = ansatt.Inaktiv;
    p.Prosjekt = ansatt.Prosjekt;
    p.Kostnadssted = ansatt.Kostnadssted;
    p.Lonnsnr = ansatt.Lonnsnr;
    p.EksternId = ansatt.EksternId;
    return p;
}

AnsArbRecord LagAnsArbRecord(const Ansatt& ansatt, const Gruppe& gruppe)
{
    AnsArbRecord p;
    p.AnsattNr = ansatt.AnsattNr;
    p.GruppeNr = gruppe.GruppeNr;
    p.FraDag = gruppe.FraDag;
    p.FraMnd = gruppe.FraMnd;
    p.FraAar = gruppe.FraAar;
    p.TilDag = gruppe.TilDag;
    p.TilMnd = gruppe.TilMnd;
    p.TilAar = gruppe.TilAar;
    p.TurnusStart = gruppe.TurnusStart;
    p.Art = gruppe.Art;
    p.SykeProsent = gruppe.SykeProsent;
    return p;
}

// The form of a free record: UtvidAnsArbFil appends such records, and SkrivAnsArb looks for their
// mark when it needs room.
AnsArbRecord TomAnsArbRecord()
{
    AnsArbRecord p;
    p.Slettet = 1;
    return p;
}

void LesAnsattRecord(Ansatt& ansatt, const AnsattRecord& post, const std::vector<AnsArbRecord>& perioder)
{
    QDate idag;
    // The clock is asked only when the record lacks a start day. Otherwise idag stays an invalid
    // date, which Fyll does not look at.
    if (post.StartDag == 0) {
        HentDagensDato();
        idag = QDate(DagensAar, DagensMaaned, DagensDag);
    }
    Fyll(ansatt, post, perioder, idag);
}

namespace {

// Copies the record into the employee and inserts his periods one by one. Periods are added to
// whatever his lists already hold; only ForkastedeGrupper is emptied first.
void Fyll(Ansatt& ansatt, const AnsattRecord& post, const std::vector<AnsArbRecord>& perioder, const QDate& idag)
{
    ansatt.AnsattNr = post.AnsattNr;
    if (post.StartDag != 0) {
        ansatt.StartDag = static_cast<std::uint8_t>(post.StartDag);
        ansatt.StartMnd = post.StartMnd;
        ansatt.StartAar = post.StartAar;
    } else {
        ansatt.StartDag = static_cast<std::uint8_t>(idag.day());
        ansatt.StartMnd = static_cast<std::uint16_t>(idag.month());
        ansatt.StartAar = static_cast<std::uint16_t>(idag.year());
    }
    // The file has room for 15 characters, but an employee's code has at most four.
    ansatt.Kode = post.Kode.left(4);
    ansatt.EksternId = post.EksternId;
    ansatt.Fornavn = post.Fornavn;
    ansatt.Etternavn = post.Etternavn;
    DelAvdelingSeksjon(post.AvdelingSeksjon, ansatt.Avdeling, ansatt.Seksjon);
    ansatt.Lonnsnr = post.Lonnsnr;
    ansatt.Kostnadssted = post.Kostnadssted;
    ansatt.Prosjekt = post.Prosjekt;
    ansatt.Inaktiv = post.Inaktiv;
    ansatt.Kjonn = static_cast<std::uint8_t>(post.Kjonn);
    ansatt.Tilgang = post.Tilgang;
    ansatt.ForkastedeGrupper.clear();

    for (const AnsArbRecord& p : perioder) {
        // The caller may pass anybody's periods: deleted ones, those of other employees and those
        // without a start day are passed over.
        if (p.Slettet != 0 || p.AnsattNr != post.AnsattNr || p.FraDag == 0)
            continue;
        // File order decides between two overlapping periods: the one read first stays and the
        // later one is refused. The status has to be read before the next round, which sets it
        // anew.
        LeggTilGruppe(ansatt, p.GruppeNr, p.FraDag, p.FraMnd, p.FraAar, p.TilDag, p.TilMnd, p.TilAar, p.TurnusStart,
                      p.Art, p.SykeProsent);
        if (HentGruppeStatus(ansatt) == GruppeInnsatt)
            continue;
        // Built from the record and not from the period that was tried, since ByggGruppe may have
        // cleared the years or the sick percentage. SkrivAnsArb would then not recognise the
        // record and would overwrite it.
        ansatt.ForkastedeGrupper.push_back(TilGruppe(p));
        // Kinds 0 to 2 have a list each, so for them a refusal means an overlap; a higher kind has
        // no list to go into.
        const QString grunn =
            p.Art <= Tidsavgrenset ? QStringLiteral("overlapper en annen periode") : QStringLiteral("har ukjent type");
        SkrivLogg(
            ansatt.Fornavn + ' ' + ansatt.Etternavn,
            TekstTilLagret(QStringLiteral("ANS-ARB.DTA: perioden %1 - %2 (arbeidstidgruppe %3, type %4) %5 og "
                                          "ble ikke lest inn.")
                               .arg(Datotekst(p.FraDag, p.FraMnd, p.FraAar), Datotekst(p.TilDag, p.TilMnd, p.TilAar))
                               .arg(p.GruppeNr)
                               .arg(p.Art)
                               .arg(grunn)));
    }
    // A refusal during loading must not be read later as the outcome of some other insert.
    SettGruppeStatus(ansatt, GruppeInnsatt);
}

} // namespace

// Appends free records. The end is read under the lock, so two programs extending at once do not
// write over each other. With 100 records and antall 32, records 100 to 131 are added.
void UtvidAnsArbFil(int antall)
{
    TypetFil fil;
    AapneForSkriving(fil, AnsArbRecord::Storrelse, AnsArbFilnavn(), QStringLiteral("ANS-ARB.DTA"));
    AnsArbRecord::Buffer b{};
    PakkAnsArbRecord(TomAnsArbRecord(), b);
    PostLaas laas(fil, 0, 0);
    const qint64 slutt = fil.antallPoster();
    for (int i = 0; i < antall; ++i)
        if (!fil.skrivPost(slutt + i, b.data()))
            AlvorligFeil(QStringLiteral("Ukjent I/O feil : ") + fil.navn());
}

AnsattPtr FinnAnsatt(int ansattNr)
{
    OppdaterIndeks();
    const auto treff = g_indeks.ansatte.find(ansattNr);
    // The number is checked on the employee himself too, because it may have been changed after he
    // was indexed.
    if (treff != g_indeks.ansatte.end() && treff->second->AnsattNr == ansattNr)
        return treff->second;
    // A number given to an employee after he was indexed is found the slow way.
    for (const auto& a : AnsattListe)
        if (a->AnsattNr == ansattNr)
            return a.get();
    return nullptr;
}

bool AnsattNrFinnes(int ansattNr)
{
    return FinnAnsatt(ansattNr) != nullptr;
}

QString HentNavnForAnsattNr(int ansattNr)
{
    const AnsattPtr a = FinnAnsatt(ansattNr);
    return a ? HentFulltNavn(*a) : QStringLiteral("(har sluttet !)");
}

// Gives 0 for an empty register as well as when 0 is the highest number in use.
int HoeyesteAnsattNr()
{
    int hoeyeste = 0;
    for (const auto& a : AnsattListe)
        hoeyeste = qMax(hoeyeste, static_cast<int>(a->AnsattNr));
    return hoeyeste;
}

// Looks for a gap among the numbers below the count of employees. With 0, 1 and 3 in use, the
// count is three and 2 is free. With 0, 1 and 2 there is no gap and the result is -1, which the
// caller must handle.
int FinnLedigAnsattNr()
{
    const int antall = static_cast<int>(AnsattListe.size());
    if (antall == 0)
        return 0;
    std::vector<bool> brukt(static_cast<std::size_t>(antall), false);
    for (const auto& a : AnsattListe)
        if (a->AnsattNr < antall)
            brukt[a->AnsattNr] = true;
    for (int nr = 0; nr < antall; ++nr)
        if (!brukt[static_cast<std::size_t>(nr)])
            return nr;
    return -1;
}

// The first employee with the code settles the answer. When a name is given as well, he must also
// carry that name and be a system or department administrator. funnet is set as soon as the code
// matches, even if the answer is then false, so the result has to be tested and not the pointer.
bool FinnAnsattMedKode(const QString& kode, AnsattPtr& funnet, const QString& navn, bool inkluderInaktive)
{
    // The code is compared as stored bytes in upper case, so what was typed is brought to the same
    // form first.
    const QByteArray lagret = TekstTilLagret(StoreBokstaver(kode));
    funnet = nullptr;
    for (const auto& a : AnsattListe) {
        if (a->Inaktiv != 0 && !inkluderInaktive)
            continue;
        if (a->Kode != lagret)
            continue;
        funnet = a.get();
        if (navn.isEmpty())
            return true;
        return (HarTilgang(*a, SystemansvarligTilgang) || HarTilgang(*a, AvdelingsansvarligTilgang)) &&
               StoreBokstaver(HentFulltNavn(*a)) == StoreBokstaver(navn);
    }
    return false;
}

// Compares the whole name without regard to case, and inactive employees count too. As in
// FinnAnsattMedKode, the first match decides and funnet can be set although the result is false.
bool FinnAnsattMedNavn(const QString& navn, AnsattPtr& funnet, const QString& navn2)
{
    const QString soekt = StoreBokstaver(navn.trimmed());
    funnet = nullptr;
    for (const auto& a : AnsattListe) {
        if (StoreBokstaver(HentFulltNavn(*a)) != soekt)
            continue;
        funnet = a.get();
        if (navn2.isEmpty())
            return true;
        return (HarTilgang(*a, SystemansvarligTilgang) || HarTilgang(*a, AvdelingsansvarligTilgang)) &&
               StoreBokstaver(HentFulltNavn(*a)) == StoreBokstaver(navn2);
    }
    return false;
}

// Looks through all three kinds of period, for inactive employees as well.
bool GruppeErIBruk(int gruppeNr)
{
    for (const auto& a : AnsattListe)
        for (const Gruppeliste* liste : {&a->Hovedarbeidstider, &a->Tidsavgrensede, &a->Sykemeldinger})
            for (const Gruppe& g : *liste)
                if (g.GruppeNr == gruppeNr)
                    return true;
    return false;
}

// Adds to the caller's list without emptying it. Names are compared and listed in upper case, so
// "Lager" and "LAGER" become one entry, and the order is that of first appearance.
void HentAvdelinger(QStringList& liste)
{
    for (const auto& a : AnsattListe) {
        if (a->Avdeling.trimmed().isEmpty())
            continue;
        const QString avd = Sammenligning(a->Avdeling);
        if (!liste.contains(avd))
            liste << avd;
    }
}

void HentSeksjoner(const QString& avdeling, QStringList& liste)
{
    const QString soekt = StoreBokstaver(avdeling);
    for (const auto& a : AnsattListe) {
        if (a->Seksjon.trimmed().isEmpty() || Sammenligning(a->Avdeling) != soekt)
            continue;
        const QString seksjon = Sammenligning(a->Seksjon);
        if (!liste.contains(seksjon))
            liste << seksjon;
    }
}

void DelAvdelingSeksjon(const QByteArray& tekst, QByteArray& avdeling, QByteArray& seksjon)
{
    // Splits at the first zero byte: "LAGER", zero, "NORD" gives the department LAGER and the
    // section NORD.
    const qsizetype skille = tekst.indexOf('\0');
    if (skille < 0) {
        avdeling = tekst;
        seksjon.clear();
        return;
    }
    avdeling = tekst.left(skille);
    seksjon = tekst.mid(skille + 1);
}

// Removes the employee's corrections, takes him out of the register and then marks his records in
// the files as deleted. The pointer passed in must not be used afterwards, as he is destroyed on
// return.
void SlettAnsatt(AnsattPtr ansatt)
{
    if (!ansatt)
        return;
    HentDagensDato();
    int mnd = DagensMaaned;
    int aar = DagensAar;
    // Goes forward from the current month and then back from the month before it, each way until a
    // month has no file.
    while (FilFinnes(HentMaanedsfilnavn(mnd, aar))) {
        SlettKorreksjoner(ansatt->AnsattNr, mnd, aar);
        NesteMnd(mnd, aar);
    }
    mnd = DagensMaaned;
    aar = DagensAar;
    ForrigeMnd(mnd, aar);
    while (FilFinnes(HentMaanedsfilnavn(mnd, aar))) {
        SlettKorreksjoner(ansatt->AnsattNr, mnd, aar);
        ForrigeMnd(mnd, aar);
    }

    for (auto it = AnsattListe.begin(); it != AnsattListe.end(); ++it) {
        if (it->get() != ansatt)
            continue;
        // Takes over ownership, so that he outlives his place in the list; his number and name are
        // still needed for the save below.
        std::unique_ptr<Ansatt> eier = std::move(*it);
        AnsattListe.erase(it);
        TomIndeks();
        AntallAnsatte = static_cast<int>(AnsattListe.size());
        if (eier->Inaktiv != 0)
            --AntallInaktive;
        // Cleared before the save, so when a user deletes himself the log gives the program's name
        // as the one who did it.
        if (InnloggetAnsatt == eier.get())
            InnloggetAnsatt = nullptr;
        LagreAnsattRecord(*eier, AnsattSlettet);
        return;
    }
}

// Each byte becomes -(53 * i) - c - 90, kept to eight bits. "A" (65) in place 0 gives -155, which
// is 101, and in place 1 gives -208, which is 48.
QByteArray ForvrengPersonligKode(const QByteArray& kode)
{
    QByteArray ut(kode.size(), '\0');
    for (qsizetype i = 0; i < kode.size(); ++i) {
        const int c = static_cast<unsigned char>(kode[i]);
        ut[i] = static_cast<char>((-KodeA * static_cast<int>(i) - c - KodeB) & 0xff);
    }
    return ut;
}

QByteArray GjenopprettPersonligKode(const QByteArray& kode)
{
    // The transform is its own inverse, since subtracting twice brings c back: 101 in place 0
    // gives -191, which is 65, "A" again.
    return ForvrengPersonligKode(kode);
}

char TilfeldigTegn()
{
    const int n = Venting::tilfeldig(0, 35);
    // 0 to 9 become the digits and 10 to 35 the letters: 10 gives A and 35 gives Z.
    return static_cast<char>(n < 10 ? '0' + n : 'A' + (n - 10));
}

// Four characters, the full length of an employee's code. They are digits and capital letters,
// which the upper-case search in FinnAnsattMedKode leaves as they are.
QByteArray LagTilfeldigKode()
{
    QByteArray kode;
    for (int i = 0; i < 4; ++i)
        kode += TilfeldigTegn();
    return kode;
}

void InstallerAnsattregisterTjenester()
{
    // Static, because settAktive is given a pointer and the object has to be there after this
    // function returns.
    static AnsattregisterTjenester tjenester;
    Motortjenester::settAktive(&tjenester);
}
