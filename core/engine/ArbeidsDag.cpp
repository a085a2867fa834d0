/*
 * Builds and changes a day plan and answers questions about it: the kind of time at a clock time,
 * the hours inside a span, the time at which a number of hours is reached. Times are decimal
 * hours, so 7.5 is half past seven. LeggTilTidsrom sends an interval to the chain of its category,
 * and SettInnTidsromSortert keeps that chain in start order, which the searches rely on. A refused
 * interval shows only in plan.Status, which the next insertion resets, so a caller must read it
 * after each one.
 */
#include "core/engine/ArbeidsDag.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Klokketid;

namespace {

const TidsromKjede& ValgtKjede(const ArbeidsDag& plan, int velger)
{
    return velger == 1 ? plan.Ordinaer : plan.PaalagtOvertid;
}

bool ErArbeid(Tidskategori k)
{
    return k == Tidskategori::Normaltid || k == Tidskategori::Fleksitid || k == Tidskategori::Timer;
}

bool ErLunsj(Tidskategori k)
{
    return k == Tidskategori::LunsjIkkeBetalt || k == Tidskategori::LunsjBetalt;
}

// Half-open: the end belongs to the next interval. With 8-12 followed by 12-12.5, the time 12 lies
// only in the second, so two touching intervals never both claim a clock time.
bool Inneholder(const Tidsrom& t, double tid)
{
    return mindreEllerLik(t.Start, tid) && mindre(tid, t.Slutt);
}

int FoersteNormaltid(const TidsromKjede& kjede)
{
    for (int i = 0; i < int(kjede.size()); ++i) {
        if (kjede[i].Kategori == Tidskategori::Normaltid)
            return i;
    }
    return -1;
}

// To the nearest half hour, halves to the even half hour; the noise of a sum of decimal hours
// is removed first so that 8.25 computed as 8.2500000001 rounds like 8.25.
double TilNaermesteHalvtime(double timer)
{
    // 8.25 gives 16.5 half hours, which nearbyint takes to the even 16, so 8.0; 8.75 gives 17.5,
    // then 18, so 9.0. This relies on the default floating-point rounding mode.
    const double halvtimer = std::round(timer * 2.0 * 1e6) / 1e6;
    return std::nearbyint(halvtimer) / 2.0;
}

// hh.mm with two-digit hours, the minutes rounded to the nearest minute.
QString KlokkeTekst(double timer)
{
    // Rounded to whole minutes before the split into hours and minutes: 7.999 becomes 480 minutes
    // and prints 08.00. Rounding the minutes alone could print 07.60.
    const long minutter = std::lround(std::nearbyint(timer * 60.0));
    return QStringLiteral("%1.%2")
        .arg(minutter / 60, 2, 10, QLatin1Char('0'))
        .arg(minutter % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Empties the two chains only; Status, Eier and EkstraAvspasering keep their values.
void InitArbeidsDag(ArbeidsDag& plan)
{
    plan.Ordinaer.clear();
    plan.PaalagtOvertid.clear();
}

void TomArbeidsDag(ArbeidsDag& plan)
{
    InitArbeidsDag(plan);
}

bool HarTidsrom(const ArbeidsDag& plan)
{
    return !plan.Ordinaer.empty() || !plan.PaalagtOvertid.empty();
}

void LeggTilTidsrom(ArbeidsDag& plan, Tidskategori kategori, double start, double slutt)
{
    SettInnTidsromSortert(plan, NyttTidsrom(kategori, start, slutt),
                          ErPaalagtOvertid(kategori) ? plan.PaalagtOvertid : plan.Ordinaer);
}

void SettInnTidsromSortert(ArbeidsDag& plan, const Tidsrom& tidsrom, TidsromKjede& kjede)
{
    const Tidsrom nytt = tidsrom; // the argument may be an element of the chain itself
    plan.Status = 0;
    if (kjede.empty()) {
        kjede.push_back(nytt);
        return;
    }
    // After every interval that starts at the same time or earlier. A plan read from its file comes
    // in start order, so the end of the chain is tried first: loading stays linear in the intervals.
    const auto q =
        !stoerre(kjede.back().Start, nytt.Start)
            ? kjede.end()
            : std::find_if(kjede.begin(), kjede.end(), [&](const Tidsrom& t) { return stoerre(t.Start, nytt.Start); });
    // Only the two neighbours need testing, since the chain itself has no overlaps. Touching is
    // allowed. With 8-12 and 12-16 in the chain, 11-13 is compared with both, fails because 12 is
    // after 11, and is left out with Status 2.
    bool passer;
    if (q == kjede.begin())
        passer = mindreEllerLik(nytt.Slutt, q->Start);
    else if (q == kjede.end())
        passer = mindreEllerLik(kjede.back().Slutt, nytt.Start);
    else
        passer = mindreEllerLik(std::prev(q)->Slutt, nytt.Start) && mindreEllerLik(nytt.Slutt, q->Start);
    if (passer)
        kjede.insert(q, nytt);
    else
        plan.Status = 2;
}

// One merge for each call, so a caller repeats it until it returns true. Three touching intervals
// 8-10, 10-12 and 12-14 of one category become 8-12 and 12-14, then 8-14, and the third call
// returns true.
bool SlaaSammenTidsrom(ArbeidsDag& plan, bool paalagtOvertid)
{
    TidsromKjede& kjede = paalagtOvertid ? plan.PaalagtOvertid : plan.Ordinaer;
    for (std::size_t i = 0; i + 1 < kjede.size(); ++i) {
        if (kjede[i].Kategori == kjede[i + 1].Kategori && lik(kjede[i].Slutt, kjede[i + 1].Start)) {
            kjede[i].Slutt = kjede[i + 1].Slutt;
            kjede.erase(kjede.begin() + std::ptrdiff_t(i) + 1);
            return false;
        }
    }
    return true;
}

// Copies intervals only; the target keeps its own Eier and EkstraAvspasering. Each interval goes
// through LeggTilTidsrom, so the target's chains are rebuilt by category and in order.
void KopierTidsrom(const ArbeidsDag& kilde, ArbeidsDag& maal)
{
    if (&kilde == &maal)
        return; // emptying the target first would lose the source
    TomArbeidsDag(maal);
    for (const Tidsrom& t : kilde.Ordinaer)
        LeggTilTidsrom(maal, t.Kategori, t.Start, t.Slutt);
    for (const Tidsrom& t : kilde.PaalagtOvertid)
        LeggTilTidsrom(maal, t.Kategori, t.Start, t.Slutt);
}

// Moves the first normal-time interval to fra-til and stretches or shrinks its neighbours to meet
// it. With 7-8, normal time 8-16 and 16-18, the span 9-15 gives 7-9, 9-15 and 15-18. A span that
// reaches past the start of the interval before or the end of the one after changes nothing.
void SettNormaltid(ArbeidsDag& plan, double fra, double til)
{
    // A start of 0 is also the answer for no normal time, so this test guarantees that n below is
    // a real index.
    if (!(fra > 0 && til > 0) || NormaltidStart(plan) == 0)
        return;
    // A reversed span would leave the chain out of order.
    if (stoerre(fra, til))
        return;
    TidsromKjede& k = plan.Ordinaer;
    const int n = FoersteNormaltid(k);
    // When normal time comes first, p is the same interval as n. The start can then only move
    // later, and the end set through p is overwritten by til below, so the order of these
    // assignments matters.
    const int p = n == 0 ? n : n - 1;
    const int s = n + 1 < int(k.size()) ? n + 1 : -1;
    if (stoerre(k[p].Start, fra))
        return;
    if (s >= 0 && mindre(k[s].Slutt, til))
        return;
    k[p].Slutt = fra;
    k[n].Start = fra;
    k[n].Slutt = til;
    if (s >= 0)
        k[s].Start = til;
}

// Cuts one ordinary interval in three. Lunch 10-10.5 put into 8-12, with 12-16 after it, gives
// 8-10, 10-10.5, 10.5-12 and 12-16. The chain is changed directly, so plan.Status says nothing
// about the outcome.
void SettInnTidsrom(ArbeidsDag& plan, Tidskategori kategori, double fra, double til)
{
    if (!(fra > 0 && til > 0) || NormaltidStart(plan) == 0)
        return;
    TidsromKjede& k = plan.Ordinaer;
    const auto q = std::find_if(k.begin(), k.end(), [&](const Tidsrom& t) { return stoerre(t.Start, fra); });
    if (q == k.end())
        return;
    const auto p = q == k.begin() ? q : std::prev(q);
    // Only an interval that holds the whole span can be cut; anything else would leave
    // reversed or overlapping intervals behind.
    if (mindre(fra, p->Start) || stoerre(til, p->Slutt) || stoerre(fra, til))
        return;
    // The tail is taken before p is shortened, as it needs the old end. The second insertion
    // starts from the position the first one returned, because inserting can invalidate p.
    const Tidsrom hale{til, p->Slutt, p->Kategori};
    p->Slutt = fra;
    const auto innsatt = k.insert(std::next(p), NyttTidsrom(kategori, fra, til));
    k.insert(std::next(innsatt), hale);
}

// Normal time and paid lunch count; flexitime does not. Strictly between 0 and 100 the percentage
// reduces the sum: 7.5 hours at 40 gives 4.5. At 100 the full sum comes back, so a caller must
// handle full sick leave itself.
double BetaltNormaltid(const ArbeidsDag& plan, double sykeprosent)
{
    double b = 0;
    for (const Tidsrom& t : plan.Ordinaer) {
        if (t.Kategori == Tidskategori::Normaltid || t.Kategori == Tidskategori::LunsjBetalt)
            b += TidsromLengde(t);
    }
    if (sykeprosent > 0 && sykeprosent < 100)
        return b * (100 - sykeprosent) / 100;
    return b;
}

bool PlanHarFleksitid(const ArbeidsDag& plan)
{
    return std::any_of(plan.Ordinaer.begin(), plan.Ordinaer.end(),
                       [](const Tidsrom& t) { return t.Kategori == Tidskategori::Fleksitid; });
}

double NormaltidStart(const ArbeidsDag& plan)
{
    const int n = FoersteNormaltid(plan.Ordinaer);
    return n < 0 ? 0.0 : plan.Ordinaer[n].Start;
}

double NormaltidSlutt(const ArbeidsDag& plan)
{
    for (auto t = plan.Ordinaer.rbegin(); t != plan.Ordinaer.rend(); ++t) {
        if (t->Kategori == Tidskategori::Normaltid)
            return t->Slutt;
    }
    return 0.0;
}

// Searches from the end, as LunsjSlutt does, so with several lunches both describe the last one.
// 0.0 means no lunch.
double LunsjStart(const ArbeidsDag& plan)
{
    for (auto t = plan.Ordinaer.rbegin(); t != plan.Ordinaer.rend(); ++t) {
        if (ErLunsj(t->Kategori))
            return t->Start;
    }
    return 0.0;
}

double LunsjSlutt(const ArbeidsDag& plan)
{
    for (auto t = plan.Ordinaer.rbegin(); t != plan.Ordinaer.rend(); ++t) {
        if (ErLunsj(t->Kategori))
            return t->Slutt;
    }
    return 0.0;
}

double SumKategori(const TidsromKjede& kjede, Tidskategori kategori, double fra, double til)
{
    double sum = 0;
    for (const Tidsrom& t : kjede) {
        if (t.Kategori != kategori)
            continue;
        // The overlap of [Start, Slutt] with [fra, til]: the whole interval, its head, its tail
        // or the window alone, whichever the two spans share.
        const double overlapp = std::min(til, t.Slutt) - std::max(fra, t.Start);
        if (overlapp > 0)
            sum += overlapp;
    }
    return sum;
}

Tidskategori KategoriVedTidspunkt(const TidsromKjede& kjede, double tid)
{
    for (const Tidsrom& t : kjede) {
        if (Inneholder(t, tid))
            return t.Kategori;
    }
    return Tidskategori::Ingen;
}

// Only lunch is taken out; gaps between intervals still count as time. 8-16 with lunch 11.5-12
// gives 7.5.
double TimerUtenLunsj(const ArbeidsDag& plan, double fra, double til)
{
    return (til - fra) - SumKategori(plan.Ordinaer, Tidskategori::LunsjIkkeBetalt, fra, til) -
           SumKategori(plan.Ordinaer, Tidskategori::LunsjBetalt, fra, til);
}

// The plan lends only its Status to the insertions; its chains are not changed, so they may be
// passed in as arguments. The overriding chain must be in start order, because the gaps are found
// by walking it once for each base interval.
TidsromKjede OverlagrePaalagtOvertid(ArbeidsDag& plan, const TidsromKjede& overstyrende, const TidsromKjede& grunn)
{
    TidsromKjede resultat;
    constexpr double uendelig = std::numeric_limits<double>::infinity();
    const auto leggInnDel = [&](const Tidsrom& b, double fra, double til) {
        const double start = std::max(b.Start, fra);
        const double slutt = std::min(b.Slutt, til);
        if (stoerre(slutt, start))
            SettInnTidsromSortert(plan, NyttTidsrom(b.Kategori, start, slutt), resultat);
    };
    for (const Tidsrom& b : grunn) {
        // Base 8-16 under 10-12: the first gap runs from minus infinity to 10 and yields 8-10, the
        // last from 12 to infinity and yields 12-16. A fully covered base interval yields no
        // piece.
        double lukeStart = -uendelig;
        for (const Tidsrom& o : overstyrende) {
            leggInnDel(b, lukeStart, o.Start);
            lukeStart = std::max(lukeStart, o.Slutt);
        }
        leggInnDel(b, lukeStart, uendelig);
    }
    for (const Tidsrom& o : overstyrende)
        SettInnTidsromSortert(plan, o, resultat);
    return resultat;
}

double KlokkeslettEtterTimer(const ArbeidsDag& plan, double timer, double tid)
{
    if (timer == 0)
        return tid;
    // Five hours from 8 with 8-11.5, lunch 11.5-12 and 12-16: the first interval leaves rest 1.5
    // and telt 11.5, lunch adds 0.5, and the last gives 11.5 + 1.5 + 0.5 = 13.5. tid moves to the
    // end of each interval used, so a gap or another category stops the walk and gives
    // IkkeNaaelig.
    double rest = timer;
    double telt = tid;
    double lunsj = 0;
    for (const Tidsrom& t : plan.Ordinaer) {
        if (!Inneholder(t, tid))
            continue;
        if (ErArbeid(t.Kategori)) {
            if (stoerre(t.Slutt - tid, rest))
                return telt + rest + lunsj;
            rest -= t.Slutt - tid;
            telt += t.Slutt - tid;
            tid = t.Slutt;
        } else if (ErLunsj(t.Kategori)) {
            lunsj += TidsromLengde(t);
            tid = t.Slutt;
        }
    }
    return IkkeNaaelig;
}

void LagHalvtimeTabell(ArbeidsDag& plan, int velger, HalvtimeTabell& tabell)
{
    // Cells are filled one after another with no position of their own, so every gap must be an
    // interval too. Laying the chain over an empty 0-24 gives these gaps.
    const TidsromKjede fyll{NyttTidsrom(Tidskategori::Ingen, 0.0, 24.0)};
    const TidsromKjede dag = OverlagrePaalagtOvertid(plan, ValgtKjede(plan, velger), fyll);
    tabell.fill(Tidskategori::Ingen);
    std::size_t celle = 0;
    for (const Tidsrom& t : dag) {
        // The ends are rounded, not the length, so neighbours round their shared boundary alike
        // and later cells do not drift. A length of 3.5 gives 35 / 5 = 7 cells.
        const double lengde = TilNaermesteHalvtime(t.Slutt) - TilNaermesteHalvtime(t.Start);
        const long antall = std::lround(lengde * 10) / 5;
        // Intervals beyond 24.00 must not write past the last cell.
        for (long i = 0; i < antall && celle < tabell.size(); ++i)
            tabell[celle++] = t.Kategori;
    }
}

void TidsromTilTekst(const ArbeidsDag& plan, int velger, QStringList& linjer)
{
    for (const Tidsrom& t : ValgtKjede(plan, velger))
        linjer << KlokkeTekst(t.Start) + u'-' + KlokkeTekst(t.Slutt) + u':' + KategoriTekst(t.Kategori);
}
