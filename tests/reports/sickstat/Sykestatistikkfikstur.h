#pragma once

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Gruppe.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Tidsrom.h"
#include "tests/support/Stemplingsfikstur.h"

// The first quarter of 2026 in a data directory built in the folder. Employees:
//  1 woman, Salg, full time: 50 % sick leave by certificate 15 December 2025 to 9 January 2026
//    (sick code on its weekdays), then at work 12 to 16 January
//  2 man, Økonomi, part time: at work 29 January, self-certified 30 January and 2 February, at work 3 February
//  3 sex not given; 4 in a group of position type 3; 5 a woman who started in February: all left out
namespace Sykestatistikkfikstur {

// A group like the fixture's fixed one with the given position type.
inline void LagGruppe(int nr, int stillingstype)
{
    auto g = InitGruppe(nr, 0);
    g->Navn = QByteArray("Stilling ") + QByteArray::number(stillingstype);
    g->Stillingstype = static_cast<std::uint8_t>(stillingstype);
    for (int d = 1; d <= 5; ++d) {
        auto& plan = g->Ukeplan[static_cast<std::size_t>(d)];
        LeggTilTidsrom(plan, Tidskategori::Normaltid, 8, 11.5);
        LeggTilTidsrom(plan, Tidskategori::LunsjIkkeBetalt, 11.5, 12);
        LeggTilTidsrom(plan, Tidskategori::Normaltid, 12, 15.5);
    }
    LagreGruppe(*g);
    LagreUkeplan(*g);
}

// Every file of the data directory with its size and time of change.
inline QStringList Innhold()
{
    QStringList liste;
    for (const QFileInfo& f : QDir(Datakatalog).entryInfoList(QDir::Files, QDir::Name))
        liste << f.fileName() + u' ' + QString::number(f.size()) + u' ' + f.lastModified().toString(Qt::ISODateWithMs);
    return liste;
}

inline void Dager(int nr, const QDate& fra, const QDate& til, const QString& stemplinger, char kode)
{
    for (QDate d = fra; d <= til; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            Stemplingsfikstur::skrivDag(nr, d, stemplinger, kode);
}

inline void Bygg(const QString& katalog)
{
    Stemplingsfikstur::byggKatalog(katalog, 5, QDate(2026, 3, 1), 1, QDate(2025, 1, 1));
    LagGruppe(3, 2);
    LagGruppe(4, 3);
    TomGruppeHurtigbuffer();
    const int kjonn[] = {2, 1, 0, 1, 2};
    for (int nr = 1; nr <= 5; ++nr)
        FinnAnsatt(nr)->Kjonn = static_cast<std::uint8_t>(kjonn[nr - 1]);
    Ansatt& a1 = *FinnAnsatt(1);
    LeggTilGruppe(a1, 1, 15, 12, 2025, 9, 1, 2026, 0, Sykemelding, 50);
    Ansatt& a2 = *FinnAnsatt(2);
    a2.Avdeling = QByteArray("\x9dkonomi");
    ErstattGruppe(a2, 3, 1, 1, 2025, 31, 12, 2030, 0, Hovedarbeidstid, 0);
    ErstattGruppe(*FinnAnsatt(4), 4, 1, 1, 2025, 31, 12, 2030, 0, Hovedarbeidstid, 0);
    FinnAnsatt(5)->StartMnd = 2;
    FinnAnsatt(5)->StartAar = 2026;
    for (int m : {1, 2, 3})
        if (!FilFinnes(HentMaanedsfilnavn(m, 2026)))
            OpprettMaanedsfil(m, 2026);
    Dager(1, QDate(2025, 12, 15), QDate(2026, 1, 9), QString(), Stemplingsfikstur::Syk);
    Dager(1, QDate(2026, 1, 12), QDate(2026, 1, 16), QStringLiteral("8 11.5L 12 15.5"), ' ');
    Stemplingsfikstur::skrivDag(2, QDate(2026, 1, 29), QStringLiteral("8 11.5L 12 15.5"));
    Stemplingsfikstur::skrivDag(2, QDate(2026, 1, 30), QString(), Stemplingsfikstur::Syk);
    Stemplingsfikstur::skrivDag(2, QDate(2026, 2, 2), QString(), Stemplingsfikstur::Syk);
    Stemplingsfikstur::skrivDag(2, QDate(2026, 2, 3), QStringLiteral("8 11.5L 12 15.5"));
    // The stampings of employees 3 to 5 would count if they were let in.
    for (int nr = 3; nr <= 5; ++nr)
        Dager(nr, QDate(2026, 2, 2), QDate(2026, 2, 6), QStringLiteral("8 11.5L 12 15.5"), ' ');
}

// Writes what the fixture holds in memory (the system record, the absence codes and the employees
// with their periods), so that a program loading the registers from the files sees the same.
inline void LagreRegistre()
{
    SkrivFastDataTil(QStringLiteral("FASTDATA.DTA"));
    AlleFravaerskoder.Lagre();
    for (const QString& navn : {AnsatteFilnavn(), AnsArbFilnavn()}) {
        QFile f(navn);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    for (int nr = 1; nr <= 5; ++nr)
        SkrivAnsatt(*FinnAnsatt(nr), AnsattOpprettet);
}

} // namespace Sykestatistikkfikstur
