#pragma once

// What the report benchmarks that run a report window in their own process share: a generated
// year per site size, the process's peak memory from a reset, and the data directory set up as
// the report programs find it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "reports/frame/Dokumentaapner.h"
#include "tools/Datagenerator.h"

// A desktop with a workbook program that shows nothing.
class StilleAapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override { return arbeidsbok; }
    bool aapne(const QString&) override { return true; }
    bool arbeidsbok = true;
};

// The generated year of each site size (kvgenerer --months 12, ending with the clock's month),
// made once for all the runs on it; null when the generation failed.
inline const QTemporaryDir* GenerertAar(int antall)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> steder;
    auto& sted = steder[antall];
    if (!sted) {
        sted = std::make_unique<QTemporaryDir>();
        Generatorvalg valg;
        valg.katalog = QDir(sted->path()).filePath(QStringLiteral("data"));
        valg.antallAnsatte = antall;
        valg.antallMaaneder = 12;
        if (!sted->isValid() || !GenererDatakatalog(valg).ok) {
            sted.reset();
            return nullptr;
        }
    }
    return sted.get();
}

// Points the program's globals, settings and report folder at the generated site, with nothing
// of an earlier site left loaded.
inline void BrukGenerertAar(const QTemporaryDir& sted)
{
    FrigiAlleAnsatte();
    TomGruppeHurtigbuffer();
    AlleFravaerskoder.Done();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(sted.path()).filePath(QStringLiteral("cfg")));
    qputenv("XDG_DATA_HOME", QDir(sted.path()).filePath(QStringLiteral("hjem")).toLocal8Bit());
    const QString katalog = QDir(sted.path()).filePath(QStringLiteral("data"));
    Programkatalog = sted.path();
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
}

// The peak is measured from here on, so the generation before a run does not count.
inline void NullstillToppminne()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

inline double ToppminneMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linje : f.readAll().split('\n'))
        if (linje.startsWith("VmHWM:"))
            return linje.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// One benchmark's site: the clock fixed at naa, the generated year of that many employees in use,
// the command line given and a desktop that shows nothing; all of it undone when it goes. ok() is
// false, and the benchmark told, when the year could not be generated.
class Rapportbenkoppsett {
public:
    Rapportbenkoppsett(benchmark::State& state, int antall, const QDateTime& naa, const QStringList& kommandolinje = {})
        : m_klokke(naa)
    {
        Klokke::settAktiv(&m_klokke);
        const QTemporaryDir* sted = GenerertAar(antall);
        if (!sted) {
            state.SkipWithError("generation failed");
            return;
        }
        BrukGenerertAar(*sted);
        SettKommandolinje(kommandolinje);
        Dokumentaapner::settAktiv(&aapner);
        m_ok = true;
    }
    ~Rapportbenkoppsett()
    {
        Dokumentaapner::settAktiv(nullptr);
        NullstillKommandolinje();
        Klokke::settAktiv(nullptr);
        FrigiAlleAnsatte();
    }
    Rapportbenkoppsett(const Rapportbenkoppsett&) = delete;
    Rapportbenkoppsett& operator=(const Rapportbenkoppsett&) = delete;

    bool ok() const { return m_ok; }
    // A report window asks for the start token the administration program hands over.
    static void GiStartnokkel() { qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel); }

    StilleAapner aapner;

private:
    FastKlokke m_klokke;
    bool m_ok = false;
};

// What one run reports: seconds from its start, the peak memory since the last reset and the size
// of the file it wrote.
inline void MeldKjoering(benchmark::State& state, const QElapsedTimer& tid, const QString& utdatafil)
{
    state.counters["kjoering_s"] = tid.elapsed() / 1000.0;
    state.counters["toppminne_mb"] = ToppminneMb();
    state.counters["fil_mb"] = QFileInfo(utdatafil).size() / 1048576.0;
    if (utdatafil.isEmpty())
        state.SkipWithError("no output");
}

// The main of a report benchmark: offscreen, with the working-time services the reports use.
inline int KjoerRapportbenker(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallerArbeidstidstjenester();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
