/*
 * Turns the stampings of one day into totals by measuring each interval between two stampings
 * against the categories of the day plan. The day code is applied first, since it decides whether
 * the first work pair carries the day's deductions; then the stampings are walked in order, work
 * pairs and breaks in turn, all adding to one shared result. Escalation, rounding and the
 * corrections follow in that order, because each reads what the step before it left. The free
 * functions at the end reuse this calculation, and the search for a departure time repeats it with
 * ever later departures.
 */
#include "core/engine/Dagberegning.h"

#include <algorithm>
#include <cmath>

#include "core/data/DatoKlokke.h"

namespace {

using K = Tidskategori;

// Sums of clock times carry binary noise (17.10 - 15.10 is not exactly 2.0). A value that lies
// within a hair of a hundredth is taken as that hundredth, so that the thresholds below (overtime
// fractions, a positive flexitime, a negative hour total) see the value the user sees.
double Rens(double verdi)
{
    // Only noise is removed, so a true fraction such as 0.3333 stays as it is and is not cut to
    // 0.33.
    const double hundredel = std::round(verdi * 100.0) / 100.0;
    return std::fabs(verdi - hundredel) < 1e-9 ? hundredel : verdi;
}

void RensTotaler(PeriodeTotaler& r)
{
    // The counts of days are left out: the day code sets them to whole numbers, so they pick up no
    // noise.
    for (double* felt :
         {&r.Fleksitid, &r.Betfravaer, &r.Timer, &r.OvertidI, &r.OvertidII, &r.OvertidIII, &r.Syketimer, &r.Avspasering,
          &r.Timelonn, &r.UtkallingOvertidI, &r.UtkallingOvertidII, &r.Reisetid, &r.DagSaldo})
        *felt = Rens(*felt);
}

bool ErPositiv(double verdi)
{
    return Klokketid::stoerre(verdi, 0.0);
}

// The overtime rounding of the group: 1 rounds a fraction above a half up to the hour and any
// other fraction up to the half hour, 2 rounds every fraction up to the hour.
double AvrundOvertid(double timer, int modus)
{
    // With any other mode the hours pass through unrounded.
    if (modus != 1 && modus != 2)
        return timer;
    // The tolerance keeps a sum a hair below a whole hour, such as 2.9999999999, from being read
    // as 2 hours and a large fraction and then rounded up from there.
    const double hele = std::floor(timer + Klokketid::Toleranse);
    const double brok = timer - hele;
    if (!ErPositiv(brok))
        return hele;
    // In mode 1, 2.10 becomes 2.5, 2.50 stays 2.5 and 2.60 becomes 3.0; in mode 2 all three become
    // 3.0.
    if (modus == 2 || Klokketid::stoerre(brok, 0.5))
        return hele + 1.0;
    return hele + 0.5;
}

// The lunch not covered by the breaks that start at departures before slot grense.
double LunsjTrekk(const ArbeidsDag& plan, const DagTider& dag, int n, int grense, char lunsjKode)
{
    // Departures sit in the even slots, so slot ut and the arrival after it bound one break. Since
    // grense itself is excluded, a caller that passes its own departure slot gets the lunch left
    // over by the earlier breaks only.
    const TidsromKjede& kjede = plan.Ordinaer;
    double lunsj = SumKategori(kjede, K::LunsjIkkeBetalt, 0, 24) + SumKategori(kjede, K::LunsjBetalt, 0, 24);
    for (int ut = 2; ut + 1 <= n && ut < grense; ut += 2) {
        const double a = SlotTid(dag, ut);
        const double b = SlotTid(dag, ut + 1);
        lunsj -= SumKategori(kjede, K::LunsjIkkeBetalt, a, b) + SumKategori(kjede, K::LunsjBetalt, a, b);
        if (StorKode(dag.Statuskoder[ut - 1]) == lunsjKode)
            lunsj -= SumKategori(kjede, K::Normaltid, a, b);
    }
    return lunsj < 0 ? 0.0 : lunsj;
}

// One calculation of one day.
class Beregning {
public:
    // The arguments are held by reference and must outlive the object. The stamping letters are
    // dereferenced here and may not be null, whereas the absence register and the log may be.
    Beregning(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag, double sykeprosent,
              const Dagmiljoe& miljoe)
        : m_plan(plan), m_regler(regler), m_dag(dag), m_miljoe(miljoe), m_koder(*miljoe.koder),
          m_W(BetaltNormaltid(plan, sykeprosent)), m_U(SumKategori(plan.Ordinaer, K::LunsjIkkeBetalt, 0, 24)),
          m_fleks(PlanHarFleksitid(plan)), m_n(AntallStemplinger(dag))
    {}

    PeriodeTotaler kjoer()
    {
        NullstillTotaler(m_r);
        // Must run before the loop, which reads m_kodetDag to decide whether the first pair
        // deducts anything.
        dagskode();
        // Each stamping closes the interval that began at the one before, and the code is taken
        // from that earlier stamping. With 8.00, 11.00, 11.50 and 16.00, i = 2 and 4 give the work
        // pairs 8.00-11.00 and 11.50-16.00, and i = 3 gives the break between them. A last arrival
        // without a departure opens no pair and adds no work.
        for (int i = 2; i <= m_n; ++i) {
            const double a = SlotTid(m_dag, i - 1);
            const double b = SlotTid(m_dag, i);
            const char c = StorKode(m_dag.Statuskoder[i - 2]);
            if (i % 2 == 0)
                par(a, b, c, i == 2 && !m_kodetDag);
            else
                pause(a, b, c, i - 1);
        }
        // Cleaned before the escalation, so that its limits are compared with noise-free sums, and
        // again after the corrections, whose subtractions can bring new noise.
        RensTotaler(m_r);
        opptrapping();
        avrundingOgKorreksjoner();
        RensTotaler(m_r);
        return m_r;
    }

private:
    // Where the three overtime classes are added, so that the same pair calculation can serve both
    // ordinary and call-out overtime. Two of the pointers may name the same total.
    struct Overtidsmaal {
        double* I;
        double* II;
        double* III;
    };

    double S(const TidsromKjede& kjede, K k, double a, double b) const { return SumKategori(kjede, k, a, b); }
    double S(K k, double a, double b) const { return SumKategori(m_plan.Ordinaer, k, a, b); }

    void dagskode()
    {
        const char kode = m_dag.DagsStatus;
        // On a day whose plan has neither paid normal time nor unpaid lunch, the code has no
        // effect.
        if (!HarDagskode(kode) || !(ErPositiv(m_U) || ErPositiv(m_W)))
            return;
        const Fravaerskode* fravaer = m_miljoe.fravaerskoder ? m_miljoe.fravaerskoder->Finn(kode) : nullptr;
        if (!fravaer) {
            if (m_miljoe.ukjentKodeLogg)
                m_miljoe.ukjentKodeLogg->meld(m_miljoe.ansattNr, m_miljoe.dagNr, static_cast<unsigned char>(kode));
            // The day then counts as uncoded: m_klasse stays 0 and the first pair still makes its
            // deductions.
            return;
        }
        // Worked through the lunch: give back the lunch the first pair will deduct. The class
        // below may then replace these values.
        if (fravaer->HarEgenskap(5)) {
            if (m_fleks)
                m_r.Fleksitid += m_U;
            m_r.Timer += m_U;
        }
        m_klasse = fravaer->Utregning;
        // Class 1 leaves the day calculated as an ordinary one. Every other class, also one
        // without a case below, frees the first pair from deducting normal hours and lunch, since
        // the class has already settled the day.
        m_kodetDag = m_klasse != 1;
        switch (m_klasse) {
        case 2:
            m_r.Syketimer = m_W;
            break;
        case 3:
            m_r.Sykedager = 1;
            break;
        case 4:
            m_r.Betfravaer = m_W;
            break;
        case 5:
            m_r.BetFerieDager = 1;
            break;
        case 6:
            m_r.UBetFerieDager = 1;
            break;
        case 7:
            m_r.BetPermisjonDager = 1;
            break;
        case 8:
            m_r.UBetPermisjonDager = 1;
            break;
        case 9:
            // With 7.5 normal hours the day starts at -7.5; two hours of flexitime worked after
            // all then bring it to -5.5, as the first pair does not deduct the normal hours again.
            m_r.Fleksitid = -m_W;
            break;
        case 10:
            m_r.Timer = -m_W;
            // The balance is set here because the final correction recalculates it only for a day
            // with stampings.
            m_r.DagSaldo = -m_W;
            break;
        case 11:
            m_r.Avspasering = -m_W;
            break;
        case 13:
            m_r.Timer = m_W;
            break;
        case 14:
            m_r.Sykedager = 1;
            m_r.Syketimer = m_W;
            break;
        case 15:
            m_r.BetFerieDager = 1;
            m_r.Timer = m_W;
            break;
        case 16:
            m_r.BetPermisjonDager = 1;
            m_r.Timer = m_W;
            break;
        default:
            break;
        }
    }

    void par(double a, double b, char c, bool forstePar)
    {
        if (c == m_koder.UtkallingKode) {
            if (!m_regler.Vakt1Aktiv)
                return;
            // Class II and class III hours both go to UtkallingOvertidII.
            if (m_regler.TimerUtkallingLeggesTil == TilTimelonn)
                paalagtOvertid(a, b, forstePar,
                               {&m_r.UtkallingOvertidI, &m_r.UtkallingOvertidII, &m_r.UtkallingOvertidII});
            else
                utkalling(a, b, forstePar);
        } else if (c == m_koder.PaalagtOvertidKode) {
            paalagtOvertid(a, b, forstePar, {&m_r.OvertidI, &m_r.OvertidII, &m_r.OvertidIII});
        } else if (c == m_koder.VaktKode) {
            vakt(a, b, forstePar);
        } else {
            arbeidsperiode(m_plan.Ordinaer, a, b, forstePar, {&m_r.OvertidI, &m_r.OvertidII, &m_r.OvertidIII});
        }
    }

    void pause(double a, double b, char c, int utSlot)
    {
        // The first matching letter wins, and a break with none of these codes adds nothing.
        if (c == m_koder.BetaltFravaerKode)
            betaltFravaer(a, b);
        else if (c == m_koder.ReiseKode && ErReisekode(m_koder.ReiseKode))
            reisetid(a, b);
        else if (c == m_koder.LunsjKode)
            lunsjPause(a, b, utSlot);
        else if (c == m_koder.SykKode)
            sykefravaer(a, b);
    }

    static bool ErReisekode(char kode)
    {
        // Demanding a letter keeps a blank travel code from matching the blank code of a plain
        // break.
        return ((kode >= 'A' && kode <= 'Z') || (kode >= 'a' && kode <= 'z')) && kode != 'E' && kode != 'e';
    }

    // Time of the pair inside flexitime, lunch, normal time (and plain hours without flexitime).
    double arbeidstid(const TidsromKjede& kjede, double a, double b) const
    {
        // Plain hours are not part of this sum under flexitime, so callers that want them add them
        // separately.
        if (m_fleks)
            return S(kjede, K::Fleksitid, a, b) + S(kjede, K::LunsjBetalt, a, b) + S(kjede, K::LunsjIkkeBetalt, a, b) +
                   S(kjede, K::Normaltid, a, b);
        return S(kjede, K::Normaltid, a, b) + S(kjede, K::LunsjBetalt, a, b) + S(kjede, K::LunsjIkkeBetalt, a, b) +
               S(kjede, K::Timer, a, b);
    }

    void arbeidsperiode(const TidsromKjede& kjede, double a, double b, bool forstePar, Overtidsmaal ot)
    {
        // Overtime is added apart from the working time below, which leaves the overtime
        // categories out.
        LeggTilOvertid(kjede, a, b, *ot.I, *ot.II, *ot.III);
        const double A = arbeidstid(kjede, a, b);
        // The first pair carries the day's deductions: the normal hours from the flexitime and
        // the unpaid lunch from both (a stamped lunch break gives the lunch back).
        const double lunsj = forstePar ? S(kjede, K::LunsjIkkeBetalt, 0, 29) : 0.0;
        if (m_fleks)
            m_r.Fleksitid += forstePar ? A - m_W - lunsj : A;
        m_r.Timer += A - lunsj;
    }

    void paalagtOvertid(double a, double b, bool forstePar, Overtidsmaal ot)
    {
        ArbeidsDag kladd;
        // The merged chain is a local value, since a lunch interval may be appended to it for this
        // one pair.
        TidsromKjede kjede = OverlagrePaalagtOvertid(kladd, m_plan.PaalagtOvertid, m_plan.Ordinaer);
        // Where imposed overtime covers the unpaid lunch, the lunch is gone from the merged chain;
        // the first pair must still deduct it, so the covered part is carried after 24.00. Only the
        // covered part: the lunch still in the chain is deducted already.
        if (forstePar && ErPositiv(m_U) && Klokketid::mindreEllerLik(m_U, 5.0)) {
            const double dekket = m_U - S(kjede, K::LunsjIkkeBetalt, 0, 24);
            // With 0.5 hours of unpaid lunch and 0.2 left in the chain, 0.3 is placed at
            // 24.00-24.30. The 5-hour limit above keeps the interval within 29.00, which is how
            // far arbeidsperiode sums the lunch; the pair itself ends by 24.00 and does not count
            // it as time worked.
            if (ErPositiv(dekket))
                kjede.push_back(NyttTidsrom(K::LunsjIkkeBetalt, 24.0, 24.0 + dekket));
        }
        arbeidsperiode(kjede, a, b, forstePar, ot);
    }

    // Hours of all planned categories 1 to 8 of the ordinary chain inside the pair.
    double plantimer(double a, double b) const
    {
        // The imposed-overtime categories are not counted.
        double h = 0;
        for (K k : {K::Normaltid, K::Fleksitid, K::Timer, K::OvertidI, K::OvertidII, K::OvertidIII, K::LunsjIkkeBetalt,
                    K::LunsjBetalt})
            h += S(k, a, b);
        return h;
    }

    void vakt(double a, double b, bool forstePar)
    {
        const VaktTider& v = m_regler.HentVaktTider(ErPositiv(m_W));
        // A pair that touches both windows is treated as early duty and gets the early limits.
        const bool tidlig = Overlapper(a, b, v.TidligVaktFrakl, v.TidligVaktTilkl);
        if (!tidlig && !Overlapper(a, b, v.SenVaktFrakl, v.SenVaktTilKl))
            return;
        // Granted once a day however many duty pairs there are, and before the check that a scheme
        // is active.
        if (m_plan.EkstraAvspasering != 0 && !m_ekstraAvspaseringGitt) {
            m_r.Avspasering += m_plan.EkstraAvspasering;
            m_ekstraAvspaseringGitt = true;
        }
        if (!m_regler.Vakt1Aktiv && !m_regler.Vakt2Aktiv)
            return;
        // The normal hours come off the flexitime once for the pair, however many schemes count it.
        if (forstePar && m_fleks)
            m_r.Fleksitid -= m_W;
        const double H = plantimer(a, b);
        const double maks = tidlig ? v.TidligVaktMaxTimer : v.SenVaktMaxTimer;
        const double min = tidlig ? v.TidligVaktMinTimer : v.SenVaktMinTimer;
        // A limit of 0 is off. The minimum is applied last and so prevails should it exceed the
        // maximum.
        const auto begrens = [&](double h) {
            if (maks > 0 && h > maks)
                h = maks;
            if (min > 0 && h < min)
                h = min;
            return h;
        };
        if (m_regler.Vakt1Aktiv) {
            double h = begrens(H);
            // With 5 on-call hours per credited hour, 10 hours become 2. At 25 percent to
            // compensatory time, 0.5 goes there and the remaining 1.5 to the chosen destination.
            if (m_regler.VaktTimerPrTime > 0)
                h /= m_regler.VaktTimerPrTime;
            m_r.Avspasering += m_regler.ProsentTilAvspasering / 100.0 * h;
            godtgjor(m_regler.ResterendeTimerTil, (100.0 - m_regler.ProsentTilAvspasering) / 100.0 * h, true);
        }
        if (m_regler.Vakt2Aktiv) {
            if (m_regler.SummerOgTimer)
                m_r.Timer += H;
            // The percentage applies to the hours within the limits and the excess is credited in
            // full: 6 hours with a maximum of 4 at 50 percent give 2 + 2 = 4.
            const double x = begrens(H);
            godtgjor(m_regler.GodtgjorelseTimerTil, (H - x) + m_regler.ProsentGodtgjorelse / 100.0 * x, true);
        }
    }

    void utkalling(double a, double b, bool forstePar)
    {
        if (forstePar && m_fleks)
            m_r.Fleksitid -= m_W;
        // Time wages are refused here because par sends call-outs with that setting through the
        // imposed-overtime calculation instead.
        godtgjor(m_regler.TimerUtkallingLeggesTil, plantimer(a, b), false);
    }

    void godtgjor(std::int32_t til, double timer, bool timelonnTillatt)
    {
        switch (til) {
        case TilOvertidI:
            m_r.OvertidI += timer;
            break;
        case TilOvertidII:
            m_r.OvertidII += timer;
            break;
        case TilOvertidIII:
            m_r.OvertidIII += timer;
            break;
        case TilAvspasering:
            m_r.Avspasering += timer;
            break;
        case TilTimer:
            m_r.Timer += timer;
            break;
        case TilFleksitid:
            m_r.Fleksitid += timer;
            break;
        case TilTimelonn:
            if (timelonnTillatt)
                m_r.Timelonn += timer;
            break;
        default:
            break;
        }
    }

    void betaltFravaer(double a, double b)
    {
        LeggTilOvertid(m_plan.Ordinaer, a, b, m_r.OvertidI, m_r.OvertidII, m_r.OvertidIII);
        if (m_fleks) {
            const double P = arbeidstid(m_plan.Ordinaer, a, b);
            // The first pair deducted the full normal hours, so the absence is given back. With
            // 7.5 normal hours, pairs of 2 and 3.5 leave -2, and a 2-hour paid absence brings the
            // flexitime to 0.
            m_r.Fleksitid += P;
            m_r.Betfravaer += P + S(K::Timer, a, b);
        } else {
            m_r.Betfravaer += arbeidstid(m_plan.Ordinaer, a, b);
        }
    }

    void reisetid(double a, double b)
    {
        LeggTilOvertid(m_plan.Ordinaer, a, b, m_r.OvertidI, m_r.OvertidII, m_r.OvertidIII);
        double T = arbeidstid(m_plan.Ordinaer, a, b);
        if (m_fleks)
            T += S(K::Timer, a, b);
        // Travel goes into its own total and not into hours worked or flexitime; only overtime
        // inside the break is credited as usual.
        m_r.Reisetid += T;
        if (m_miljoe.reisetidTilAvspasering)
            m_r.Avspasering += T;
    }

    void lunsjPause(double a, double b, int utSlot)
    {
        if (!ErPositiv(S(K::LunsjIkkeBetalt, 0, 24) + S(K::LunsjBetalt, 0, 24)))
            return;
        // Lunch already covered by earlier breaks is not given back a second time.
        const double L = LunsjTrekk(m_plan, m_dag, m_n, utSlot, m_koder.LunsjKode);
        if (!ErPositiv(L))
            return;
        // Take an unpaid lunch at 11.00-11.50 in a plan of 8.00-16.00, stamped 8.00, 11.00 with
        // the lunch letter, 11.75 and 16.00. The first pair gives 3 - 0.5 = 2.5, this break gives
        // back 0.5 of its 0.75 hours, and the second pair adds 4.25. The 7.25 hours worked equal
        // the time present, so the extra quarter is not paid.
        const double V = std::min(arbeidstid(m_plan.Ordinaer, a, b), L);
        if (m_fleks)
            m_r.Fleksitid += V;
        m_r.Timer += V;
    }

    void sykefravaer(double a, double b)
    {
        // One sick break cannot yield more than the day's paid normal hours.
        const double P = std::min(
            S(K::Fleksitid, a, b) + S(K::LunsjBetalt, a, b) + S(K::LunsjIkkeBetalt, a, b) + S(K::Normaltid, a, b), m_W);
        if (m_fleks)
            m_r.Fleksitid += P;
        m_r.Syketimer += P;
    }

    void opptrapping()
    {
        if (!m_regler.OpptrappingAktiv)
            return;
        // This step comes first so that the hours it moves can go on to class III. With limits 2
        // and 3 and 6 hours in class I, 4 move to class II, and 1 of those moves on, leaving 2, 3
        // and 1.
        if (m_regler.OpptrappingII != 0 && Klokketid::stoerre(m_r.OvertidI, m_regler.OpptrappingII)) {
            m_r.OvertidII += m_r.OvertidI - m_regler.OpptrappingII;
            m_r.OvertidI = m_regler.OpptrappingII;
        }
        if (m_regler.OpptrappingIII != 0 && Klokketid::stoerre(m_r.OvertidII, m_regler.OpptrappingIII)) {
            m_r.OvertidIII += m_r.OvertidII - m_regler.OpptrappingIII;
            m_r.OvertidII = m_regler.OpptrappingIII;
        }
    }

    void avrundingOgKorreksjoner()
    {
        // Each class is rounded by itself, after the escalation has compared unrounded hours with
        // its limits. Call-out overtime is neither escalated nor rounded.
        m_r.OvertidI = AvrundOvertid(m_r.OvertidI, m_regler.OvertidAvrunding);
        m_r.OvertidII = AvrundOvertid(m_r.OvertidII, m_regler.OvertidAvrunding);
        m_r.OvertidIII = AvrundOvertid(m_r.OvertidIII, m_regler.OvertidAvrunding);

        // A compensatory-time day that was worked after all: the surplus goes back to the
        // compensatory time instead of the flexitime.
        if (m_klasse == 11 && ErPositiv(m_r.Fleksitid) &&
            HarStemplingIIntervall(m_dag, NormaltidStart(m_plan) + 0.01, NormaltidSlutt(m_plan) - 0.01)) {
            // A day with 7.5 normal hours starts at -7.5 compensatory time; 4 hours of flexitime
            // worked bring it to -3.5.
            m_r.Avspasering += m_r.Fleksitid;
            // The first pair of a coded day deducts no lunch, so the unpaid lunch is taken off
            // here when the span from first to last stamping meets it. The test on m_n keeps
            // SlotTid from being asked for a slot 0.
            if (ErPositiv(m_U) && m_n > 0 &&
                Overlapper(SlotTid(m_dag, 1), SlotTid(m_dag, m_n), LunsjStart(m_plan), LunsjSlutt(m_plan)))
                m_r.Avspasering -= m_U;
            m_r.Fleksitid = 0;
        }

        // A first pair shorter than the lunch it deducts can leave negative hours: 0.2 worked less
        // 0.5 gives -0.3, which becomes 0. Done before the balance, which reads these hours. Class
        // 10 is exempt because its negative hours are intended.
        if (m_klasse != 10 && Klokketid::mindre(m_r.Timer, 0.0))
            m_r.Timer = 0;

        // A class-10 day already holds its normal hours as negative hours worked; subtracting
        // them again would count the day's hours twice against the balance.
        if (m_n > 0)
            m_r.DagSaldo = m_r.Timer - (m_klasse == 10 ? 0.0 : m_W) + m_r.Betfravaer + m_r.Syketimer;
    }

    const ArbeidsDag& m_plan;
    const Beregningsregler& m_regler;
    const DagTider& m_dag;
    const Dagmiljoe& m_miljoe;
    const Stemplingskoder& m_koder;
    // Paid normal hours of the day at the given sick percentage; deducted from the flexitime and
    // the balance.
    const double m_W;
    // Unpaid lunch of the ordinary plan.
    const double m_U;
    const bool m_fleks;
    const int m_n;
    // Calculation class of the day code; 0 when there is none or it is unknown.
    int m_klasse = 0;
    bool m_kodetDag = false;
    bool m_ekstraAvspaseringGitt = false;
    PeriodeTotaler m_r;
};

} // namespace

PeriodeTotaler BeregnPeriodeTotaler(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag,
                                    double sykeprosent, const Dagmiljoe& miljoe)
{
    // A new object for each call, so the once-a-day flags and the totals start afresh.
    return Beregning(plan, regler, dag, sykeprosent, miljoe).kjoer();
}

void LeggTilOvertid(const TidsromKjede& kjede, double fra, double til, double& overtidI, double& overtidII,
                    double& overtidIII)
{
    // One pass for the six categories; each sum adds its intervals in chain order, as SumKategori does.
    double sum[6] = {};
    for (const Tidsrom& t : kjede) {
        int i = -1;
        switch (t.Kategori) {
        case K::OvertidI:
            i = 0;
            break;
        case K::PaalagtOvertidI:
            i = 1;
            break;
        case K::OvertidII:
            i = 2;
            break;
        case K::PaalagtOvertidII:
            i = 3;
            break;
        case K::OvertidIII:
            i = 4;
            break;
        case K::PaalagtOvertidIII:
            i = 5;
            break;
        default:
            // Skips the interval, so i is a valid index whenever the sum below is reached.
            continue;
        }
        // The interval is clipped to the period; one that lies outside or only touches it gives
        // zero or less and is ignored.
        const double overlapp = std::min(til, t.Slutt) - std::max(fra, t.Start);
        if (overlapp > 0)
            sum[i] += overlapp;
    }
    // The targets are only added to, after all sums are complete, so two of them may be the same
    // variable, as they are for call-out overtime.
    overtidI += sum[0] + sum[1];
    overtidII += sum[2] + sum[3];
    overtidIII += sum[4] + sum[5];
}

double BeregnLunsjTrekk(const ArbeidsDag& plan, const DagTider& dag, const Stemplingskoder& koder)
{
    // The limit lies beyond the last slot, so that every completed break is counted.
    return LunsjTrekk(plan, dag, AntallStemplinger(dag), DagTider::AntallSlots + 1, koder.LunsjKode);
}

double DagensTimerMedFravaer(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag,
                             const Dagmiljoe& miljoe)
{
    const PeriodeTotaler r = BeregnPeriodeTotaler(plan, regler, dag, 0, miljoe);
    return r.Timer + r.Betfravaer + r.Syketimer;
}

double FinnSluttidForTimer(const ArbeidsDag& plan, const Beregningsregler& regler, const DagTider& dag, int slot,
                           double timer, const Dagmiljoe& miljoe)
{
    // The slot after the given one must exist, since the departure is tried there.
    if (slot < 1 || slot >= DagTider::AntallSlots)
        return IkkeNaaelig;
    // The trial works on a copy, with everything after the slot cleared so that later stampings do
    // not count towards the hours.
    DagTider kopi = dag;
    for (int i = slot + 1; i <= DagTider::AntallSlots; ++i) {
        kopi.Stemplingstider[i - 1] = 0;
        kopi.Statuskoder[i - 1] = ' ';
        kopi.Prosjektnr[i - 1] = 0;
    }
    // A reference into the copy: each new value changes the day that the next calculation sees.
    // Index slot is the 1-based slot after the given one.
    double& slutt = kopi.Stemplingstider[slot];
    slutt = kopi.Stemplingstider[slot - 1];
    while (Klokketid::mindre(slutt, 24.0)) {
        // Rounded to hundredths, so that the hours are compared at the precision of the clock
        // times.
        const double T = AvrundDesimaler(DagensTimerMedFravaer(plan, regler, kopi, miljoe), 2);
        if (Klokketid::mindreEllerLik(timer, T))
            return slutt;
        // The rounding makes the step 0.02: 8.00 becomes 8.0167 and so 8.02, then 8.0367 and so
        // 8.04.
        slutt = AvrundDesimaler(slutt + 1.0 / 60.0, 2);
    }
    return IkkeNaaelig;
}
