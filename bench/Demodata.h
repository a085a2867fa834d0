#pragma once

// A demo data directory made by the generator, loaded as a program loads it, for benchmarks that
// measure a real site: groups with rota weeks and holidays, employees with their periods.

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/LaasFil.h"
#include "core/data/Systemposter.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "tools/Datagenerator.h"

// Fills the folder with the generator and loads it: system records, absence codes, the register.
inline void LagOgLastDemokatalog(const QString& katalog, int ansatte, int maaneder)
{
    QDir().mkpath(katalog);
    Generatorvalg valg;
    valg.katalog = katalog;
    valg.tving = true;
    valg.antallAnsatte = ansatte;
    valg.antallMaaneder = maaneder;
    const Genereringsresultat res = GenererDatakatalog(valg);
    if (!res.ok) {
        std::fprintf(stderr, "kvgenerer: %s\n", qPrintable(res.feil));
        std::exit(1);
    }
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
    AlleFravaerskoder.Done();
    LesFastData();
    AlleFravaerskoder.Lesinn();
    InstallerArbeidstidstjenester();
    LesAnsatte();
}

// For the administration program's benchmarks, which load the directory as the program does: the
// folder as the program folder of workstation "BENCH", a generated "data" below it, and nothing of
// what the generator loaded left behind. False, with why on stderr, when the generator failed.
inline bool LagDemokatalogForAdministrasjon(const QString& programkatalog, int ansatte, int maaneder)
{
    Programkatalog = programkatalog;
    ServertidKatalog = programkatalog;
    Arbeidsstasjon = QStringLiteral("BENCH");
    InstallerAnsattregisterTjenester();
    Generatorvalg valg;
    valg.katalog = programkatalog + QStringLiteral("/data");
    valg.antallAnsatte = ansatte;
    valg.antallMaaneder = maaneder;
    const Genereringsresultat res = GenererDatakatalog(valg);
    if (!res.ok) {
        qCritical("%s", qPrintable(res.feil));
        return false;
    }
    FrigiAlleAnsatte();
    AlleFravaerskoder.Done();
    TomGruppeHurtigbuffer();
    return true;
}

// The lock files every stamping leaves behind ("<n>-0.LCK"; they are never deleted), for
// employees 1..antall.
inline void LagLaasefiler(int antall)
{
    for (int n = 1; n <= antall; ++n) {
        QFile fil(LaasFilNavn(n, 0));
        if (!fil.open(QIODevice::WriteOnly))
            std::exit(1);
    }
}

// The first employee whose main period has (or has not) a rota start.
inline Ansatt* FinnDemoansatt(bool medRota)
{
    for (const auto& a : AnsattListe)
        if (!a->Hovedarbeidstider.empty() && (a->Hovedarbeidstider.front().TurnusStart != 0) == medRota &&
            a->Sykemeldinger.empty() && a->Tidsavgrensede.empty())
            return a.get();
    std::fprintf(stderr, "no demo employee %s rota\n", medRota ? "with" : "without");
    std::exit(1);
}
