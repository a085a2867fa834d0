/*
 * Builds a small employee, group and timesheet store with the clock set to 20 March 2026, then
 * checks day, month and multi-day totals against sums of single-day calculations. Each test saves
 * the group and codes first, writes the stampings, and then loads a month with LesTimeliste. That
 * load fills the global TimelisteBuffer, which the helpers and the checks read, so another month
 * must be loaded before its days can be used. The later tests cover flexitime carried between
 * months, holiday hours, rota variants, night shifts and the effect of changing one day.
 */
#include <QTest>

#include "core/data/Aarstotaler.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagberegning.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Fridag.h"
#include "core/engine/Rekalkulering.h"
#include "tests/support/Arbeidstidsdata.h"

namespace {

// The sum of the day calculations of days forste..siste (up to today) of the month in the buffer,
// added field by field in day order as a period sum adds them.
PeriodeTotaler SumAvDager(const Ansatt& a, int mnd, int aar, int forste, int siste)
{
    // Avspasering is left out on purpose: SummerDager reports it only when the range is a single
    // day, so the expected value for a longer range stays 0.
    PeriodeTotaler sum;
    for (int d = forste; d <= siste; ++d) {
        // Days after the fixture's today do not count, so the 8-16 stamped on 23 March must not
        // show up in the sum.
        if (DagNr(d, mnd, aar) > DagNr(20, 3, 2026))
            continue;
        // Dato is zero-based, so day 1 is Dato[0]. The buffer must already hold month mnd; nothing
        // here loads it.
        const PeriodeTotaler t = BeregnDag(a, TimelisteBuffer.Dato[std::size_t(d - 1)], true, d, mnd, aar);
        sum.Timer += t.Timer;
        sum.Betfravaer += t.Betfravaer;
        sum.OvertidI += t.OvertidI;
        sum.OvertidII += t.OvertidII;
        sum.OvertidIII += t.OvertidIII;
        sum.Syketimer += t.Syketimer;
        sum.Sykedager += t.Sykedager;
        sum.UBetFerieDager += t.UBetFerieDager;
        sum.BetFerieDager += t.BetFerieDager;
        sum.UBetPermisjonDager += t.UBetPermisjonDager;
        sum.BetPermisjonDager += t.BetPermisjonDager;
        sum.Timelonn += t.Timelonn;
        sum.UtkallingOvertidI += t.UtkallingOvertidI;
        sum.UtkallingOvertidII += t.UtkallingOvertidII;
        sum.Reisetid += t.Reisetid;
        sum.DagSaldo += t.DagSaldo;
        sum.SkifttilleggI += t.SkifttilleggI;
        sum.SkifttilleggII += t.SkifttilleggII;
        sum.SkifttilleggIII += t.SkifttilleggIII;
        sum.HelligdagTimer += t.HelligdagTimer;
        sum.Fleksitid += t.Fleksitid;
    }
    return sum;
}

// The field comparisons come first because QCOMPARE prints both values, while the closing QVERIFY
// can only say that something differs. A failure returns from this helper alone, so the calling
// test goes on to its next statement.
void SammenlignTotaler(const PeriodeTotaler& faktisk, const PeriodeTotaler& forventet)
{
    QCOMPARE(faktisk.Timer, forventet.Timer);
    QCOMPARE(faktisk.Fleksitid, forventet.Fleksitid);
    QCOMPARE(faktisk.OvertidI, forventet.OvertidI);
    QCOMPARE(faktisk.Syketimer, forventet.Syketimer);
    QCOMPARE(faktisk.Sykedager, forventet.Sykedager);
    QCOMPARE(faktisk.BetFerieDager, forventet.BetFerieDager);
    QCOMPARE(faktisk.DagSaldo, forventet.DagSaldo);
    QCOMPARE(faktisk.HelligdagTimer, forventet.HelligdagTimer);
    QCOMPARE(faktisk.Avspasering, forventet.Avspasering);
    QVERIFY(faktisk == forventet);
}

} // namespace

class TestDagtotaler : public QObject {
    Q_OBJECT

    std::unique_ptr<Arbeidstidsdata> m_data;
    // Borrowed, not owned. Only lagMaaned sets it; tests that create their own employee use a
    // local reference instead.
    Ansatt* m_ansatt = nullptr;

    // Employee 1 in group 3 (7.5 normal hours Monday to Friday), with sick, holiday and
    // compensatory-time codes, and March 2026 filled with a generated mix of days; today is Friday
    // 20 March.
    void lagMaaned(double maksOverfoering = 40000 + 999, double minOverfoering = -5, bool februarAktiv = false)
    {
        auto g = Ukegruppe(3);
        g->MaxFleksOverfoering = maksOverfoering;
        g->MinFleksOverfoering = minOverfoering;
        g->FleksMnd[1] = FleksMaaned{februarAktiv, 20, 0}; // February's own limits: 0 to 20 hours
        ArbeidsDag tom;
        // Wednesday 11 March becomes a day off with an empty plan, which is where the 7.5 holiday
        // hours of the month come from. The change is made on the group in memory, so the save has
        // to follow it.
        QVERIFY(LeggTilFridag(*g, tom, QByteArray("Fri onsdag"), 11, 11, 3, 3));
        LagreHeleGruppe(*g);
        // Class 14 counts a sick day, class 15 a paid holiday day, and class 11 takes the day's
        // normal hours from the compensatory time.
        m_data->fravaerskode('s', "SY", 14);
        m_data->fravaerskode('f', "FE", 15);
        m_data->fravaerskode('a', "AV", 11);
        m_ansatt = &m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(*m_ansatt, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        for (int mnd : {2, 3})
            SkrivMaaned(*m_ansatt, mnd, 2026, [&](Tider& t) {
                // The generated mix goes in first; the March days below are then overwritten by
                // index, where Dato[4] is 5 March.
                BlandetMaaned(t, mnd, 2026);
                if (mnd == 3) {
                    t.Dato[4].DagsStatus = 's';
                    t.Dato[5].DagsStatus = 'f';
                    // The 9th is emptied before it gets its code. Hours worked on a
                    // compensatory-time day could be given back, and the day would no longer be
                    // exactly -7.5.
                    t.Dato[8] = DagTider();
                    t.Dato[8].DagsStatus = 'a';
                    Par(t.Dato[22], 8, 16); // after today
                }
            });
        // LesTimeliste gives a false value on success. March is loaded last, so tests start with
        // it in the buffer.
        QVERIFY(!LesTimeliste(1, 3, 2026));
    }

private slots:
    void init() { m_data = std::make_unique<Arbeidstidsdata>(QDateTime(QDate(2026, 3, 20), QTime(10, 0))); }
    // Without this reset, init would construct the next fixture while the previous one was still
    // alive.
    void cleanup() { m_data.reset(); }

    void maanedssumErSumAvDagene()
    {
        lagMaaned();
        const PeriodeTotaler sum = SummerDager(*m_ansatt, 3, 2026, 1, 31, false, false);
        SammenlignTotaler(sum, SumAvDager(*m_ansatt, 3, 2026, 1, 31));
        // The mix really holds every kind of day.
        QVERIFY(sum.Fleksitid > 0);
        QVERIFY(sum.OvertidI > 0);
        QCOMPARE(sum.Sykedager, 1);
        QCOMPARE(sum.BetFerieDager, 1);
        QCOMPARE(sum.HelligdagTimer, 7.5);
    }

    // Day 9 is in both ranges, yet only the one-day range reports its -7.5.
    void avspaseringBareForEnDag()
    {
        lagMaaned();
        QCOMPARE(SummerDager(*m_ansatt, 3, 2026, 9, 9, false, false).Avspasering, -7.5);
        QCOMPARE(SummerDager(*m_ansatt, 3, 2026, 1, 9, false, false).Avspasering, 0.0);
    }

    void stoppEtterSisteStemplingsdag()
    {
        lagMaaned();
        // With the third argument true, the 20th lies past the last stamping day and gives empty
        // totals; with false the same stampings count.
        m_ansatt->Status.SisteStemplingDag = 19;
        const DagTider dag = TimelisteBuffer.Dato[19];
        QCOMPARE(BeregnDag(*m_ansatt, dag, true, 20, 3, 2026), PeriodeTotaler());
        QVERIFY(BeregnDag(*m_ansatt, dag, false, 20, 3, 2026).Timer > 0);
    }

    // The balance a month closes with is the one the next month starts from, clamped to the
    // limits of the closing month when the group has them.
    void fleksitidFoeresVidere_data()
    {
        QTest::addColumn<double>("maks");
        QTest::addColumn<double>("min");
        QTest::addColumn<bool>("februarAktiv");
        QTest::addColumn<double>("inn"); // February closes at -1.0
        // February's own limits are active here and would lift -1.0 to 0, so this row shows that
        // they are ignored when the group has no limits.
        QTest::newRow("uten grenser") << 40000.0 + 999 << -5.0 << true << -1.0;
        QTest::newRow("faste grenser") << 10.0 << -0.5 << false << -0.5;
        QTest::newRow("grenser per måned, februar uten") << 50000.0 + 10 << -5.0 << false << -1.0;
        // February's range is 0 to 20, so -1.0 is raised to 0. In the row above the month is
        // inactive and -1.0 passes through.
        QTest::newRow("grenser per måned, februar med") << 50000.0 + 10 << -5.0 << true << 0.0;
    }
    void fleksitidFoeresVidere()
    {
        QFETCH(double, maks);
        QFETCH(double, min);
        QFETCH(bool, februarAktiv);
        QFETCH(double, inn);
        lagMaaned(maks, min, februarAktiv);
        QVERIFY(!LesTimeliste(1, 2, 2026));
        RekalkulerMaaned(*m_ansatt, 2, 2026, TimelisteBuffer);
        const double februar = TimelisteBuffer.FlexitidHitilMnd;
        // The month keeps its unclamped balance; the limits are applied when the next month
        // fetches it.
        QCOMPARE(februar, -1.0);
        // Must be saved before March is loaded, since the load replaces the buffer and the carried
        // balance comes from the stored February.
        SkrivTimeliste(1, 2, 2026);

        QVERIFY(!LesTimeliste(1, 3, 2026));
        QCOMPARE(HentFleksitidForrigeMaaned(*m_ansatt, 3, 2026), inn);
        // The last argument makes the sum start from the balance carried in; with false, as in
        // maanedssumErSumAvDagene, only the days count.
        const PeriodeTotaler mars = SummerDager(*m_ansatt, 3, 2026, 1, 31, false, true);
        QCOMPARE(mars.Fleksitid, inn + SumAvDager(*m_ansatt, 3, 2026, 1, 31).Fleksitid);
        RekalkulerMaaned(*m_ansatt, 3, 2026, TimelisteBuffer);
        QCOMPARE(TimelisteBuffer.FlexitidHitilMnd, mars.Fleksitid);
    }

    void helligdagstimer_data()
    {
        QTest::addColumn<double>("fridagensTimer");
        QTest::addColumn<double>("helligdagTimer");
        QTest::newRow("tom plan") << 0.0 << 7.5;
        // Any paid hours in this plan remove the holiday hours entirely: 4 hours give 0, not the
        // remaining 3.5.
        QTest::newRow("plan med 4 betalte timer") << 4.0 << 0.0;
    }
    void helligdagstimer()
    {
        QFETCH(double, fridagensTimer);
        QFETCH(double, helligdagTimer);
        auto g = Ukegruppe(3);
        ArbeidsDag plan;
        // The zero row leaves the plan without any interval rather than adding one of no length.
        if (fridagensTimer > 0)
            LeggTilTidsrom(plan, K::Normaltid, 8, 8 + fridagensTimer);
        QVERIFY(LeggTilFridag(*g, plan, QByteArray("Fridag"), 11, 11, 3, 3));
        LagreHeleGruppe(*g);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        QCOMPARE(BeregnDag(a, DagTider(), false, 11, 3, 2026).HelligdagTimer, helligdagTimer);
    }

    // On a shift day TU3 follows rota variant 2 whatever week the rota is in.
    void tuKodeVelgerRotavariant()
    {
        // Each variant is an hour shorter than the one before: 7.5 normal hours in variant 0 and
        // 5.5 in variant 2.
        for (int v = 0; v < 3; ++v) {
            auto g = Ukegruppe(3, v, 3.5 - v);
            g->UBAktiv = true;
            if (v == 0)
                LagreHeleGruppe(*g);
            else
                LagreUkeplan(*g);
        }
        m_data->fravaerskode('t', "TU3", 1);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, DagNr(9, 3, 2026), Hovedarbeidstid, 0);
        DagTider dag;
        Par(dag, 8, 16);
        const PeriodeTotaler vanlig = BeregnDag(a, dag, false, 10, 3, 2026);
        QCOMPARE(vanlig.DagSaldo, 0.5);
        dag.DagsStatus = 't';
        const PeriodeTotaler tu3 = BeregnDag(a, dag, false, 10, 3, 2026);
        const ArbeidsDag variant2 = *HentArbeidsdagVariant(a, 10, 3, 2026, 2);
        QCOMPARE(BetaltNormaltid(variant2, 0), 5.5);
        // Calculating directly on variant 2 shows that the code only swaps the plan. The same 8
        // hours then give 8 - 5.5 = 2.5 instead of 8 - 7.5 = 0.5.
        const PeriodeTotaler forventet = BeregnPeriodeTotaler(variant2, Beregningsregler(), dag, 0);
        QCOMPARE(tu3.Timer, forventet.Timer);
        QCOMPARE(tu3.DagSaldo, forventet.DagSaldo);
        QCOMPARE(tu3.DagSaldo, 2.5);
    }

    void nattskift_data()
    {
        QTest::addColumn<QDate>("dato");
        // A negative value means that the day gets no stamping at all.
        QTest::addColumn<double>("foersteInn");
        QTest::addColumn<bool>("korlipo");
        QTest::addColumn<double>("timer");
        QTest::newRow("inn 00.00 etter 24.00") << QDate(2026, 3, 10) << 0.0 << false << 8.0;
        // The shift only continues if the first stamping is exactly at midnight; 0.02 hours later
        // the previous evening's 16-24 is not counted.
        QTest::newRow("inn 00.02") << QDate(2026, 3, 10) << 0.02 << false << 0.0;
        QTest::newRow("tom dag") << QDate(2026, 3, 10) << -1.0 << false << 0.0;
        // The evening before is 28 February, while the buffer holds March.
        QTest::newRow("over månedsskiftet") << QDate(2026, 3, 1) << 0.0 << false << 8.0;
        QTest::newRow("Korlipo med minuttavrunding 99") << QDate(2026, 3, 10) << 0.0 << true << 8.5;
    }
    void nattskift()
    {
        QFETCH(QDate, dato);
        QFETCH(double, foersteInn);
        QFETCH(bool, korlipo);
        QFETCH(double, timer);
        // Every hour of every day counts as hours worked.
        auto g = InitGruppe(3, 0);
        for (auto& plan : g->Ukeplan)
            LeggTilTidsrom(plan, K::Timer, 0, 24);
        LagreHeleGruppe(*g);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        QDate forrige = dato.addDays(-1);
        SkrivMaaned(a, forrige.month(), 2026, [&](Tider& t) { Par(t.Dato[std::size_t(forrige.day() - 1)], 16, 24); });
        // Except across the month change, this writes to the same month as the call above, so the
        // previous evening's stamping must survive the second write.
        SkrivMaaned(a, dato.month(), 2026, [&](Tider& t) {
            if (foersteInn >= 0)
                Par(t.Dato[std::size_t(dato.day() - 1)], foersteInn, 6);
        });
        if (korlipo) {
            FastData.Kundenavn = QByteArray("Korlipo AS");
            Oppsett.Avrunding_Min = 99;
        }
        QVERIFY(!LesTimeliste(1, dato.month(), 2026));
        // Fetching the previous day may need another month, so the whole buffer is compared
        // afterwards to show that it was left as it was.
        const Tider foer = TimelisteBuffer;
        QCOMPARE(HentNattskiftTimer(a, dato.day(), dato.month(), 2026), timer);
        QVERIFY(TimelisteBuffer == foer);
    }

    void seksDagerOverMaanedsskiftet()
    {
        lagMaaned();
        QVERIFY(!LesTimeliste(1, 2, 2026));
        PeriodeTotaler forventet = SumAvDager(*m_ansatt, 2, 2026, 27, 28);
        // Taken while February is still in the buffer. The six-day sum reports compensatory time
        // for its first day only, here the 27th.
        const double avspasering = BeregnDag(*m_ansatt, TimelisteBuffer.Dato[26], true, 27, 2, 2026).Avspasering;
        QVERIFY(!LesTimeliste(1, 3, 2026));
        // 27 and 28 February plus 1 to 4 March make the six days.
        const PeriodeTotaler mars = SumAvDager(*m_ansatt, 3, 2026, 1, 4);
        const Tider foer = TimelisteBuffer;
        const PeriodeTotaler sum = SummerDagerFraDato(*m_ansatt, QDate(2026, 2, 27));
        QVERIFY(TimelisteBuffer == foer);
        QCOMPARE(sum.Timer, forventet.Timer + mars.Timer);
        QCOMPARE(sum.Fleksitid, forventet.Fleksitid + mars.Fleksitid);
        QCOMPARE(sum.Avspasering, avspasering);
        // A start date in the year before the employee's data gives empty totals, even though the
        // six days reach into January 2026.
        QCOMPARE(SummerDagerFraDato(*m_ansatt, QDate(2025, 12, 30)), PeriodeTotaler());
    }

    void dagendringFlytterTotalene()
    {
        lagMaaned();
        Tider t = TimelisteBuffer;
        AarsTotal aar;
        DagTider gammel;
        Par(gammel, 8, 16);
        DagTider ny;
        Par(ny, 8, 18);
        const double timerFoer = t.TimerHitilMnd;
        // Works on a copy of the month and an empty year total. The old day need not match the
        // stored one, because only the difference between new and old is added.
        OppdaterDagTotaler(*m_ansatt, gammel, ny, true, 17, 3, 2026, t, aar);
        const double diff =
            BeregnDag(*m_ansatt, ny, true, 17, 3, 2026).Timer - BeregnDag(*m_ansatt, gammel, true, 17, 3, 2026).Timer;
        // Guards against a trivial pass: with no difference, an update that did nothing would also
        // satisfy the checks below.
        QVERIFY(diff > 0);
        QCOMPARE(t.TimerHitilMnd, timerFoer + diff);
        QCOMPARE(aar.Timer, diff);
    }
};

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestDagtotaler)
#include "tst_Dagtotaler.moc"
