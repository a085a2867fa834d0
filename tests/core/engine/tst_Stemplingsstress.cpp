/*
 * The test executable starts copies of itself as children. Each child walks its own list of
 * employees three times, takes an employee's lock, makes the stamping that comes next in his day
 * and reports the result as one line on stdout. The parent waits for the children to exit, gathers
 * their lines per employee and then reads the stored records back to compare them with the
 * reports. Month and year data pass through the global TimelisteBuffer and AarstotalBuffer, so a
 * record must be loaded before it is read and copied if it has to outlive the next load.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>

#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"

// Eight programs stamp 200 employees in and out at once against one data directory, some
// employees shared between them. Every accepted stamping must be in the month file, every refused
// one refused because another program held the timesheet, and the totals must add up.

namespace F = Stemplingsfikstur;

namespace {

// The numbers depend on each other: 10 employees shared by all, 8 * 20 of their own and 30 shared
// in pairs make 200. The own ranges end at 170, so a ninth program would run into the pairs that
// start at 171. The pattern for the refusal text also expects a one-digit program number.
constexpr int AntallIFikstur = 200;
constexpr int AntallProsesser = 8;
constexpr int Runder = 3;
const QDate Sist(2026, 5, 11);
const QDate Idag(2026, 5, 12);

// Shared by all: 1..10. Own: 20 each from 11. Shared by two neighbours: 171..200.
QList<int> AnsatteFor(int prosess)
{
    QList<int> nr;
    for (int i = 0; i < 20; ++i)
        nr << 11 + prosess * 20 + i;
    for (int i = 1; i <= 10; ++i)
        nr << i;
    // Each i fits two programs, and the remainder closes the ring: i = 7 gives employee 178 to
    // program 7, and to program 0 because (7 + 1) % 8 is 0.
    for (int i = 0; i < 30; ++i)
        if (i % AntallProsesser == prosess || (i + 1) % AntallProsesser == prosess)
            nr << 171 + i;
    return nr;
}

// One stamping that goes in or out as the day stands, decided under his timesheet lock. The
// time follows from the slot, so two programs stamping him never go back in time.
void StempleInnEllerUt(Ansatt& a, OpptakStemplingsvinduer& vinduer, OpptakGrensesnitt& grensesnitt)
{
    // The lock lives until the function returns, so the count of stampings, the choice of in or
    // out and the writing are one step to the other programs. Counting before taking it would let
    // two programs pick the same slot.
    const StemplingsLaas laas(a.AnsattNr, StemplingsNavn(a));
    if (!laas.holdt()) {
        std::printf("NEI %d %s\n", a.AnsattNr, laas.avvisningstekst().toUtf8().constData());
        return;
    }
    HentDagensDato();
    AapneTimeliste(a, Idag.month(), Idag.year());
    LesStemplingsstatus(a);
    DagTider& dag = TimelisteBuffer.Dato[std::size_t(Idag.day() - 1)];
    // An even count means he is out and an odd one that he is in. With n = 3 he is stamped out at
    // 6.0 + 0.5 * 3 = 7.5 and the line reports slot 4. A full day ends without a line, so it
    // counts neither as accepted nor as refused.
    const int n = AntallStemplinger(dag);
    if (n >= DagTider::AntallSlots)
        return;
    const double t = 6.0 + 0.5 * n;
    vinduer.hendelser.clear();
    grensesnitt.meldinger.clear();
    if (n % 2 == 0) {
        if (!StempleInn(a, 0, false, QString(), t)) {
            // The parent accepts only OK and the lock's refusal, so this line fails the test and
            // carries the recorded events and messages into the failure text.
            std::printf("AVVIST %d %s %s\n", a.AnsattNr, vinduer.hendelser.join(u'|').toUtf8().constData(),
                        grensesnitt.meldinger.join(u'|').toUtf8().constData());
            return;
        }
    } else {
        // The day is copied before the new time goes in, because the totals are updated from both
        // the old and the new day; dag itself refers into TimelisteBuffer.
        const DagTider kopi = dag;
        dag.Stemplingstider[std::size_t(n)] = t;
        OppdaterDagTotaler(a, kopi, dag, false, Idag.day(), Idag.month(), Idag.year(), TimelisteBuffer,
                           AarstotalBuffer);
        SkrivStempling(a, false, false, QStringLiteral(" UT "), t, QString());
    }
    std::printf("OK %d %d\n", a.AnsattNr, n + 1);
}

int Barn(const QStringList& argumenter)
{
    const QString katalog = argumenter.value(2);
    const int prosess = argumenter.value(3).toInt();
    TestMiljoe miljoe;
    FastKlokke klokke(QDateTime(Idag, QTime(6, 0)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC%1").arg(prosess);
    F::lastProgram(katalog, AntallIFikstur, 1, Sist);
    StemplingsvinduerVakt vakt;
    const QList<int> mine = AnsatteFor(prosess);
    for (int runde = 0; runde < Runder; ++runde) {
        for (int i = 0; i < mine.size(); ++i) {
            // Each program walks its list from its own place, so the shared employees meet.
            const int nr = mine[(i + prosess * 3) % mine.size()];
            StempleInnEllerUt(*FinnAnsatt(nr), vakt.vinduer, miljoe.grensesnitt);
            std::fflush(stdout);
        }
    }
    F::lukk();
    Klokke::settAktiv(nullptr);
    return 0;
}

} // namespace

class TestStemplingsstress : public QObject {
    Q_OBJECT

private slots:
    void aatteProgrammerSamtidig()
    {
        TestMiljoe miljoe;
        TempKatalog katalog;
        FastKlokke klokke(QDateTime(Idag, QTime(20, 0)));
        Klokke::settAktiv(&klokke);
        F::byggKatalog(katalog.sti(), AntallIFikstur, Sist);
        OpprettMaanedsfil(Idag.month(), Idag.year());

        std::vector<std::unique_ptr<QProcess>> barn;
        for (int p = 0; p < AntallProsesser; ++p) {
            auto prosess = std::make_unique<QProcess>();
            prosess->setProcessChannelMode(QProcess::SeparateChannels);
            prosess->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--barn"), katalog.sti(), QString::number(p)});
            barn.push_back(std::move(prosess));
        }
        // accepted[nr] = the plasser accepted, in the order they were written
        std::map<int, QList<int>> godtatt;
        int laasAvvisninger = 0;
        // The number is captured twice to check that the refusal names the same employee the child
        // tried to stamp.
        const QRegularExpression laastekst(
            QStringLiteral("^NEI (\\d+) Feil: Timelisten er i bruk av Ansatt Nummer (\\d+) på arbeidsstasjon: PC\\d$"));
        for (auto& prosess : barn) {
            QVERIFY(prosess->waitForFinished(50000));
            QCOMPARE(prosess->exitStatus(), QProcess::NormalExit);
            QCOMPARE(prosess->exitCode(), 0);
            const QString feil = QString::fromUtf8(prosess->readAllStandardError());
            QVERIFY2(feil.trimmed().isEmpty(), qPrintable(feil));
            // Output is read only after the child has ended, so it is complete. Lines from
            // different children arrive in child order, not in the order of stamping.
            const QStringList linjer =
                QString::fromUtf8(prosess->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            for (const QString& linje : linjer) {
                const QStringList del = linje.split(u' ');
                if (del[0] == u"OK") {
                    godtatt[del[1].toInt()] << del[2].toInt();
                } else {
                    const auto treff = laastekst.match(linje);
                    QVERIFY2(treff.hasMatch(), qPrintable(linje));
                    QCOMPARE(treff.captured(1), treff.captured(2));
                    ++laasAvvisninger;
                }
            }
        }
        qInfo("stampings accepted in all: %d, refused by the lock: %d",
              int(std::accumulate(godtatt.begin(), godtatt.end(), 0,
                                  [](int s, const auto& e) { return s + int(e.second.size()); })),
              laasAvvisninger);

        F::lastProgram(katalog.sti(), AntallIFikstur, 1, Sist);
        for (int nr = 1; nr <= AntallIFikstur; ++nr) {
            Ansatt& a = *FinnAnsatt(nr);
            QList<int> plasser = godtatt[nr];
            QVERIFY2(!plasser.isEmpty(), qPrintable(QString::number(nr)));
            // Each accepted stamping took the next free slot: none was written from an old month.
            std::sort(plasser.begin(), plasser.end());
            // Two stampings made from the same old count would both report one slot: 1, 2, 3, 3
            // fails at i = 3, where 4 is expected. A gap fails in the same way.
            for (int i = 0; i < plasser.size(); ++i)
                QCOMPARE(plasser[i], i + 1);
            QVERIFY(!LesTimeliste(nr, Idag.month(), Idag.year()));
            const DagTider& dag = TimelisteBuffer.Dato[std::size_t(Idag.day() - 1)];
            QCOMPARE(AntallStemplinger(dag), int(plasser.size()));
            for (int i = 0; i < plasser.size(); ++i)
                QCOMPARE(dag.Stemplingstider[std::size_t(i)], 6.0 + 0.5 * i);
            QVERIFY(LesStatus(a));
            // An odd number of stampings leaves him in: three give 1, six give 0.
            QCOMPARE(int(a.Status.Inne), int(plasser.size() % 2));
            QCOMPARE(int(a.Status.SisteStemplingDag), Idag.day());
            QString kategori;
            QVERIFY2(!TrengerRekalkulering(a, Idag.month(), Idag.year(), kategori), qPrintable(kategori));
            LesAarstotal(nr, Idag.year());
            // The stored totals are copied out of the shared buffer before the months are summed,
            // so the comparison does not depend on what the summing does to that buffer. The small
            // tolerance allows for rounding in the floating-point sums.
            const AarsTotal lagret = AarstotalBuffer;
            AarsTotal sum = lagret;
            SummerAarstotal(a, Idag.year(), sum);
            QVERIFY(std::fabs(lagret.Timer - sum.Timer) < 1e-6);
            QVERIFY(std::fabs(lagret.OvertidI - sum.OvertidI) < 1e-6);
        }
        F::lukk();
        Klokke::settAktiv(nullptr);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The child branch must come before qExec, which would take --barn for a test argument. The
    // folder and the program number follow as arguments 2 and 3.
    if (argc > 1 && QByteArray(argv[1]) == "--barn")
        return Barn(app.arguments());
    TestStemplingsstress test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Stemplingsstress.moc"
