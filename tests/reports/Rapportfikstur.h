#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstdint>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"

// A small data directory for the report programs, written through the programs' own writers into
// the current data directory (DataPrefiks). Texts are stored bytes: \x9d is Ø, \x86 is å.
struct Rapportansatt {
    int nr = 0;
    QByteArray fornavn;
    QByteArray etternavn;
    QByteArray avdeling;
    QByteArray seksjon;
    QByteArray lonnsnr;
    int kjonn = 0;
    bool inaktiv = false;
    double fleksitid = 0; // flexitime carried into the month of the fixture
};

inline QList<Rapportansatt> StandardRapportansatte()
{
    return {
        {1, "Kari", "Nordmann", "\x9dkonomi", "Lager", "0042", 2, false, 2.5},
        {2, "Per \"Kvikk\"", "Hansen", "Salg", "", "0107", 1, false, -1.25},
        {3, "Ola", "Inaktiv", "Salg", "", "0300", 1, true, 1},
        {4, "Lise", "Berg", "\x9dKONOMI", "Regnskap", "", 0, false, 0},
    };
}

// Writes FASTDATA.DTA and FKODER.DTA.
inline void SkrivFastDataOgKoder()
{
    FastData = FastDataPost();
    FastData.Firmanavn = QByteArrayLiteral("Testfirma AS");
    FastData.DatabaseVersjon = 1400;
    SkrivFastDataTil(QStringLiteral("FASTDATA.DTA"));

    AlleFravaerskoder.Init();
    Fravaerskode ferie;
    ferie.Tekst = QByteArrayLiteral("Ferie");
    ferie.Kode = QByteArrayLiteral("FE");
    ferie.Internkode = 'F';
    AlleFravaerskoder.Liste().push_back(ferie);
    AlleFravaerskoder.Lagre();
    AlleFravaerskoder.Done();
}

// Writes FASTDATA.DTA, FKODER.DTA, the employees and the month file of the given month, with each
// employee's flexitime carried into that month.
inline void LagRapportDatakatalog(const QList<Rapportansatt>& ansatte, int mnd, int aar)
{
    SkrivFastDataOgKoder();
    for (const QString& navn : {AnsatteFilnavn(), AnsArbFilnavn()}) {
        QFile f(navn);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    FrigiAlleAnsatte();
    for (const Rapportansatt& t : ansatte) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(t.nr);
        a->Fornavn = t.fornavn;
        a->Etternavn = t.etternavn;
        a->Avdeling = t.avdeling;
        a->Seksjon = t.seksjon;
        a->Lonnsnr = t.lonnsnr;
        a->Kjonn = static_cast<std::uint8_t>(t.kjonn);
        a->Inaktiv = t.inaktiv ? 1 : 0;
        a->StartDag = 1;
        a->StartMnd = 1;
        a->StartAar = static_cast<std::uint16_t>(aar);
        SkrivAnsatt(*a, AnsattOpprettet);
    }
    LesAnsatte();
    InstallerAnsattregisterTjenester();
    OpprettMaanedsfil(mnd, aar);
    for (const Rapportansatt& t : ansatte) {
        LesTimeliste(t.nr, mnd, aar);
        TimelisteBuffer.FlexitidHitilMnd = t.fleksitid;
        SkrivTimeliste(t.nr, mnd, aar);
    }
    FrigiAlleAnsatte();
}

// Overwrites the employee's record of the month with bytes that do not hold together.
inline void OedeleggTimeliste(int nr, int mnd, int aar)
{
    QFile f(HentMaanedsfilnavn(mnd, aar));
    f.open(QIODevice::ReadWrite);
    f.seek(static_cast<qint64>(nr) * TimelisteFilRec::Storrelse);
    f.write(QByteArray(TimelisteFilRec::Storrelse, '\xff'));
}
