#include "core/engine/PaalagtOvertid.h"

#include <cmath>

#include "core/data/DatoKlokke.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Fridag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/List.h"

namespace {

using K = Tidskategori;

// Nudges a stamping into the interval it opens or closes, so that a stamping on an interval's
// border is looked up in the interval the stamped time actually lies in.
constexpr double Innskyving = 0.00001;

bool GyldigSlot(int slot)
{
    return slot >= 1 && slot <= DagTider::AntallSlots;
}

// The date's plan, group rules and sick percentage, copied: the next lookup may change the
// current group and with it what a pointer into the cache points at.
struct Datoplan {
    ArbeidsDag plan;
    Beregningsregler regler;
    double sykeprosent = 0;
    Dagmiljoe miljoe;
};

bool HentDatoplan(const Ansatt& ansatt, int d, int m, int a, Datoplan& ut)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    const List* gruppe = GjeldendeGruppe();
    if (!plan || !gruppe)
        return false;
    ut.plan = *plan;
    ut.regler = HentBeregningsregler(*gruppe);
    ut.sykeprosent = HentSykeprosent(ansatt, d, m, a);
    ut.miljoe.ansattNr = ansatt.AnsattNr;
    ut.miljoe.dagNr = static_cast<std::uint16_t>(DagNr(d, m, a));
    return true;
}

// The group of the date's plan; none without a plan.
const List* GruppeForDato(const Ansatt& ansatt, int d, int m, int a)
{
    return HentArbeidsdag(ansatt, d, m, a) ? GjeldendeGruppe() : nullptr;
}

// A date's special day that gives no paid normal time, on which imposed overtime needs no hours first.
bool ErFriFridag(const Ansatt& ansatt, int d, int m, int a)
{
    if (!HentArbeidsdag(ansatt, d, m, a))
        return false;
    const List* gruppe = GjeldendeGruppe();
    const Fridag* fridag = gruppe ? FinnFridag(*gruppe, d, m, a) : nullptr;
    return fridag && !Klokketid::stoerre(BetaltNormaltid(*fridag, 0), 0.0);
}

QString Prosent(const Ansatt& ansatt, int d, int m, int a, int klasse)
{
    const List* g = GruppeForDato(ansatt, d, m, a);
    if (!g)
        return {};
    const int prosent[] = {g->OT1Prosent, g->OT2Prosent, g->OT3Prosent};
    return QString::number(prosent[klasse - 1]);
}

} // namespace

bool PaalagtOvertidNaarSomHelst(const Ansatt& ansatt, int d, int m, int a)
{
    const List* g = GruppeForDato(ansatt, d, m, a);
    return g && g->PaalagtOvertidStart != 0;
}

bool BrukPaalagtOvertidVedUtstempling(const Ansatt& ansatt, int d, int m, int a)
{
    const List* g = GruppeForDato(ansatt, d, m, a);
    return g && g->PaalagtOvertidSomStandard;
}

bool LederKanOverstyrePaalagtOvertid(const Ansatt& ansatt, int d, int m, int a)
{
    const List* g = GruppeForDato(ansatt, d, m, a);
    return g && g->AdminKanOverstyre;
}

bool KanStartePaalagtOvertid(const Ansatt& ansatt, const DagTider& dag, int slot, int d, int m, int a, int& aarsak)
{
    Datoplan dp;
    if (!HentDatoplan(ansatt, d, m, a, dp)) {
        aarsak = PaalagtOvertidTillatt;
        return true;
    }
    return SjekkStartPaalagtOvertid(dp.plan, dp.regler, dag, slot, aarsak, dp.sykeprosent, dp.miljoe);
}

bool SjekkStartPaalagtOvertid(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag, int slot,
                              int& aarsak, double sykeprosent, const Dagmiljoe& miljoe)
{
    const double W = BetaltNormaltid(plan, sykeprosent);
    if (!Klokketid::stoerre(W, 0.0)) {
        aarsak = PaalagtOvertidIngenArbeidstid;
        return false;
    }
    const K kategori = GyldigSlot(slot) ? KategoriVedTidspunkt(plan.Ordinaer, SlotTid(dag, slot)) : K::Ingen;
    if (kategori != K::Normaltid && kategori != K::Fleksitid) {
        aarsak = PaalagtOvertidUtenforArbeidstid;
        return false;
    }
    DagTider kuttet = dag;
    BlankStemplinger(kuttet, slot + 1, DagTider::AntallSlots);
    const PeriodeTotaler r = BeregnPeriodeTotaler(plan, regler, kuttet, sykeprosent, miljoe);
    aarsak = Klokketid::mindreEllerLik(W, r.Timer + r.Betfravaer + r.Syketimer) ? PaalagtOvertidAlleredeOvertid
                                                                                : PaalagtOvertidTillatt;
    return aarsak == PaalagtOvertidTillatt;
}

bool SjekkPaalagtOvertid(const Ansatt& ansatt, const DagTider& dag, int slot, double krediterteTimer, int d, int m,
                         int a, double& sluttid, int& aarsak)
{
    sluttid = IkkeNaaelig;
    Datoplan dp;
    if (!HentDatoplan(ansatt, d, m, a, dp)) {
        aarsak = PaalagtOvertidIngenArbeidstid;
        return false;
    }
    double R = TimerFoerPaalagtOvertid(ansatt, d, m, a);
    R -= krediterteTimer;
    R = R < 0 ? 0.0 : AvrundDesimaler(R, 2);

    sluttid = FinnSluttidForTimer(dp.plan, dp.regler, dag, slot, R, dp.miljoe);
    if (Klokketid::lik(sluttid, IkkeNaaelig)) {
        aarsak = KategoriVedStempling(dp.plan, dag, slot);
        return false;
    }
    if (Klokketid::lik(sluttid, 24.0))
        aarsak = PaalagtOvertidTillatt;
    return true;
}

double TimerFoerPaalagtOvertid(const Ansatt& ansatt, int d, int m, int a)
{
    if (!HentArbeidsdag(ansatt, d, m, a) || PaalagtOvertidNaarSomHelst(ansatt, d, m, a))
        return 0.0;
    const List* g = GruppeForDato(ansatt, d, m, a);
    const double minimum = g ? g->MinTimerFoerPaalagtOvertid : 0.0;
    const int ukedag = Ukedag(d, m, a);
    if (Klokketid::stoerre(minimum, 0.0) && ukedag >= 1 && ukedag <= 5)
        return ErFriFridag(ansatt, d, m, a) ? 0.0 : minimum;
    return HentNormaltid(ansatt, d, m, a);
}

double StartTidPaalagtOvertid(const Ansatt& ansatt, const DagTider& dag, int slot, double krediterteTimer, int d, int m,
                              int a)
{
    double R = TimerFoerPaalagtOvertid(ansatt, d, m, a) - krediterteTimer;
    // Cut, not rounded: 7.499 required hours must not start the overtime a step late.
    R = R < 0 ? 0.0 : std::floor(R * 100.0 + 1e-7) / 100.0;
    Datoplan dp;
    if (!HentDatoplan(ansatt, d, m, a, dp))
        return IkkeNaaelig;
    return FinnSluttidForTimer(dp.plan, dp.regler, dag, slot, R, dp.miljoe);
}

int KategoriVedStempling(const ArbeidsDag& plan, const DagTider& dag, int slot)
{
    if (!GyldigSlot(slot))
        return PaalagtOvertidIkkeOvertidsintervall;
    double t = SlotTid(dag, slot);
    // The end of the day lies in the day's last interval, not after it.
    if (Klokketid::lik(t, 24.0))
        t = 23.99;
    if (ErPaalagtOvertid(KategoriVedTidspunkt(plan.PaalagtOvertid, t)))
        return PaalagtOvertidUtenforArbeidstid;
    const K k = KategoriVedTidspunkt(plan.Ordinaer, t);
    if (k == K::OvertidI || k == K::OvertidII || k == K::OvertidIII)
        return PaalagtOvertidAlleredeOvertid;
    return PaalagtOvertidIkkeOvertidsintervall;
}

double BeregnSluttid(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a)
{
    Datoplan dp;
    if (!HentDatoplan(ansatt, d, m, a, dp))
        return IkkeNaaelig;
    return SluttidForNormaltid(dp.plan, dp.regler, dag, dp.sykeprosent, dp.miljoe);
}

double SluttidForNormaltid(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag,
                           double sykeprosent, const Dagmiljoe& miljoe)
{
    const int n = AntallStemplinger(dag);
    const double T = n > 0 ? SlotTid(dag, n) : 0.0;
    const double W = BetaltNormaltid(plan, sykeprosent);
    // Counting the hours still missing from the last stamping on through the plan counts a lunch
    // after it twice when a closed pair stands before it: the day's count has already deducted the
    // plan's whole lunch from the first pair, and the walk through the plan adds the lunch to the
    // clock time again (8.00 in, 10.00 out sick, 7 normal hours with a half-hour lunch: 2.00 - 0.50
    // counted, 5.50 missing, reached at 16.00 instead of 15.50). Where the last stamping began
    // something that goes on (work after an arrival, sick leave or paid absence after a departure)
    // the day is therefore closed at each clock time from it on and counted as the day calculation
    // counts it: the first time at which the paid normal hours are reached is the answer.
    char bokstav = n > 0 ? dag.Statuskoder[static_cast<std::size_t>(n - 1)] : ' ';
    if (bokstav >= 'a' && bokstav <= 'z')
        bokstav = static_cast<char>(bokstav - 'a' + 'A');
    const bool fortsetter = n % 2 == 1 || bokstav == Koder.SykKode || bokstav == Koder.BetaltFravaerKode;
    if (n == 0 || n >= DagTider::AntallSlots || !fortsetter)
        return KlokkeslettEtterTimer(plan, W - DagensTimerMedFravaer(plan, regler, dag, miljoe), T);
    DagTider kopi = dag;
    // Clock times are stored to the hundredth of an hour; every candidate is one of them.
    for (int hundredel = static_cast<int>(std::lround(T * 100.0)); hundredel <= 2400; ++hundredel) {
        const double e = hundredel / 100.0;
        kopi.Stemplingstider[static_cast<std::size_t>(n)] = e;
        if (n % 2 == 0)
            kopi.Stemplingstider[static_cast<std::size_t>(n + 1)] = e;
        if (AvrundDesimaler(DagensTimerMedFravaer(plan, regler, kopi, miljoe), 2) >= W - 1e-9)
            return e;
    }
    return IkkeNaaelig;
}

bool HarStemplingINormaltid(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a, Tidskategori kategori)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    return plan && HarStemplingIKategori(*plan, dag, kategori);
}

bool HarStemplingIKategori(const ArbeidsDag& plan, const DagTider& dag, Tidskategori kategori)
{
    const int n = AntallStemplinger(dag);
    for (int s = 1; s <= n; ++s) {
        const double t = s % 2 == 1 ? SlotTid(dag, s) + Innskyving : SlotTid(dag, s) - Innskyving;
        if (KategoriVedTidspunkt(plan.Ordinaer, t) == kategori)
            return true;
    }
    return false;
}

bool HarStemplingFoerOgEtterNormaltid(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    return plan && HarStemplingUtenforNormaltid(*plan, dag);
}

bool HarStemplingUtenforNormaltid(const ArbeidsDag& plan, const DagTider& dag)
{
    const int n = AntallStemplinger(dag);
    const double start = NormaltidStart(plan);
    const double slutt = NormaltidSlutt(plan);
    for (int inn = 1; inn + 1 <= n; inn += 2) {
        if (Klokketid::mindre(SlotTid(dag, inn), start) && Klokketid::stoerre(SlotTid(dag, inn + 1), slutt))
            return true;
    }
    return false;
}

bool HarFleksitid(const Ansatt& ansatt, int d, int m, int a)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    return plan && PlanHarFleksitid(*plan);
}

double HentNormaltidStart(const Ansatt& ansatt, int d, int m, int a)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    return plan ? NormaltidStart(*plan) : 0.0;
}

double HentNormaltidSlutt(const Ansatt& ansatt, int d, int m, int a)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    return plan ? NormaltidSlutt(*plan) : 0.0;
}

double HentNormaltidSluttDato(const Ansatt& ansatt, const QDate& dato)
{
    return HentNormaltidSlutt(ansatt, dato.day(), dato.month(), dato.year());
}

double HentLunsjLengde(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    return plan ? BeregnLunsjTrekk(*plan, dag) : 0.0;
}

double BeregnTimerIIntervall(const Ansatt& ansatt, int d, int m, int a, double fra, double til)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    return plan ? TimerUtenLunsj(*plan, fra, til) : til - fra;
}

double SummerProsjektTimer(const Ansatt& ansatt, const DagTider& dag, std::int32_t prosjektNr, int d, int m, int a)
{
    double sum = 0;
    for (int inn = 1; inn + 1 <= DagTider::AntallSlots; inn += 2) {
        if (dag.Prosjektnr[std::size_t(inn - 1)] != prosjektNr || !Klokketid::stoerre(SlotTid(dag, inn + 1), 0.0))
            continue;
        sum += BeregnTimerIIntervall(ansatt, d, m, a, SlotTid(dag, inn), SlotTid(dag, inn + 1));
    }
    return sum;
}

QString HentOvertidProsent1(const Ansatt& ansatt, int d, int m, int a)
{
    return Prosent(ansatt, d, m, a, 1);
}

QString HentOvertidProsent2(const Ansatt& ansatt, int d, int m, int a)
{
    return Prosent(ansatt, d, m, a, 2);
}

QString HentOvertidProsent3(const Ansatt& ansatt, int d, int m, int a)
{
    return Prosent(ansatt, d, m, a, 3);
}

QString HentOvertidSatsTekst(const Ansatt& ansatt, int d, int m, int a, int klasse)
{
    const List* g = GruppeForDato(ansatt, d, m, a);
    return g ? OvertidSatsTekst(*g, klasse) : QString();
}

int HentStillingstypeKode(const Ansatt& ansatt, int d, int m, int a)
{
    const List* g = GruppeForDato(ansatt, d, m, a);
    return g ? g->Stillingstype : 0;
}
