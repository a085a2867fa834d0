/*
 * Turns the facts of one employee's day into the mark and note that its cell shows. MerkAnsattDag
 * gathers the facts, MerkDag picks the mark from them alone, and Fyllfarge later gives the sheet
 * and its legend the same colour for that mark. Nothing is kept between calls, so days can be
 * marked in any order.
 */
#include "reports/holidayview/Dagmerking.h"

#include <tuple>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Arbeidstid.h"

Dagmerke MerkDag(const Dagsgrunnlag& g)
{
    if (g.helSyk)
        return Dagmerke::Syk;
    if (g.fridag)
        return Dagmerke::Fridag;
    switch (g.utregning) {
    case 2:
    case 3:
    case 14:
        return Dagmerke::Syk;
    case 4:
    case 7:
    case 8:
    case 9:
    case 11:
        return Dagmerke::Fravaer;
    case 5:
    case 6:
    case 15:
        return g.foerSisteStempling ? Dagmerke::BenyttetFerie : Dagmerke::PlanlagtFerie;
    default:
        return Dagmerke::Ingen;
    }
}

int Fyllfarge(Dagmerke merke)
{
    switch (merke) {
    case Dagmerke::Fridag:
        return 0xFF0000;
    case Dagmerke::Fravaer:
        return 0x0000FF;
    case Dagmerke::BenyttetFerie:
        return 0xC0C0C0;
    case Dagmerke::PlanlagtFerie:
        return 0x00B050;
    case Dagmerke::Ingen:
    case Dagmerke::Syk:
        break;
    }
    return -1;
}

Dagmerking MerkAnsattDag(const Ansatt& ansatt, const DagTider& dag, int d, int mnd, int aar)
{
    Dagsgrunnlag g;
    // Asked in the order of the rules, so a day settled early costs no further lookups.
    g.helSyk = Er100ProsentSyk(ansatt, d, mnd, aar);
    if (!g.helSyk)
        g.fridag = ErFridag(ansatt, d, mnd, aar);
    const Fravaerskode* kode = g.helSyk || g.fridag ? nullptr : AlleFravaerskoder.Finn(dag.DagsStatus);
    if (kode) {
        g.utregning = kode->Utregning;
        const AnsattStatus& s = ansatt.Status;
        // Tuples compare year first, then month, then day. With a last stamping on 10 May, holiday
        // on 9 May counts as used and on 10 May as planned.
        g.foerSisteStempling =
            std::make_tuple(aar, mnd, d) <
            std::make_tuple(int(s.SisteStemplingAar), int(s.SisteStemplingMnd), int(s.SisteStemplingDag));
    }
    // Fravaer arises only from a class read through kode, so kode is not null where its text is
    // fetched.
    Dagmerking m;
    m.merke = MerkDag(g);
    if (m.merke == Dagmerke::Fridag)
        m.kommentar = HentFridagTekst(ansatt, d, mnd, aar);
    else if (m.merke == Dagmerke::Fravaer)
        m.kommentar = TekstFraLagret(kode->Tekst);
    return m;
}
