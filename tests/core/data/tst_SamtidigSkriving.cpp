#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Logg.h"
#include "core/data/Motortjenester.h"
#include "core/data/Systemposter.h"
#include "tests/support/TestMiljoe.h"

// Several programs appending to the same log, correction file and year-total file at the same
// moment, each in its own process, as on workstations sharing a data directory.

namespace {

constexpr int AntallProsesser = 8;
constexpr int AntallPerProsess = 500;
constexpr int Aar = 2026;
constexpr int Mnd = 6;
const char* const SkriverArg = "--skriver";

QByteArray loggTekst(int prosess, int nr)
{
    return QByteArray("oppforing ") + QByteArray::number(prosess) + ' ' + QByteArray::number(nr);
}

// Every program creates files in the folder with marks named by the step; this waits until all
// have made the step's mark.
void moetes(const QString& katalog, const QString& steg, int prosess)
{
    QFile(katalog + QLatin1Char('/') + steg + QString::number(prosess)).open(QIODevice::WriteOnly);
    QElapsedTimer t;
    t.start();
    while (QDir(katalog).entryList({steg + QLatin1Char('*')}).size() < AntallProsesser && t.elapsed() < 60000)
        QThread::usleep(200);
}

// Asked for the size of a new year-total file, that is after the program found the file missing
// and before it creates it: holding every program there until all have come that far makes all
// of them create the file at the same moment.
class MoeteMotor final : public Motortjenester {
public:
    MoeteMotor(QString katalog, int prosess) : m_katalog(std::move(katalog)), m_prosess(prosess) {}
    int hoyesteAnsattnummer() const override
    {
        if (!m_moett) {
            m_moett = true;
            moetes(m_katalog, QStringLiteral("opprett"), m_prosess);
        }
        return 3;
    }

private:
    QString m_katalog;
    int m_prosess;
    mutable bool m_moett = false;
};

void settOpp(const QString& katalog)
{
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    FastData.StdInngaaendeFeriesaldo = 25;
}

// The work of one child process: waits until all are ready, then every one at once creates the
// missing files and appends.
int skriver(const QString& katalog, int prosess)
{
    static FastKlokke klokke(QDateTime(QDate(Aar, Mnd, 15), QTime(12, 0)));
    Klokke::settAktiv(&klokke);
    settOpp(katalog);
    Arbeidsstasjon = QStringLiteral("PC%1").arg(prosess);

    static MoeteMotor motor(katalog, prosess);
    Motortjenester::settAktive(&motor);
    moetes(katalog, QStringLiteral("klar"), prosess);

    // Each program takes the year totals of its own employee: the first ones create the file, the
    // later ones extend it, and none may empty or overwrite what another has written.
    const int ansattnr = 10 + prosess;
    LesAarstotal(ansattnr, Aar);
    AarstotalBuffer.Timer = prosess + 1;
    SkrivAarstotal(ansattnr, Aar);

    const QByteArray navn = QByteArray("p") + QByteArray::number(prosess);
    for (int i = 0; i < AntallPerProsess; ++i) {
        SkrivLogg(navn, loggTekst(prosess, i));
        Korreksjon k;
        k.Ansattnr = static_cast<std::uint16_t>(prosess + 1);
        k.Timer = i + 1;
        k.Kommentar = QByteArray::number(i);
        LeggTilKorreksjon(k, Mnd, Aar);
        LeggTilStatusRecord();
    }
    return 0;
}

} // namespace

class TestSamtidigSkriving : public QObject {
    Q_OBJECT
private slots:
    void aatteProsesserMisterIngenting()
    {
        TempKatalog katalog;
        // The status file exists before any employee is added (every program opens it at start).
        {
            QFile status(katalog.fil(QStringLiteral("STATUS3.DTA")));
            QVERIFY(status.open(QIODevice::WriteOnly));
        }
        QList<QProcess*> prosesser;
        for (int p = 0; p < AntallProsesser; ++p) {
            auto* prosess = new QProcess(this);
            prosess->setProcessChannelMode(QProcess::ForwardedChannels);
            prosess->start(QCoreApplication::applicationFilePath(),
                           {QString::fromLatin1(SkriverArg), katalog.sti(), QString::number(p)});
            prosesser << prosess;
        }
        for (QProcess* prosess : prosesser) {
            QVERIFY(prosess->waitForFinished(240000));
            QCOMPARE(prosess->exitStatus(), QProcess::NormalExit);
            QCOMPARE(prosess->exitCode(), 0);
        }

        settOpp(katalog.sti());
        TestMiljoe miljoe;

        // The log: every entry whole, its two records together, none lost, each program's in order.
        QFile logg(katalog.fil(QStringLiteral("KV-%1.LOG").arg(Aar)));
        QVERIFY(logg.open(QIODevice::ReadOnly));
        const QByteArray data = logg.readAll();
        QCOMPARE(data.size(), AntallProsesser * AntallPerProsess * 512);
        QList<int> neste(AntallProsesser, 0);
        for (qsizetype pos = 0; pos < data.size(); pos += 512) {
            const QByteArray hode = data.mid(pos + 1, static_cast<unsigned char>(data[pos]));
            const QByteArray tekst = data.mid(pos + 257, static_cast<unsigned char>(data[pos + 256]));
            const int p = hode.mid(hode.lastIndexOf("NAVN: p") + 7).toInt();
            QVERIFY2(hode.startsWith("15/06 12.00  PC: PC"), hode.constData());
            QVERIFY(p >= 0 && p < AntallProsesser);
            QCOMPARE(tekst, QByteArray("          -  ") + loggTekst(p, neste[p]));
            ++neste[p];
        }
        QCOMPARE(neste, QList<int>(AntallProsesser, AntallPerProsess));

        // The corrections: all there, each program's in the order it appended them.
        QCOMPARE(QFileInfo(HentKorreksjonsfilnavn(Mnd, Aar)).size(),
                 qint64(AntallProsesser) * AntallPerProsess * Korreksjon::Storrelse);
        for (int p = 0; p < AntallProsesser; ++p) {
            const QList<Korreksjon> liste = HentKorreksjoner(p + 1, Mnd, Aar);
            QCOMPARE(liste.size(), AntallPerProsess);
            for (int i = 0; i < AntallPerProsess; ++i) {
                QCOMPARE(liste[i].Kommentar, QByteArray::number(i));
                QCOMPARE(liste[i].Timer, double(i + 1));
            }
        }

        // The status records: each program's added records all there, none written over another's.
        QCOMPARE(QFileInfo(katalog.fil(QStringLiteral("STATUS3.DTA"))).size(),
                 qint64(AntallProsesser) * AntallPerProsess * AnsattStatus::Storrelse);

        // The year totals: every program's record kept, the ones below untouched new records.
        for (int p = 0; p < AntallProsesser; ++p) {
            QVERIFY(FinnesAarstotalRecord(10 + p, Aar));
            QCOMPARE(AarstotalBuffer.Timer, double(p + 1));
        }
        AarsTotal ny;
        ny.InngaaendeFeriesaldo = 25;
        for (int n = 0; n < 10; ++n) {
            QVERIFY(FinnesAarstotalRecord(n, Aar));
            QCOMPARE(AarstotalBuffer, ny);
        }

        // Only the data files and the start marks are left: no temporary file survived.
        QStringList filer = QDir(katalog.sti()).entryList(QDir::Files);
        filer.removeIf([](const QString& f) {
            return f.startsWith(QLatin1String("klar")) || f.startsWith(QLatin1String("opprett"));
        });
        filer.sort();
        QCOMPARE(filer, QStringList({QStringLiteral("K2026-6.DTA"), QStringLiteral("KV-2026.LOG"),
                                     QStringLiteral("STATUS3.DTA"), QStringLiteral("TOT2026.DTA")}));
        QVERIFY(miljoe.grensesnitt.alvorligeFeil.isEmpty());
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], SkriverArg) == 0)
        return skriver(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    TestSamtidigSkriving test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SamtidigSkriving.moc"
