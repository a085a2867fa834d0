/*
 * Keeps an employee's periods in three lists ordered by start, builds his display names and
 * answers questions about his rights. A new period passes through ByggGruppe, which clears what
 * its kind does not use, then LeggInnGruppe, which picks the list, and SettInnOrdnet, which
 * compares it with its neighbours. The outcome is left in GruppeStatus, and the next insert
 * overwrites it, so it must be read straight after the insert. The rights functions build on
 * HarTilgang and change nothing.
 */
#include "core/engine/Ansatt.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"

namespace {

// The walk shared by both kinds of list: stop at the first period that does not start before
// the new one; it fits when it starts after the previous period ends and ends before the next
// one starts. Touching counts as overlap.
template <typename StartNoekkel, typename SluttNoekkel>
GruppePtr SettInnOrdnet(Ansatt& ansatt, Gruppeliste& liste, const Gruppe& ny, StartNoekkel start, SluttNoekkel slutt)
{
    // Set first, so that the status of an earlier refused insert cannot be taken for the outcome
    // of this one.
    ansatt.GruppeStatus = GruppeInnsatt;
    auto cur = liste.begin();
    auto prev = liste.end();
    while (cur != liste.end() && start(ny) > start(*cur)) {
        prev = cur;
        ++cur;
    }
    // With 1.1 to 30.6 in the list of main working times, a new period from 1.6 has the start key
    // 6 * 31 + 1 = 187, which is not above the end key 6 * 31 + 30 = 216, so it is refused.
    const bool etterForrige = prev == liste.end() || start(ny) > slutt(*prev);
    const bool foerNeste = cur == liste.end() || start(*cur) > slutt(ny);
    if (etterForrige && foerNeste) {
        liste.insert(cur, ny);
        return nullptr;
    }
    ansatt.GruppeStatus = GruppeOverlapper;
    // If the new period ends before the next one starts, the obstacle is the previous one, so prev
    // cannot be end() here. When both are in the way the next one is returned, and ErstattGruppe
    // meets the other on a later round.
    return foerNeste ? &*prev : &*cur;
}

// Day and month as one number that orders dates within a year: month + day / 31, times 31.
int AarsNoekkel(int dag, int mnd)
{
    // The last of January gives 62 and the first of February 63, so keys of different months never
    // mix. No year enters the key.
    return mnd * 31 + dag;
}

int FraDagNr(const Gruppe& g)
{
    return DagNr(g.FraDag, g.FraMnd, g.FraAar);
}

int TilDagNr(const Gruppe& g)
{
    return DagNr(g.TilDag, g.TilMnd, g.TilAar);
}

Gruppe ByggGruppe(int gruppeNr, int fraDag, int fraMnd, int fraAar, int tilDag, int tilMnd, int tilAar, int turnusStart,
                  int art, float sykeProsent)
{
    // Main working time is compared by day and month alone, so its years are stored as 0.
    if (art == Hovedarbeidstid) {
        fraAar = 0;
        tilAar = 0;
    }
    if (art == Tidsavgrenset)
        sykeProsent = 0;
    return NyGruppe(gruppeNr, fraDag, fraMnd, fraAar, tilDag, tilMnd, tilAar, turnusStart, art, sykeProsent);
}

QString Sammenligningsnoekkel(const QByteArray& lagret)
{
    return StoreBokstaver(TekstFraLagret(lagret));
}

} // namespace

std::unique_ptr<Ansatt> NyAnsatt()
{
    auto ansatt = std::make_unique<Ansatt>();
    ansatt->Kode = QByteArray(4, ' ');
    // Must come before the lines below, which read the date variables it brings up to date.
    HentDagensDato();
    ansatt->StartDag = static_cast<std::uint8_t>(DagensDag);
    ansatt->StartMnd = static_cast<std::uint16_t>(DagensMaaned);
    ansatt->StartAar = static_cast<std::uint16_t>(DagensAar);
    return ansatt;
}

QString HentFulltNavn(const Ansatt& ansatt)
{
    // Trimming removes the blank left over when the first name or the surname is empty.
    return TekstFraLagret(ansatt.Fornavn + ' ' + ansatt.Etternavn).trimmed();
}

QString HentNavn(const Ansatt* ansatt)
{
    return ansatt ? HentFulltNavn(*ansatt) : QString();
}

QString HentNavnEtternavnFoerst(const Ansatt& ansatt)
{
    const QString etternavn = TekstFraLagret(ansatt.Etternavn).trimmed();
    const QString fornavn = TekstFraLagret(ansatt.Fornavn).trimmed();
    if (fornavn.isEmpty())
        return etternavn;
    return etternavn + QStringLiteral(", ") + fornavn;
}

QByteArray HentEtternavn(const Ansatt& ansatt)
{
    return ansatt.Etternavn;
}

void LeggTilGruppe(Ansatt& ansatt, int gruppeNr, int fraDag, int fraMnd, int fraAar, int tilDag, int tilMnd, int tilAar,
                   int turnusStart, int art, float sykeProsent)
{
    LeggInnGruppe(ansatt,
                  ByggGruppe(gruppeNr, fraDag, fraMnd, fraAar, tilDag, tilMnd, tilAar, turnusStart, art, sykeProsent));
}

void ErstattGruppe(Ansatt& ansatt, int gruppeNr, int fraDag, int fraMnd, int fraAar, int tilDag, int tilMnd, int tilAar,
                   int turnusStart, int art, float sykeProsent)
{
    const Gruppe ny =
        ByggGruppe(gruppeNr, fraDag, fraMnd, fraAar, tilDag, tilMnd, tilAar, turnusStart, art, sykeProsent);
    // Each refused round removes the one neighbour that was in the way and tries again, so the
    // loop ends at the latest when the list is empty. A new period across three old ones takes
    // three removals and a fourth insert.
    for (;;) {
        const GruppePtr nabo = LeggInnGruppe(ansatt, ny);
        // No neighbour while refused means a kind without a list: nothing to replace.
        if (HentGruppeStatus(ansatt) == GruppeInnsatt || !nabo)
            return;
        SlettGruppe(ansatt, nabo);
    }
}

GruppePtr LeggInnGruppe(Ansatt& ansatt, const Gruppe& gruppe)
{
    switch (gruppe.Art) {
    case Hovedarbeidstid:
        return LeggInnHovedarbeidstid(ansatt, gruppe);
    case Sykemelding:
        return LeggInnSykemelding(ansatt, gruppe);
    case Tidsavgrenset:
        return LeggInnTidsavgrenset(ansatt, gruppe);
    default:
        // An unknown kind is refused without a neighbour, which is how ErstattGruppe tells it from
        // an overlap.
        ansatt.GruppeStatus = GruppeOverlapper;
        return nullptr;
    }
}

GruppePtr LeggInnHovedarbeidstid(Ansatt& ansatt, const Gruppe& gruppe)
{
    return SettInnOrdnet(
        ansatt, ansatt.Hovedarbeidstider, gruppe, [](const Gruppe& g) { return AarsNoekkel(g.FraDag, g.FraMnd); },
        [](const Gruppe& g) { return AarsNoekkel(g.TilDag, g.TilMnd); });
}

GruppePtr LeggInnSykemelding(Ansatt& ansatt, const Gruppe& gruppe)
{
    return LeggInnDatert(ansatt, ansatt.Sykemeldinger, gruppe);
}

GruppePtr LeggInnTidsavgrenset(Ansatt& ansatt, const Gruppe& gruppe)
{
    return LeggInnDatert(ansatt, ansatt.Tidsavgrensede, gruppe);
}

GruppePtr LeggInnDatert(Ansatt& ansatt, Gruppeliste& liste, const Gruppe& gruppe)
{
    // A period without an end date has the to serial 0 and so never blocks a later one.
    return SettInnOrdnet(ansatt, liste, gruppe, FraDagNr, TilDagNr);
}

void FjernGruppe(Ansatt& ansatt, GruppePtr gruppe)
{
    TaUtGruppe(ansatt, gruppe);
}

void SlettGruppe(Ansatt& ansatt, GruppePtr gruppe)
{
    TaUtGruppe(ansatt, gruppe);
}

std::optional<Gruppe> TaUtGruppe(Ansatt& ansatt, GruppePtr gruppe)
{
    // Searched in every list: a caller may have changed the period's kind before taking it out.
    for (Gruppeliste* liste : {&ansatt.Hovedarbeidstider, &ansatt.Tidsavgrensede, &ansatt.Sykemeldinger}) {
        if (auto g = KobleFraListe(*liste, gruppe))
            return g;
    }
    return std::nullopt;
}

std::optional<Gruppe> KobleFraListe(Gruppeliste& liste, GruppePtr gruppe)
{
    for (auto it = liste.begin(); it != liste.end(); ++it) {
        // Compared by address, not by content, so a copy of a period is not found, and of two
        // equal periods the right one is taken.
        if (&*it == gruppe) {
            // Copied before the erase, since the caller's pointer refers to the element that is
            // about to go.
            Gruppe g = *it;
            liste.erase(it);
            return g;
        }
    }
    return std::nullopt;
}

Gruppeliste* HentGruppeListe(Ansatt& ansatt, const Gruppe& gruppe)
{
    switch (gruppe.Art) {
    case Hovedarbeidstid:
        return &ansatt.Hovedarbeidstider;
    case Sykemelding:
        return &ansatt.Sykemeldinger;
    case Tidsavgrenset:
        return &ansatt.Tidsavgrensede;
    default:
        return nullptr;
    }
}

void FrigiGrupper(Ansatt& ansatt)
{
    ansatt.Hovedarbeidstider.clear();
    ansatt.Tidsavgrensede.clear();
    ansatt.Sykemeldinger.clear();
}

void SettGruppeStatus(Ansatt& ansatt, std::uint8_t status)
{
    ansatt.GruppeStatus = status;
}

std::uint8_t HentGruppeStatus(const Ansatt& ansatt)
{
    return ansatt.GruppeStatus;
}

bool HarTilgang(const Ansatt& ansatt, int bit)
{
    // The range test comes first because the mask has 16 bits. With the standard mask 63, bit 5
    // gives 63 >> 5 = 1 and is held, while bit 6 gives 0.
    return bit >= 0 && bit < 16 && (ansatt.Tilgang >> bit) & 1;
}

bool HarEndringstilgang(const Ansatt& ansatt, bool adminModus, int bit, int dag, int mnd, int aar)
{
    // Admin mode, no last stamping day on record, or no date: the right itself is not asked for.
    if (adminModus || ansatt.Status.SisteStemplingAar == 0 || aar == 0)
        return true;
    // Absence codes of days after the last stamping day are plans, not corrections.
    if (bit == FravaerskodeTilgang &&
        DagNr(dag, mnd, aar) >
            DagNr(ansatt.Status.SisteStemplingDag, ansatt.Status.SisteStemplingMnd, ansatt.Status.SisteStemplingAar))
        return true;
    return HarTilgang(ansatt, bit);
}

bool KanEndreArbeidstidgrupper(const Ansatt& ansatt)
{
    return HarTilgang(ansatt, SystemansvarligTilgang) ||
           (HarTilgang(ansatt, AvdelingsansvarligTilgang) && HarTilgang(ansatt, ArbeidstidgrupperTilgang));
}

bool KreverProsjektnummer(const Ansatt& ansatt)
{
    return HarTilgang(ansatt, ProsjektregistreringTilgang) && HarTilgang(ansatt, KreverProsjektnummerTilgang);
}

bool ErLederFor(const Ansatt& ansatt, const Ansatt* bruker)
{
    if (!bruker)
        return false;
    if (HarTilgang(*bruker, SystemansvarligTilgang))
        return true;
    if (!HarTilgang(*bruker, AvdelingsansvarligTilgang))
        return false;
    // A department administrator is held to his own department, compared in upper case so that the
    // spelling of the letters does not matter.
    if (Sammenligningsnoekkel(bruker->Avdeling) != Sammenligningsnoekkel(ansatt.Avdeling))
        return false;
    const QString egenSeksjon = Sammenligningsnoekkel(bruker->Seksjon).trimmed();
    // An administrator without a section of his own manages the whole department; with one, just
    // the employees of that section.
    return egenSeksjon.isEmpty() || egenSeksjon == Sammenligningsnoekkel(ansatt.Seksjon).trimmed();
}

bool KanForvalte(const Ansatt& ansatt, const Ansatt* bruker)
{
    if (!ErLederFor(ansatt, bruker))
        return false;
    // ErLederFor has already turned away a null user, so bruker can be dereferenced here.
    return HarTilgang(*bruker, SystemansvarligTilgang) || !HarTilgang(ansatt, SystemansvarligTilgang);
}
