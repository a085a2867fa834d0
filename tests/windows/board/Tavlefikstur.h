#pragma once

// What the tests of the who-is-where board and of a colleague's mailbox stand on: the stamping
// fixture's directory built afresh for every test in a temporary folder, with the absence code Lege
// besides, settings kept in that folder, the clock at 10:20 on Wednesday 11 March 2026 and the
// beeps counted. A second program on the same directory is the test program started again.

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <functional>

#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TelleLyd.h"
#include "tests/support/TestMiljoe.h"

inline const QDate Idag(2026, 3, 11);
inline const QDateTime Naa(Idag, QTime(10, 20));
// A code the board shows to the switchboard and the employee himself only.
constexpr char Lege = 'l';

// This year's log as text.
inline QString Logg()
{
    QFile f(LoggKatalog + QStringLiteral("/KV-2026.LOG"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return TekstFraLagret(f.readAll());
}

// The fixture with antall employees as a program on the directory sees it, the code Lege added and
// the employees named by navngi. With bygg the directory is built first and the register is written
// to file after the names.
inline void LastTavlekatalog(const QString& katalog, bool bygg, int antall, const std::function<void()>& navngi)
{
    if (bygg)
        Stemplingsfikstur::byggKatalog(katalog, antall, Idag.addDays(-1), 1, QDate(2026, 1, 1));
    else
        Stemplingsfikstur::lastProgram(katalog, antall, 1, QDate(2026, 1, 1));
    Fravaerskode lege;
    lege.Internkode = Lege;
    lege.Kode = QByteArray("LEG");
    lege.Tekst = QByteArray("Legebes\x9bk");
    lege.Egenskaper = 3; // not marked for the board
    AlleFravaerskoder.Liste().push_back(lege);
    navngi();
    if (!bygg)
        return;
    OppdaterSystemKontroll(Systemkontroll, 0, false, false);
    for (const QString& navn : {AnsatteFilnavn(), AnsArbFilnavn()}) {
        QFile f(navn);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    for (const auto& a : AnsattListe)
        SkrivAnsatt(*a, AnsattOpprettet);
}

class Tavlefikstur {
public:
    TestMiljoe* miljoe = nullptr;
    TempKatalog* katalog = nullptr;
    FastKlokke klokke{Naa};
    TelleLyd lyd;

    // From init: the seams at workstation PC1, then last loads the directory into katalog, then
    // the day is read from the clock.
    void start(const std::function<void()>& last)
    {
        miljoe = new TestMiljoe;
        katalog = new TempKatalog;
        qputenv("XDG_CONFIG_HOME", (katalog->sti() + QStringLiteral("/config")).toLocal8Bit());
        Klokke::settAktiv(&klokke);
        SettKommandolinje({});
        Arbeidsstasjon = QStringLiteral("PC1");
        ErStemplingsurFlagg = false;
        Oppsett = Oppstartsinnstillinger{};
        last();
        // The settings store outlives a test: no department filter is left from the one before.
        SkrivRegisterTekst(QStringLiteral("HvemErHvorAvd"), QString());
        HentDagensDato();
        HentKlokken();
    }

    // From cleanup, after the test's own seams are reset.
    void rydd()
    {
        Stemplingsfikstur::lukk();
        Klokke::settAktiv(nullptr);
        delete katalog;
        katalog = nullptr;
        delete miljoe;
        miljoe = nullptr;
    }

    // Runs the test program again as the other program on the directory, doing handling.
    void annenProsess(const QString& handling)
    {
        QProcess annen;
        annen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        annen.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--annen"), katalog->sti(), handling});
        QVERIFY(annen.waitForFinished(60000));
        QCOMPARE(annen.exitCode(), 0);
    }
};

// The test program's main. With "--annen <folder> <handling>" it is the other program on the
// directory: annen runs at workstation PC2 with its own recorder and the same clock. Else it runs
// the tests of Test.
template <class Test>
int Tavletestprogram(int argc, char* argv[], int (*annen)(const QString& katalog, const QString& handling))
{
    QApplication app(argc, argv);
    const QStringList argumenter = QCoreApplication::arguments();
    if (argumenter.size() == 4 && argumenter[1] == u"--annen") {
        TestMiljoe miljoe;
        FastKlokke klokke(Naa);
        Klokke::settAktiv(&klokke);
        Arbeidsstasjon = QStringLiteral("PC2");
        return annen(argumenter[2], argumenter[3]);
    }
    Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
