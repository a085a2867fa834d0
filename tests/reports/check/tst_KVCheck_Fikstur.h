#pragma once

#include <QFile>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "tests/reports/Maanedsfikstur.h"

// The data directory of the month and year reports (see Maanedsfikstur.h, 12 May 2026) with every
// kind of damage the check program looks for, made by hand:
//  - STATUS3.DTA ends 50 bytes into the record of employee 7 (Leif Sluttet);
//  - the status record of 6 (Siri Aldri) was last stamped 31/2/2013;
//  - M2026-4.DTA ends 100 bytes into the record of 7; the record of 2 (Per) in M2026-3.DTA does not
//    unpack; Kari has day codes 90 ("Z", unknown), "e" and "F" (Ferie) in April;
//  - TOT2026.DTA ends inside the record of 5 (Nils Ny);
//  - 3 (Ola Inaktiv) has a period ending in month 13, 5 one in group 254, 4 (Lise) one in group 9,
//    which has no "ARBTID9.HDR";
//  - 12 (Tor Langt) is numbered beyond the count;
//  - Per administers his own department (Salg) and entered a correction for Kari (Økonomi) in April;
//  - the stored flexitime of Siri in May is 5 hours off from its recalculation.
namespace Sjekkfikstur {

inline void kutt(const QString& filnavn, qint64 stoerrelse)
{
    QFile f(filnavn);
    f.resize(stoerrelse);
}

inline void endrePeriode(int nr, const std::function<void(Gruppe&)>& endring)
{
    Ansatt* a = FinnAnsatt(nr);
    endring(a->Hovedarbeidstider.front());
    SkrivAnsatt(*a, AnsattEndret);
}

inline void Bygg()
{
    Maanedsfikstur::Bygg();
    LesAnsatte();
    OpprettMaanedsfil(5, 2026);
    // Employee 12 with a period in group 1 and his own records.
    {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = 12;
        a->Fornavn = "Tor";
        a->Etternavn = "Langt";
        a->Avdeling = "Salg";
        a->StartDag = 1;
        a->StartMnd = 1;
        a->StartAar = 2020;
        LeggTilGruppe(*a, 1, 1, 1, 2020, 31, 12, 2030, 0, Hovedarbeidstid, 0);
        SkrivAnsatt(*a, AnsattOpprettet);
    }
    FrigiAlleAnsatte();
    LesAnsatte();
    // Reading his record extends the files to hold it.
    for (int m : {1, 3, 4, 5})
        LesTimeliste(12, m, 2026);
    while (QFileInfo(StatusFilnavn()).size() < 13 * AnsattStatus::Storrelse)
        LeggTilStatusRecord();
    LesAarstotal(12, 2026);
    LesAarstotal(12, 2025);

    AnsattStatus s;
    LesStatusRecord(6, s);
    s.SisteStemplingDag = 31;
    s.SisteStemplingMnd = 2;
    s.SisteStemplingAar = 2013;
    s.TelefonNr1 = "55501234";
    SkrivStatusRecord(6, s);

    LesTimeliste(1, 4, 2026);
    TimelisteBuffer.Dato[2].DagsStatus = 'Z';
    TimelisteBuffer.Dato[3].DagsStatus = 'e';
    TimelisteBuffer.Dato[6].DagsStatus = 'F';
    SkrivTimeliste(1, 4, 2026);
    LesTimeliste(6, 5, 2026);
    TimelisteBuffer.FlexitidHitilMnd += 5;
    SkrivTimeliste(6, 5, 2026);
    OedeleggTimeliste(2, 3, 2026);

    Ansatt* per = FinnAnsatt(2);
    per->Tilgang = static_cast<std::uint16_t>(per->Tilgang | (1 << AvdelingsansvarligTilgang));
    SkrivAnsatt(*per, AnsattEndret);
    Korreksjon k;
    NullstillKorreksjon(k);
    k.Slettet = 0;
    k.Ansattnr = 1;
    k.Mnd = 4;
    k.Aar = 2026;
    k.RegistrertAv = "Per \"Kvikk\" Hansen";
    k.Fleksitid = 1;
    LeggTilKorreksjon(k, 4, 2026);

    endrePeriode(3, [](Gruppe& g) { g.TilMnd = 13; });
    endrePeriode(5, [](Gruppe& g) { g.GruppeNr = 254; });
    endrePeriode(4, [](Gruppe& g) { g.GruppeNr = 9; });

    kutt(StatusFilnavn(), 7 * AnsattStatus::Storrelse + 50);
    kutt(HentMaanedsfilnavn(4, 2026), 7LL * TimelisteFilRec::Storrelse + 100);
    kutt(HentAarstotalfilnavn(2026), 5 * AarsTotal::Storrelse + 10);
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
}

} // namespace Sjekkfikstur
