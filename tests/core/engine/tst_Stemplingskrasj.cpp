#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <signal.h>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filpublisering.h"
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

// Several programs stamping the same employees over a month's end, killed again and again.
constexpr int DrapAnsatte = 12;
constexpr int DrapProsesser = 4;
constexpr int DrapPerDag = 25;
constexpr int StemplingerPerDag = 8;
const QDate DrapSist(2026, 3, 27);                                                       // Friday
const QList<QDate> DrapDager{QDate(2026, 3, 30), QDate(2026, 3, 31), QDate(2026, 4, 1)}; // Monday to Wednesday

double DrapTid(int slot)
{
    return 6.0 + 0.5 * slot;
}

// One stamping, in or out as his day stands under his lock; the time follows from the slot, so no
// stamping can be booked twice without showing. Prints "OK <nr> <slot>" once it is written.
// Returns false when his day is full.
bool DrapStempling(Ansatt& a, const QDate& dag)
{
    const StemplingsLaas laas(a.AnsattNr, StemplingsNavn(a));
    if (!laas.holdt())
        return true;
    HentDagensDato();
    AapneTimeliste(a, dag.month(), dag.year());
    const int n = AntallStemplinger(TimelisteBuffer.Dato[std::size_t(dag.day() - 1)]);
    if (n >= StemplingerPerDag)
        return false;
    const bool skrevet = n % 2 == 0 ? StempleInn(a, 0, false, QString(), DrapTid(n)) : StempleUt(a, DrapTid(n));
    if (skrevet) {
        std::printf("OK %d %d\n", a.AnsattNr, n + 1);
        std::fflush(stdout);
    }
    return true;
}

int Drapsbarn(const QStringList& argumenter)
{
    TestMiljoe miljoe;
    const QDate dag = QDate::fromString(argumenter.value(3), Qt::ISODate);
    FastKlokke klokke(QDateTime(dag, QTime(6, 0)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC") + argumenter.value(2);
    F::lastProgram(argumenter.value(1), DrapAnsatte, 1, DrapSist);
    StemplingsvinduerVakt vakt;
    vakt.vinduer.fastKode = F::Ferie;
    // Writes that cross a page wait there a moment, so that kills land inside them.
    const Skriveavbrudd::Vakt seam;
    Skriveavbrudd::pauseMellomSider(2000);
    // UTEN_JOURNAL=1 shows what the write journal prevents: the test then fails most runs.
    Skrivejournal::settBrukt(qEnvironmentVariableIsEmpty("UTEN_JOURNAL"));
    std::printf("KLAR\n");
    std::fflush(stdout);
    std::set<int> fulle;
    for (int runde = 0; runde < 20000 && int(fulle.size()) < DrapAnsatte; ++runde) {
        const int nr = QRandomGenerator::global()->bounded(1, DrapAnsatte + 1);
        if (!DrapStempling(*FinnAnsatt(nr), dag))
            fulle.insert(nr);
    }
    F::lukk();
    Klokke::settAktiv(nullptr);
    return int(fulle.size()) == DrapAnsatte ? 0 : 3;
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

            // The recalculation of the year totals finds nothing to put right: a month and its year
            // totals are written together, and a killed write is finished by the next stamping.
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
        QCOMPARE(aarRettet, 0);
        Klokke::settAktiv(nullptr);
    }

    // Four programs stamp twelve employees over three days across a month's end while one of them
    // is killed with SIGKILL every few milliseconds and started again; their writes stop between
    // the pages of a record for a moment, so many kills land inside a write. Afterwards every
    // acknowledged stamping is there exactly once, the year totals are the sum of the months, the
    // status records agree with the month files and no temporary file is left behind.
    void mangeProgrammerDrepes()
    {
        TestMiljoe miljoe;
        TempKatalog katalog;
        FastKlokke klokke(QDateTime(DrapSist, QTime(20, 0)));
        Klokke::settAktiv(&klokke);
        F::byggKatalog(katalog.sti(), DrapAnsatte, DrapSist);

        // bekreftet[nr][day] = the slots acknowledged
        std::map<int, std::map<int, std::set<int>>> bekreftet;
        int drap = 0;
        int midtISkriving = 0;
        auto* tilfeldig = QRandomGenerator::global();
        for (const QDate& dag : DrapDager) {
            std::vector<std::unique_ptr<QProcess>> barn(DrapProsesser);
            const auto samle = [&](QProcess& p) {
                for (const QByteArray& linje : p.readAllStandardOutput().split('\n')) {
                    const QList<QByteArray> del = linje.split(' ');
                    if (del.size() == 3 && del[0] == "OK")
                        bekreftet[del[1].toInt()][dag.day()].insert(del[2].toInt());
                }
            };
            const auto start = [&](int i) {
                barn[std::size_t(i)] = std::make_unique<QProcess>();
                barn[std::size_t(i)]->start(
                    QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--drapsbarn"), katalog.sti(), QString::number(i), dag.toString(Qt::ISODate)});
                QVERIFY(barn[std::size_t(i)]->waitForStarted(10000));
            };
            for (int i = 0; i < DrapProsesser; ++i)
                start(i);
            for (int dagensDrap = 0; dagensDrap < DrapPerDag; ++dagensDrap) {
                const int i = tilfeldig->bounded(DrapProsesser);
                QProcess& p = *barn[std::size_t(i)];
                if (p.state() != QProcess::Running)
                    break; // the day is done
                if (!p.waitForReadyRead(10000))
                    break;
                QThread::usleep(static_cast<unsigned long>(tilfeldig->bounded(20000)));
                ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
                p.waitForFinished(10000);
                samle(p);
                ++drap;
                // A journal left whole: a kill (this or an earlier one) came between it and its records.
                for (const QString& j : QDir(katalog.sti()).entryList({QStringLiteral("*.JNL")})) {
                    QFile f(katalog.fil(j));
                    if (f.open(QIODevice::ReadOnly) && f.read(4) == "KVJ1")
                        ++midtISkriving;
                }
                start(i);
            }
            for (auto& p : barn) {
                QVERIFY(p->waitForFinished(120000));
                samle(*p);
                const QByteArray feil = p->readAllStandardError();
                QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, feil.constData());
            }
        }

        // Whoever comes next: every lock taken once finishes what a killed program left.
        klokke.sett(QDateTime(DrapDager.last(), QTime(20, 0)));
        HentDagensDato();
        F::lastProgram(katalog.sti(), DrapAnsatte, 1, DrapSist);
        int ubekreftet = 0;
        for (int nr = 1; nr <= DrapAnsatte; ++nr) {
            Ansatt& a = *FinnAnsatt(nr);
            {
                const StemplingsLaas laas(nr, StemplingsNavn(a));
                QVERIFY(laas.holdt());
            }
            QVERIFY(LesStatus(a));
            for (const QDate& dag : DrapDager) {
                QVERIFY(!LesTimeliste(nr, dag.month(), dag.year()));
                const DagTider& d = TimelisteBuffer.Dato[std::size_t(dag.day() - 1)];
                const int antall = AntallStemplinger(d);
                m_forsoek = QStringLiteral("employee %1, %2, folder %3")
                                .arg(nr)
                                .arg(dag.toString(Qt::ISODate))
                                .arg(katalog.sti());
                QCOMPARE(antall, StemplingerPerDag);
                for (int i = 0; i < antall; ++i)
                    QCOMPARE(d.Stemplingstider[std::size_t(i)], DrapTid(i));
                for (const int slot : bekreftet[nr][dag.day()])
                    QVERIFY(slot >= 1 && slot <= antall);
                ubekreftet += antall - int(bekreftet[nr][dag.day()].size());
                QString kategori;
                QVERIFY2(!TrengerRekalkulering(a, dag.month(), dag.year(), kategori), qPrintable(kategori));
            }
            QVERIFY(LesStatus(a));
            QCOMPARE(int(a.Status.Inne), 0);
            QCOMPARE(int(a.Status.SisteStemplingDag), DrapDager.last().day());
            QCOMPARE(int(a.Status.SisteStemplingMnd), DrapDager.last().month());
            QVERIFY(AarErSumAvMaaneder(a, 2026));
        }
        // The next creator of a file removes what killed creators left.
        const QStringList tempFoer = QDir(katalog.sti()).entryList({QStringLiteral("*.TMP")});
        RyddForlatteTempfiler(katalog.sti());
        QCOMPARE(QDir(katalog.sti()).entryList({QStringLiteral("*.TMP")}), QStringList());
        qInfo("%d kills, after %d of them a stamping's journal waited for the next holder; %d stampings written but "
              "killed before they "
              "were acknowledged; %d temporary files left by killed creators",
              drap, midtISkriving, ubekreftet, int(tempFoer.size()));
        m_forsoek.clear();
        F::lukk();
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
    if (argc > 1 && QByteArray(argv[1]) == "--drapsbarn")
        return Drapsbarn(app.arguments().mid(1));
    TestStemplingskrasj test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Stemplingskrasj.moc"
