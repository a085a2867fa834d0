/*
 * Builds the May 2026 timesheet on disk through the core's own save functions. The general folder
 * comes first, then group 1, the lock date and the sick period, and last the single days, since
 * these steps work on the group and employee set up before them. The loaded register, FastData and
 * TimelisteBuffer are global and stay changed afterwards.
 */
#include "tests/support/Timelistefikstur.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Fridag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "tests/support/Stemplingsfikstur.h"

namespace Timelistefikstur {

namespace {

using K = Tidskategori;

void LagGruppe1(const Valg& valg)
{
    auto g = InitGruppe(1, 0);
    g->Navn = QByteArray("Fleksitid");
    // Each of these days has 3.5 + 3.5 = 7 normal hours. Stampings 7.5-11.5 and 12-16 fill them
    // and add half an hour of flexitime at either end.
    for (std::size_t d = 1; d <= 5; ++d) {
        auto& plan = g->Ukeplan[d];
        LeggTilTidsrom(plan, K::Fleksitid, 7, 8);
        LeggTilTidsrom(plan, K::Normaltid, 8, 11.5);
        LeggTilTidsrom(plan, K::LunsjIkkeBetalt, 11.5, 12);
        LeggTilTidsrom(plan, K::Normaltid, 12, 15.5);
        LeggTilTidsrom(plan, K::Fleksitid, 15.5, 18);
    }
    g->MinFleksOverfoering = valg.fleksMin;
    g->MaxFleksOverfoering = valg.fleksMaks;
    ArbeidsDag halv;
    LeggTilTidsrom(halv, K::Normaltid, 8, 11.5);
    LeggTilFridag(*g, halv, QByteArray("Halv dag"), 13, 13, 5, 5);
    // Left without any time range, so the day has no normal hours at all.
    ArbeidsDag fri;
    LeggTilFridag(*g, fri, QByteArray("Kr.himmelfartsdag"), 14, 14, 5, 5);
    if (valg.vakt) {
        g->Vakt1Aktiv = true;
        g->Vakt1Tider[0].TidligVaktFrakl = 6;
        g->Vakt1Tider[0].TidligVaktTilkl = 8;
        g->Vakt1Tider[0].SenVaktFrakl = 16;
        g->Vakt1Tider[0].SenVaktTilKl = 20;
    }
    if (valg.satserSomTekst) {
        g->SatserSomTekst = true;
        g->OT1Tekst = QStringLiteral("Kveld");
        g->OT2Tekst = QStringLiteral("Helg og natt");
        g->OT3Tekst = QStringLiteral("Høytid");
    }
    LagreGruppe(*g);
    LagreUkeplan(*g);
    LagreFridager(*g);
    // Cached copies from before the save must not answer later lookups.
    TomGruppeHurtigbuffer();
}

} // namespace

void bygg(const QString& katalog, const Valg& valg)
{
    Stemplingsfikstur::byggKatalog(katalog, 2, QDate(2026, 5, 11), 1, QDate(2026, 3, 1));
    LagGruppe1(valg);
    OpprettMaanedsfil(3, 2026);
    OpprettMaanedsfil(4, 2026);
    FastData.SperreDato = static_cast<std::uint16_t>(DagNr(3, 5, 2026));
    Ansatt* a = FinnAnsatt(Ansatt1);
    LeggTilGruppe(*a, 1, 8, 5, 2026, 8, 5, 2026, 0, Sykemelding, 100);
    using Stemplingsfikstur::skrivDag;
    skrivDag(Ansatt1, QDate(2026, 5, 4), QStringLiteral("7.5 11.5 12 16"));
    skrivDag(Ansatt1, QDate(2026, 5, 5), QStringLiteral("7.5 11.5 0 13"));
    skrivDag(Ansatt1, QDate(2026, 5, 6), QString(), Stemplingsfikstur::Ferie);
    skrivDag(Ansatt1, QDate(2026, 5, 9), QStringLiteral("0O 2"));
    skrivMerknad(Ansatt1, QDate(2026, 5, 4), QByteArray("Kurs"));
    skrivMerknad(Ansatt1, QDate(2026, 5, 7), QByteArray("@Ferie"));
}

// Reads the whole month into TimelisteBuffer, changes one day and writes the month back, so
// stampings stored earlier survive. Days count from 0 in the buffer: the 4th is Dato[3].
void skrivMerknad(int ansattNr, const QDate& dato, const QByteArray& merknad)
{
    LesTimeliste(ansattNr, dato.month(), dato.year());
    TimelisteBuffer.Dato[static_cast<std::size_t>(dato.day() - 1)].merknad = merknad;
    SkrivTimeliste(ansattNr, dato.month(), dato.year());
}

} // namespace Timelistefikstur
