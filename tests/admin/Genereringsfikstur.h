#pragma once

// What the tests that generate a demo directory of their own stand on: a fresh one for every test
// in a temporary folder, the clock at 10:00 on 10 December 2026, and a second run of the test
// program that holds a lock on the directory until told to let go.

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tools/Datagenerator.h"

// In the holding program, once it holds its lock: says so in katalog and waits there until told
// to let go, at most a minute.
inline void HoldTilSluppet(const QString& katalog)
{
    QFile(katalog + QStringLiteral("/holder")).open(QIODevice::WriteOnly);
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(katalog + QStringLiteral("/slipp")) && t.elapsed() < 60000)
        QThread::msleep(10);
}

class Genereringsfikstur {
public:
    TestMiljoe* miljoe = nullptr;
    TempKatalog* katalog = nullptr;
    FastKlokke klokke{QDateTime(QDate(2026, 12, 10), QTime(10, 0))};

    QString data() const { return katalog->fil(QStringLiteral("data")); }

    // From init: the recorder and the clock, then the directory generated into data() as valg asks
    // and the program-wide state forgotten. Empty when it went well, else why not.
    QString start(Generatorvalg valg)
    {
        miljoe = new TestMiljoe;
        katalog = new TempKatalog;
        Klokke::settAktiv(&klokke);
        valg.katalog = data();
        const Genereringsresultat res = GenererDatakatalog(valg);
        GlemAlt();
        return res.ok ? QString() : res.feil;
    }

    // From cleanup.
    void rydd()
    {
        GlemAlt();
        Klokke::settAktiv(nullptr);
        DataPrefiks.clear();
        delete katalog;
        katalog = nullptr;
        delete miljoe;
        miljoe = nullptr;
    }

    // Runs the test program again with holdArg on data() and waits until it holds, at most half a
    // minute.
    QProcess* startHolder(QObject* eier, const char* holdArg) const
    {
        auto* p = new QProcess(eier);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(holdArg), data()});
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(data() + QStringLiteral("/holder")) && t.elapsed() < 30000)
            QThread::msleep(10);
        return p;
    }

    // Tells the holding program to let go.
    void slippHolder() const { QFile(data() + QStringLiteral("/slipp")).open(QIODevice::WriteOnly); }
};
