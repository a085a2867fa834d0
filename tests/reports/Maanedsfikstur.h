#pragma once

#include <QDate>
#include <QFile>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Tidsrom.h"
#include "tests/reports/Rapportfikstur.h"
#include "tests/support/Stemplingsfikstur.h"

// The data directory of the month and year reports, on 12 May 2026 (June 2025 also has a month file). Group 1
// "Fleksitid" (Monday to Friday 8-15.30 with flexitime 7-8 and 15.30-18, overtime rates 40/50/100 %), group 2 "Skift"
// (8-15.30, overtime I 15.30-18, rates 60/50/100 %). Month files exist for January, March, April
// and May 2026 (February is missing). Employees:
//  1 Kari Nordmann, ØKONOMI / Lønn, group 1, lunches on 1 and 2 April, 3.5 h compensatory time
//  2 Per "Kvikk" Hansen, SALG, group 2, overtime on 1 April
//  3 Ola Inaktiv, SALG, inactive, group 1, no stampings
//  4 Lise Berg, ØKONOMI / Regnskap, group 2, starts 20 April 2026; a lunch out without return
//  5 Nils Ny, SALG, group 1, starts 1 May 2026
//  6 Siri Aldri, SALG, group 1, never stamped
//  7 Leif Sluttet, SALG, group 1, last stamped on 16 June 2025 (he left)
// Kari's year totals of 2026 hold 25 incoming holiday days and 27 taken.
namespace Maanedsfikstur {

inline void LagGruppe(int nr, const QByteArray& navn, bool skift, bool skifttillegg = false)
{
    using K = Tidskategori;
    auto g = InitGruppe(nr, 0);
    g->Navn = navn;
    for (int d = 1; d <= 5; ++d) {
        auto& plan = g->Ukeplan[static_cast<std::size_t>(d)];
        if (!skift)
            LeggTilTidsrom(plan, K::Fleksitid, 7, 8);
        LeggTilTidsrom(plan, K::Normaltid, 8, 11.5);
        LeggTilTidsrom(plan, K::LunsjIkkeBetalt, 11.5, 12);
        LeggTilTidsrom(plan, K::Normaltid, 12, 15.5);
        LeggTilTidsrom(plan, skift ? K::OvertidI : K::Fleksitid, 15.5, 18);
    }
    if (skift)
        g->OT1Prosent = 60;
    if (skifttillegg) {
        g->UBAktiv = true;
        g->Skifttillegg.Hverdager = TUBSkiftTilleggDag{12, 18, 14, 18, 0, 0};
    }
    g->MinFleksOverfoering = -10;
    g->MaxFleksOverfoering = 10;
    LagreGruppe(*g);
    LagreUkeplan(*g);
}

inline void Bygg()
{
    SkrivFastDataOgKoder();
    for (const QString& navn : {AnsatteFilnavn(), AnsArbFilnavn()}) {
        QFile f(navn);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    LagGruppe(1, "Fleksitid", false);
    LagGruppe(2, "Skift", true);
    {
        QFile f(StatusFilnavn());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    struct Person {
        int nr;
        const char* fornavn;
        const char* etternavn;
        const char* avdeling;
        const char* seksjon;
        const char* lonnsnr;
        int kjonn;
        bool inaktiv;
        int gruppe;
        QDate start;
    };
    const Person personer[] = {
        {1, "Kari", "Nordmann", "\x9dkonomi", "L\x9bnn", "0042", 2, false, 1, QDate(2020, 1, 1)},
        {2, "Per \"Kvikk\"", "Hansen", "Salg", "", "0107", 1, false, 2, QDate(2020, 1, 1)},
        {3, "Ola", "Inaktiv", "Salg", "", "0300", 1, true, 1, QDate(2020, 1, 1)},
        {4, "Lise", "Berg", "\x9dKONOMI", "Regnskap", "", 2, false, 2, QDate(2026, 4, 20)},
        {5, "Nils", "Ny", "Salg", "", "0500", 1, false, 1, QDate(2026, 5, 1)},
        {6, "Siri", "Aldri", "Salg", "", "0600", 2, false, 1, QDate(2020, 1, 1)},
        {7, "Leif", "Sluttet", "Salg", "", "0700", 1, false, 1, QDate(2020, 1, 1)},
    };
    FrigiAlleAnsatte();
    LeggTilStatusRecord();
    for (const Person& p : personer) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(p.nr);
        a->Fornavn = p.fornavn;
        a->Etternavn = p.etternavn;
        a->Avdeling = p.avdeling;
        a->Seksjon = p.seksjon;
        a->Lonnsnr = p.lonnsnr;
        a->Kjonn = static_cast<std::uint8_t>(p.kjonn);
        a->Inaktiv = p.inaktiv ? 1 : 0;
        a->StartDag = static_cast<std::uint8_t>(p.start.day());
        a->StartMnd = static_cast<std::uint16_t>(p.start.month());
        a->StartAar = static_cast<std::uint16_t>(p.start.year());
        LeggTilGruppe(*a, p.gruppe, p.start.day(), p.start.month(), p.start.year(), 31, 12, 2030, 0, Hovedarbeidstid,
                      0);
        SkrivAnsatt(*a, AnsattOpprettet);
        LeggTilStatusRecord();
    }
    LesAnsatte();
    InstallerArbeidstidstjenester();
    for (int m : {1, 3, 4})
        OpprettMaanedsfil(m, 2026);

    Stemplingsfikstur::settSisteStempling(1, QDate(2026, 4, 2));
    Stemplingsfikstur::skrivDag(1, QDate(2026, 4, 1), QStringLiteral("8 11.5L 12 16"));
    Stemplingsfikstur::skrivDag(1, QDate(2026, 4, 2), QStringLiteral("7.5 11.5L 12.25 15.5"));
    Stemplingsfikstur::settSisteStempling(2, QDate(2026, 4, 1));
    Stemplingsfikstur::skrivDag(2, QDate(2026, 4, 1), QStringLiteral("8 11.5L 12 17"));
    Stemplingsfikstur::settSisteStempling(4, QDate(2026, 4, 21));
    Stemplingsfikstur::skrivDag(4, QDate(2026, 4, 20), QStringLiteral("8 11.5L 12 15.5"));
    Stemplingsfikstur::skrivDag(4, QDate(2026, 4, 21), QStringLiteral("8 11.5L"));
    Stemplingsfikstur::settSisteStempling(7, QDate(2025, 6, 16));
    Stemplingsfikstur::skrivDag(7, QDate(2025, 6, 16), QStringLiteral("7 11.5L 12 16"));
    LesAarstotal(1, 2026);
    AarstotalBuffer.InngaaendeFeriesaldo = 25;
    AarstotalBuffer.BetFerieDager = 27;
    SkrivAarstotal(1, 2026);
    AnsattStatus s;
    LesStatusRecord(1, s);
    s.Avspasering = 3.5;
    SkrivStatusRecord(1, s);
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
}

// What the day-by-day export needs beyond the month fixture (built first): group 2 pays shift
// allowance on weekdays (level I 12-18, level II 14-18); Kari has twelve stampings and a
// remark on 30 March and only a holiday code on 31 March; Per's card number is 00731.
inline void LeggTilDagsdetaljer()
{
    LesAnsatte();
    auto per = FinnAnsatt(2);
    per->EksternId = QByteArrayLiteral("00731");
    SkrivAnsatt(*per, AnsattEndret);
    LagGruppe(2, "Skift", true, true);
    TomGruppeHurtigbuffer();
    Stemplingsfikstur::skrivDag(1, QDate(2026, 3, 30), QStringLiteral("6 7 7.25 8 8.25 9 9.25 10 10.25 11 11.25 12"));
    Stemplingsfikstur::skrivDag(1, QDate(2026, 3, 31), QString(), 'F');
    LesTimeliste(1, 3, 2026);
    TimelisteBuffer.Dato[29].merknad = QByteArrayLiteral("M\x9bte \"A\" p\x86 lager");
    SkrivTimeliste(1, 3, 2026);
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
}

} // namespace Maanedsfikstur
