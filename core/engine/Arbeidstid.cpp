/*
 * Finds the period an employee works by on a date, makes its group and rota variant current, and
 * reads the day plan, special day, sick leave and on-call windows from there. The lookups go
 * through FinnGruppePaaDato; VelgPeriode adds the rule for partial sick leave, and
 * AktiverArbeidstid then calls VelgGruppe. GjeldendeGruppe is shared state, so functions that read
 * it first activate the same employee and date.
 */
#include "core/engine/Arbeidstid.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Lesemodus.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "core/engine/Fridag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Skifttillegg.h"

namespace {

// The order of the list decides when periods overlap: the first match wins. The pointer leads into
// the employee's own list and lasts only while that list is unchanged.
const Gruppe* FoersteSomGjelder(const Gruppeliste& liste, int dag, int mnd, int aar)
{
    for (const Gruppe& g : liste)
        if (GruppeGjelderPaaDato(g, dag, mnd, aar))
            return &g;
    return nullptr;
}

// Leaves sick leave out of the search. That gives the period he would otherwise work by, and lets
// FinnPeriodePaaDato call this for a sick leave without recursing endlessly.
const Gruppe* Arbeidsperiode(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    return FinnGruppePaaDato(ansatt, dag, mnd, aar, false, true, true);
}

// A percentage of 100 counts here too. Only a sick leave with percentage 0 keeps its own group and
// rota.
bool ErDelvisSykemelding(const Gruppe& p)
{
    return p.Art == Sykemelding && p.SykeProsent != 0;
}

// The group and rota start the date is worked by. A partial sick leave is worked in the group of
// the working-time period and follows that period's rota; the sick leave itself is never changed,
// so every lookup of the date gives the same week whatever ran before it.
struct Valg {
    // The group to work in. On a partial sick leave it can differ from rota.GruppeNr, which still
    // holds the sick leave's number, so callers must use this one.
    int gruppeNr = 0;
    Gruppe rota;
};

// A 50 percent sick leave in group 7 over a working-time period in group 3 gives group 3 and that
// period's TurnusStart. False for no period, and also for a period with group number 0, so
// VelgGruppe is not called with 0.
bool VelgPeriode(const Ansatt& ansatt, int dag, int mnd, int aar, Valg& valg)
{
    const Gruppe* p = FinnGruppePaaDato(ansatt, dag, mnd, aar, true, true, true);
    if (!p)
        return false;
    valg.gruppeNr = p->GruppeNr;
    // A copy, so the new TurnusStart below does not reach the employee's lists.
    valg.rota = *p;
    if (ErDelvisSykemelding(*p)) {
        // FinnGruppePaaDato gives no partial sick leave without a working-time period.
        const Gruppe* arbeid = Arbeidsperiode(ansatt, dag, mnd, aar);
        valg.gruppeNr = arbeid->GruppeNr;
        valg.rota.TurnusStart = arbeid->TurnusStart;
    }
    return valg.gruppeNr != 0;
}

const Ukedagsplan& UkeplanForDato(const List& gruppe, int dag, int mnd, int aar)
{
    return gruppe.Ukeplan[static_cast<std::size_t>(Ukedag(dag, mnd, aar))];
}

// The period of the date as the lists hold it, whether or not its group can be read.
const Gruppe* FinnPeriodePaaDato(const Ansatt& ansatt, int dag, int mnd, int aar, bool sykemelding, bool tidsavgrenset,
                                 bool hovedarbeidstid)
{
    if (sykemelding) {
        if (const Gruppe* syk = FoersteSomGjelder(ansatt.Sykemeldinger, dag, mnd, aar)) {
            // Arbeidsperiode searches both working-time lists whatever the caller asked for, so
            // ErSykemeldt, which asks for sick leave alone, follows the same rule. A sick leave
            // with percentage 0 needs no working-time period.
            if (syk->SykeProsent > 0 && !Arbeidsperiode(ansatt, dag, mnd, aar))
                return nullptr;
            return syk;
        }
    }
    if (tidsavgrenset) {
        if (const Gruppe* g = FoersteSomGjelder(ansatt.Tidsavgrensede, dag, mnd, aar))
            return g;
    }
    if (hovedarbeidstid)
        return FoersteSomGjelder(ansatt.Hovedarbeidstider, dag, mnd, aar);
    return nullptr;
}

// Reads the current group, so the caller must have activated the employee and date first.
const Fridag* FridagForDato(int dag, int mnd, int aar)
{
    const List* gruppe = GjeldendeGruppe();
    return gruppe ? FinnFridag(*gruppe, dag, mnd, aar) : nullptr;
}

} // namespace

const Gruppe* FinnGruppePaaDato(const Ansatt& ansatt, int dag, int mnd, int aar, bool sykemelding, bool tidsavgrenset,
                                bool hovedarbeidstid)
{
    const Gruppe* g = FinnPeriodePaaDato(ansatt, dag, mnd, aar, sykemelding, tidsavgrenset, hovedarbeidstid);
    // A program that only reads does not end on a group whose header is gone: the date has no
    // working time there, and the program is told which employee and month lost it.
    if (g && g->GruppeNr != 0 && Lesemodus::aktiv() && !HurtigGruppehodeFinnes(g->GruppeNr)) {
        Lesemodus::meldSkade({Timelisteskade::Art::Gruppe, ansatt.AnsattNr, mnd, aar, GruppeHodeFilNavn(g->GruppeNr)});
        return nullptr;
    }
    return g;
}

int HentGruppeNrPaaDato(const Ansatt& ansatt, int dag, int mnd, int aar, bool sykemelding, bool tidsavgrenset)
{
    const Gruppe* g = FinnGruppePaaDato(ansatt, dag, mnd, aar, sykemelding, tidsavgrenset, true);
    return g ? g->GruppeNr : 0;
}

bool HarHovedarbeidstid(const Ansatt& ansatt)
{
    return !ansatt.Hovedarbeidstider.empty();
}

// Looks at all three lists without regard to dates, so past and future periods count as use of the
// group.
bool BrukerGruppe(const Ansatt& ansatt, int gruppeNr)
{
    for (const Gruppeliste* liste : {&ansatt.Hovedarbeidstider, &ansatt.Tidsavgrensede, &ansatt.Sykemeldinger})
        for (const Gruppe& g : *liste)
            if (g.GruppeNr == gruppeNr)
                return true;
    return false;
}

int AktiverArbeidstid(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    Valg valg;
    if (!VelgPeriode(ansatt, dag, mnd, aar, valg))
        return 0;
    // TurnusStart 0 means no rota, hence variant 0. Otherwise the rota start and the number of
    // weeks must belong to the same group, which is why both come from valg.
    const int variant = valg.rota.TurnusStart == 0
                            ? 0
                            : BeregnTurnusuke(valg.rota, HurtigAntallTurnusUker(valg.gruppeNr), dag, mnd, aar);
    VelgGruppe(valg.gruppeNr, variant);
    return valg.gruppeNr;
}

int AktiverArbeidstidVariant(const Ansatt& ansatt, int dag, int mnd, int aar, int variant)
{
    Valg valg;
    if (!VelgPeriode(ansatt, dag, mnd, aar, valg))
        return 0;
    // Variants are numbered from 0: only an existing one is chosen, or the day would be read from
    // a week file that is not there and silently become a day off.
    const bool gyldig = valg.rota.TurnusStart != 0 && variant >= 0 && variant < HurtigAntallTurnusUker(valg.gruppeNr);
    VelgGruppe(valg.gruppeNr, gyldig ? variant : 0);
    return valg.gruppeNr;
}

// Activates the group before reading it, so the current group has changed even when the caller
// only wanted the plan.
const ArbeidsDag* HentArbeidsdag(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    if (AktiverArbeidstid(ansatt, dag, mnd, aar) == 0)
        return nullptr;
    const List* gruppe = GjeldendeGruppe();
    if (!gruppe)
        return nullptr;
    if (const Fridag* fridag = FinnFridag(*gruppe, dag, mnd, aar)) {
        if (!(fridag->Navn.contains("-ST") && HarSkifttillegg(ansatt, dag, mnd, aar)))
            return fridag;
        // Fetched again because HarSkifttillegg has run since the first fetch, and the weekday
        // plan must come from the group that is current now.
        gruppe = GjeldendeGruppe();
    }
    return &UkeplanForDato(*gruppe, dag, mnd, aar);
}

const ArbeidsDag* HentArbeidsdagVariant(const Ansatt& ansatt, int dag, int mnd, int aar, int variant)
{
    if (AktiverArbeidstidVariant(ansatt, dag, mnd, aar, variant) == 0)
        return nullptr;
    const List* gruppe = GjeldendeGruppe();
    if (!gruppe)
        return nullptr;
    // Here the special day always wins; shift allowance is not considered as in HentArbeidsdag.
    if (const Fridag* fridag = FinnFridag(*gruppe, dag, mnd, aar))
        return fridag;
    return &UkeplanForDato(*gruppe, dag, mnd, aar);
}

// Activation must come first, as FridagForDato reads the current group. A "-ST" day is still a
// special day here, even for an employee who works by the weekday plan on it.
bool ErFridag(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    return AktiverArbeidstid(ansatt, dag, mnd, aar) != 0 && FridagForDato(dag, mnd, aar);
}

QString HentFridagTekst(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    if (AktiverArbeidstid(ansatt, dag, mnd, aar) == 0)
        return {};
    const Fridag* fridag = FridagForDato(dag, mnd, aar);
    return fridag ? TekstFraLagret(fridag->Navn) : QString();
}

bool ErSykemeldt(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    return FinnGruppePaaDato(ansatt, dag, mnd, aar, true, false, false) != nullptr;
}

// With sick leave in group 7 and working time in group 3 this gives 0 although ErSykemeldt is
// true, so the paid hours are then not reduced.
double HentSykeprosent(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    const Gruppe* syk = FinnGruppePaaDato(ansatt, dag, mnd, aar, true, false, false);
    if (!syk || SykemeldingGjelderAnnenGruppe(ansatt, dag, mnd, aar))
        return 0;
    return syk->SykeProsent;
}

bool Er100ProsentSyk(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    const Gruppe* syk = FinnGruppePaaDato(ansatt, dag, mnd, aar, true, false, false);
    // An exact comparison: 99.5 is not full sick leave.
    return syk && !SykemeldingGjelderAnnenGruppe(ansatt, dag, mnd, aar) && syk->SykeProsent == 100.0f;
}

bool Er100ProsentSykDato(const Ansatt& ansatt, const QDate& dato)
{
    return Er100ProsentSyk(ansatt, dato.day(), dato.month(), dato.year());
}

// Without a working-time period there is no group to differ from, so the answer is false.
bool SykemeldingGjelderAnnenGruppe(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    if (!GyldigDato(dag, mnd, aar))
        return false;
    const Gruppe* syk = FinnGruppePaaDato(ansatt, dag, mnd, aar, true, false, false);
    const Gruppe* arbeid = Arbeidsperiode(ansatt, dag, mnd, aar);
    return syk && arbeid && syk->GruppeNr != arbeid->GruppeNr;
}

int HentVaktordning(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    // Called for its effect as well as its answer: it makes the group of the date current, and the
    // scheme is read from that group.
    if (!HentArbeidsdag(ansatt, dag, mnd, aar))
        return 0;
    const List* gruppe = GjeldendeGruppe();
    if (!gruppe)
        return 0;
    if (gruppe->Vakt1Aktiv)
        return 1;
    return gruppe->Vakt2Aktiv ? 2 : 0;
}

Vaktintervaller HentVaktintervaller(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    Vaktintervaller v;
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, dag, mnd, aar);
    const List* gruppe = GjeldendeGruppe();
    if (!plan || !gruppe || !(gruppe->Vakt1Aktiv || gruppe->Vakt2Aktiv))
        return v;
    // This lookup does not select another group, so plan and gruppe still belong to the same date.
    const double p = HentSykeprosent(ansatt, dag, mnd, aar);
    const Beregningsregler regler = HentBeregningsregler(*gruppe);
    // Days with and without paid normal time can have different on-call times. Full sick leave
    // does not reduce the sum, so such a day still counts as one with paid time. tider may refer
    // into regler, which must therefore stay alive while the fields are copied.
    const VaktTider& tider = regler.HentVaktTider(BetaltNormaltid(*plan, p) > 0);
    v.TidligFra = tider.TidligVaktFrakl;
    v.TidligTil = tider.TidligVaktTilkl;
    v.SenFra = tider.SenVaktFrakl;
    v.SenTil = tider.SenVaktTilKl;
    return v;
}

bool HarReisetidKode()
{
    // A single space means that no travel code is set.
    return Koder.ReiseKode != ' ';
}
