/*
 * Checks how monthly totals are rebuilt from days, corrections and the flexitime balance carried
 * in, how a stored total that has drifted is detected, and how month totals add up to a year. The
 * tests prepare month files through the data fixture, then work on the program's shared
 * TimelisteBuffer and, in one case, AarstotalBuffer. The monthly tests need the group, the
 * February balance, the March days and the correction stored before March is read and
 * recalculated. The expected values are sums of those prepared numbers.
 */
#include <QFile>
#include <QTest>

#include "core/data/Aarstotaler.h"
#include "core/data/Korreksjoner.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Rekalkulering.h"
#include "tests/support/Arbeidstidsdata.h"

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// init and cleanup surround every row, so changes to m_data do not reach the next one.
class TestRekalkulering : public QObject {
    Q_OBJECT

    std::unique_ptr<Arbeidstidsdata> m_data;

    // Employee 1 in group 3, a generated March 2026 with one correction, read into the buffer;
    // today is 20 March.
    Ansatt& lagMaaned()
    {
        // Employee 1 is linked to group 3 further down, so the group is stored first.
        LagreHeleGruppe(*Ukegruppe(3));
        m_data->fravaerskode('s', "SY", 14);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        // February holds the 4.0 hours of flexitime that March may start with.
        SkrivMaaned(a, 2, 2026, [](Tider& t) {
            BlandetMaaned(t, 2, 2026);
            t.FlexitidHitilMnd = 4.0;
        });
        SkrivMaaned(a, 3, 2026, [](Tider& t) {
            BlandetMaaned(t, 3, 2026);
            // Index 4 is 5 March. The code is set after BlandetMaaned has filled the days, so it
            // is not overwritten, and it gives the single sick day the tests expect.
            t.Dato[4].DagsStatus = 's';
        });
        Korreksjon k;
        NullstillKorreksjon(k);
        k.Slettet = 0;
        k.Ansattnr = 1;
        k.Mnd = 3;
        k.Aar = 2026;
        // These amounts return in the expected totals: 2.0 hours, -1.25 flexitime and one paid
        // holiday day on top of what the days give.
        k.Timer = 2.0;
        k.Fleksitid = -1.25;
        k.BetFerieDager = 1;
        LeggTilKorreksjon(k, 3, 2026);
        // A non-zero result means the month was not read. The run stops there, since the tests
        // would otherwise work on whatever the buffer held.
        if (LesTimeliste(1, 3, 2026))
            qFatal("no March timesheet");
        return a;
    }

private slots:
    void init() { m_data = std::make_unique<Arbeidstidsdata>(QDateTime(QDate(2026, 3, 20), QTime(10, 0))); }
    void cleanup() { m_data.reset(); }

    void grenser_data()
    {
        QTest::addColumn<bool>("harGruppe");
        QTest::addColumn<double>("maks");
        QTest::addColumn<double>("min");
        QTest::addColumn<int>("mnd");
        QTest::addColumn<double>("saldo");
        QTest::addColumn<double>("overfoert");
        // With limits 10 and -5, a balance of 12.3 is cut to 10 and -7 is raised to -5.
        QTest::newRow("over maks") << true << 10.0 << -5.0 << 3 << 12.3 << 10.0;
        QTest::newRow("under min") << true << 10.0 << -5.0 << 3 << -7.0 << -5.0;
        QTest::newRow("innenfor") << true << 10.0 << -5.0 << 3 << 3.0 << 3.0;
        // 250 passes whole, so neither 40010 nor its last digits act as a ceiling here.
        QTest::newRow("grenser av") << true << 40010.0 << -5.0 << 3 << 250.0 << 250.0;
        // With 50010 the March entry decides: 25 becomes 20, and in the next row -25 becomes -10
        // instead of the general -5.
        QTest::newRow("per måned, mars aktiv") << true << 50010.0 << -5.0 << 3 << 25.0 << 20.0;
        QTest::newRow("per måned, mars aktiv, under") << true << 50010.0 << -5.0 << 3 << -25.0 << -10.0;
        // April has no entry set by the test, so 25 is carried unchanged.
        QTest::newRow("per måned, april av") << true << 50010.0 << -5.0 << 4 << 25.0 << 25.0;
        QTest::newRow("uten gruppe") << false << 10.0 << -5.0 << 3 << 250.0 << 250.0;
    }
    void grenser()
    {
        QFETCH(bool, harGruppe);
        QFETCH(double, maks);
        QFETCH(double, min);
        QFETCH(int, mnd);
        QFETCH(double, saldo);
        QFETCH(double, overfoert);
        auto g = Ukegruppe(3);
        g->MaxFleksOverfoering = maks;
        g->MinFleksOverfoering = min;
        // The array counts months from 0, so index 2 is March. The entry is set for every row, yet
        // only the 50010 rows follow it: 12.3 with maximum 10 still gives 10, not 20.
        g->FleksMnd[2] = FleksMaaned{1, 20, -10};
        LagreHeleGruppe(*g);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        if (harGruppe)
            LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        QCOMPARE(BegrensFleksitidOverfoering(a, mnd, 2026, saldo), overfoert);
    }

    void totalavvik_data()
    {
        QTest::addColumn<double>("beregnet");
        QTest::addColumn<bool>("avvik");
        // 0.03 hours is 1.8 minutes and is tolerated; 0.04 is 2.4 minutes and is not.
        QTest::newRow("0,03 timer") << 150.03 << false;
        QTest::newRow("0,04 timer") << 150.04 << true;
        QTest::newRow("to minutter under") << 150.0 - 2.0 / 60.0 << true;
        QTest::newRow("like") << 150.0 << false;
    }
    void totalavvik()
    {
        QFETCH(double, beregnet);
        QFETCH(bool, avvik);
        QString navn;
        QCOMPARE(ErTotalAvvik(QStringLiteral("Timer"), 150.0, beregnet, navn), avvik);
        // The name is filled in even when there is no deviation, so a caller must go by the return
        // value.
        QCOMPARE(navn, QStringLiteral("Timer"));
    }

    // Right after a recalculation nothing deviates; a stored total changed by more than two
    // minutes is named, the first in the order of the totals when several are.
    void rekalkuleringsbehov_data()
    {
        // Selects the case in the test's switch; 0 matches none and leaves the totals alone.
        QTest::addColumn<int>("felt");
        QTest::addColumn<double>("endring");
        QTest::addColumn<QString>("kategori");
        QTest::newRow("uendret") << 0 << 0.0 << QString();
        QTest::newRow("timer + 0,03") << 1 << 0.03 << QString();
        QTest::newRow("timer + 0,04") << 1 << 0.04 << QStringLiteral("Timer");
        QTest::newRow("fleksitid og timer") << 2 << 0.5 << QStringLiteral("Fleksitid");
        QTest::newRow("overtid III") << 3 << -0.1 << QStringLiteral("Overtid III");
        QTest::newRow("sykedager") << 4 << 1.0 << QStringLiteral("Syk dager");
        QTest::newRow("ferie med lønn") << 5 << 1.0 << QStringLiteral("Ferie m/lønn");
        QTest::newRow("permisjon uten lønn") << 6 << 1.0 << QStringLiteral("Perm u/lønn");
        QTest::newRow("betalt fravær sammenlignes ikke") << 7 << 5.0 << QString();
    }
    void rekalkuleringsbehov()
    {
        QFETCH(int, felt);
        QFETCH(double, endring);
        QFETCH(QString, kategori);
        Ansatt& a = lagMaaned();
        RekalkulerMaaned(a, 3, 2026, TimelisteBuffer);
        // The changes below are made only in the buffer, so the check has to compare the totals
        // held there with newly computed ones.
        Tider& t = TimelisteBuffer;
        QCOMPARE(t.BetFerieDagerHitilMnd, std::uint16_t(1));
        QCOMPARE(t.SykedagerHitilMnd, std::uint16_t(1));
        switch (felt) {
        case 1:
            t.TimerHitilMnd += endring;
            break;
        case 2:
            t.TimerHitilMnd += endring;
            t.FlexitidHitilMnd += endring;
            break;
        case 3:
            t.OvertidHitilMndIII += endring;
            break;
        case 4:
            // The day counts are whole numbers: 1 + 1.0 is computed as a double and cast back to
            // 2.
            t.SykedagerHitilMnd = std::uint16_t(t.SykedagerHitilMnd + endring);
            break;
        case 5:
            t.BetFerieDagerHitilMnd = std::uint16_t(t.BetFerieDagerHitilMnd + endring);
            break;
        case 6:
            t.UBetPermisjonHitilMnd = std::uint16_t(t.UBetPermisjonHitilMnd + endring);
            break;
        case 7:
            t.BetfravaerHitilMnd += endring;
            break;
        default:
            break;
        }
        // Starts non-empty so that the rows without a deviation prove the name is cleared.
        QString navn = QStringLiteral("x");
        QCOMPARE(TrengerRekalkulering(a, 3, 2026, navn), !kategori.isEmpty());
        QCOMPARE(navn, kategori);
    }

    // A month after the last stamping month starts without the balance carried in.
    void overfoeringBareTilSisteStemplingsmaaned_data()
    {
        QTest::addColumn<int>("sisteStemplingMnd");
        QTest::addColumn<double>("inn");
        QTest::newRow("stemplet i mars") << 3 << 4.0;
        QTest::newRow("sist stemplet i februar") << 2 << 0.0;
    }
    void overfoeringBareTilSisteStemplingsmaaned()
    {
        QFETCH(int, sisteStemplingMnd);
        QFETCH(double, inn);
        Ansatt& a = lagMaaned();
        // Set before the recalculation, which decides from it whether February's balance is
        // carried in.
        a.Status.SisteStemplingMnd = std::uint16_t(sisteStemplingMnd);
        a.Status.SisteStemplingDag = 27;
        RekalkulerMaaned(a, 3, 2026, TimelisteBuffer);
        const PeriodeTotaler dager = SummerDager(a, 3, 2026, 1, 31, false, false);
        // Stamped in March: 4.0 - 1.25 plus the days' flexitime. Last stamped in February: only
        // -1.25 plus the days.
        QCOMPARE(TimelisteBuffer.FlexitidHitilMnd, inn - 1.25 + dager.Fleksitid);
        QCOMPARE(TimelisteBuffer.TimerHitilMnd, 2.0 + dager.Timer);
        if (sisteStemplingMnd == 2)
            QCOMPARE(dager.Timer, 0.0);
    }

    void aarstotalFraMaanedene()
    {
        // Employed from April 2025, so the January to March records written below must not count.
        Ansatt& a = m_data->ansatt(1, 4, 2025);
        for (int m = 1; m <= 12; ++m)
            SkrivMaaned(a, m, 2025, [m](Tider& t) {
                t.TimerHitilMnd = 10.0 * m;
                t.SyketimerHitilMnd = 1.5;
                t.SykedagerHitilMnd = 1;
                t.OvertidHitilMndII = 0.25;
                t.BetFerieDagerHitilMnd = 2;
                t.BetfravaerHitilMnd = 1.0;
            });
        // A missing month file is skipped without spoiling the rest. April to December less July
        // leaves eight months.
        QVERIFY(QFile::remove(HentMaanedsfilnavn(7, 2025)));
        NullstillTider(TimelisteBuffer);
        // A recognisable value in the working month, compared at the end to show that summing the
        // year leaves the buffer untouched.
        TimelisteBuffer.TimerHitilMnd = 99;
        const Tider foer = TimelisteBuffer;
        AarsTotal aar;
        aar.InngaaendeFeriesaldo = 25;
        // An old total that must be replaced, not added to; the incoming holiday balance of 25
        // must survive.
        aar.Timer = 1000;
        SummerAarstotal(a, 2025, aar);
        // 10 × 65 = 650 hours. The others are eight times the monthly value, such as 8 × 1.5 = 12
        // sick hours.
        QCOMPARE(aar.Timer, 10.0 * (4 + 5 + 6 + 8 + 9 + 10 + 11 + 12));
        QCOMPARE(aar.Syketimer, 12.0f);
        QCOMPARE(aar.Sykedager, std::uint16_t(8));
        QCOMPARE(aar.OvertidII, 2.0);
        QCOMPARE(aar.BetFerieDager, std::uint16_t(16));
        QCOMPARE(aar.Betfravaer, 8.0);
        QCOMPARE(aar.InngaaendeFeriesaldo, std::uint8_t(25));
        QVERIFY(TimelisteBuffer == foer);

        // Summed into the working year totals themselves, as a save rebuilds them before writing.
        AarstotalBuffer = AarsTotal();
        AarstotalBuffer.InngaaendeFeriesaldo = 25;
        SummerAarstotal(a, 2025, AarstotalBuffer);
        QCOMPARE(AarstotalBuffer.Timer, aar.Timer);
        QCOMPARE(AarstotalBuffer.BetFerieDager, std::uint16_t(16));
        QCOMPARE(AarstotalBuffer.InngaaendeFeriesaldo, std::uint8_t(25));
    }
};

QTEST_GUILESS_MAIN(TestRekalkulering)
#include "tst_Rekalkulering.moc"
