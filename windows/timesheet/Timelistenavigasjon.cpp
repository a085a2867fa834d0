/*
 * Calculates the target of a step to the previous or next month without loading or creating
 * anything. The caller supplies the file test as a function and acts on the returned target and
 * flags.
 */
#include "windows/timesheet/Timelistenavigasjon.h"

#include <algorithm>

#include "core/data/DatoKlokke.h"
#include "core/engine/Ansatt.h"

std::optional<Timelistenavigasjon::Maal> Timelistenavigasjon::Forrige(const Ansatt& ansatt, int mnd, int aar, int dag,
                                                                      const Finnes& finnes)
{
    int m = mnd;
    int a = aar;
    ForrigeMnd(m, a);
    // The start month is tested first, so finnes is not asked about months before it.
    if (MndNr(m, a) < MndNr(ansatt.StartMnd, ansatt.StartAar) || !finnes(m, a))
        return std::nullopt;
    const int siste = DagerIMnd(m, a);
    return Maal{m, a, BegrensDag(dag, m, a), siste};
}

Timelistenavigasjon::Neste Timelistenavigasjon::NesteMaaned(int mnd, int aar, int dagensDag, int dagensMnd,
                                                            int dagensAar, const Finnes& finnes)
{
    int m = mnd;
    int a = aar;
    NesteMnd(m, a);
    Neste n;
    // From a past month the step keeps today's day number: with today 31 March, January leads to
    // the last day of February. Otherwise it lands on day 1.
    if (MndNr(mnd, aar) < MndNr(dagensMnd, dagensAar)) {
        n.maal = {m, a, BegrensDag(dagensDag, m, a), 1};
        // Loading a month without a file would end the program; it is refused as a missing previous
        // month is.
        n.mangler = !finnes(m, a);
        return n;
    }
    n.maal = {m, a, 1, 1};
    n.maaOpprettes = !finnes(m, a);
    return n;
}

int Timelistenavigasjon::BegrensDag(int dag, int mnd, int aar)
{
    return std::clamp(dag, 1, DagerIMnd(mnd, aar));
}

int Timelistenavigasjon::StartKolonne(int antallStemplinger)
{
    // No stampings give column 3 and eleven give 14; twelve would give 15 and are held at 14.
    return std::min(antallStemplinger + 3, 14);
}
