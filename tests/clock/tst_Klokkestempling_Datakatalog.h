#pragma once

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/ArbeidsDag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"

// A data directory for the clock's stamping operations, written through the programs' own writers.
//
// Group 1 "Dag", Monday to Friday: flexitime 7-8, normal time 8-11.30, unpaid lunch 11.30-12,
// normal time 12-15.30, flexitime 15.30-18 (7 normal hours). Group 2 "Natt", every day: normal
// time 0-4 and 20-24 (8 normal hours), so a shift that begins in the evening goes on past midnight.
// Stamping letters B (paid absence), S (sick), O (imposed overtime), L (lunch), R (travel).
// Absence codes: "SML" sick day 'y', "ULU" no lunch taken 'n', "FML" holiday 'f'.
struct Stemplingsansatt {
    int nr = 0;
    QByteArray kode;
    QByteArray fornavn;
    QByteArray etternavn;
    int gruppe = 1;
    std::uint16_t tilgang = 63; // rights 0 to 5
};

namespace Klokkestemplingsdata {

inline Fravaerskode Kode(char intern, char endret, const char* kort, int type, int utregning, const char* tekst,
                         std::uint16_t egenskaper = 7)
{
    Fravaerskode k;
    k.Internkode = intern;
    k.EndretInternkode = endret;
    k.Kode = QByteArray(kort);
    k.EndretKodenavn = QByteArray(kort).toLower();
    k.Type = static_cast<std::uint8_t>(type);
    k.Utregning = static_cast<std::uint8_t>(utregning);
    k.Tekst = QByteArray(tekst);
    k.Egenskaper = egenskaper;
    return k;
}

inline void LagGrupper()
{
    using K = Tidskategori;
    auto dag = InitGruppe(1, 0);
    dag->Navn = QByteArray("Dag");
    for (int d = 1; d <= 5; ++d) {
        auto& plan = dag->Ukeplan[static_cast<std::size_t>(d)];
        LeggTilTidsrom(plan, K::Fleksitid, 7, 8);
        LeggTilTidsrom(plan, K::Normaltid, 8, 11.5);
        LeggTilTidsrom(plan, K::LunsjIkkeBetalt, 11.5, 12);
        LeggTilTidsrom(plan, K::Normaltid, 12, 15.5);
        LeggTilTidsrom(plan, K::Fleksitid, 15.5, 18);
    }
    dag->MinFleksOverfoering = -10;
    dag->MaxFleksOverfoering = 10;
    LagreGruppe(*dag);
    LagreUkeplan(*dag);

    auto natt = InitGruppe(2, 0);
    natt->Navn = QByteArray("Natt");
    for (int d = 0; d <= 6; ++d) {
        auto& plan = natt->Ukeplan[static_cast<std::size_t>(d)];
        LeggTilTidsrom(plan, K::Normaltid, 0, 4);
        LeggTilTidsrom(plan, K::Normaltid, 20, 24);
    }
    natt->MinFleksOverfoering = -10;
    natt->MaxFleksOverfoering = 10;
    LagreGruppe(*natt);
    LagreUkeplan(*natt);
    TomGruppeHurtigbuffer();
}

// Writes everything into the current data directory (DataPrefiks); the employees start on fra,
// without a last stamping day, and the month files of fra's month and the next exist.
inline void Lag(const QList<Stemplingsansatt>& ansatte, const QDate& fra)
{
    FastData = FastDataPost();
    FastData.Firmanavn = QByteArrayLiteral("Testfirma AS");
    FastData.Kundenavn = QByteArrayLiteral("Test");
    FastData.DatabaseVersjon = 1400;
    FastData.MaksFeilKode = 3;
    // The writer takes the letters from the program's own.
    Koder = Stemplingskoder();
    Koder.ReiseKode = 'R';
    SkrivFastDataTil(QStringLiteral("FASTDATA.DTA"));
    LesFastData();

    AlleFravaerskoder.Init();
    auto& koder = AlleFravaerskoder.Liste();
    koder.push_back(Kode('y', 'Y', "SML", 2, 14, "Syk"));
    // Property 5 marks the code of a day whose lunch was not taken; calculation class 1 leaves the
    // day an ordinary working day.
    koder.push_back(Kode('n', 'N', "ULU", 5, 1, "Ikke tatt lunsj", 7 | (1 << 5)));
    koder.push_back(Kode('f', 'F', "FML", 9, 15, "Ferie"));
    AlleFravaerskoder.Lagre();

    LagGrupper();

    for (const QString& navn : {AnsatteFilnavn(), AnsArbFilnavn(), StatusFilnavn()}) {
        QFile f(navn);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    FrigiAlleAnsatte();
    for (const Stemplingsansatt& t : ansatte) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(t.nr);
        a->Kode = t.kode;
        a->Fornavn = t.fornavn;
        a->Etternavn = t.etternavn;
        a->Avdeling = QByteArrayLiteral("Salg");
        a->Tilgang = t.tilgang;
        a->StartDag = static_cast<std::uint8_t>(fra.day());
        a->StartMnd = static_cast<std::uint16_t>(fra.month());
        a->StartAar = static_cast<std::uint16_t>(fra.year());
        LeggTilGruppe(*a, t.gruppe, fra.day(), fra.month(), fra.year(), 31, 12, 2030, 0, Hovedarbeidstid, 0);
        SkrivAnsatt(*a, AnsattOpprettet);
        LeggTilStatusRecord();
    }
    int m = fra.month();
    int aar = fra.year();
    OpprettMaanedsfil(m, aar);
    NesteMnd(m, aar);
    OpprettMaanedsfil(m, aar);
    for (const Stemplingsansatt& t : ansatte) {
        AnsattStatus status;
        NullstillStatus(status);
        SkrivStatusRecord(t.nr, status);
    }
    FrigiAlleAnsatte();
    AlleFravaerskoder.Done();
    TomGruppeHurtigbuffer();
}

} // namespace Klokkestemplingsdata
