/*
 * Checks the statistics figures: the item list, the text of each item for week, month and year,
 * and the sum of one week. Fixed totals from three helpers go into Statistikkverdier::Verdi, and
 * the expected strings are worked out from those same numbers, so a change in a helper means a
 * change in the table rows too. The week sum instead writes month files and measures itself
 * against BeregnDag for a single day. That test also uses the shared TimelisteBuffer, which Ukesum
 * must leave as it found it.
 */
#include <QtTest>
#include <memory>

#include "core/engine/Dagtotaler.h"
#include "tests/support/Arbeidstidsdata.h"
#include "windows/timesheet/Statistikkverdier.h"

using S = Statistikkverdier::Side;
Q_DECLARE_METATYPE(Statistikkverdier::Side)

namespace {

// Totals whose every field differs, so that a value taken from the wrong field shows.
PeriodeTotaler Uketall()
{
    PeriodeTotaler t;
    t.Timer = 30.5;
    t.Betfravaer = 2.25;
    t.Syketimer = 1.5;
    t.Fleksitid = -1.75;
    t.OvertidI = 3;
    t.OvertidII = 0.5;
    t.OvertidIII = 0.25;
    t.BetFerieDager = 2;
    t.UBetFerieDager = 1;
    t.BetPermisjonDager = 3;
    t.UBetPermisjonDager = 4;
    t.Sykedager = 9;
    return t;
}

// An hour field and a day field may hold the same number, as OvertidHitilMndIII and
// BetPermisjonHitilMnd both hold 1: hours print as "1.00" and days as "1", so a mix-up still
// shows.
Tider Maanedstall()
{
    Tider t;
    t.TimerHitilMnd = 120.5;
    t.BetfravaerHitilMnd = 7.5;
    t.SyketimerHitilMnd = 15;
    t.FlexitidHitilMnd = 4.75;
    t.OvertidHitilMndI = 10;
    t.OvertidHitilMndII = 2.5;
    t.OvertidHitilMndIII = 1;
    t.BetFerieDagerHitilMnd = 5;
    t.UBetFerieDagerHitilMnd = 2;
    t.BetPermisjonHitilMnd = 1;
    t.UBetPermisjonHitilMnd = 6;
    return t;
}

AarsTotal Aarstall()
{
    AarsTotal t;
    t.InngaaendeFeriesaldo = 25;
    t.Timer = 900.25;
    t.Betfravaer = 40;
    // Exact in float as well as in double, so 900.25 + 40 + 22.5 = 962.75 reaches the "962.45" of
    // item 1000 without a rounding error.
    t.Syketimer = 22.5f;
    t.OvertidI = 50;
    t.OvertidII = 12;
    t.OvertidIII = 3.5;
    t.BetFerieDager = 12;
    t.UBetFerieDager = 3;
    t.BetPermisjonDager = 2;
    t.UBetPermisjonDager = 7;
    return t;
}

} // namespace

class TestStatistikkverdier : public QObject {
    Q_OBJECT

private slots:
    void elementer()
    {
        const auto& e = Statistikkverdier::Elementer();
        QCOMPARE(e.size(), std::size_t(17));
        QCOMPARE(e.front().tekst, u"Timer (alle)"_qs);
        // Positions count from 0, so this is the thirteenth item; moving or adding an item above
        // it breaks these checks.
        QCOMPARE(e[12].tekst, u"Feriedager tilgode"_qs);
        QCOMPARE(e[12].tag, 4030);
        QVERIFY(!e[12].underpunkt);
        QVERIFY(e[13].underpunkt);
        QCOMPARE(e.back().tag, 5020);
    }

    // Every item on every page: hours "h.mm", days whole, "N/A" where the page has no such total.
    void verdier_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QStringList>("verdier"); // week, month, year
        // The hours total is normal, paid absence and sick hours together: 30.5 + 2.25 + 1.5 =
        // 34.25, which is 34 hours 15 minutes.
        QTest::newRow("timer (alle)") << 1000 << QStringList{u"34.15"_qs, u"143.00"_qs, u"962.45"_qs};
        QTest::newRow("timer") << 1010 << QStringList{u"30.30"_qs, u"120.30"_qs, u"900.15"_qs};
        QTest::newRow("bet.frav.timer") << 1020 << QStringList{u"2.15"_qs, u"7.30"_qs, u"40.00"_qs};
        QTest::newRow("syk timer") << 1030 << QStringList{u"1.30"_qs, u"15.00"_qs, u"22.30"_qs};
        QTest::newRow("fleksitid") << 3000 << QStringList{u"-1.45"_qs, u"4.45"_qs, u"N/A"_qs};
        QTest::newRow("overtid (alle)") << 2000 << QStringList{u"3.45"_qs, u"13.30"_qs, u"65.30"_qs};
        QTest::newRow("overtid I") << 2010 << QStringList{u"3.00"_qs, u"10.00"_qs, u"50.00"_qs};
        QTest::newRow("overtid II") << 2020 << QStringList{u"0.30"_qs, u"2.30"_qs, u"12.00"_qs};
        QTest::newRow("overtid III") << 2030 << QStringList{u"0.15"_qs, u"1.00"_qs, u"3.30"_qs};
        QTest::newRow("ferie (alle)") << 4000 << QStringList{u"3"_qs, u"7"_qs, u"15"_qs};
        QTest::newRow("ferie m/lønn") << 4010 << QStringList{u"2"_qs, u"5"_qs, u"12"_qs};
        QTest::newRow("ferie u/lønn") << 4020 << QStringList{u"1"_qs, u"2"_qs, u"3"_qs};
        // Only paid days reduce the balance: 25 carried in less 12 taken is 13, and the 3 unpaid
        // days do not count.
        QTest::newRow("feriedager tilgode") << 4030 << QStringList{u"N/A"_qs, u"N/A"_qs, u"13"_qs};
        QTest::newRow("inngående feriesaldo") << 4040 << QStringList{u"N/A"_qs, u"N/A"_qs, u"25"_qs};
        QTest::newRow("permisjon (alle)") << 5000 << QStringList{u"7"_qs, u"7"_qs, u"9"_qs};
        QTest::newRow("permisjon m/lønn") << 5010 << QStringList{u"3"_qs, u"1"_qs, u"2"_qs};
        QTest::newRow("permisjon u/lønn") << 5020 << QStringList{u"4"_qs, u"6"_qs, u"7"_qs};
    }

    void verdier()
    {
        QFETCH(int, tag);
        QFETCH(QStringList, verdier);
        const PeriodeTotaler uke = Uketall();
        const Tider maaned = Maanedstall();
        const AarsTotal aar = Aarstall();
        // All three pages go into one list, so the index in a failure message tells the page: 0
        // week, 1 month, 2 year.
        QCOMPARE((QStringList{Statistikkverdier::Verdi(tag, S::Uke, uke, maaned, aar),
                              Statistikkverdier::Verdi(tag, S::Maaned, uke, maaned, aar),
                              Statistikkverdier::Verdi(tag, S::Aar, uke, maaned, aar)}),
                 verdier);
    }

    // More holiday taken than carried in is shown below zero, not wrapped round.
    void feriedagerTilgodeUnderNull()
    {
        AarsTotal aar = Aarstall();
        aar.InngaaendeFeriesaldo = 5;
        QCOMPARE(Statistikkverdier::Verdi(4030, S::Aar, {}, {}, aar), u"-7"_qs);
    }

    // Monday to Sunday, none after today: group 3 works every day of the week, today is Wednesday
    // 18 March and the same day is stamped on every day of both weeks.
    void ukesum_data()
    {
        QTest::addColumn<QDate>("mandag");
        QTest::addColumn<int>("dager");
        QTest::newRow("hel uke med søndag") << QDate(2026, 3, 9) << 7;
        QTest::newRow("inneværende uke til i dag") << QDate(2026, 3, 16) << 3;
        // Only February and March files are written below, so this January week has nothing to add
        // up.
        QTest::newRow("uke uten timeliste") << QDate(2026, 1, 5) << 0;
    }

    void ukesum()
    {
        QFETCH(QDate, mandag);
        QFETCH(int, dager);
        Arbeidstidsdata data(QDateTime(QDate(2026, 3, 18), QTime(10, 0)));
        auto g = Ukegruppe(3);
        for (std::size_t d : {0, 6})
            Standardplan(g->Ukeplan[d]);
        LagreHeleGruppe(*g);
        Ansatt& a = data.ansatt(1, 2, 2026);
        a.Status.SisteStemplingDag = 31; // only today stops the sum
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        // A February without stampings gives the buffer contents that differ from March, so the
        // last check can tell whether they were put back.
        SkrivMaaned(a, 2, 2026, [](Tider&) {});
        SkrivMaaned(a, 3, 2026, [](Tider& t) {
            // Covers Monday 9th to Sunday 22nd, with day d at index d - 1. The days after the 18th
            // are stamped too, so a sum that ran past today would give more than 3 days.
            for (int d = 9; d <= 22; ++d)
                Par(t.Dato[std::size_t(d - 1)], 7.5, 17.25);
        });
        QVERIFY(!LesTimeliste(1, 2, 2026));
        const Tider foer = TimelisteBuffer;
        QVERIFY(!LesTimeliste(1, 3, 2026));
        const PeriodeTotaler dag = BeregnDag(a, TimelisteBuffer.Dato[8], true, 9, 3, 2026);
        // With zero here the products below would match even if Ukesum added nothing.
        QVERIFY(dag.Timer > 0 && dag.Fleksitid > 0);
        // Measuring the single day left March in the buffer, so February must be loaded again
        // before the call.
        QVERIFY(!LesTimeliste(1, 2, 2026));

        const PeriodeTotaler uke = Statistikkverdier::Ukesum(a, mandag);
        QCOMPARE(uke.Timer, dager * dag.Timer);
        QCOMPARE(uke.Fleksitid, dager * dag.Fleksitid);
        QCOMPARE(uke.OvertidI, dager * dag.OvertidI);
        QCOMPARE(TimelisteBuffer, foer);
    }
};

QTEST_MAIN(TestStatistikkverdier)
#include "tst_Statistikkverdier.moc"
