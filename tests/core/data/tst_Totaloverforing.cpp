/*
 * Checks how the totals of a counted period are cleared, fetched from the month, and carried into
 * the month record (Tider), the year (AarsTotal) and the time-off balance in AnsattStatus.
 * OverfoerResultatTilTotaler replaces the month's values, while JusterTotalerMedDifferanse adds
 * new minus old to them; both move the year by the difference. One test makes thousands of random
 * changes to show that no rounding error builds up between months and year, and a table covers day
 * counts that reach zero.
 */
#include <QTest>

#include "core/data/Real48.h"
#include "core/data/Timelistefil.h"
#include "core/data/Totaloverforing.h"

namespace {

// Hand-filled totals where every kept field has its own value, so a field moved to the wrong
// place shows.
PeriodeTotaler periode(double grunn, int dager)
{
    // Two calls differ by the same amount in every kept field: periode(1, 2) and periode(3, 4) are
    // 2 apart in both hours and days. The tests below can therefore expect each yearly total to
    // grow by exactly 2.
    PeriodeTotaler p;
    p.Fleksitid = grunn + 0.25;
    p.Betfravaer = grunn + 1;
    p.Timer = grunn + 2;
    p.OvertidI = grunn + 3;
    p.OvertidII = grunn + 4;
    p.OvertidIII = grunn + 5;
    p.Syketimer = grunn + 6;
    p.Sykedager = dager;
    p.UBetFerieDager = dager + 1;
    p.BetFerieDager = dager + 2;
    p.UBetPermisjonDager = dager + 3;
    p.BetPermisjonDager = dager + 4;
    p.Avspasering = grunn + 7;
    p.Timelonn = 50; // not kept anywhere
    return p;
}

} // namespace

class TestTotaloverforing : public QObject {
    Q_OBJECT
private slots:
    void nullstill()
    {
        PeriodeTotaler p = periode(3, 4);
        // periode leaves this field alone, so it is given a value here to show that it is cleared
        // as well.
        p.HelligdagTimer = 7.5;
        NullstillTotaler(p);
        QCOMPARE(p, PeriodeTotaler{});
    }

    void hentMaanedstotaler()
    {
        Tider t;
        t.FlexitidHitilMnd = -3.5;
        t.BetfravaerHitilMnd = 1;
        t.TimerHitilMnd = 150;
        t.OvertidHitilMndI = 2;
        t.OvertidHitilMndII = 3;
        t.OvertidHitilMndIII = 4;
        t.SyketimerHitilMnd = 7.5;
        t.SykedagerHitilMnd = 1;
        t.UBetFerieDagerHitilMnd = 2;
        t.BetFerieDagerHitilMnd = 3;
        t.UBetPermisjonHitilMnd = 4;
        t.BetPermisjonHitilMnd = 5;
        // HentMaanedstotaler gets no Tider as argument; it reads the month from this global, which
        // must be filled before the call. The time-off balance comes from the AnsattStatus
        // instead.
        TimelisteBuffer = t;
        AnsattStatus s;
        s.Avspasering = 12.25;
        PeriodeTotaler p;
        p.Reisetid = 9; // left alone
        HentMaanedstotaler(s, p);
        PeriodeTotaler forventet;
        forventet.Fleksitid = -3.5;
        forventet.Betfravaer = 1;
        forventet.Timer = 150;
        forventet.OvertidI = 2;
        forventet.OvertidII = 3;
        forventet.OvertidIII = 4;
        forventet.Syketimer = 7.5;
        forventet.Sykedager = 1;
        forventet.UBetFerieDager = 2;
        forventet.BetFerieDager = 3;
        forventet.UBetPermisjonDager = 4;
        forventet.BetPermisjonDager = 5;
        forventet.Avspasering = 12.25;
        forventet.Reisetid = 9;
        QCOMPARE(p, forventet);
    }

    // Hours: the month takes the new values, the year moves by the difference, the time-off
    // balance takes the new value. Checked on every kept field at once.
    void overfoerTimer()
    {
        const PeriodeTotaler o = periode(1, 2);
        const PeriodeTotaler n = periode(3, 4);
        Tider t;
        // Deliberately far from the new value: the month must end at 5 (3 + 2), not at 500 with
        // something added. The balance of 100 likewise becomes 10 (3 + 7).
        t.TimerHitilMnd = 500;
        AnsattStatus s;
        s.Avspasering = 100;
        AarsTotal a;
        a.Timer = 1000;
        a.Betfravaer = 10;
        a.OvertidI = 20;
        a.OvertidII = 30;
        a.OvertidIII = 40;
        a.Syketimer = 50;
        a.Sykedager = 10;
        a.UBetFerieDager = 20;
        a.BetFerieDager = 30;
        a.UBetPermisjonDager = 40;
        a.BetPermisjonDager = 50;
        a.InngaaendeFeriesaldo = 25;
        // Mind the order of the arguments: old before new here, but new before old in
        // JusterTotalerMedDifferanse. Both have the same type, so the compiler accepts a swap,
        // which turns the sign of every difference.
        OverfoerResultatTilTotaler(o, n, t, s, a);

        QCOMPARE(t.FlexitidHitilMnd, 3.25);
        QCOMPARE(t.BetfravaerHitilMnd, 4.0);
        QCOMPARE(t.TimerHitilMnd, 5.0);
        QCOMPARE(t.OvertidHitilMndI, 6.0);
        QCOMPARE(t.OvertidHitilMndII, 7.0);
        QCOMPARE(t.OvertidHitilMndIII, 8.0);
        QCOMPARE(t.SyketimerHitilMnd, 9.0);
        QCOMPARE(t.SykedagerHitilMnd, 4);
        QCOMPARE(t.UBetFerieDagerHitilMnd, 5);
        QCOMPARE(t.BetFerieDagerHitilMnd, 6);
        QCOMPARE(t.UBetPermisjonHitilMnd, 7);
        QCOMPARE(t.BetPermisjonHitilMnd, 8);
        QCOMPARE(s.Avspasering, 10.0);
        // The year had 1000 hours and the period went from 3 to 5, so it ends at 1002. The other
        // yearly totals rise by 2 in the same way.
        QCOMPARE(a.Timer, 1002.0);
        QCOMPARE(a.Betfravaer, 12.0);
        QCOMPARE(a.OvertidI, 22.0);
        QCOMPARE(a.OvertidII, 32.0);
        QCOMPARE(a.OvertidIII, 42.0);
        QCOMPARE(a.Syketimer, 52.0f);
        QCOMPARE(a.Sykedager, 12);
        QCOMPARE(a.UBetFerieDager, 22);
        QCOMPARE(a.BetFerieDager, 32);
        QCOMPARE(a.UBetPermisjonDager, 42);
        QCOMPARE(a.BetPermisjonDager, 52);
        // The opening holiday balance is no sum of periods and must stay as it was, although
        // holiday days changed.
        QCOMPARE(a.InngaaendeFeriesaldo, 25);
    }

    void justerTimer()
    {
        const PeriodeTotaler n = periode(3, 4);
        const PeriodeTotaler o = periode(1, 2);
        Tider t;
        // Month, year and balance all move by 2 from where they stood, and a negative start is no
        // special case: flexitime goes from -1 to 1 and the balance from -4 to -2. Fields not set
        // here start at 0 and end at 2.
        t.FlexitidHitilMnd = -1;
        t.TimerHitilMnd = 100;
        t.OvertidHitilMndIII = 0.5;
        t.SyketimerHitilMnd = 1;
        t.BetPermisjonHitilMnd = 3;
        AnsattStatus s;
        s.Avspasering = -4;
        AarsTotal a;
        a.Timer = 1000;
        a.Syketimer = 7.5f;
        a.BetPermisjonDager = 1;
        JusterTotalerMedDifferanse(n, o, t, s, a);
        QCOMPARE(t.FlexitidHitilMnd, 1.0);
        QCOMPARE(t.TimerHitilMnd, 102.0);
        QCOMPARE(t.OvertidHitilMndIII, 2.5);
        QCOMPARE(t.SyketimerHitilMnd, 3.0);
        QCOMPARE(t.BetPermisjonHitilMnd, 5);
        QCOMPARE(t.SykedagerHitilMnd, 2);
        QCOMPARE(s.Avspasering, -2.0);
        QCOMPARE(a.Timer, 1002.0);
        QCOMPARE(a.Betfravaer, 2.0);
        QCOMPARE(a.Syketimer, 9.5f);
        QCOMPARE(a.BetPermisjonDager, 3);
        QCOMPARE(a.UBetFerieDager, 2);
    }

    // A year of three months, each moved by many day changes of clock times that are no binary
    // fractions of an hour (a stamping at 8.07 gives 8 + 7/60), and each month also recounted
    // afresh now and then: the year is the sum of its months to the last bit at every step, in
    // the double of the hours and in the float of the sick hours.
    void aaretFoelgerMaanedeneTilSisteBit()
    {
        Tider maaneder[3];
        AarsTotal aar;
        AnsattStatus s;
        // The fixed start value makes a failing step come back on the next run. The multiplication
        // may overflow, since unsigned arithmetic wraps by definition.
        std::uint32_t froe = 12345;
        const auto tilfeldig = [&froe](int n) {
            froe = froe * 1103515245u + 12345u;
            // The lowest bits of such a generator repeat after few steps, so they are shifted away
            // before the remainder is taken. The result lies from 0 to n - 1.
            return int((froe >> 8) % std::uint32_t(n));
        };
        // Whole minutes below maks hours plus zero to six sevenths of an hour. Neither sixtieths
        // nor sevenths end in binary, so nearly every value is already rounded when it is made.
        const auto minutter = [&](int maks) { return tilfeldig(maks * 60) / 60.0 + tilfeldig(7) / 7.0; };
        for (int steg = 0; steg < 3000; ++steg) {
            // The months and the year live through all the steps, so an error in a single bit
            // would stay and be found at the next comparison.
            Tider& t = maaneder[tilfeldig(3)];
            PeriodeTotaler o;
            PeriodeTotaler n;
            o.Timer = minutter(10);
            n.Timer = minutter(10);
            o.OvertidI = minutter(3);
            n.OvertidI = minutter(3);
            o.Syketimer = minutter(8);
            n.Syketimer = minutter(8);
            o.Betfravaer = minutter(2);
            n.Betfravaer = minutter(2);
            JusterTotalerMedDifferanse(n, o, t, s, aar);
            double timer = 0;
            double overtid = 0;
            double betfravaer = 0;
            float syketimer = 0;
            for (const Tider& m : maaneder) {
                timer += m.TimerHitilMnd;
                overtid += m.OvertidHitilMndI;
                betfravaer += m.BetfravaerHitilMnd;
                // Each month is narrowed to float before it is added, because the year keeps its
                // sick hours as a float; summing in double and narrowing at the end could give
                // another last bit.
                syketimer += static_cast<float>(m.SyketimerHitilMnd);
            }
            // Plain == is needed because QCOMPARE lets doubles differ slightly. The message prints
            // 17 digits, enough to tell any two doubles apart.
            QVERIFY2(aar.Timer == timer && aar.OvertidI == overtid && aar.Betfravaer == betfravaer &&
                         aar.Syketimer == syketimer,
                     qPrintable(QStringLiteral("step %1: %2 against %3")
                                    .arg(steg)
                                    .arg(aar.Timer, 0, 'g', 17)
                                    .arg(timer, 0, 'g', 17)));
        }
        // A total kept on the grid survives the 6-byte real unchanged.
        unsigned char b[6];
        // Six bytes hold fewer significant bits than a double, so the value comes back equal only
        // if its lowest bits are zero.
        Real48::skriv(aar.Timer, b);
        QVERIFY(Real48::les(b) == aar.Timer);
    }

    // Day counts, hand-computed: (old, new, month before, year before) -> (month, year).
    void dagtall_data()
    {
        QTest::addColumn<bool>("overfoer"); // false: adjust by the difference
        QTest::addColumn<int>("gammel");
        QTest::addColumn<int>("ny");
        QTest::addColumn<int>("mndFoer");
        QTest::addColumn<int>("aarFoer");
        QTest::addColumn<int>("mnd");
        QTest::addColumn<int>("aar");
        // On a transfer the month becomes the new count, whatever it held before (9 here), and the
        // year moves by the difference: 10 + 3 - 2 = 11.
        QTest::newRow("overfør opp") << true << 2 << 3 << 9 << 10 << 3 << 11;
        QTest::newRow("overfør ned") << true << 3 << 1 << 9 << 10 << 1 << 8;
        // A transfer counts a negative new value as 0 before the difference is taken: the year
        // gets 10 + 0 - 2 = 8, not 7.
        QTest::newRow("overfør negativ ny") << true << 2 << -1 << 9 << 10 << 0 << 8;
        // The counts are unsigned 16-bit numbers, so 1 - 2 must stop at 0 and not wrap round to
        // 65535.
        QTest::newRow("overfør negativ ny, år stopper på 0") << true << 2 << -1 << 9 << 1 << 0 << 0;
        QTest::newRow("overfør ned, år stopper på 0") << true << 5 << 0 << 9 << 3 << 0 << 0;
        QTest::newRow("juster opp") << false << 1 << 3 << 4 << 10 << 6 << 12;
        QTest::newRow("juster ned til 0") << false << 2 << 0 << 1 << 1 << 0 << 0;
        // An adjustment, unlike a transfer, uses the negative value as it is: the year goes from 5
        // to 4, while the month, already at 0, stays there.
        QTest::newRow("juster negativ ny") << false << 0 << -1 << 0 << 5 << 0 << 4;
        // The difference is 1 - 5 = -4, more than either total holds, so both stop at 0.
        QTest::newRow("juster ned forbi 0") << false << 5 << 1 << 2 << 3 << 0 << 0;
    }
    void dagtall()
    {
        QFETCH(bool, overfoer);
        QFETCH(int, gammel);
        QFETCH(int, ny);
        QFETCH(int, mndFoer);
        QFETCH(int, aarFoer);
        QFETCH(int, mnd);
        QFETCH(int, aar);
        // The same case on every day count at once.
        PeriodeTotaler o;
        PeriodeTotaler n;
        o.Sykedager = o.BetFerieDager = o.UBetFerieDager = o.BetPermisjonDager = o.UBetPermisjonDager = gammel;
        n.Sykedager = n.BetFerieDager = n.UBetFerieDager = n.BetPermisjonDager = n.UBetPermisjonDager = ny;
        Tider t;
        const auto m = static_cast<std::uint16_t>(mndFoer);
        t.SykedagerHitilMnd = t.BetFerieDagerHitilMnd = t.UBetFerieDagerHitilMnd = t.BetPermisjonHitilMnd =
            t.UBetPermisjonHitilMnd = m;
        AarsTotal a;
        const auto y = static_cast<std::uint16_t>(aarFoer);
        a.Sykedager = a.BetFerieDager = a.UBetFerieDager = a.BetPermisjonDager = a.UBetPermisjonDager = y;
        AnsattStatus s;
        if (overfoer)
            OverfoerResultatTilTotaler(o, n, t, s, a);
        else
            JusterTotalerMedDifferanse(n, o, t, s, a);
        for (std::uint16_t v : {t.SykedagerHitilMnd, t.BetFerieDagerHitilMnd, t.UBetFerieDagerHitilMnd,
                                t.BetPermisjonHitilMnd, t.UBetPermisjonHitilMnd})
            QCOMPARE(int(v), mnd);
        for (std::uint16_t v :
             {a.Sykedager, a.BetFerieDager, a.UBetFerieDager, a.BetPermisjonDager, a.UBetPermisjonDager})
            QCOMPARE(int(v), aar);
    }
};

QTEST_GUILESS_MAIN(TestTotaloverforing)
#include "tst_Totaloverforing.moc"
