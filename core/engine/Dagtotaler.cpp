#include "core/engine/Dagtotaler.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/data/Totaloverforing.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagberegning.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/List.h"
#include "core/engine/Skifttillegg.h"
#include "core/engine/TimelisteBufferVakt.h"

namespace {

constexpr double MidnattGrense = 0.017; // an arrival up to one minute after midnight
constexpr double KorlipoNattillegg = 0.5;

// Today's day serial, asked of the clock once per sum rather than once per day.
int IdagNr()
{
    HentDagensDato();
    return DagNr(DagensDag, DagensMaaned, DagensAar);
}

bool EtterSisteStempling(const Ansatt& ansatt, int d, int m, int a)
{
    const AnsattStatus& s = ansatt.Status;
    return DagNr(d, m, a) > DagNr(s.SisteStemplingDag, s.SisteStemplingMnd, s.SisteStemplingAar);
}

// The rota variant 0..3 that a TU1..TU4 code chooses; -1 for any other code.
int TuVariant(const QString& kortnavn)
{
    if (kortnavn.size() == 3 && kortnavn.startsWith(u"TU") && kortnavn[2] >= u'1' && kortnavn[2] <= u'4')
        return kortnavn[2].unicode() - u'1';
    return -1;
}

// Every total a day adds to a period sum except the flexitime and the compensatory time.
void LeggTilDag(PeriodeTotaler& r, const PeriodeTotaler& t)
{
    r.Timer += t.Timer;
    r.Betfravaer += t.Betfravaer;
    r.OvertidI += t.OvertidI;
    r.OvertidII += t.OvertidII;
    r.OvertidIII += t.OvertidIII;
    r.Syketimer += t.Syketimer;
    r.Sykedager += t.Sykedager;
    r.UBetFerieDager += t.UBetFerieDager;
    r.BetFerieDager += t.BetFerieDager;
    r.UBetPermisjonDager += t.UBetPermisjonDager;
    r.BetPermisjonDager += t.BetPermisjonDager;
    r.Timelonn += t.Timelonn;
    r.UtkallingOvertidI += t.UtkallingOvertidI;
    r.UtkallingOvertidII += t.UtkallingOvertidII;
    r.Reisetid += t.Reisetid;
    r.DagSaldo += t.DagSaldo;
    r.SkifttilleggI += t.SkifttilleggI;
    r.SkifttilleggII += t.SkifttilleggII;
    r.SkifttilleggIII += t.SkifttilleggIII;
    r.HelligdagTimer += t.HelligdagTimer;
    r.Fleksitid += t.Fleksitid;
}

bool EnderMedToSlutt(const DagTider& dag)
{
    const int n = AntallStemplinger(dag);
    return n >= 2 && Klokketid::lik(dag.Stemplingstider[std::size_t(n - 1)], 24.0) &&
           Klokketid::lik(dag.Stemplingstider[std::size_t(n - 2)], 24.0);
}

} // namespace

PeriodeTotaler BeregnDag(const Ansatt& ansatt, const DagTider& dag, bool stoppEtterSisteStempling, int d, int m, int a)
{
    PeriodeTotaler r;
    if (stoppEtterSisteStempling && EtterSisteStempling(ansatt, d, m, a))
        return r;
    const bool skift = HarSkifttillegg(ansatt, d, m, a);
    const int variant = skift ? TuVariant(AlleFravaerskoder.HentVisningstekst(dag.DagsStatus)) : -1;
    // Any other code beginning with TU follows the ordinary plan of the date.
    const ArbeidsDag* funnet =
        variant >= 0 ? HentArbeidsdagVariant(ansatt, d, m, a, variant) : HentArbeidsdag(ansatt, d, m, a);
    const List* gruppe = GjeldendeGruppe();
    if (!funnet || !gruppe)
        return r;
    // The lookups below may change the current group, but the cache keeps every group it loaded
    // until it is emptied, so the plan stays where it is; the rules are taken while the group is
    // still the plan's.
    const ArbeidsDag& plan = *funnet;
    const Beregningsregler regler = HentBeregningsregler(*gruppe);
    const double p = HentSykeprosent(ansatt, d, m, a);
    Dagmiljoe miljoe;
    miljoe.ansattNr = ansatt.AnsattNr;
    miljoe.dagNr = static_cast<std::uint16_t>(DagNr(d, m, a));
    r = BeregnPeriodeTotaler(plan, regler, dag, p, miljoe);
    // The plan's own paid time is asked first: on an ordinary working day the special-day lookup
    // (which makes the date's rota week current again) is not needed at all.
    if (!Klokketid::stoerre(BetaltNormaltid(plan, 0), 0.0) && !HentFridagTekst(ansatt, d, m, a).isEmpty()) {
        if (const List* g = GjeldendeGruppe())
            r.HelligdagTimer = BetaltNormaltid(g->Ukeplan[std::size_t(Ukedag(d, m, a))], 0);
    }
    if (skift)
        BeregnSkifttillegg(Skifttilleggsdag{ansatt, plan, regler, p, dag, d, m, a, miljoe}, r);
    return r;
}

PeriodeTotaler SummerDager(const Ansatt& ansatt, int mnd, int aar, int forste, int siste, bool korreksjoner,
                           bool overfoering)
{
    PeriodeTotaler r;
    const int idag = IdagNr();
    for (int d = std::max(forste, 1); d <= siste && d <= 31; ++d) {
        if (!GyldigDato(d, mnd, aar) || DagNr(d, mnd, aar) > idag)
            continue;
        const PeriodeTotaler t = BeregnDag(ansatt, TimelisteBuffer.Dato[std::size_t(d - 1)], true, d, mnd, aar);
        if (d == 1 && overfoering)
            r.Fleksitid = HentFleksitidForrigeMaaned(ansatt, mnd, aar);
        if (d == 1 && korreksjoner) {
            Korreksjon sum;
            SummerKorreksjoner(ansatt.AnsattNr, mnd, aar, sum);
            r.DagSaldo = sum.Timer;
        }
        LeggTilDag(r, t);
        if (forste == siste)
            r.Avspasering = t.Avspasering;
    }
    return r;
}

double SummerReisetid(const Ansatt& ansatt, int mnd, int aar)
{
    const char reise = Koder.ReiseKode;
    const bool bokstav = (reise >= 'A' && reise <= 'Z') || (reise >= 'a' && reise <= 'z');
    if (!bokstav || reise == 'E' || reise == 'e')
        return 0;
    const auto harReisekode = [reise](const DagTider& dag) {
        const int n = AntallStemplinger(dag);
        for (int i = 0; i < n && i < int(dag.Statuskoder.size()); ++i) {
            const char c = dag.Statuskoder[std::size_t(i)];
            if ((c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c) == reise)
                return true;
        }
        return false;
    };
    double sum = 0;
    int idag = -1; // asked only when a day can count: the clock is slow to ask
    for (int d = 1; d <= DagerIMnd(mnd, aar); ++d) {
        const DagTider& dag = TimelisteBuffer.Dato[std::size_t(d - 1)];
        if (!harReisekode(dag))
            continue;
        if (idag < 0)
            idag = IdagNr();
        if (DagNr(d, mnd, aar) > idag)
            break;
        sum += BeregnDag(ansatt, dag, true, d, mnd, aar).Reisetid;
    }
    return sum;
}

PeriodeTotaler SummerDagerFraDato(const Ansatt& ansatt, const QDate& dato)
{
    PeriodeTotaler r;
    TimelisteBufferVakt vakt;
    int d = dato.day(), m = dato.month(), a = dato.year();
    if (!HarTimeliste(ansatt, m, a))
        return r;
    const int idag = IdagNr();
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            NesteDag(d, m, a);
            if (d == 1) {
                if (!FilFinnes(HentMaanedsfilnavn(m, a)))
                    OpprettMaanedsfil(m, a);
                AapneTimeliste(ansatt, m, a);
            }
        }
        if (DagNr(d, m, a) > idag)
            continue;
        const PeriodeTotaler t = BeregnDag(ansatt, TimelisteBuffer.Dato[std::size_t(d - 1)], true, d, m, a);
        LeggTilDag(r, t);
        if (i == 0)
            r.Avspasering = t.Avspasering;
    }
    return r;
}

void OppdaterDagTotaler(Ansatt& ansatt, const DagTider& gammel, const DagTider& ny, bool stoppEtterSisteStempling,
                        int d, int m, int a, Tider& timeliste, AarsTotal& aarstotal)
{
    const PeriodeTotaler tGammel = BeregnDag(ansatt, gammel, stoppEtterSisteStempling, d, m, a);
    const PeriodeTotaler tNy = BeregnDag(ansatt, ny, stoppEtterSisteStempling, d, m, a);
    JusterTotalerMedDifferanse(tNy, tGammel, timeliste, ansatt.Status, aarstotal);
}

double HentNormaltid(const Ansatt& ansatt, int d, int m, int a)
{
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    return plan ? BetaltNormaltid(*plan, HentSykeprosent(ansatt, d, m, a)) : 0.0;
}

double HentNormaltidDato(const Ansatt& ansatt, const QDate& dato)
{
    return HentNormaltid(ansatt, dato.day(), dato.month(), dato.year());
}

double SummerNormaltidMaaned(const Ansatt& ansatt, int mnd, int aar)
{
    double sum = 0;
    for (int d = 1; d <= DagerIMnd(mnd, aar); ++d)
        sum += HentNormaltid(ansatt, d, mnd, aar);
    return sum;
}

double HentNattskiftTimer(const Ansatt& ansatt, int d, int m, int a)
{
    if (d < 1 || d > 31)
        return 0;
    if (d == 1 && m == ansatt.StartMnd && a == ansatt.StartAar)
        return 0;
    TimelisteBufferVakt vakt;
    // An empty day holds 0.0 in its first slot too, but it did not begin at midnight.
    const DagTider& dagen = TimelisteBuffer.Dato[std::size_t(d - 1)];
    if (AntallStemplinger(dagen) == 0 || dagen.Stemplingstider[0] > MidnattGrense)
        return 0;
    int fd = d, fm = m, fa = a;
    ForrigeDag(fd, fm, fa);
    // A previous month without a timesheet of his has no shift to carry over.
    if (fm != m && !HarTimeliste(ansatt, fm, fa))
        return 0;
    const DagTider forrige = TimelisteBuffer.Dato[std::size_t(fd - 1)];
    const int n = AntallStemplinger(forrige);
    if (n == 0 || !Klokketid::lik(forrige.Stemplingstider[std::size_t(n - 1)], 24.0))
        return 0;
    double timer = BeregnDag(ansatt, forrige, false, fd, fm, fa).Timer;
    if (FastData.Kundenavn == "Korlipo AS" && Oppsett.Avrunding_Min == 99 && !EnderMedToSlutt(forrige))
        timer += KorlipoNattillegg;
    return timer;
}
