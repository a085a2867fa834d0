/*
 * Runs the quarterly sick leave calculation from start to end on a data directory that the fixture
 * builds anew for each test function and each data row. The tests call Beregn and compare its
 * return value, the number of people counted, the error text and the figures in the FStatRec with
 * numbers worked out by hand from the fixture's stampings. They cover the full count with its
 * callback, the choice of department and a missing month file. The data prefix is global, so
 * cleanup has to undo what init sets up before the next row starts.
 */
#include <QDateTime>
#include <QDir>
#include <QTest>

#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Gruppe.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/Tidsrom.h"
#include "reports/sickstat/Kvartalsberegning.h"
#include "tests/reports/sickstat/Sykestatistikkfikstur.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"

// The first quarter of 2026 of the shared fixture, counted on 8 April 2026.
class TestKvartalsberegning : public QObject {
    Q_OBJECT

    std::unique_ptr<TestMiljoe> m_miljoe;
    // Declared after m_miljoe, so it is destroyed first even if cleanup has not run.
    std::unique_ptr<TempKatalog> m_katalog;

private slots:
    void init()
    {
        m_miljoe = std::make_unique<TestMiljoe>();
        m_katalog = std::make_unique<TempKatalog>();
        Sykestatistikkfikstur::Bygg(m_katalog->sti());
    }

    void cleanup()
    {
        // The order is the reverse of init: lukk runs while the directory still exists, and the
        // prefix is emptied before the directory is released.
        Stemplingsfikstur::lukk();
        DataPrefiks.clear();
        m_katalog.reset();
        m_miljoe.reset();
    }

    void alleAvdelinger()
    {
        Kvartalsberegning b(2026, 1, QDate(2026, 4, 8));
        FStatRec stat;
        int med = 0;
        QString feil;
        QStringList navn;
        // Names, sizes and change times are taken before the run and compared after it, to show
        // that the calculation changes no file.
        const QStringList foer = Sykestatistikkfikstur::Innhold();
        QVERIFY(b.Beregn(QStringLiteral("(Alle avdelinger)"), true, stat, med, feil,
                         [&](const Ansatt& a) { navn << QString::fromLatin1(a.Etternavn); }));
        // Employees 3 to 5 have stampings in February too, so a count of 2 shows that they were
        // turned away, not that they had nothing to count.
        QCOMPARE(med, 2);
        QCOMPARE(navn, (QStringList{QStringLiteral("Nummer 1"), QStringLiteral("Nummer 2")}));

        // Running in from 15 December: 17 days before and 9 inside, so past 16 days; no new case.
        const auto& kvinne = stat.Stillingstype[1].Kjonn[2].Mnd;
        // Seven sick weekdays from 1 to 9 January and five worked from 12 to 16 January make 12
        // man-days; seven days at 50 % make 3.5 days of absence.
        QCOMPARE(kvinne[0].MDagsverk, 12);
        QCOMPARE(kvinne[0].FType[9].Antall, 0);
        QCOMPARE(kvinne[0].FType[9].Dager, 3.5);
        QCOMPARE(kvinne[0].FType[10].Dager, 0.0);
        QCOMPARE(kvinne[3].FType[9].Dager, 3.5);

        // Self-certified over the month's end: one case in January, a day in each month.
        const auto& mann = stat.Stillingstype[2].Kjonn[1].Mnd;
        QCOMPARE(mann[0].MDagsverk, 2);
        QCOMPARE(mann[1].MDagsverk, 2);
        QCOMPARE(mann[0].FType[1].Antall, 1);
        QCOMPARE(mann[0].FType[1].Dager, 1.0);
        QCOMPARE(mann[1].FType[1].Antall, 0);
        QCOMPARE(mann[1].FType[1].Dager, 1.0);

        QCOMPARE(stat.SumTotalt.MDagsverk, 16);
        QCOMPARE(stat.Stillingstype[1].Kjonn[1].Mnd[3].MDagsverk, 0);
        QCOMPARE(stat.Stillingstype[2].Kjonn[2].Mnd[3].MDagsverk, 0);
        // 3.5 + 1 + 1 = 5.5 sick days of 16 man-days is 34.375 %, rounded to two decimals.
        QCOMPARE(Sykestatistikk::SykeProsent(stat.SumTotalt), 34.38);
        QCOMPARE(Sykestatistikkfikstur::Innhold(), foer);
    }

    void avdeling_data()
    {
        QTest::addColumn<QString>("avdeling");
        QTest::addColumn<int>("med");
        // Neither the case nor the space at the end may keep this from matching Salg.
        QTest::newRow("Salg") << QStringLiteral("SALG ") << 1;
        QTest::newRow("Økonomi") << QStringLiteral("Økonomi") << 1;
        QTest::newRow("all") << QString() << 2;
        QTest::newRow("none") << QStringLiteral("Lager") << 0;
    }

    void avdeling()
    {
        QFETCH(QString, avdeling);
        Kvartalsberegning b(2026, 1, QDate(2026, 4, 8));
        FStatRec stat;
        // No count can be -1, so a Beregn that left med untouched would fail in every row.
        int med = -1;
        QString feil;
        QVERIFY(b.Beregn(avdeling, true, stat, med, feil));
        QTEST(med, "med");
    }

    // A missing month before or after the quarter holds no absence; a quarter month deleted after the
    // list was made ends the run only.
    void manglendeMaaned_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        QTest::addColumn<bool>("beregnet");
        QTest::addColumn<int>("lang"); // days over 16 of the full-time woman in January, in tenths
        // Without December her sick leave starts in January, a new case of 4 to 16 days.
        QTest::newRow("month before") << 12 << 2025 << true << 0;
        QTest::newRow("month after") << 4 << 2026 << true << 35;
        QTest::newRow("quarter month") << 2 << 2026 << false << 0;
    }

    void manglendeMaaned()
    {
        QFETCH(int, mnd);
        QFETCH(int, aar);
        QFETCH(bool, beregnet);
        // Removing a file that does not exist returns false and would fail the test, hence the
        // check first.
        if (FilFinnes(HentMaanedsfilnavn(mnd, aar)))
            QVERIFY(QFile::remove(HentMaanedsfilnavn(mnd, aar)));
        Kvartalsberegning b(2026, 1, QDate(2026, 4, 8));
        FStatRec stat;
        int med = -1;
        QString feil;
        QCOMPARE(b.Beregn(QString(), true, stat, med, feil), beregnet);
        QCOMPARE(feil, beregnet ? QString() : QStringLiteral("Finner ikke fil ") + HentMaanedsfilnavn(mnd, aar));
        QCOMPARE(med, beregnet ? 2 : 0);
        const Fstatmnd& jan = stat.Stillingstype[1].Kjonn[2].Mnd[0];
        QTEST(qRound(jan.FType[9].Dager * 10), "lang");
        // Without December the 9 days in January move from entry 9 to a shorter class, but the
        // sick days in total stay 3.5.
        QCOMPARE(qRound(Sykestatistikk::SykeDager(jan) * 10), beregnet ? 35 : 0);
        QVERIFY(m_miljoe->grensesnitt.alvorligeFeil.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKvartalsberegning)
#include "tst_Kvartalsberegning.moc"
