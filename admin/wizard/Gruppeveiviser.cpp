/*
 * Holds the rules of the new-group wizard apart from its pages: the order of the pages, the
 * proposed times and rates, and the building and storing of the group. The choices come in as
 * Veiviservalg, and OpprettGruppe turns them into an empty, a guided or a copied group. For the
 * guided one ByggVeiledetGruppe builds one working day from the times of page 4, gives it to the
 * week, and adds days off, holidays and shortened days through ByggFriplan and LeggTilMaldager. A
 * time below 0 from hent stands for a field that is hidden or empty.
 */
#include "admin/wizard/Gruppeveiviser.h"

#include <algorithm>
#include <cmath>

#include "admin/groups/Fridagmaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Fridag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"

namespace {

// One box of page 6 and the template entries it selects (fixed or movable, counted from 1).
struct Boks {
    const char16_t* navn;
    // Chooses the template list: the fixed days when true, the movable ones when false. The two
    // are numbered separately.
    bool fast;
    int foerste;
    int siste;
};

// The position here is also the index into Veiviservalg::fridager, because Fridagsbokser hands out
// the names in this order. Moving a line changes which day a tick selects.
constexpr Boks NorskeFridager[] = {
    {u"1. nyttårsdag", true, 1, 1},
    {u"Skjærtorsdag", false, 2, 2},
    {u"Langfredag", false, 3, 3},
    {u"2. påskedag", false, 6, 6},
    {u"1. mai", true, 2, 2},
    {u"17. mai", true, 3, 3},
    {u"Kristi Himmelfartsdag", false, 7, 7},
    {u"2. pinsedag", false, 10, 10},
    {u"1. juledag", true, 6, 6},
    {u"2. juledag", true, 7, 7},
};
constexpr Boks NorskeReduserte[] = {
    {u"Ons før Skjærtordag", false, 1, 1},
    {u"Julaften", false, 11, 11},
    {u"Romjulen", false, 12, 15},
    {u"Nyttårsaften", false, 16, 16},
};
// Runs in step with NorskeReduserte and is read by the same index, so it needs an entry for each
// of its boxes.
constexpr const char16_t* NorskeReduserteHint[] = {u"Dagen før Skjærtorsdag", u"24. desember", u"3. - 6. juledag",
                                                   u"31. desember"};
// The numbers point into the Faroese templates, where the same number is another day: fixed day 6
// is "2. jóladagur" here but "1. juledag" in the Norwegian list.
constexpr Boks FaeroeskeFridager[] = {
    {u"Nýggjársdagur", true, 1, 1},   {u"Skírishósdagur", false, 2, 2},  {u"Langi fríggjadagur", false, 3, 3},
    {u"2. páskadagur", false, 6, 6},  {u"Kr. himmalsferð", false, 7, 7}, {u"2. hvítusunnudagur", false, 10, 10},
    {u"Dýri biðidagur", false, 1, 1}, {u"Jóladagur", true, 5, 5},        {u"2. jóladagur", true, 6, 6},
    {u"Ólavsøkudagur", true, 3, 3},   {u"Jólaaftan", true, 4, 4},        {u"Nýggjársaftan", true, 7, 7},
    {u"Flaggdagur", true, 2, 2},      {u"Páskaaftan", false, 4, 4},
};
constexpr Boks FaeroeskeReduserte[] = {
    {u"Grundlógardagur", false, 11, 11},
    {u"Ólavsøkuaftan", false, 16, 16},
};

QString Tekst(const char16_t* t)
{
    return QString::fromUtf16(t);
}

Tidskategori Kat(int k)
{
    return static_cast<Tidskategori>(k);
}

// The first of the fields that is shown and filled; -1 when none is.
double FoersteLesbare(const Klokkeslett& k, std::initializer_list<int> felt)
{
    for (int f : felt) {
        if (k.hent(f) >= 0)
            return k.hent(f);
    }
    return -1;
}

bool Lik(const Klokkeslett& k, int a, int b)
{
    return Klokketid::lik(k.hent(a), k.hent(b));
}

// Adds the special days of the box's template entries with the plan.
void LeggTilMaldager(List& g, const Boks& boks, bool faeroesk, const ArbeidsDag& plan)
{
    // Both ends are included, and the template lists count from 0. "Romjulen", 12 to 15, reads
    // positions 11 to 14 and adds four special days with the same plan.
    for (int i = boks.foerste; i <= boks.siste; ++i) {
        if (boks.fast) {
            const TOrdDag& m = (faeroesk ? FaeroeskeOrdFridager() : NorskeOrdFridager())[std::size_t(i - 1)];
            LeggTilFridag(g, plan, TekstTilLagret(m.Navn).left(20), m.Dag, m.Dag, m.Mnd, m.Mnd);
        } else {
            const TBevDag& m = (faeroesk ? FaeroeskeBevFridager() : NorskeBevFridager())[std::size_t(i - 1)];
            LeggTilFridag(g, plan, TekstTilLagret(m.Navn).left(20), m.Dag, 1, m.Mnd, m.Mnd);
        }
    }
}

} // namespace

// Translates a choice of compensation to the number of a time category. The overtime rates become
// 4, 5 and 6, the same numbers that ByggVeiledetGruppe reaches with 3 + sats. An index without a
// case gives 0, which ByggFriplan treats as no choice.
int GodtgjorelseKategori(int indeks)
{
    switch (indeks) {
    case GodtOvertidIII:
        return 6;
    case GodtOvertidII:
        return 5;
    case GodtOvertidI:
        return 4;
    case GodtFleksitid:
        return 2;
    case GodtTimer:
        return 3;
    case GodtIngen:
        return int(Tidskategori::Ingen);
    default:
        return 0;
    }
}

// Gives -1 for no overtime, also when overtime is ticked but none of the three rates is. Otherwise
// it is the choice from page 2, where 0 is the one kind that is not imposed.
int Overtidstype(const Veiviservalg& valg)
{
    if (!valg.overtid)
        return -1;
    if (!valg.satsValgt[0] && !valg.satsValgt[1] && !valg.satsValgt[2])
        return -1;
    return valg.overtidsvalg;
}

Klokkeslett StandardKlokkeslett(bool fleksitid, int overtidstype, const std::array<bool, 3>& satsValgt)
{
    Klokkeslett k;
    k.synlig.fill(true);
    k.tid.fill(-1);
    k.tid[StartNormaltid] = 8;
    k.tid[SluttNormaltid] = 16;
    const bool ytre = fleksitid && overtidstype == 0;
    k.synlig[StartYtreFleksitid] = ytre;
    k.synlig[SluttYtreFleksitid] = ytre;
    if (overtidstype < 0) {
        for (int f : {StartOvertidIII, StartOvertidII, StartOvertidI, SluttOvertidI, SluttOvertidII, SluttOvertidIII})
            k.synlig[f] = false;
        k.tid[StartYtreFleksitid] = 0;
        k.tid[SluttYtreFleksitid] = 24;
        return k;
    }
    k.tid[StartYtreFleksitid] = 7;
    k.tid[SluttYtreFleksitid] = 17;
    k.tid[StartOvertidIII] = 0;
    k.tid[SluttOvertidIII] = 24;
    k.tid[StartOvertidII] = 5;
    k.tid[SluttOvertidII] = 22;
    k.tid[StartOvertidI] = 6;
    k.tid[SluttOvertidI] = 18;
    const int start[3] = {StartOvertidI, StartOvertidII, StartOvertidIII};
    const int slutt[3] = {SluttOvertidI, SluttOvertidII, SluttOvertidIII};
    for (int s = 0; s < 3; ++s) {
        if (!satsValgt[s]) {
            k.tid[start[s]] = k.tid[slutt[s]] = -1;
            k.synlig[start[s]] = k.synlig[slutt[s]] = false;
        }
    }
    for (int s = 2; s >= 0; --s) {
        if (satsValgt[s]) {
            k.tid[start[s]] = 0;
            k.tid[slutt[s]] = 24;
            break;
        }
    }
    return k;
}

// Relies on the fields being numbered in the order of the day. Hidden and empty fields are passed
// over, and equal neighbours are accepted: 8 followed by 8 passes, 8 followed by 7 does not.
bool KlokkeslettIRekkefoelge(const Klokkeslett& k)
{
    double forrige = -1;
    for (int f = 0; f < AntallTidsfelt; ++f) {
        const double t = k.hent(f);
        if (t < 0)
            continue;
        if (Klokketid::mindre(t, forrige))
            return false;
        forrige = t;
    }
    return true;
}

QString TidTekst(double tid)
{
    // Rounding to whole minutes before the split keeps the minutes below 60: 7.999 becomes 480
    // minutes and "8.00", and 7.5 becomes "7.30".
    const int minutter = int(std::lround(tid * 60));
    return QStringLiteral("%1.%2").arg(minutter / 60).arg(minutter % 60, 2, 10, QLatin1Char('0'));
}

// Tells three cases apart: an empty field gives an empty text and is allowed, an unreadable one
// gives nullopt, and a readable one comes back in the uniform form of TidTekst.
std::optional<QString> TolkTidsfelt(const QString& tekst)
{
    if (tekst.trimmed().isEmpty())
        return QString();
    const double t = TolkKlokkeslett(tekst);
    if (t < 0)
        return std::nullopt;
    return TidTekst(t);
}

// Proposes the compensation for days off: flexitime unless the overtime is of type 0, else the
// highest chosen rate, else -1 for no proposal. Flexitime without overtime has type -1 and so also
// gives flexitime.
int ForeslaaFriOvertid(bool fleksitid, int overtidstype, const std::array<bool, 3>& satsValgt)
{
    if (fleksitid && overtidstype != 0)
        return GodtFleksitid;
    if (satsValgt[2])
        return GodtOvertidIII;
    if (satsValgt[1])
        return GodtOvertidII;
    if (satsValgt[0])
        return GodtOvertidI;
    return -1;
}

Satsforslag HentSatsforslag(int posisjon)
{
    static const Satsforslag tabell[AntallSatsforslag] = {
        {{0, 50, 100}, {false, true, true}},  {{40, 50, 100}, {true, true, true}},
        {{50, 100, 0}, {true, true, false}},  {{50, 100, 133}, {true, true, false}},
        {{40, 50, 100}, {true, true, false}}, {{40, 100, 0}, {true, true, false}},
    };
    // A position outside the table is moved to its nearest end, so -1 from an empty choice gives
    // the first proposal.
    return tabell[std::clamp(posisjon, 0, AntallSatsforslag - 1)];
}

// A refusal is the same page number together with a message. The choices decide which pages are
// skipped, and ForrigeSide must skip the same ones on the way back.
Sidevalg NesteSide(int side, const Navigasjon& n)
{
    switch (side) {
    case 1:
        if (n.maate == Veivisermaate::Veiviser)
            return {2, {}};
        if (n.maate == Veivisermaate::Kopier && !n.gruppeValgt)
            return {1, QStringLiteral("Du har ikke valgt noen arbeidstidgruppe. Dette må gjøres før denne funksjonen "
                                      "kan benyttes.")};
        return {7, {}};
    case 2:
        // Without overtime there are no rates to set, and without flexitime as well there are no
        // times either, so the wizard goes straight to the name on page 7.
        return {n.overtid ? 3 : n.fleksitid ? 4 : 7, {}};
    case 3:
        return {4, {}};
    case 4:
        if (!n.klokkeslettIRekkefoelge)
            return {4, QStringLiteral("Klokkslettene må være i rekkefølge!")};
        return {5, {}};
    case 5:
        return {6, {}};
    case 6:
        return {7, {}};
    default:
        return {side, {}};
    }
}

int ForrigeSide(int side, const Navigasjon& n)
{
    switch (side) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return n.overtid ? 3 : 2;
    case 5:
        return 4;
    case 6:
        return 5;
    // Page 7 is reached from page 1, 2 or 6, and the choices tell which of them it was.
    case 7:
        if (n.maate != Veivisermaate::Veiviser)
            return 1;
        return n.overtid || n.fleksitid ? 6 : 2;
    default:
        return side;
    }
}

// Tries the given name first and then "Arbeidstid2", "Arbeidstid3" and so on, whatever the given
// name was. The search ends only when finnes answers false.
QString ForeslaaNavn(const QString& navn, const std::function<bool(const QString&)>& finnes)
{
    QString t = navn;
    for (int k = 2; finnes(t); ++k)
        t = QStringLiteral("Arbeidstid") + QString::number(k);
    return t;
}

QStringList Fridagsbokser(bool faeroesk)
{
    QStringList navn;
    if (faeroesk) {
        for (const Boks& b : FaeroeskeFridager)
            navn << Tekst(b.navn);
    } else {
        for (const Boks& b : NorskeFridager)
            navn << Tekst(b.navn);
    }
    return navn;
}

std::vector<Redusertdagboks> Redusertdagbokser(bool faeroesk)
{
    std::vector<Redusertdagboks> bokser;
    if (faeroesk) {
        for (const Boks& b : FaeroeskeReduserte)
            bokser.push_back({Tekst(b.navn), {}, 8, 12});
    } else {
        for (std::size_t i = 0; i < std::size(NorskeReduserte); ++i)
            bokser.push_back({Tekst(NorskeReduserte[i].navn), Tekst(NorskeReduserteHint[i]), 10, 14});
    }
    return bokser;
}

// Builds the plan of a day off, clearing what the plan held before. The compensation fills the
// whole day as one block.
void ByggFriplan(ArbeidsDag& plan, int godtgjorelse, bool overtid, const Klokkeslett& k)
{
    TomArbeidsDag(plan);
    const int kategori = GodtgjorelseKategori(godtgjorelse);
    // No choice leaves the day empty like "Ingen godtgjørelse": a block of category 0 would be
    // time of no kind that no calculation knows.
    if (kategori == int(Tidskategori::Ingen) || kategori == 0)
        return;
    LeggTilTidsrom(plan, Kat(kategori), 0, 24);
    // Compensation in flexitime or hours still leaves room for imposed overtime, so the day gets a
    // second block at the highest rate shown on page 4.
    if (overtid && (kategori == int(Tidskategori::Fleksitid) || kategori == int(Tidskategori::Timer))) {
        const Tidskategori hoeyeste = k.synlig[StartOvertidIII]  ? Tidskategori::PaalagtOvertidIII
                                      : k.synlig[StartOvertidII] ? Tidskategori::PaalagtOvertidII
                                                                 : Tidskategori::PaalagtOvertidI;
        LeggTilTidsrom(plan, hoeyeste, 0, 24);
    }
}

std::unique_ptr<List> ByggVeiledetGruppe(const Veiviservalg& valg, int gruppeNr, const QByteArray& navn)
{
    auto g = InitGruppe(gruppeNr, 0);
    g->Navn = navn.left(20);

    // With neither choice the wizard skips pages 3 to 6, so nothing from them is used: each day is
    // one block of hours from 0 to 24, without days off or holidays.
    if (!valg.fleksitid && !valg.overtid) {
        for (auto& dag : g->Ukeplan)
            LeggTilTidsrom(dag, Tidskategori::Timer, 0, 24);
        return g;
    }

    const Klokkeslett& k = valg.klokkeslett;
    if (valg.overtid) {
        g->OT1Prosent = static_cast<std::uint8_t>(valg.satsValgt[0] ? valg.prosent[0] : 0);
        g->OT2Prosent = static_cast<std::uint8_t>(valg.satsValgt[1] ? valg.prosent[1] : 0);
        g->OT3Prosent = static_cast<std::uint8_t>(valg.prosent[2] > g->OT2Prosent ? valg.prosent[2] : 0);
    }

    // Overtime chosen by hand is imposed: its blocks go to the imposed list.
    const bool paalagt = Overtidstype(valg) != 0;
    // Rates 1 to 3 become categories 4 to 6, or 10 to 12 when the overtime is imposed.
    const auto ot = [paalagt](int sats) { return Kat(paalagt ? 9 + sats : 3 + sats); };
    ArbeidsDag dag;
    // A block with a hidden or empty end is left out, so the calls below need not test both ends.
    const auto legg = [&dag](Tidskategori kat, double fra, double til) {
        if (fra >= 0 && til >= 0)
            LeggTilTidsrom(dag, kat, fra, til);
    };
    const double startNormal = k.hent(StartNormaltid);
    const double sluttNormal = k.hent(SluttNormaltid);

    if (k.hent(StartOvertidIII) >= 0 && !Lik(k, StartOvertidII, StartOvertidIII))
        legg(ot(3), k.hent(StartOvertidIII),
             FoersteLesbare(k, {StartOvertidII, StartOvertidI, StartYtreFleksitid, StartNormaltid}));
    if (k.hent(StartOvertidII) >= 0 && !Lik(k, StartOvertidI, StartOvertidII))
        legg(ot(2), k.hent(StartOvertidII), FoersteLesbare(k, {StartOvertidI, StartYtreFleksitid, StartNormaltid}));
    if (k.hent(StartOvertidI) >= 0)
        legg(ot(1), k.hent(StartOvertidI), FoersteLesbare(k, {StartYtreFleksitid, StartNormaltid}));
    // paalagt is also true without overtime, since the type is then -1. Flexitime then reaches
    // from midnight to normal time and from normal time to midnight; with type 0 it stops at the
    // outer limits.
    if (valg.fleksitid)
        legg(Tidskategori::Fleksitid, paalagt ? 0 : k.hent(StartYtreFleksitid), startNormal);
    legg(Tidskategori::Normaltid, startNormal, sluttNormal);
    if (!valg.fleksitid && paalagt) {
        legg(Tidskategori::Timer, 0, startNormal);
        legg(Tidskategori::Timer, sluttNormal, 24);
    }
    if (valg.fleksitid)
        legg(Tidskategori::Fleksitid, sluttNormal, paalagt ? 24 : k.hent(SluttYtreFleksitid));
    if (k.hent(SluttOvertidI) >= 0)
        legg(ot(1), FoersteLesbare(k, {SluttYtreFleksitid, SluttNormaltid}), k.hent(SluttOvertidI));
    if (k.hent(SluttOvertidII) >= 0 && !Lik(k, SluttOvertidII, SluttOvertidI))
        legg(ot(2), FoersteLesbare(k, {SluttOvertidI, SluttYtreFleksitid, SluttNormaltid}), k.hent(SluttOvertidII));
    if (k.hent(SluttOvertidIII) >= 0 && !Lik(k, SluttOvertidIII, SluttOvertidII))
        legg(ot(3), FoersteLesbare(k, {SluttOvertidII, SluttOvertidI, SluttYtreFleksitid, SluttNormaltid}),
             k.hent(SluttOvertidIII));

    if (valg.overtid) {
        g->PaalagtOvertidStart = 1;
        const Tidskategori laveste = k.synlig[StartOvertidI]    ? Tidskategori::PaalagtOvertidI
                                     : k.synlig[StartOvertidII] ? Tidskategori::PaalagtOvertidII
                                                                : Tidskategori::PaalagtOvertidIII;
        legg(laveste, FoersteLesbare(k, {StartYtreFleksitid, StartNormaltid}),
             FoersteLesbare(k, {SluttYtreFleksitid, SluttNormaltid}));
    }
    if (paalagt) {
        while (!SlaaSammenTidsrom(dag, true)) {
        }
    }

    // Copied before lunch is put in, so the shortened days have no unpaid lunch.
    const ArbeidsDag redusert = dag;
    if (!valg.betaltLunsj)
        SettInnTidsrom(dag, Tidskategori::LunsjIkkeBetalt, 11.5, 12.0);

    int antallFri = 0;
    for (int i = 0; i < 7; ++i) {
        // The boxes of page 5 and the week plan start on different days: box 0 belongs to
        // Ukeplan[1] and box 6 to Ukeplan[0].
        Ukedagsplan& plan = g->Ukeplan[(i + 1) % 7];
        if (valg.fri[i]) {
            ++antallFri;
            ByggFriplan(plan, valg.friGodtgjorelse[i], valg.overtid, k);
        } else {
            KopierTidsrom(dag, plan);
        }
    }
    // Three or more days off change Stillingstype; with two or fewer it stays as InitGruppe set
    // it.
    if (antallFri > 2)
        g->Stillingstype = 2;

    ArbeidsDag helligdag;
    ByggFriplan(helligdag, valg.fridagGodtgjorelse, valg.overtid, k);

    const auto fridager = valg.faeroesk ? std::begin(FaeroeskeFridager) : std::begin(NorskeFridager);
    const std::size_t antallFridager = valg.faeroesk ? std::size(FaeroeskeFridager) : std::size(NorskeFridager);
    const auto reduserte = valg.faeroesk ? std::begin(FaeroeskeReduserte) : std::begin(NorskeReduserte);
    const std::size_t antallReduserte = valg.faeroesk ? std::size(FaeroeskeReduserte) : std::size(NorskeReduserte);
    // The fixed days first, then the movable ones, as the holiday tab lists them by kind.
    for (bool fast : {true, false}) {
        // Both lengths limit the loop, so boxes that the choices do not reach count as not ticked.
        for (std::size_t i = 0; i < antallFridager && i < valg.fridager.size(); ++i) {
            if (valg.fridager[i] && fridager[i].fast == fast)
                LeggTilMaldager(*g, fridager[i], valg.faeroesk, helligdag);
        }
    }
    for (std::size_t i = 0; i < antallReduserte && i < valg.reduserte.size(); ++i) {
        const Redusertdag& r = valg.reduserte[i];
        if (!r.valgt)
            continue;
        // Each shortened day starts from a new copy of the working day, since SettNormaltid
        // changes the plan and the hours can differ from day to day.
        ArbeidsDag plan = redusert;
        SettNormaltid(plan, r.fra, r.til);
        LeggTilMaldager(*g, reduserte[i], valg.faeroesk, plan);
    }
    return g;
}

Veiviserresultat OpprettGruppe(const Veiviservalg& valg, const QString& navn, int kildeGruppeNr,
                               const QByteArray& innloggetNavn)
{
    // The cut comes after the conversion, so the limit of 20 counts stored bytes.
    const QByteArray lagretNavn = TekstTilLagret(navn).left(20);
    Veiviserresultat r;
    if (valg.maate == Veivisermaate::Kopier) {
        auto ny = InitGruppe(0, 0);
        ny->Navn = lagretNavn;
        const int nr = KrevLedigGruppeNr(*ny);
        if (nr == IngenGyldigGruppeNr)
            return r;
        if (!KopierArbtidgruppe(kildeGruppeNr, nr)) {
            // Half a copy is no group: nothing of it may stay for the group list to find.
            SlettGruppeFiler(nr);
            r.feil = QStringLiteral("Feil. Klarer ikke å kopiere arbeidstidgruppen \"") +
                     HentGruppeNavn(kildeGruppeNr) + QStringLiteral("\". Ingen ny arbeidstidgruppe er opprettet.");
            return r;
        }
        // The copied files are read back under the new number so that the name can be replaced;
        // the rest of the group stays as in the source.
        List kopi(nr, 0);
        LesGruppe(kopi);
        kopi.Navn = lagretNavn;
        LagreGruppe(kopi);
        GrupperEndret();
        r.gruppeNr = nr;
        return r;
    }
    std::unique_ptr<List> g =
        valg.maate == Veivisermaate::Tom ? InitGruppe(0, 0) : ByggVeiledetGruppe(valg, 0, lagretNavn);
    g->Navn = lagretNavn;
    // The number is claimed before anything is saved. Without a free one the result goes back with
    // no group number and no error text of its own.
    const int nr = KrevLedigGruppeNr(*g);
    if (nr == IngenGyldigGruppeNr)
        return r;
    // The plans and special days belong to the group by number.
    LagreGruppeOgLogg(*g, innloggetNavn);
    r.gruppeNr = nr;
    return r;
}
