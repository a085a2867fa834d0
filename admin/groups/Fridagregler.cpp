/*
 * Reads the stored month code of a special day and works out what the editors show for it.
 * HentFridagsart decides the kind, and the text functions branch on it: Easter-relative codes go
 * through PaaskeDato, while working-day dates are looked up in the group's week plan.
 */
#include "admin/groups/Fridagregler.h"

#include <QDate>

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/engine/List.h"

Fridagsart HentFridagsart(int fraMnd)
{
    // The ranges are tested from the lowest up: 5 is a plain month, 117 is relative to Easter and
    // 252 is a working-day date.
    if (fraMnd <= 12)
        return Fridagsart::Fast;
    return fraMnd < HverdagKodeStart ? Fridagsart::Paaske : Fridagsart::Hverdag;
}

bool TilDatoFoerFraDato(int fraDag, int fraMnd0, int tilDag, int tilMnd0)
{
    // No year enters the sum, so 27 December to 2 January counts as reversed. The same day twice
    // gives false.
    return tilMnd0 + tilDag / 31.0 < fraMnd0 + fraDag / 31.0;
}

QDate PaaskeDato(int mndKode, int aar)
{
    int dag = 0;
    int mnd = 0;
    BeregnPaaskedag(aar, dag, mnd);
    // Code 117 gives an offset of -3; addDays carries it across month ends.
    return QDate(aar, mnd, dag).addDays(mndKode - PaaskedagKode);
}

QStringList BevegeligeDatoer(const Fridag& fridag, const List& gruppe, int aar)
{
    QStringList kolonner;
    for (int a = aar - 1; a <= aar + 1; ++a) {
        if (HentFridagsart(fridag.FraMnd) == Fridagsart::Paaske) {
            const QDate d = PaaskeDato(fridag.FraMnd, a);
            kolonner << DagMndTekst(d.day(), d.month());
            continue;
        }
        const int mnd = fridag.FraMnd - HverdagKodeStart;
        // Validity must be tested first, because dayOfWeek gives 0 for an invalid date and would
        // pick the Sunday plan. The remainder by 7 turns Qt's Sunday, 7, into index 0; Monday
        // stays 1.
        const QDate d(a, mnd, fridag.FraDag);
        // A date that no year has (30 February) is never a working day.
        const bool arbeidsdag =
            d.isValid() && BetaltNormaltid(gruppe.Ukeplan[static_cast<std::size_t>(d.dayOfWeek() % 7)], 0) > 0;
        kolonner << (arbeidsdag ? DagMndTekst(fridag.FraDag, mnd) : QStringLiteral("Fri"));
    }
    return kolonner;
}

QString FridagTidsromTekst(const Fridag& fridag, int aar)
{
    switch (HentFridagsart(fridag.FraMnd)) {
    case Fridagsart::Paaske: {
        const QDate d = PaaskeDato(fridag.FraMnd, aar);
        return QStringLiteral("Dato i år: ") + DagMndTekst(d.day(), d.month());
    }
    case Fridagsart::Hverdag:
        return TekstFraLagret(fridag.Navn);
    case Fridagsart::Fast:
        break;
    }
    return {};
}

const QStringList& MaanedListe()
{
    // Position 0 is January, which fits the months counted from 0 in TilDatoFoerFraDato.
    static const QStringList liste{QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                   QStringLiteral("apr"), QStringLiteral("mai"), QStringLiteral("jun"),
                                   QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                   QStringLiteral("okt"), QStringLiteral("nov"), QStringLiteral("des")};
    return liste;
}
