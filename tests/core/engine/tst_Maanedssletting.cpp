/*
 * Checks the deletion of old month files from choice to result: the months offered, the employees
 * who stand in the way, the plan of files up to the chosen month, and the deletion, which takes
 * the oldest first and stops at the first failure. Planning asks a function whether a file exists,
 * so most tests give it a set of names, while the last two use a real folder and set DataPrefiks
 * to it. One test needs a file held by another process; the program then starts itself with
 * --hold, which is why it has its own main.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#include "core/data/Globalt.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Maanedssletting.h"
#include "platform/DelingsFil.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Bare names of the files that exist, for the file test.
Filtest settAv(const QSet<QString>& filer)
{
    // The set is captured by copy, so the returned function stays valid after a temporary set
    // passed in is gone. Only the bare name is compared, whatever folder the path has.
    return [filer](const QString& sti) { return filer.contains(QFileInfo(sti).fileName()); };
}

// The month has no leading zero: July 2025 is M2025-7.DTA.
QString m(int mnd, int aar)
{
    return QStringLiteral("M%1-%2.DTA").arg(aar).arg(mnd);
}

// Month files from January 2024 to December 2026 with the correction files of some months and the
// year totals of each year.
QSet<QString> treAar()
{
    // Each year gives 12 month files, corrections for March and December, and one total: 15 names,
    // 45 in all.
    QSet<QString> s;
    for (int aar = 2024; aar <= 2026; ++aar) {
        for (int mnd = 1; mnd <= 12; ++mnd)
            s << m(mnd, aar);
        s << QStringLiteral("K%1-3.DTA").arg(aar) << QStringLiteral("K%1-12.DTA").arg(aar)
          << QStringLiteral("TOT%1.DTA").arg(aar);
    }
    return s;
}

// Strips the folders but keeps the order, which the plan tests depend on.
QStringList bare(const QStringList& stier)
{
    QStringList ut;
    for (const QString& s : stier)
        ut << QFileInfo(s).fileName();
    return ut;
}

// Child side: holds the file open deny-none until its standard input closes.
int holdFil(const char* sti)
{
    const DelingsFil::Resultat r = DelingsFil::aapne(QFile::decodeName(sti), DelingsFil::LesDelAlle, false);
    std::printf(r.ok() ? "KLAR\n" : "NEKTET\n");
    // Output to a pipe is buffered, so without the flush the parent would not see the answer while
    // this process waits.
    std::fflush(stdout);
    char c;
    // The read returns 0 when the parent closes its end or dies, so the holder does not outlive
    // the test run. The file is released when the process ends.
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}

} // namespace

class TestMaanedssletting : public QObject {
    Q_OBJECT
private slots:
    // The tests on a real folder leave the prefix set, so it is cleared before each test rather
    // than after.
    void init() { DataPrefiks.clear(); }

    void maanedsliste_data()
    {
        QTest::addColumn<QStringList>("filer");
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::addColumn<QStringList>("forventet");
        // The list starts at the given month itself. December has no file, so November is not
        // offered.
        QTest::newRow("ingen måned i år") << QStringList{m(11, 2026)} << 12 << 2026 << QStringList{};
        QTest::newRow("over nyttår") << QStringList{m(2, 2026), m(1, 2026), m(12, 2025), m(11, 2025)} << 2 << 2026
                                     << QStringList{QStringLiteral("Februar 2026"), QStringLiteral("Januar 2026"),
                                                    QStringLiteral("Desember 2025"), QStringLiteral("November 2025")};
        // October is missing: September and August exist but cannot be chosen.
        QTest::newRow("et hull avslutter listen")
            << QStringList{m(12, 2026), m(11, 2026), m(9, 2026), m(8, 2026)} << 12 << 2026
            << QStringList{QStringLiteral("Desember 2026"), QStringLiteral("November 2026")};
    }
    void maanedsliste()
    {
        QFETCH(QStringList, filer);
        QFETCH(int, mnd);
        QFETCH(int, aar);
        QFETCH(QStringList, forventet);
        QStringList tekster;
        for (const SletteMaaned& s : SletteMaanedsliste({mnd, aar}, settAv(QSet<QString>(filer.begin(), filer.end()))))
            tekster << SletteMaanedTekst(s);
        QCOMPARE(tekster, forventet);
    }

    void plan_data()
    {
        QTest::addColumn<QStringList>("filer");
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::addColumn<QStringList>("rekkefoelge");
        QTest::addColumn<QStringList>("totaler");

        // Within a month the corrections go first, then in December the year's totals, and the
        // month file last. As the month files decide how far back a plan reaches, a run that stops
        // halfway leaves the month within reach of the next plan.
        QStringList forventet;
        for (int aar = 2024; aar <= 2025; ++aar) {
            for (int mnd = 1; mnd <= 12; ++mnd) {
                if (mnd == 3 || mnd == 12)
                    forventet << QStringLiteral("K%1-%2.DTA").arg(aar).arg(mnd);
                if (mnd == 12)
                    forventet << QStringLiteral("TOT%1.DTA").arg(aar);
                forventet << m(mnd, aar);
            }
        }
        const QSet<QString> s = treAar();
        QTest::newRow("desember i fjor tar to år")
            << QStringList(s.begin(), s.end()) << 12 << 2025 << forventet
            << QStringList{QStringLiteral("TOT2024.DTA"), QStringLiteral("TOT2025.DTA")};

        // With June gone, the walk back from August finds July and stops. The files are then
        // listed oldest first, and no totals go because no December was reached.
        QSet<QString> hull = treAar();
        hull.remove(m(6, 2025));
        QTest::newRow("et hull stopper planen") << QStringList(hull.begin(), hull.end()) << 8 << 2025
                                                << QStringList{m(7, 2025), m(8, 2025)} << QStringList{};
        // June is itself the gap, so the plan is empty rather than starting at an older month.
        QTest::newRow("valgt måned uten fil")
            << QStringList(hull.begin(), hull.end()) << 6 << 2025 << QStringList{} << QStringList{};
    }
    void plan()
    {
        QFETCH(QStringList, filer);
        QFETCH(int, mnd);
        QFETCH(int, aar);
        QFETCH(QStringList, rekkefoelge);
        QFETCH(QStringList, totaler);
        const Sletteplan p = LagSletteplan({mnd, aar}, settAv(QSet<QString>(filer.begin(), filer.end())));
        QCOMPARE(bare(p.filer), rekkefoelge);
        // The year totals stand in both lists: among all files in their place in the order, and
        // here on their own.
        QCOMPARE(bare(p.aarstotalfiler), totaler);
        // maaneder begins with the chosen month while filer begins with the oldest. An empty plan
        // has no front element to read.
        if (!p.maaneder.empty())
            QCOMPARE(p.maaneder.front(), (SletteMaaned{mnd, aar}));
    }

    void spoersmaal()
    {
        QCOMPARE(SletteSpoersmaal({12, 2025}), QStringLiteral("Vil du slette til og med DESEMBER 2025 ?"));
    }

    void blokkering_data()
    {
        QTest::addColumn<int>("startMnd");
        QTest::addColumn<int>("startAar");
        QTest::addColumn<int>("sisteMnd");
        QTest::addColumn<int>("sisteAar");
        QTest::addColumn<bool>("statusLest");
        QTest::addColumn<bool>("laast");
        QTest::addColumn<bool>("blokkerer");
        // The chosen month is March 2026.
        QTest::newRow("siste stempling i måneden") << 1 << 2020 << 3 << 2026 << true << false << true;
        // A last stamping in an earlier month blocks as well, not just one in the chosen month.
        QTest::newRow("siste stempling før") << 1 << 2020 << 12 << 2025 << true << false << true;
        // A stamping after March shows that he is past the month, so he does not block.
        QTest::newRow("avsluttet: stempler i april") << 1 << 2020 << 4 << 2026 << true << false << false;
        // Month 0 of year 0 means no stamping; it does not count as a date before March 2026.
        QTest::newRow("har aldri stemplet") << 1 << 2020 << 0 << 0 << true << false << false;
        // He started in May, so March does not concern him, and even an open timesheet makes no
        // difference.
        QTest::newRow("startet etter måneden") << 5 << 2026 << 5 << 2026 << true << true << false;
        // The open timesheet alone blocks: his last stamping in June would otherwise let him
        // through.
        QTest::newRow("timeliste åpen et annet sted") << 1 << 2020 << 6 << 2026 << true << true << true;
        // The same dates as the first row, but a status that cannot be read does not block.
        QTest::newRow("status kan ikke leses") << 1 << 2020 << 3 << 2026 << false << false << false;
    }
    void blokkering()
    {
        QFETCH(int, startMnd);
        QFETCH(int, startAar);
        QFETCH(int, sisteMnd);
        QFETCH(int, sisteAar);
        QFETCH(bool, statusLest);
        QFETCH(bool, laast);
        QFETCH(bool, blokkerer);
        Ansatt a;
        a.AnsattNr = 7;
        a.StartMnd = static_cast<std::uint16_t>(startMnd);
        a.StartAar = static_cast<std::uint16_t>(startAar);
        // The stamping dates are filled in even when the answer is false, so the unreadable row
        // shows that the return value decides and not the contents.
        const auto les = [&](int nr, AnsattStatus& s) {
            if (nr != 7)
                return false;
            s.SisteStemplingMnd = static_cast<std::uint16_t>(sisteMnd);
            s.SisteStemplingAar = static_cast<std::uint16_t>(sisteAar);
            return statusLest;
        };
        const auto res = BlokkerendeAnsatte({&a}, {3, 2026}, les, [&](int nr) { return nr == 7 && laast; });
        QCOMPARE(res.size(), blokkerer ? size_t(1) : size_t(0));
    }

    // On a real folder: the plan's files go, the months after the chosen one and a gap's older
    // months stay.
    void sletterPaaMappe()
    {
        TempKatalog k;
        DataPrefiks = k.sti() + QLatin1Char('/');
        QSet<QString> alle = treAar();
        alle.remove(m(3, 2024)); // a gap: January and February 2024 are out of reach
        for (const QString& f : alle) {
            QFile fil(k.fil(f));
            QVERIFY(fil.open(QIODevice::WriteOnly));
            fil.write("x");
        }
        const Sletteplan p = LagSletteplan({12, 2025}, [](const QString& s) { return QFile::exists(s); });
        const Sletteresultat r = UtfoerSletteplan(p);
        QVERIFY(r.ok());
        QSet<QString> igjen;
        for (const QString& f : QDir(k.sti()).entryList(QDir::Files))
            igjen << f;
        QSet<QString> forventet;
        for (const QString& f : alle) {
            // From 2024 only January, February and the March corrections stay, since the missing
            // March file stops the walk before them. TOT2024.DTA goes because December 2024 is
            // reached.
            const bool gaar =
                (f.contains(QLatin1String("2025")) || (f.contains(QLatin1String("2024")) && f != m(1, 2024) &&
                                                       f != m(2, 2024) && f != QLatin1String("K2024-3.DTA")));
            if (!gaar)
                forventet << f;
        }
        // Of 44 files 26 go: 15 from 2025 and 11 from 2024. Left are the 15 of 2026 and the three
        // behind the gap.
        QCOMPARE(igjen, forventet);
    }

    // A file another program has open stays, the run stops there and says so, and the newer months
    // are untouched.
    void filHoldtAapenStopper()
    {
        TempKatalog k;
        DataPrefiks = k.sti() + QLatin1Char('/');
        const QStringList filer{m(10, 2025), m(11, 2025), QStringLiteral("K2025-11.DTA"), m(12, 2025)};
        for (const QString& f : filer) {
            QFile fil(k.fil(f));
            QVERIFY(fil.open(QIODevice::WriteOnly));
        }
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), k.fil(m(11, 2025))});
        QVERIFY(holder.waitForReadyRead(10000));
        // The holder answers only after its open, so from here the file is known to be held before
        // the deletion starts.
        QCOMPARE(holder.readLine().trimmed(), QByteArray("KLAR"));

        const Sletteplan p = LagSletteplan({12, 2025}, [](const QString& s) { return QFile::exists(s); });
        const Sletteresultat r = UtfoerSletteplan(p);
        // The holder is let go before the checks, because a failed check returns from the test at
        // once.
        holder.closeWriteChannel();
        holder.waitForFinished(10000);

        QCOMPARE(QFileInfo(r.feilfil).fileName(), m(11, 2025));
        // The plan is October, the November corrections, November, December. The corrections are
        // already gone when November's month file fails, and they are reported as deleted.
        QCOMPARE(bare(r.slettet), (QStringList{m(10, 2025), QStringLiteral("K2025-11.DTA")}));
        QVERIFY(QFile::exists(k.fil(m(11, 2025))));
        QVERIFY(QFile::exists(k.fil(m(12, 2025))));
        QCOMPARE(SlettefeilTekst(r.feilfil),
                 QStringLiteral("Klarte ikke å slette filen M2025-11.DTA. Slettingen er stoppet; nyere måneder er "
                                "ikke slettet."));
    }
};

int main(int argc, char** argv)
{
    // Tested before any Qt object is made: the child only holds the file and must not run the
    // tests, which would start further children.
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdFil(argv[2]);
    QCoreApplication app(argc, argv);
    TestMaanedssletting t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_Maanedssletting.moc"
