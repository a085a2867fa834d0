/*
 * Builds a complete data directory from a short employee list. The system record and absence codes
 * are written first, then the emptied employee and status files are filled, and the month file
 * comes last because its totals need employees that already exist. FastData, AlleFravaerskoder and
 * TimelisteBuffer are globals and are overwritten on the way.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/data/AnsattStatus.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include <QFile>

// A small data directory for the time clock, written through the programs' own writers.
struct Testansatt {
    int nr = 0;
    QByteArray kode;
    QByteArray kort;
    QByteArray fornavn;
    QByteArray etternavn;
    std::uint16_t tilgang = 63;
    bool inaktiv = false;
    bool inne = false;
    double fleksitid = 0;
};

// Writes FASTDATA.DTA (data version 1400, the given wrong-code limit), FKODER.DTA, the employees,
// STATUS3.DTA and the month file of May 2026 into the current data directory (DataPrefiks).
inline void LagKlokkeDatakatalog(const QList<Testansatt>& ansatte, int maksFeilKode)
{
    FastData = FastDataPost();
    FastData.Firmanavn = QByteArrayLiteral("Testfirma AS");
    FastData.Kundenavn = QByteArrayLiteral("Test");
    FastData.DatabaseVersjon = 1400;
    // The limit is narrowed to one byte, so it must lie within 0 to 255; 256 would be stored as 0.
    FastData.MaksFeilKode = static_cast<std::uint8_t>(maksFeilKode);
    SkrivFastDataTil(QStringLiteral("FASTDATA.DTA"));

    AlleFravaerskoder.Init();
    Fravaerskode ferie;
    ferie.Tekst = QByteArrayLiteral("Ferie");
    ferie.Kode = QByteArrayLiteral("FE");
    ferie.Internkode = 'F';
    AlleFravaerskoder.Liste().push_back(ferie);
    AlleFravaerskoder.Lagre();
    AlleFravaerskoder.Done();

    for (const QString& navn : {AnsatteFilnavn(), AnsArbFilnavn(), StatusFilnavn()}) {
        QFile f(navn);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    FrigiAlleAnsatte();
    for (const Testansatt& t : ansatte) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(t.nr);
        // A null code keeps what NyAnsatt() put there, while an empty but non-null one replaces
        // it.
        if (!t.kode.isNull())
            a->Kode = t.kode;
        a->EksternId = t.kort;
        a->Fornavn = t.fornavn;
        a->Etternavn = t.etternavn;
        a->Tilgang = t.tilgang;
        a->Inaktiv = t.inaktiv ? 1 : 0;
        a->StartDag = 1;
        a->StartMnd = 1;
        a->StartAar = 2026;
        SkrivAnsatt(*a, AnsattOpprettet);
        // Each employee adds one status record, so numbers running 0, 1, 2 match the records that
        // the second loop writes.
        LeggTilStatusRecord();
    }
    LesAnsatte();
    OpprettMaanedsfil(5, 2026);
    for (const Testansatt& t : ansatte) {
        AnsattStatus status;
        NullstillStatus(status);
        status.Inne = t.inne ? 1 : 0;
        SkrivStatusRecord(t.nr, status);
        // Read first, so that writing back changes the flex balance and keeps the rest of the
        // timesheet.
        LesTimeliste(t.nr, 5, 2026);
        TimelisteBuffer.FlexitidHitilMnd = t.fleksitid;
        SkrivTimeliste(t.nr, 5, 2026);
    }
    FrigiAlleAnsatte();
}
