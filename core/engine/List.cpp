/*
 * Builds a group with its defaults and answers questions about its settings. The flexitime maximum
 * carries both a limit and a mode, so the carry-over functions first find the mode from its size
 * and then choose between the group's limits, the month's limits and the no-limit values. The
 * other functions turn the name and overtime rates into text and gather the settings for the day
 * calculation.
 */
#include "core/engine/List.h"

#include "core/data/Tegnsett.h"

List::List(int gruppeNr, int variant)
    : GruppeNr(static_cast<std::uint8_t>(gruppeNr)), Variant(static_cast<std::uint8_t>(variant))
{
    for (int i = 0; i < 7; ++i) {
        // A plan's place in the array is its weekday, and its owner pointer is this object's
        // address.
        Ukeplan[i].Ukedag = static_cast<std::uint16_t>(i);
        Ukeplan[i].Eier = this;
    }
}

std::unique_ptr<List> InitGruppe(int gruppeNr, int variant)
{
    return std::make_unique<List>(gruppeNr, variant);
}

namespace {
constexpr double IngenGrenserBaand = 10000;
constexpr double PerMaanedBaand = 50000;
constexpr double IngenGrenserTillegg = 40000;
} // namespace

FleksGrensemodus HentFleksGrensemodus(double m)
{
    if (m < IngenGrenserBaand)
        return FleksGrensemodus::Grenser;
    if (m < PerMaanedBaand)
        return FleksGrensemodus::IngenGrenser;
    return FleksGrensemodus::PerMaaned;
}

FleksGrensemodus HentFleksGrensemodus(const List& liste)
{
    return HentFleksGrensemodus(liste.MaxFleksOverfoering);
}

// Each mode has its own offset: 40040 lies in the band without limits and gives 40, and 50040 lies
// in the per-month band and also gives 40.
double FleksGrenseUtenModus(double m)
{
    switch (HentFleksGrensemodus(m)) {
    case FleksGrensemodus::Grenser:
        return m;
    case FleksGrensemodus::IngenGrenser:
        return m - IngenGrenserTillegg;
    case FleksGrensemodus::PerMaaned:
        break;
    }
    return m - PerMaanedBaand;
}

// The reverse of FleksGrenseUtenModus, as long as the sum lands in the right band. A per-month
// limit must therefore not be negative: -5 would be stored as 49995 and read back as limits off.
double FleksGrenseMedModus(double grense, FleksGrensemodus modus)
{
    switch (modus) {
    case FleksGrensemodus::Grenser:
        return grense;
    case FleksGrensemodus::IngenGrenser:
        return grense + IngenGrenserTillegg;
    case FleksGrensemodus::PerMaaned:
        break;
    }
    return grense + PerMaanedBaand;
}

namespace {
// A month outside 1 to 12 gives the same answer as an inactive one, and the callers then use the
// no-limit value.
const FleksMaaned* aktivMaaned(const List& liste, int mnd)
{
    if (mnd < 1 || mnd > 12 || !liste.FleksMnd[mnd - 1].Aktiv)
        return nullptr;
    return &liste.FleksMnd[mnd - 1];
}
} // namespace

double MaxFleksOverfoering(const List& liste, int mnd)
{
    switch (HentFleksGrensemodus(liste)) {
    case FleksGrensemodus::Grenser:
        return liste.MaxFleksOverfoering;
    case FleksGrensemodus::IngenGrenser:
        return IngenMaksGrense;
    case FleksGrensemodus::PerMaaned:
        break;
    }
    const FleksMaaned* m = aktivMaaned(liste, mnd);
    return m ? m->Max : IngenMaksGrense;
}

double MinFleksOverfoering(const List& liste, int mnd)
{
    // The mode comes from the maximum here too; MinFleksOverfoering carries none.
    switch (HentFleksGrensemodus(liste)) {
    case FleksGrensemodus::Grenser:
        return liste.MinFleksOverfoering;
    case FleksGrensemodus::IngenGrenser:
        return IngenMinGrense;
    case FleksGrensemodus::PerMaaned:
        break;
    }
    const FleksMaaned* m = aktivMaaned(liste, mnd);
    return m ? m->Min : IngenMinGrense;
}

QString GruppeNavnTekst(const List& liste)
{
    return AnsiTilTekst(liste.Navn);
}

QString OvertidSatsTekst(const List& liste, int klasse)
{
    // Also keeps the array index below within 0 to 2.
    if (klasse < 1 || klasse > 3)
        return QStringLiteral("Feil %X");
    if (liste.SatserSomTekst) {
        const QString* tekster[] = {&liste.OT1Tekst, &liste.OT2Tekst, &liste.OT3Tekst};
        return *tekster[klasse - 1];
    }
    const int prosent[] = {liste.OT1Prosent, liste.OT2Prosent, liste.OT3Prosent};
    return QString::number(prosent[klasse - 1]) + QLatin1Char('%');
}

// Flexitime limits, overtime percentages and shift allowance are not among the values handed over.
Beregningsregler HentBeregningsregler(const List& liste)
{
    Beregningsregler r;
    r.OvertidAvrunding = liste.OvertidAvrunding;
    r.OpptrappingAktiv = liste.OpptrappingAktiv;
    r.OpptrappingII = liste.OpptrappingII;
    r.OpptrappingIII = liste.OpptrappingIII;
    r.Vakt1Aktiv = liste.Vakt1Aktiv;
    r.VaktTimerPrTime = liste.VaktTimerPrTime;
    r.ResterendeTimerTil = liste.ResterendeTimerTil;
    r.ProsentTilAvspasering = liste.ProsentTilAvspasering;
    r.Vakt1Tider = liste.Vakt1Tider;
    r.TimerUtkallingLeggesTil = liste.TimerUtkallingLeggesTil;
    r.Vakt2Aktiv = liste.Vakt2Aktiv;
    r.GodtgjorelseTimerTil = liste.GodtgjorelseTimerTil;
    r.ProsentGodtgjorelse = liste.ProsentGodtgjorelse;
    r.Vakt2Tider = liste.Vakt2Tider;
    r.SummerOgTimer = liste.SummerOgTimer;
    return r;
}
