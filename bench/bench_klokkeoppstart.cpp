/*
 * Times the building and showing of the clock's main window until the window system reports it
 * exposed. The entry point sets the global directories to one temporary folder and installs the
 * register services, then has a full register written before the benchmark runs. Every iteration
 * shares those files and the program's globals, so each one ends by releasing the employees and
 * resetting what it changed.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWindow>

#include "clock/Klokkeglobaler.h"
#include "clock/TForm1.h"
#include "clock/TForm4.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"

// The main window's part of the time clock's start, in-process, on a register of 5,000 employees.
// The whole program from process start to its identification window is measured by
// bench_klokkeprosess.
//
// With KORVANTA_BENCH_BILDER set to a folder, the main window and the identification window are
// also saved there as pictures, to look at the layout.

namespace {

constexpr int AntallAnsatte = 5000;

void LagDatakatalog()
{
    FastData = FastDataPost();
    FastData.Firmanavn = QByteArrayLiteral("Korvanta Demo AS");
    FastData.DatabaseVersjon = 1400;
    FastData.MaksFeilKode = 3;
    SkrivFastDataTil(QStringLiteral("FASTDATA.DTA"));
    AlleFravaerskoder.Init();
    AlleFravaerskoder.Lagre();

    QFile ansatte(AnsatteFilnavn());
    ansatte.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QFile status(StatusFilnavn());
    status.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The temporary QFile closes at the end of the statement, which leaves an empty file behind.
    QFile(AnsArbFilnavn()).open(QIODevice::WriteOnly | QIODevice::Truncate);
    AnsattStatus tom;
    AnsattStatus::Post statuspost{};
    PakkStatus(tom, statuspost);
    // Employee numbers run from 0 to 4999, and both files get one record per pass, so they stay in
    // the same order. Employee 7 gets Kode 1007 and EksternId K100007.
    for (int nr = 0; nr < AntallAnsatte; ++nr) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(nr);
        a->Kode = QByteArray::number(1000 + nr);
        a->EksternId = "K" + QByteArray::number(100000 + nr);
        a->Fornavn = "Ansatt";
        a->Etternavn = QByteArray::number(nr);
        AnsattRecord::Buffer b{};
        PakkAnsattRecord(LagAnsattRecord(*a), b);
        ansatte.write(reinterpret_cast<const char*>(b.data()), b.size());
        status.write(reinterpret_cast<const char*>(statuspost.data()), statuspost.size());
    }
    // Closing flushes QFile's buffer, so the register read below finds every record.
    ansatte.close();
    status.close();
    LesAnsatte();
    HentDagensDato();
    OpprettMaanedsfil(DagensMaaned, DagensAar);
    // Releases the register so the first iteration starts without it, as the later ones do.
    FrigiAlleAnsatte();
}

void Lagre(QWidget& vindu, const QString& mappe, const QString& navn)
{
    vindu.grab().save(QDir(mappe).filePath(navn));
}

void BM_OppstartTilVistHovedvindu(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer tid;
        tid.start();
        TForm1 vindu;
        vindu.FormCreate();
        vindu.show();
        // The native handle can be null at first and exposure arrives as an event, so events are
        // pumped here.
        while (!vindu.windowHandle() || !vindu.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        // The benchmark counts only this time, in seconds: 250,000,000 ns becomes 0.25. The
        // pictures and the clean-up below stay outside it.
        state.SetIterationTime(static_cast<double>(tid.nsecsElapsed()) / 1e9);

        const QString bilder = qEnvironmentVariable("KORVANTA_BENCH_BILDER");
        if (!bilder.isEmpty()) {
            vindu.FormActivate();
            QCoreApplication::processEvents();
            Lagre(*vindu.form4(), bilder, QStringLiteral("TForm4.png"));
            vindu.form4()->VisPinkodeTouchScreen();
            QCoreApplication::processEvents();
            Lagre(*vindu.form4(), bilder, QStringLiteral("TForm4_touch.png"));
            // The Kode of employee 7 in the generated register.
            vindu.form4()->edit1()->setText(QStringLiteral("1007"));
            QCoreApplication::processEvents();
            Lagre(vindu, bilder, QStringLiteral("TForm1.png"));
        }
        // Raised only around the close, since the next iteration builds a new window in the same
        // process.
        ProgramAvsluttes = true;
        vindu.close();
        ProgramAvsluttes = false;
        FrigiAlleAnsatte();
        // Keeps a pointer to a released employee from reaching the next iteration.
        InnloggetAnsatt = nullptr;
    }
    state.counters["ansatte"] = AntallAnsatte;
}
BENCHMARK(BM_OppstartTilVistHovedvindu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir katalog;
    Datakatalog = katalog.path();
    DataPrefiks = katalog.path() + QLatin1Char('/');
    LoggKatalog = katalog.path();
    ServertidKatalog = katalog.path();
    Programkatalog = katalog.path();
    Arbeidsstasjon = QStringLiteral("BENCH");
    InstallerAnsattregisterTjenester();
    TForm4::settVisUtenAaVente(true);
    LagDatakatalog();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
