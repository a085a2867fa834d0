#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <cstdio>

#include <signal.h>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "tests/support/Skriveavbrudd.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"

// A program making the first stamping of a day after five weeks away is killed at a random moment
// of its writing. The next stamping and a recalculation must leave every month and the status
// record as one whole stamping would: no filled day and no carried flexitime booked twice.

namespace F = Stemplingsfikstur;

namespace {

const QDate Sist(2026, 1, 28); // Wednesday, stamped 7-18: 3.5 hours of flexitime
const QDate Idag(2026, 3, 3);  // Tuesday
constexpr int Forsoek = 60;

void Forbered(const QString& katalog)
{
    F::lastProgram(katalog, 3, 1, Sist);
}

bool Stemple(int ansattNr = 1)
{
    HentDagensDato();
    HentKlokken();
    return StempleInn(*FinnAnsatt(ansattNr), 0, true, QString(), 8.0);
}

int Barn(const QStringList& argumenter)
{
    TestMiljoe miljoe;
    FastKlokke klokke(QDateTime(Idag, QTime(8, 0)));
    Klokke::settAktiv(&klokke);
    Forbered(argumenter.value(2));
    StemplingsvinduerVakt vakt;
    vakt.vinduer.fastKode = F::Ferie;
    std::printf("KLAR\n");
    std::fflush(stdout);
    QElapsedTimer tid;
    tid.start();
    const bool skrevet = Stemple();
    std::printf("FERDIG %d %lld\n", skrevet ? 1 : 0, static_cast<long long>(tid.nsecsElapsed() / 1000));
    std::fflush(stdout);
    F::lukk();
    Klokke::settAktiv(nullptr);
    return 0;
}

// A stamp-out at t as the clock writes one; false when he is not in.
bool StempleUt(Ansatt& a, double t)
{
    const StemplingsLaas laas(a.AnsattNr, StemplingsNavn(a));
    if (!laas.holdt())
        return false;
    HentDagensDato();
    AapneTimeliste(a, DagensMaaned, DagensAar);
    LesStemplingsstatus(a);
    DagTider& dag = TimelisteBuffer.Dato[std::size_t(DagensDag - 1)];
    const int n = AntallStemplinger(dag);
    if (n % 2 == 0)
        return false;
    const DagTider kopi = dag;
    dag.Stemplingstider[std::size_t(n)] = t;
    OppdaterDagTotaler(a, kopi, dag, false, DagensDag, DagensMaaned, DagensAar, TimelisteBuffer, AarstotalBuffer);
    SkrivStempling(a, false, false, QStringLiteral(" UT "), t, QString());
    return true;
}

QList<double> Tider_(const DagTider& dag)
{
    QList<double> t;
    for (int i = 0; i < AntallStemplinger(dag); ++i)
        t << dag.Stemplingstider[std::size_t(i)];
    return t;
}

// The year totals hold what the months hold: none of the year's stampings is missing from them.
bool AarErSumAvMaaneder(Ansatt& a, int aar)
{
    LesAarstotal(a.AnsattNr, aar);
    const AarsTotal lagret = AarstotalBuffer;
    AarsTotal sum = lagret;
    SummerAarstotal(a, aar, sum);
    return std::fabs(lagret.Timer - sum.Timer) < 1e-6 && std::fabs(lagret.OvertidI - sum.OvertidI) < 1e-6 &&
           lagret.BetFerieDager == sum.BetFerieDager;
}

int FerieDager(const Tider& t, int mnd)
{
    int n = 0;
    for (int d = 1; d <= DagerIMnd(mnd, 2026); ++d)
        n += t.Dato[std::size_t(d - 1)].DagsStatus == F::Ferie ? 1 : 0;
    return n;
}

} // namespace

class TestStemplingskrasj : public QObject {
    Q_OBJECT

    QString m_forsoek; // the trial under way, told when it fails

    // Starts a child that stamps; kills it after the delay (microseconds; negative: never).
    // Returns the child's own measure of the stamping when it finished.
    qint64 KjoerBarn(const QString& katalog, qint64 forsinkelse)
    {
        QProcess barn;
        barn.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--barn"), katalog});
        if (!barn.waitForStarted(10000))
            return -2;
        QByteArray ut;
        while (!ut.contains("KLAR\n") && barn.waitForReadyRead(10000))
            ut += barn.readAllStandardOutput();
        if (forsinkelse >= 0) {
            QElapsedTimer klokke;
            klokke.start();
            while (klokke.nsecsElapsed() / 1000 < forsinkelse) {
            }
            ::kill(static_cast<pid_t>(barn.processId()), SIGKILL);
        }
        barn.waitForFinished(20000);
        ut += barn.readAllStandardOutput();
        const qsizetype ferdig = ut.indexOf("FERDIG ");
        if (ferdig < 0)
            return -1;
        return ut.mid(ferdig + 9).trimmed().toLongLong();
    }

private slots:
    void cleanup()
    {
        if (QTest::currentTestFailed())
            qInfo("%s", qPrintable(m_forsoek));
    }

    void drepesMidtISkrivingen()
    {
        TestMiljoe miljoe;
        FastKlokke klokke(QDateTime(Idag, QTime(8, 0)));
        Klokke::settAktiv(&klokke);

        // A whole stamping, to learn how long it takes here.
        qint64 varighet = 0;
        {
            TempKatalog katalog;
            F::byggKatalog(katalog.sti(), 3, Sist);
            F::skrivDag(1, Sist, QStringLiteral("7 18"));
            F::lukk();
            varighet = KjoerBarn(katalog.sti(), -1);
            QVERIFY2(varighet > 0, "the stamping child did not finish");
        }

        int fullfoert = 0;
        int aarRettet = 0;
        for (int forsoek = 0; forsoek < Forsoek; ++forsoek) {
            TempKatalog katalog;
            Klokke::settAktiv(&klokke);
            klokke.sett(QDateTime(Sist, QTime(20, 0)));
            F::byggKatalog(katalog.sti(), 3, Sist);
            F::skrivDag(1, Sist, QStringLiteral("7 18"));
            F::lukk();
            const qint64 forsinkelse = QRandomGenerator::global()->bounded(varighet + varighet / 5 + 1);
            const qint64 maalt = KjoerBarn(katalog.sti(), forsinkelse);
            if (maalt >= 0)
                ++fullfoert;
            m_forsoek = QStringLiteral("trial %1: killed after %2 us, the child measured %3 us, folder %4")
                            .arg(forsoek)
                            .arg(forsinkelse)
                            .arg(maalt)
                            .arg(katalog.sti());

            // The next stamping, in this program.
            klokke.sett(QDateTime(Idag, QTime(8, 0)));
            Forbered(katalog.sti());
            {
                StemplingsvinduerVakt vakt;
                vakt.vinduer.fastKode = F::Ferie;
                if (!Stemple())
                    QCOMPARE(vakt.vinduer.hendelser, QStringList{QStringLiteral("avvisning:AlleredeInne")});
            }
            Ansatt& a = *FinnAnsatt(1);
            QVERIFY(LesStatus(a));
            QCOMPARE(int(a.Status.SisteStemplingDag), Idag.day());
            QCOMPARE(int(a.Status.SisteStemplingMnd), Idag.month());
            QCOMPARE(int(a.Status.Inne), 1);

            const int ferie[] = {2, 20, 1};
            for (int m = 1; m <= 3; ++m) {
                QVERIFY(!LesTimeliste(1, m, 2026));
                const Tider t = TimelisteBuffer;
                QCOMPARE(FerieDager(t, m), ferie[m - 1]);
                QCOMPARE(int(t.BetFerieDagerHitilMnd), ferie[m - 1]);
                QString kategori;
                QVERIFY2(!TrengerRekalkulering(a, m, 2026, kategori),
                         qPrintable(QStringLiteral("trial %1, month %2: %3").arg(forsoek).arg(m).arg(kategori)));
                if (m > 1)
                    QCOMPARE(HentFleksitidForrigeMaaned(a, m, 2026), 3.5);
            }
            QCOMPARE(TimelisteBuffer.Dato[std::size_t(Idag.day() - 1)].Stemplingstider[0], 8.0);
            QCOMPARE(AntallStemplinger(TimelisteBuffer.Dato[std::size_t(Idag.day() - 1)]), 1);

            // The recalculation of the year totals: a program stopped between writing its month
            // and its year totals leaves them behind by that one write.
            LesAarstotal(1, 2026);
            const AarsTotal lagret = AarstotalBuffer;
            AarsTotal sum = lagret;
            SummerAarstotal(a, 2026, sum);
            if (std::fabs(lagret.Timer - sum.Timer) > 1e-6 || lagret.BetFerieDager != sum.BetFerieDager)
                ++aarRettet;
            QCOMPARE(int(sum.BetFerieDager), 23);
            F::lukk();
        }
        qInfo("%d trials, %d stampings finished before the kill, %d year totals behind their months; one "
              "stamping takes about %lld us",
              Forsoek, fullfoert, aarRettet, varighet);
        Klokke::settAktiv(nullptr);
    }

    // The kill the write journal is there for, made on purpose: the first stamping of a day is cut
    // between the pages of his month record (it starts 1,950 bytes before a page boundary), so the
    // new stamping pool stands under the old day directory, a record that still looks whole. The
    // next program stamps him out. Without the journal yesterday's stampings come back shifted and
    // today's is lost; with it the next holder of his lock finishes the killed stamping first.
    void revnetMaanedspost_data()
    {
        QTest::addColumn<bool>("medJournal");
        QTest::newRow("with the write journal") << true;
        QTest::newRow("without it the record stays torn") << false;
    }

    void revnetMaanedspost()
    {
        QFETCH(bool, medJournal);
        const QDate igaar(2026, 3, 2);
        TestMiljoe miljoe;
        FastKlokke klokke(QDateTime(Idag, QTime(8, 0)));
        Klokke::settAktiv(&klokke);
        TempKatalog katalog;
        F::byggKatalog(katalog.sti(), 3, igaar);
        F::skrivDag(2, igaar, QStringLiteral("7 11.5L 12 16"));
        F::lukk();

        Skrivejournal::settBrukt(medJournal);
        F::lastProgram(katalog.sti(), 3, 1, igaar);
        {
            const Skriveavbrudd::Vakt seam;
            StemplingsvinduerVakt vakt;
            Skriveavbrudd::drepVed(QStringLiteral("M2026-3.DTA"));
            QVERIFY_THROWS_EXCEPTION(Skriveavbrudd::Drept, Stemple(2));
        }
        F::lukk();

        // The next program.
        klokke.sett(QDateTime(Idag, QTime(11, 0)));
        F::lastProgram(katalog.sti(), 3, 1, igaar);
        bool utstemplet = false;
        {
            StemplingsvinduerVakt vakt;
            utstemplet = StempleUt(*FinnAnsatt(2), 11.0);
        }
        Skrivejournal::settBrukt(true);
        QCOMPARE(utstemplet, medJournal);
        QVERIFY(!LesTimeliste(2, 3, 2026));
        const Tider t = TimelisteBuffer;
        QCOMPARE(Tider_(t.Dato[std::size_t(igaar.day() - 1)]) == (QList<double>{7, 11.5, 12, 16}), medJournal);
        QCOMPARE(Tider_(t.Dato[std::size_t(Idag.day() - 1)]) == (QList<double>{8, 11}), medJournal);
        if (medJournal) {
            Ansatt& a = *FinnAnsatt(2);
            QVERIFY(LesStatus(a));
            QCOMPARE(int(a.Status.Inne), 0);
            QCOMPARE(int(a.Status.SisteStemplingDag), Idag.day());
            QString kategori;
            QVERIFY2(!TrengerRekalkulering(a, 3, 2026, kategori), qPrintable(kategori));
            QVERIFY(AarErSumAvMaaneder(a, 2026));
        }
        F::lukk();
        Klokke::settAktiv(nullptr);
    }

    // The window the trials above hit now and then, made on purpose: the month with today's
    // stampings was saved, the status record still names an earlier day.
    void statusEtterTimelisten_data()
    {
        QTest::addColumn<QDate>("sisteIStatus");
        QTest::addColumn<QString>("stemplinger");
        QTest::addColumn<bool>("stemples");
        QTest::newRow("in, status at the end of last month") << QDate(2026, 2, 28) << QStringLiteral("8") << false;
        QTest::newRow("in, status earlier this month") << QDate(2026, 3, 2) << QStringLiteral("8") << false;
        QTest::newRow("out, status at the end of last month") << QDate(2026, 2, 28) << QStringLiteral("7 7.5") << true;
    }

    void statusEtterTimelisten()
    {
        QFETCH(QDate, sisteIStatus);
        QFETCH(QString, stemplinger);
        QFETCH(bool, stemples);
        TestMiljoe miljoe;
        FastKlokke klokke(QDateTime(Idag, QTime(10, 0)));
        Klokke::settAktiv(&klokke);
        TempKatalog katalog;
        F::byggKatalog(katalog.sti(), 3, sisteIStatus);
        F::skrivDag(1, Idag, stemplinger);
        F::settSisteStempling(1, sisteIStatus);
        F::lukk();
        Forbered(katalog.sti());
        {
            StemplingsvinduerVakt vakt;
            QCOMPARE(Stemple(), stemples);
            if (!stemples)
                QCOMPARE(vakt.vinduer.hendelser, QStringList{QStringLiteral("avvisning:AlleredeInne")});
        }
        Ansatt& a = *FinnAnsatt(1);
        QVERIFY(LesStatus(a));
        QCOMPARE(int(a.Status.SisteStemplingDag), Idag.day());
        QCOMPARE(int(a.Status.SisteStemplingMnd), Idag.month());
        QCOMPARE(int(a.Status.SisteStemplingAar), Idag.year());
        QCOMPARE(int(a.Status.Inne), 1);
        F::lukk();
        Klokke::settAktiv(nullptr);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--barn")
        return Barn(app.arguments());
    TestStemplingskrasj test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Stemplingskrasj.moc"
