#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <thread>

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Timelistefil.h"
#include "core/data/Timelistegodkjenning.h"
#include "core/data/Venting.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Maanedsgodkjenning.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "core/engine/Stemplingsforloep.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"

// One program stamps an employee in and out through December while another approves and lifts
// December for him, round after round. A stamping writes his whole month record back: it must
// never put back the approval bits it read before an approval, and no acknowledged stamping may
// be lost to the approvals.

namespace F = Stemplingsfikstur;

namespace {

const QDate Sist(2026, 11, 30);
constexpr int Mnd = 12;
constexpr int Aar = 2026;
constexpr int Godkjenningsrunder = 2000;
// Six a day keep the whole month within the 200 stampings a month record holds.
constexpr int PerDag = 6;
const char* const StemplerArg = "--stempler";
const char* const GodkjennerArg = "--godkjenner";
const char* const SekstiArg = "--seksti";
const char* const LoependeGodkjennerArg = "--loepende-godkjenner";
constexpr int Seksti = 60;

QString stoppfil(const QString& katalog)
{
    return katalog + QStringLiteral("/STOPP");
}

std::uint16_t ordPaaFil(int nr)
{
    QFile f(HentMaanedsfilnavn(Mnd, Aar));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr) * TimelisteFilRec::Storrelse + PayxferStatusPosisjon))
        return 0xFFFF;
    const QByteArray b = f.read(2);
    return b.size() == 2
               ? static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) | static_cast<unsigned char>(b[1]) << 8)
               : 0xFFFF;
}

// A short real pause instead of the seconds a user's program waits, so the rounds keep coming.
void ventKort()
{
    Venting::settVenter([](int) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
}

// Stamps employee 1 in and out, PerDag stampings a day from December 1, until told to stop or the
// month is done. Prints "OK <day> <slot>" for every stamping acknowledged.
int stempler(const QString& katalog)
{
    TestMiljoe miljoe;
    ventKort();
    FastKlokke klokke(QDateTime(QDate(Aar, Mnd, 1), QTime(6, 0)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC1");
    F::lastProgram(katalog, 1, 1, Sist);
    StemplingsvinduerVakt vakt;
    Ansatt& a = *FinnAnsatt(1);
    QDate dag(Aar, Mnd, 1);
    while (!QFile::exists(stoppfil(katalog)) && dag.month() == Mnd) {
        klokke.sett(QDateTime(dag, QTime(6, 0)));
        HentDagensDato();
        HentKlokken();
        const StemplingsLaas laas(a.AnsattNr, StemplingsNavn(a));
        if (!laas.holdt())
            continue; // the approval has it this moment
        AapneTimeliste(a, Mnd, Aar);
        LesStemplingsstatus(a);
        DagTider& idag = TimelisteBuffer.Dato[std::size_t(dag.day() - 1)];
        const int n = AntallStemplinger(idag);
        if (n >= PerDag) {
            dag = dag.addDays(1);
            continue;
        }
        const double t = 6.0 + 0.5 * n;
        if (n % 2 == 0) {
            if (!StempleInn(a, 0, false, QString(), t))
                return 2;
        } else {
            const DagTider kopi = idag;
            idag.Stemplingstider[std::size_t(n)] = t;
            OppdaterDagTotaler(a, kopi, idag, false, dag.day(), Mnd, Aar, TimelisteBuffer, AarstotalBuffer);
            SkrivStempling(a, false, false, QStringLiteral(" UT "), t, QString());
        }
        std::printf("OK %d %d\n", dag.day(), n + 1);
        std::fflush(stdout);
    }
    F::lukk();
    Klokke::settAktiv(nullptr);
    return 0;
}

// Approves and lifts December for employee 1 in turn. Each round first checks that the word on
// file is what the last acknowledged change left ("TAPT <round>" when not). Ends with
// "SLUTT <word> <rounds in use>" and tells the stamping program to stop.
int godkjenner(const QString& katalog)
{
    TestMiljoe miljoe;
    ventKort();
    FastKlokke klokke(QDateTime(QDate(Aar, Mnd, 1), QTime(6, 0)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC2");
    F::lastProgram(katalog, 1, 1, Sist);
    const Ansatt admin = F::administrator();
    Ansatt* a = FinnAnsatt(1);
    std::uint16_t forventet = ordPaaFil(1);
    int iBruk = 0;
    for (int runde = 0; runde < Godkjenningsrunder; ++runde) {
        const std::uint16_t naa = ordPaaFil(1);
        if (naa != forventet)
            std::printf("TAPT %d %d %d\n", runde, int(naa), int(forventet));
        const Godkjenningsoperasjon op = runde % 2 == 0 ? Godkjenningsoperasjon::Sperr : Godkjenningsoperasjon::Opphev;
        const std::optional<Godkjenningsutfall> utfall = GodkjennMaaned({a}, Mnd, Aar, op, StemplingsNavn(admin));
        if (!utfall)
            return 3;
        if (utfall->antall == 1)
            forventet = NyPayxferStatus(forventet, op);
        else
            ++iBruk;
    }
    std::printf("SLUTT %d %d\n", int(forventet), iBruk);
    std::fflush(stdout);
    QFile(stoppfil(katalog)).open(QIODevice::WriteOnly);
    F::lukk();
    Klokke::settAktiv(nullptr);
    return 0;
}

// The pauses of a program that waits for a lock, a part as long: real enough for the other program
// to let go meanwhile, short enough for a test. Counts them.
int g_pauser = 0;
void ventDel(int del)
{
    Venting::settVenter([del](int ms) {
        ++g_pauser;
        std::this_thread::sleep_for(std::chrono::milliseconds(qMax(1, ms / del)));
    });
}

// Sixty stampings of employee 1 as the clock makes them, six a day from December 1, each through the
// stamping's own lock handling; prints "OK <day> <slot>" for each one stored and "NEI <day> <slot>"
// for each refused. Starts once the approving program runs, and tells it when done.
int seksti(const QString& katalog)
{
    TestMiljoe miljoe;
    ventDel(10);
    FastKlokke klokke(QDateTime(QDate(Aar, Mnd, 1), QTime(6, 0)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC1");
    F::lastProgram(katalog, 1, 1, Sist);
    StemplingsvinduerVakt vakt;
    Ansatt& a = *FinnAnsatt(1);
    while (!QFile::exists(katalog + QStringLiteral("/GODKJENNER")))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < Seksti; ++i) {
        const int d = 1 + i / PerDag;
        const int n = i % PerDag;
        const QDate dag(Aar, Mnd, d);
        klokke.sett(QDateTime(dag, QTime(6, 0)));
        HentDagensDato();
        HentKlokken();
        const double t = 6.0 + 0.5 * n;
        bool lagret = false;
        if (n % 2 == 0) {
            lagret = StempleInn(a, 0, false, QString(), t);
        } else {
            lagret = Stemplingsforloep::kjoer(a, [&] {
                AapneTimeliste(a, Mnd, Aar);
                LesStemplingsstatus(a);
                DagTider& idag = TimelisteBuffer.Dato[std::size_t(d - 1)];
                const DagTider kopi = idag;
                idag.Stemplingstider[std::size_t(n)] = t;
                OppdaterDagTotaler(a, kopi, idag, false, d, Mnd, Aar, TimelisteBuffer, AarstotalBuffer);
                SkrivStempling(a, false, false, QStringLiteral(" UT "), t, QString());
                return true;
            });
        }
        std::printf("%s %d %d\n", lagret ? "OK" : "NEI", d, n + 1);
        std::fflush(stdout);
        // People at a clock come one after the other, not all in the same millisecond: the approvals
        // run in between.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("PAUSER %d\n", g_pauser);
    QFile(stoppfil(katalog)).open(QIODevice::WriteOnly);
    F::lukk();
    Klokke::settAktiv(nullptr);
    return 0;
}

// Approves and lifts December for employee 1 in turn until the stamping program is done. Ends with
// "SLUTT <word> <rounds> <rounds refused as in use>".
int loependeGodkjenner(const QString& katalog)
{
    TestMiljoe miljoe;
    ventDel(10);
    FastKlokke klokke(QDateTime(QDate(Aar, Mnd, 1), QTime(6, 0)));
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = QStringLiteral("PC2");
    F::lastProgram(katalog, 1, 1, Sist);
    const Ansatt admin = F::administrator();
    Ansatt* a = FinnAnsatt(1);
    std::uint16_t forventet = ordPaaFil(1);
    int runder = 0;
    int iBruk = 0;
    QFile(katalog + QStringLiteral("/GODKJENNER")).open(QIODevice::WriteOnly);
    while (!QFile::exists(stoppfil(katalog))) {
        const Godkjenningsoperasjon op = runder % 2 == 0 ? Godkjenningsoperasjon::Sperr : Godkjenningsoperasjon::Opphev;
        const std::optional<Godkjenningsutfall> utfall = GodkjennMaaned({a}, Mnd, Aar, op, StemplingsNavn(admin));
        if (!utfall)
            return 3;
        if (utfall->antall == 1)
            forventet = NyPayxferStatus(forventet, op);
        else
            ++iBruk;
        ++runder;
    }
    std::printf("SLUTT %d %d %d %d\n", int(forventet), runder, iBruk, g_pauser);
    std::fflush(stdout);
    F::lukk();
    Klokke::settAktiv(nullptr);
    return 0;
}

} // namespace

class TestSamtidigGodkjenning : public QObject {
    Q_OBJECT

private slots:
    void stemplingSletterIkkeGodkjenning()
    {
        TestMiljoe miljoe;
        TempKatalog katalog;
        FastKlokke klokke(QDateTime(QDate(Aar, Mnd, 1), QTime(5, 0)));
        Klokke::settAktiv(&klokke);
        F::byggKatalog(katalog.sti(), 1, Sist);
        OpprettMaanedsfil(Mnd, Aar);
        F::lukk();

        QProcess stemplende;
        QProcess godkjennende;
        for (auto [prosess, arg] : {std::pair{&stemplende, StemplerArg}, std::pair{&godkjennende, GodkjennerArg}}) {
            prosess->setProcessChannelMode(QProcess::SeparateChannels);
            prosess->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(arg), katalog.sti()});
        }
        for (QProcess* p : {&godkjennende, &stemplende}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            const QString feil = QString::fromUtf8(p->readAllStandardError());
            QVERIFY2(feil.trimmed().isEmpty(), qPrintable(feil));
            QCOMPARE(p->exitCode(), 0);
        }

        // Every round began on the bits the last acknowledged change left.
        const QStringList godkjent =
            QString::fromUtf8(godkjennende.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!godkjent.isEmpty());
        const QStringList tapt = godkjent.filter(QStringLiteral("TAPT"));
        QVERIFY2(tapt.isEmpty(), qPrintable(tapt.mid(0, 5).join(u'|') + QStringLiteral(" of %1").arg(tapt.size())));
        const QStringList slutt = godkjent.last().split(u' ');
        QCOMPARE(slutt.value(0), QStringLiteral("SLUTT"));

        // Every acknowledged stamping is on file once, in its slot.
        const QStringList stemplet =
            QString::fromUtf8(stemplende.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        qInfo("stampings: %d, approval rounds: %d, of them refused as in use: %s", int(stemplet.size()),
              Godkjenningsrunder, qPrintable(slutt.value(2)));
        QVERIFY(stemplet.size() > 12);
        F::lastProgram(katalog.sti(), 1, 1, Sist);
        const Tider maaned = F::maaned(1, Mnd, Aar);
        std::array<int, 31> antall{};
        for (const QString& linje : stemplet) {
            const QStringList del = linje.split(u' ');
            QCOMPARE(del.value(0), QStringLiteral("OK"));
            const int d = del.value(1).toInt();
            const int slot = del.value(2).toInt();
            QCOMPARE(slot, antall[std::size_t(d - 1)] + 1);
            antall[std::size_t(d - 1)] = slot;
            const DagTider& dagen = maaned.Dato[std::size_t(d - 1)];
            QVERIFY2(dagen.Stemplingstider[std::size_t(slot - 1)] == 6.0 + 0.5 * (slot - 1),
                     qPrintable(QStringLiteral("%1. desember: %2").arg(d).arg(F::stemplinger(dagen))));
        }
        for (int d = 1; d <= 31; ++d)
            QCOMPARE(AntallStemplinger(maaned.Dato[std::size_t(d - 1)]), antall[std::size_t(d - 1)]);

        // The bits are as the last acknowledged approval or lift left them.
        QCOMPARE(int(maaned.PayxferStatus), slutt.value(1).toInt());
        F::lukk();
        Klokke::settAktiv(nullptr);
    }

    // Sixty stampings while another program approves and lifts the month over and over: each holds
    // the timesheet lock for a moment, and the stamping and the approval each wait that moment out.
    // Every stamping is stored, and every approval.
    void sekstiStemplingerMotGodkjenning()
    {
        TestMiljoe miljoe;
        TempKatalog katalog;
        FastKlokke klokke(QDateTime(QDate(Aar, Mnd, 1), QTime(5, 0)));
        Klokke::settAktiv(&klokke);
        F::byggKatalog(katalog.sti(), 1, Sist);
        OpprettMaanedsfil(Mnd, Aar);
        F::lukk();

        QProcess stemplende;
        QProcess godkjennende;
        for (auto [prosess, arg] :
             {std::pair{&godkjennende, LoependeGodkjennerArg}, std::pair{&stemplende, SekstiArg}}) {
            prosess->setProcessChannelMode(QProcess::SeparateChannels);
            prosess->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(arg), katalog.sti()});
        }
        for (QProcess* p : {&stemplende, &godkjennende}) {
            QVERIFY(p->waitForFinished(300000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            const QString feil = QString::fromUtf8(p->readAllStandardError());
            QVERIFY2(feil.trimmed().isEmpty(), qPrintable(feil));
            QCOMPARE(p->exitCode(), 0);
        }
        QStringList stemplet = QString::fromUtf8(stemplende.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        const QString pauser = stemplet.isEmpty() ? QString() : stemplet.takeLast();
        const QStringList slutt = QString::fromUtf8(godkjennende.readAllStandardOutput()).trimmed().split(u' ');
        QCOMPARE(slutt.value(0), QStringLiteral("SLUTT"));
        qInfo("approval rounds while stamping: %s (waits: %s); stampings' %s", qPrintable(slutt.value(2)),
              qPrintable(slutt.value(4)), qPrintable(pauser));
        QCOMPARE(stemplet.size(), Seksti);
        QCOMPARE(stemplet.filter(QStringLiteral("NEI")), QStringList());
        QVERIFY(slutt.value(2).toInt() > 0);
        QCOMPARE(slutt.value(3), QStringLiteral("0"));

        F::lastProgram(katalog.sti(), 1, 1, Sist);
        const Tider maaned = F::maaned(1, Mnd, Aar);
        for (int d = 1; d <= Seksti / PerDag; ++d)
            QCOMPARE(F::stemplinger(maaned.Dato[std::size_t(d - 1)]), QStringLiteral("6 6.5 7 7.5 8 8.5"));
        QCOMPARE(int(maaned.PayxferStatus), slutt.value(1).toInt());
        QCOMPARE(int(F::status(1).SisteStemplingDag), Seksti / PerDag);
        F::lukk();
        Klokke::settAktiv(nullptr);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], StemplerArg) == 0)
        return stempler(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], GodkjennerArg) == 0)
        return godkjenner(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], SekstiArg) == 0)
        return seksti(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], LoependeGodkjennerArg) == 0)
        return loependeGodkjenner(QString::fromLocal8Bit(argv[2]));
    TestSamtidigGodkjenning test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SamtidigGodkjenning.moc"
