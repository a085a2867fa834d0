/*
 * Offers the engine's working-time functions to other parts through lookup objects, and installs
 * those objects. The methods mostly pass the question on, so the effects of the functions behind
 * them, such as a changed current group, follow along.
 */
#include "core/engine/Arbeidstidsoppslag.h"

#include "core/data/Motortjenester.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppetjenester.h"
#include "core/engine/List.h"
#include "core/engine/Rekalkulering.h"

double Arbeidstidsoppslag::normaltimer(const Ansatt& ansatt, int dag, int mnd, int aar) const
{
    return HentNormaltid(ansatt, dag, mnd, aar);
}

bool Arbeidstidsoppslag::er100ProsentSyk(const Ansatt& ansatt, int dag, int mnd, int aar) const
{
    return Er100ProsentSyk(ansatt, dag, mnd, aar);
}

// More than a question: when the answer is true, the month and year totals have also been read.
bool Arbeidstidsoppslag::harTimeliste(const Ansatt& ansatt, int mnd, int aar)
{
    return HarTimeliste(ansatt, mnd, aar);
}

double Arbeidstidsoppslag::begrensOverfoertFleksitid(const Ansatt& ansatt, int mnd, int aar, double fleksitid) const
{
    return BegrensFleksitidOverfoering(ansatt, mnd, aar, fleksitid);
}

// No value means that no group applies, which differs from a group whose setting is false.
// Although const, the call changes the program's current group.
std::optional<bool> Arbeidstidsoppslag::satserSomTekst(const Ansatt& ansatt, int dag, int mnd, int aar) const
{
    if (AktiverArbeidstid(ansatt, dag, mnd, aar) == 0)
        return std::nullopt;
    const List* gruppe = GjeldendeGruppe();
    if (!gruppe)
        return std::nullopt;
    return gruppe->SatserSomTekst;
}

void InstallerArbeidstidstjenester()
{
    InstallerAnsattregisterTjenester();
    // Built on the services active after the call above, and made active itself only afterwards.
    // Being static, it outlives this function, as the stored pointers require, and a second call
    // does not build it again.
    static Gruppetjenester grupper(&Motortjenester::aktive());
    grupper.settGruppeOppslag(
        [](int ansattnr, int dag, int mnd, int aar) -> std::optional<Gruppetjenester::GruppeValg> {
            const Ansatt* ansatt = FinnAnsatt(ansattnr);
            // The order matters: the employee must exist before activation, and the group is read
            // only after it.
            if (!ansatt || AktiverArbeidstid(*ansatt, dag, mnd, aar) == 0 || !GjeldendeGruppe())
                return std::nullopt;
            return Gruppetjenester::GruppeValg{GjeldendeGruppe()->GruppeNr, GjeldendeGruppe()->Variant};
        });
    Motortjenester::settAktive(&grupper);
    static Arbeidstidsoppslag oppslag;
    Arbeidsdagoppslag::settAktivt(&oppslag);
}
