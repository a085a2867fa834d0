/*
 * Checks how the offset between the local clock and the file server's is measured and then used.
 * HentServertid measures it with a probe file in ServertidKatalog and leaves it in ServertidAvvik,
 * in days; ServerNaa adds it to the active clock. These are globals, so init and cleanup reset
 * them around each test.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Servertid.h"
#include "tests/support/TestMiljoe.h"

class TestServertid : public QObject {
    Q_OBJECT

    TempKatalog* m_katalog = nullptr;

private slots:
    void init()
    {
        m_katalog = new TempKatalog;
        ServertidKatalog = m_katalog->sti();
        Arbeidsstasjon = QStringLiteral("PC7");
        ServertidAvvik = 0;
    }
    void cleanup()
    {
        // The tests install a clock that lives on their own stack, so the pointer must be dropped
        // before the next test.
        Klokke::settAktiv(nullptr);
        ServertidAvvik = 0;
        ServertidKatalog.clear();
        Arbeidsstasjon.clear();
        delete m_katalog;
        m_katalog = nullptr;
    }

    void lokalKlokkeToMinutterBak()
    {
        // The file system stamps the probe with the real time; the local clock seam lags two minutes.
        const QDateTime server = QDateTime::currentDateTime();
        FastKlokke klokke(server.addSecs(-120));
        Klokke::settAktiv(&klokke);
        QVERIFY(HentServertid());
        // A lag of 120 seconds is stored as about 0.00139 days; the window leaves room for the
        // time the probe takes.
        const double sekunder = ServertidAvvik * 86400.0;
        QVERIFY2(sekunder > 115 && sekunder < 125, qPrintable(QString::number(sekunder)));
        // Every "now" is then the server's: within a second or two of the file system's clock.
        QVERIFY(qAbs(ServerNaa().msecsTo(QDateTime::currentDateTime())) < 3000);
        // The probe is gone afterwards.
        QVERIFY(QDir(m_katalog->sti()).entryList(QDir::Files).isEmpty());
    }

    void fastKlokkeGirFastAvvik()
    {
        // With a known offset every "now" is the local clock moved by it.
        FastKlokke klokke(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        Klokke::settAktiv(&klokke);
        ServertidAvvik = 2.0 / (24 * 60);
        QCOMPARE(ServerNaa(), QDateTime(QDate(2024, 6, 1), QTime(12, 2)));
        // Must come before KlokkeslettTekst, which is given no time of its own.
        HentKlokken();
        QCOMPARE(KlokkeslettTekst(2), QStringLiteral("12:02"));
    }

    void utilgjengeligKatalog()
    {
        ServertidKatalog = m_katalog->fil(QStringLiteral("finnes-ikke"));
        // Starts from a full day, so the 0.0 below proves that a failed measurement clears an old
        // offset.
        ServertidAvvik = 1.0;
        QVERIFY(!HentServertid());
        QCOMPARE(ServertidAvvik, 0.0);
    }

    void gammelProbeSlettes()
    {
        const QString gammel = m_katalog->fil(QStringLiteral("PC7.$$$"));
        QVERIFY(LagFil(gammel));
        // A leftover under this process's own probe name must not stop the measurement either.
        QVERIFY(LagFil(ServertidProbeNavn()));
        QVERIFY(HentServertid());
        QVERIFY(!QFile::exists(gammel));
        QVERIFY(!QFile::exists(ServertidProbeNavn()));
    }

    void probenavnPerProsess()
    {
        // The process id keeps two programs on one workstation from sharing a probe.
        QCOMPARE(ServertidProbeNavn(),
                 m_katalog->fil(QStringLiteral("PC7-") + QString::number(QCoreApplication::applicationPid()) +
                                QStringLiteral(".$$$")));
        // With no workstation name set, HentServertid fills in a substitute and still succeeds.
        Arbeidsstasjon.clear();
        QVERIFY(HentServertid());
        QCOMPARE(Arbeidsstasjon, QStringLiteral("$$$TEMP"));
    }
};

QTEST_GUILESS_MAIN(TestServertid)
#include "tst_Servertid.moc"
