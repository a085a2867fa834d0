/*
 * Checks the rules for imposed overtime: whether it may start at a given stamping, from what hour
 * it may count, and the lookups of hours, lunch, projects and group rules around them. Some tests
 * hand the engine a plan built in memory, others go through an employee whose group is saved first
 * and then looked up by date. Days are written as short texts that Dag() turns into stampings,
 * arrivals and departures by turns, and a slot counts them from 1. March 2026 supplies the day
 * types: Thursday 19, Saturday 21, Sunday 22, and Tuesday 17 as a special day off. Employee 2 runs
 * through the tests as the case with no working time, and each function has its own answer for
 * him.
 */
#include <QTest>

#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagberegning.h"
#include "core/engine/PaalagtOvertid.h"
#include "tests/support/Dagsoppsett.h"

using namespace Qt::StringLiterals;

namespace {

// No row expects -1 from a check that sets a reason, so an untouched variable can't pass for a
// real answer.
constexpr int IkkeSatt = -1; // a reason the check must leave alone

// The standard plan with imposed overtime added from 20 to 22. That gives the tests an hour of
// each kind: 18 in ordinary overtime, 21 in imposed overtime and 23 outside every interval.
ArbeidsDag Plan()
{
    ArbeidsDag plan;
    Standardplan(plan);
    LeggTilTidsrom(plan, K::PaalagtOvertidI, 20, 22);
    return plan;
}

} // namespace

// QtTest calls init() and cleanup() around each data row as well as each plain test, so every row
// gets its own m_data. Don't keep an Ansatt reference beyond the test that fetched it.
class TestPaalagtOvertid : public QObject {
    Q_OBJECT

    std::unique_ptr<Arbeidstidsdata> m_data;

    // Employee 1 in group 3 with the given rules; employee 2 has no working time at all.
    Ansatt& lagAnsatt(bool naarSomHelst = false, double minTimer = 0)
    {
        // The order matters: the rules are set on the group before it is saved, since g is gone
        // when the method returns, and the group is then attached to the employee for 1 January to
        // 31 December. A minTimer of 0 means no minimum, so the wait is the whole normal day.
        auto g = Dagtidgruppe();
        g->PaalagtOvertidStart = naarSomHelst ? 1 : 0;
        g->MinTimerFoerPaalagtOvertid = minTimer;
        LagreHeleGruppe(*g);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        return a;
    }

private slots:
    // The clock time is fixed, so no result depends on the day the tests are run. The dates asked
    // about lie on both sides of it.
    void init() { m_data = std::make_unique<Arbeidstidsdata>(QDateTime(QDate(2026, 3, 20), QTime(10, 0))); }
    void cleanup() { m_data.reset(); }

    // Plan check: where may imposed overtime start, given what the day holds before the slot.
    void startPaaPlanen_data()
    {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("sykeprosent");
        QTest::addColumn<bool>("tomPlan");
        QTest::addColumn<int>("aarsak");

        // Only hours before the slot count. Here slot 3 is the arrival at 13 with 8 to 12 behind
        // it, four hours, which is less than the day asks for, so the start is allowed with reason
        // 0.
        QTest::newRow("inside normal time, hours not done") << "8 12 13" << 3 << 0.0 << false << 0;
        QTest::newRow("inside flexitime, hours not done") << "7.25" << 1 << 0.0 << false << 0;
        // Reason 2 means that the day's hours are already done: 8 to 16 is 8 hours, more than the
        // normal time from 8 to 15.5 asks for.
        QTest::newRow("inside flexitime after a full day") << "8 16 16.5" << 3 << 0.0 << false << 2;
        QTest::newRow("inside normal time after a full day") << "7 15 15.25" << 3 << 0.0 << false << 2;
        QTest::newRow("later stampings are not counted") << "8 12 13 17" << 3 << 0.0 << false << 0;
        // The same stampings as in the first row, but at 50 percent the 7.5 hours shrink to 3.75.
        // The 4 hours worked before 13 now cover them, and the answer turns from 0 to 2.
        QTest::newRow("half sick: half the hours are the day") << "8 12 13" << 3 << 50.0 << false << 2;
        QTest::newRow("inside ordinary overtime") << "8 16 18" << 3 << 0.0 << false << 1;
        QTest::newRow("inside imposed overtime") << "21" << 1 << 0.0 << false << 1;
        QTest::newRow("outside every interval") << "23" << 1 << 0.0 << false << 1;
        QTest::newRow("no paid normal time") << "8" << 1 << 0.0 << true << 3;
        // With 100 percent there are no hours to reach, yet this is neither a finished day (2) nor
        // a plan without normal time (3). The start is allowed.
        QTest::newRow("fully sick: no hours to work") << "8" << 1 << 100.0 << false << 0;
    }
    void startPaaPlanen()
    {
        QFETCH(QString, dag);
        QFETCH(int, slot);
        QFETCH(double, sykeprosent);
        QFETCH(bool, tomPlan);
        QFETCH(int, aarsak);
        ArbeidsDag plan = Plan();
        if (tomPlan)
            TomArbeidsDag(plan);
        int funnet = IkkeSatt;
        // The return value and the reason must agree: true goes with reason 0, and a refusal with
        // one of the others. This check writes the reason on success too, unlike
        // SjekkPaalagtOvertid below.
        QCOMPARE(SjekkStartPaalagtOvertid(plan, Beregningsregler(), Dag(dag), slot, funnet, sykeprosent), aarsak == 0);
        QCOMPARE(funnet, aarsak);
    }

    void startUtenArbeidstidErTillatt()
    {
        // Without working time there is no plan to hold the start against, so it is allowed. The
        // end-time check answers the opposite for the same employee, see sluttidUtenArbeidstid.
        Ansatt& a = m_data->ansatt(2, 1, 2026);
        int aarsak = IkkeSatt;
        QVERIFY(KanStartePaalagtOvertid(a, Dag("18"), 1, 19, 3, 2026, aarsak));
        QCOMPARE(aarsak, 0);
    }

    void startFoelgerDatoensPlan()
    {
        Ansatt& a = lagAnsatt();
        int aarsak = IkkeSatt;
        // The same day text as in the plan test, now with the plan found through the employee's
        // group and the date. The second call has to replace the 2 left in aarsak by 3, because
        // the special day off has no paid normal time.
        QVERIFY(!KanStartePaalagtOvertid(a, Dag("8 16 16.5"), 3, 19, 3, 2026, aarsak));
        QCOMPARE(aarsak, 2);
        QVERIFY(!KanStartePaalagtOvertid(a, Dag("8"), 1, 17, 3, 2026, aarsak)); // the special day off
        QCOMPARE(aarsak, 3);
    }

    // End-time check: from when may the imposed overtime of the arrival count, and why not.
    void sluttid_data()
    {
        QTest::addColumn<bool>("naarSomHelst");
        QTest::addColumn<double>("minTimer");
        QTest::addColumn<int>("dato"); // day of March 2026
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("kreditert");
        QTest::addColumn<bool>("tillatt");
        QTest::addColumn<double>("sluttid");
        QTest::addColumn<int>("aarsak");

        // When the check allows the overtime, it leaves the reason untouched, which is why the
        // allowed rows expect IkkeSatt and not 0.
        QTest::newRow("any time: at once") << true << 0.0 << 19 << "8" << 1 << 0.0 << true << 8.0 << IkkeSatt;
        QTest::newRow("after the normal day") << false << 0.0 << 19 << "8" << 1 << 0.0 << true << 15.5 << IkkeSatt;
        // The wait is counted from the arrival: 8 + 6 = 14, with the lunch inside it counting as
        // time worked. Without a minimum the full 7.5 hours apply, and 8 + 7.5 gives the 15.5 of
        // the row above.
        QTest::newRow("after the minimum hours") << false << 6.0 << 19 << "8" << 1 << 0.0 << true << 14.0 << IkkeSatt;
        // Saturday's normal time is 9 to 13. The arrival at 9 waits for those 4 hours and not for
        // the 6 of the minimum, which would have given 15.
        QTest::newRow("minimum ignored on Saturday")
            << false << 6.0 << 21 << "9" << 1 << 0.0 << true << 13.0 << IkkeSatt;
        QTest::newRow("minimum waived on a special day off")
            << false << 6.0 << 17 << "9" << 1 << 0.0 << true << 9.0 << IkkeSatt;
        // 7.5 hours less 3.5 credited leaves 4, and 8 + 4 = 12. In the next row the credit is
        // larger than the day, and the result stops at the arrival and never falls before it.
        QTest::newRow("credited hours shorten the wait")
            << false << 0.0 << 19 << "8" << 1 << 3.5 << true << 12.0 << IkkeSatt;
        QTest::newRow("credited hours beyond the day")
            << false << 0.0 << 19 << "8" << 1 << 10.0 << true << 8.0 << IkkeSatt;
        // The pair 8 to 12 has given 4 of the 7.5 hours. The remaining 3.5 are counted from the
        // new arrival at 12, so the answer is again 15.5.
        QTest::newRow("hours worked before count")
            << false << 0.0 << 19 << "8 12 12" << 3 << 0.0 << true << 15.5 << IkkeSatt;
        // 25.0 lies past the end of the day and stands for "never today". The reasons here are not
        // those of the start check: ordinary overtime gives 2, imposed overtime 1 and outside 5,
        // where the start check gives 1 for all three.
        QTest::newRow("unreachable from ordinary overtime")
            << false << 0.0 << 19 << "18" << 1 << 0.0 << false << 25.0 << 2;
        QTest::newRow("unreachable from imposed overtime")
            << false << 0.0 << 19 << "21" << 1 << 0.0 << false << 25.0 << 1;
        QTest::newRow("unreachable outside overtime") << false << 0.0 << 19 << "23" << 1 << 0.0 << false << 25.0 << 5;
        QTest::newRow("end of day looks at the last minute")
            << false << 0.0 << 19 << "24" << 1 << 0.0 << false << 25.0 << 5;
    }
    void sluttid()
    {
        QFETCH(bool, naarSomHelst);
        QFETCH(double, minTimer);
        QFETCH(int, dato);
        QFETCH(QString, dag);
        QFETCH(int, slot);
        QFETCH(double, kreditert);
        QFETCH(bool, tillatt);
        QFETCH(double, sluttid);
        QFETCH(int, aarsak);
        Ansatt& a = lagAnsatt(naarSomHelst, minTimer);
        double funnet = -1;
        int funnetAarsak = IkkeSatt;
        QCOMPARE(SjekkPaalagtOvertid(a, Dag(dag), slot, kreditert, dato, 3, 2026, funnet, funnetAarsak), tillatt);
        QCOMPARE(funnet, sluttid);
        QCOMPARE(funnetAarsak, aarsak);
    }

    void sluttidUtenArbeidstid()
    {
        // No working time means a refusal with reason 3 and the end time 25.0. Both variables
        // start at -1, so the test shows that the check sets them on this path.
        Ansatt& a = m_data->ansatt(2, 1, 2026);
        double sluttid = -1;
        int aarsak = IkkeSatt;
        QVERIFY(!SjekkPaalagtOvertid(a, Dag("8"), 1, 0, 19, 3, 2026, sluttid, aarsak));
        QCOMPARE(sluttid, 25.0);
        QCOMPARE(aarsak, 3);
    }

    // When will today's paid normal hours be done, counted from the last stamping.
    void normaltidOppfylt_data()
    {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<double>("sykeprosent");
        QTest::addColumn<double>("sluttid");

        QTest::newRow("arrived at 8") << "8" << 0.0 << 16.0;
        QTest::newRow("out for the lunch, an hour after it") << "8 11.5 12 13" << 0.0 << 16.5;
        // Half of 7.5 hours is 3.75. From 8 to 11.5 gives 3.5 of them, the unpaid lunch gives
        // nothing, and the last quarter runs from 12 to 12.25.
        QTest::newRow("half sick") << "8" << 50.0 << 12.25;
        // Flexitime counts towards the hours: 7 to 11.5 gives 4.5, and the 3 that are left run
        // from 12 to 15.
        QTest::newRow("arrived early in flexitime") << "7" << 0.0 << 15.0;
        QTest::newRow("hours done at the last stamping") << "7 15" << 0.0 << 15.0;
        // 7 to 16 without the lunch is 8.5 hours, one more than needed, so the answer goes back
        // from the last stamping to 15.
        QTest::newRow("hours passed: when they were reached") << "7 16" << 0.0 << 15.0;
        QTest::newRow("arrived outside the plan") << "22.5" << 0.0 << 25.0;
        // The lunch after the last stamping is counted once, not deducted and then walked over again.
        QTest::newRow("out sick before the lunch") << "8 10S" << 0.0 << 16.0;
        QTest::newRow("out on paid absence before the lunch") << "8 9B" << 0.0 << 16.0;
    }
    void normaltidOppfylt()
    {
        QFETCH(QString, dag);
        QFETCH(double, sykeprosent);
        QFETCH(double, sluttid);
        // 7.5 paid normal hours around an unpaid lunch: the lunch is added to the clock time.
        ArbeidsDag plan;
        LeggTilTidsrom(plan, K::Fleksitid, 7, 8);
        LeggTilTidsrom(plan, K::Normaltid, 8, 11.5);
        LeggTilTidsrom(plan, K::LunsjIkkeBetalt, 11.5, 12);
        LeggTilTidsrom(plan, K::Normaltid, 12, 16);
        LeggTilTidsrom(plan, K::Fleksitid, 16, 17);
        QCOMPARE(SluttidForNormaltid(plan, Beregningsregler(), Dag(dag), sykeprosent), sluttid);
    }

    void normaltidOppfyltForAnsatt()
    {
        // This group's lunch counts towards the day, unlike the plan in the test above: 8 + 7.5 =
        // 15.5, although the last stamping is at 16. An employee without working time gets 25.0,
        // the same value as for hours that can't be reached.
        Ansatt& a = lagAnsatt();
        QCOMPARE(BeregnSluttid(a, Dag("8 16"), 19, 3, 2026), 15.5);
        QCOMPARE(BeregnSluttid(a, Dag("9"), 17, 3, 2026), 9.0); // the special day off asks for no hours
        QCOMPARE(BeregnSluttid(m_data->ansatt(2, 1, 2026), Dag("8"), 19, 3, 2026), 25.0);
    }

    // A stamping counts in the interval it stands in: an arrival on a border in the interval
    // after it, a departure on a border in the interval before it.
    void stemplingIKategori_data()
    {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("kategori");
        QTest::addColumn<bool>("svar");

        // The categories travel through the table as int, so the column needs no metatype of its
        // own. The test turns them back into Tidskategori before the call.
        const int normal = int(K::Normaltid);
        QTest::newRow("a day of work") << "8 16" << normal << true;
        // The departure at 8 belongs to the flexitime that ends there. In the next row the arrival
        // at 15.5 belongs to the flexitime that begins there. Counting either border in normal
        // time would turn the answer.
        QTest::newRow("flexitime up to normal time") << "7 8" << normal << false;
        QTest::newRow("flexitime from the end of normal time") << "15.5 17" << normal << false;
        QTest::newRow("overtime only") << "17 19" << normal << false;
        QTest::newRow("overtime asked for") << "17 19" << int(K::OvertidI) << true;
        QTest::newRow("the lunch") << "11.5 12" << int(K::LunsjBetalt) << true;
        QTest::newRow("the lunch is no normal time") << "11.5 12" << normal << false;
        QTest::newRow("an open arrival in normal time") << "9" << normal << true;
        QTest::newRow("empty day") << "" << normal << false;
    }
    void stemplingIKategori()
    {
        QFETCH(QString, dag);
        QFETCH(int, kategori);
        QFETCH(bool, svar);
        QCOMPARE(HarStemplingIKategori(Plan(), Dag(dag), Tidskategori(kategori)), svar);
    }

    void stemplingRundtNormaltid_data()
    {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<bool>("svar");

        // A single pair must start before 8 and end after 15.5. Standing on the borders is not
        // enough, and two pairs that cover the day between them don't count either, since neither
        // reaches past both ends.
        QTest::newRow("one pair around it") << "7 16" << true;
        QTest::newRow("ends inside") << "7 15" << false;
        QTest::newRow("starts inside") << "9 16" << false;
        QTest::newRow("on the borders") << "8 15.5" << false;
        QTest::newRow("two pairs around it together") << "7 11 12 16" << false;
        QTest::newRow("second pair around it") << "5 6 7 16" << true;
        QTest::newRow("open arrival") << "7" << false;
    }
    void stemplingRundtNormaltid()
    {
        QFETCH(QString, dag);
        QFETCH(bool, svar);
        QCOMPARE(HarStemplingUtenforNormaltid(Plan(), Dag(dag)), svar);
    }

    void stemplingsoppslagForAnsatt()
    {
        // The two lookups complement each other on Saturday, when normal time is 9 to 13: neither
        // 8 nor 16 stands in it, but the pair lies around it. On Thursday 8 is the border itself,
        // so the same stampings are in normal time and not around it.
        Ansatt& a = lagAnsatt();
        QVERIFY(HarStemplingINormaltid(a, Dag("8 16"), 19, 3, 2026, K::Normaltid));
        // Only the stampings themselves are looked up: a pair around Saturday's normal time is not in it.
        QVERIFY(!HarStemplingINormaltid(a, Dag("8 16"), 21, 3, 2026, K::Normaltid));
        QVERIFY(!HarStemplingINormaltid(a, Dag("8 16"), 22, 3, 2026, K::Normaltid)); // Sunday: no normal time
        QVERIFY(HarStemplingFoerOgEtterNormaltid(a, Dag("7 16"), 19, 3, 2026));
        QVERIFY(HarStemplingFoerOgEtterNormaltid(a, Dag("8 16"), 21, 3, 2026));
        QVERIFY(!HarStemplingFoerOgEtterNormaltid(a, Dag("8 16"), 19, 3, 2026));
        Ansatt& uten = m_data->ansatt(2, 1, 2026);
        QVERIFY(!HarStemplingINormaltid(uten, Dag("8 16"), 19, 3, 2026, K::Normaltid));
        QVERIFY(!HarStemplingFoerOgEtterNormaltid(uten, Dag("7 16"), 19, 3, 2026));
    }

    void planensTider()
    {
        // The times follow the date: 8 to 15.5 on Thursday, 9 to 13 without flexitime on Saturday.
        // Without working time both ends are 0.0, so a caller can't tell that answer from midnight
        // by the number alone.
        Ansatt& a = lagAnsatt();
        Ansatt& uten = m_data->ansatt(2, 1, 2026);
        QVERIFY(HarFleksitid(a, 19, 3, 2026));
        QVERIFY(!HarFleksitid(a, 21, 3, 2026));
        QVERIFY(!HarFleksitid(uten, 19, 3, 2026));
        QCOMPARE(HentNormaltidStart(a, 19, 3, 2026), 8.0);
        QCOMPARE(HentNormaltidSlutt(a, 19, 3, 2026), 15.5);
        QCOMPARE(HentNormaltidStart(a, 21, 3, 2026), 9.0);
        QCOMPARE(HentNormaltidSluttDato(a, QDate(2026, 3, 21)), 13.0);
        QCOMPARE(HentNormaltidStart(uten, 19, 3, 2026), 0.0);
        QCOMPARE(HentNormaltidSlutt(uten, 19, 3, 2026), 0.0);
    }

    void lunsjOgTimer_data()
    {
        QTest::addColumn<bool>("medArbeidstid");
        QTest::addColumn<QString>("dag");
        QTest::addColumn<double>("lunsj");
        QTest::addColumn<double>("fra");
        QTest::addColumn<double>("til");
        QTest::addColumn<double>("timer");

        // The lunch column is the part of the lunch from 11.5 to 12 that the employee was stamped
        // in for: all of it here, nothing when he is out from 11.5, and 0.25 when he leaves at
        // 11.75.
        QTest::newRow("worked through lunch") << true << "8 16" << 0.5 << 8.0 << 16.0 << 7.5;
        QTest::newRow("out for lunch") << true << "8 11.5 12 16" << 0.0 << 13.0 << 14.0 << 1.0;
        QTest::newRow("short break in the lunch") << true << "8 11.75 12 16" << 0.25 << 11.0 << 12.5 << 1.0;
        QTest::newRow("no working time") << false << "8 16" << 0.0 << 8.0 << 16.0 << 8.0;
    }
    void lunsjOgTimer()
    {
        QFETCH(bool, medArbeidstid);
        QFETCH(QString, dag);
        QFETCH(double, lunsj);
        QFETCH(double, fra);
        QFETCH(double, til);
        QFETCH(double, timer);
        // Both branches are references of the same type, so a refers to the employee in m_data and
        // no copy is made.
        Ansatt& a = medArbeidstid ? lagAnsatt() : m_data->ansatt(2, 1, 2026);
        QCOMPARE(HentLunsjLengde(a, Dag(dag), 19, 3, 2026), lunsj);
        // The hours come from the plan and the clock times alone; the stampings are not passed in.
        // 11 to 12.5 is therefore 1.5 less the whole half-hour lunch, 1.0, even in the row where
        // he left only at 11.75.
        QCOMPARE(BeregnTimerIIntervall(a, 19, 3, 2026, fra, til), timer);
    }

    void prosjekttimer_data()
    {
        QTest::addColumn<int>("prosjekt");
        QTest::addColumn<double>("timer");

        // 8-11 on 7, 11-13 on 9 (across the lunch), 13-15 on 7, and an open arrival on 7.
        QTest::newRow("two pairs, the open one left out") << 7 << 5.0;
        // 11 to 13 is 2 hours, less the half-hour lunch inside it.
        QTest::newRow("lunch taken off") << 9 << 1.5;
        QTest::newRow("a project not on the day") << 4 << 0.0;
        QTest::newRow("no project") << 0 << 0.0;
    }
    void prosjekttimer()
    {
        QFETCH(int, prosjekt);
        QFETCH(double, timer);
        Ansatt& a = lagAnsatt();
        QCOMPARE(SummerProsjektTimer(a, Dag("8#7 11 11#9 13 13#7 15 16#7"), prosjekt, 19, 3, 2026), timer);
    }

    // The pair's project is the arrival's: a project on the departure does not count.
    void prosjektetStaarPaaInnstemplingen()
    {
        Ansatt& a = lagAnsatt();
        // 7 stands on the departure only, so the hour from 8 to 9 goes to no project. The next
        // line has no plan to take a lunch from, and 8 to 16 gives the full 8 hours.
        QCOMPARE(SummerProsjektTimer(a, Dag("8 9#7"), 7, 19, 3, 2026), 0.0);
        QCOMPARE(SummerProsjektTimer(m_data->ansatt(2, 1, 2026), Dag("8#7 16"), 7, 19, 3, 2026), 8.0);
    }

    void satserOgRegler_data()
    {
        QTest::addColumn<bool>("somTekst");
        QTest::addColumn<QStringList>("prosent");
        QTest::addColumn<QStringList>("tekster");

        QTest::newRow("percentages") << false << QStringList{u"45"_s, u"60"_s, u"100"_s}
                                     << QStringList{u"45%"_s, u"60%"_s, u"100%"_s};
        // Stored texts take the place of the percentages in the group file.
        QTest::newRow("texts") << true << QStringList{u"0"_s, u"0"_s, u"0"_s}
                               << QStringList{u"Kveld"_s, u"Natt"_s, u"Helg"_s};
    }
    void satserOgRegler()
    {
        QFETCH(bool, somTekst);
        QFETCH(QStringList, prosent);
        QFETCH(QStringList, tekster);
        // The group is built here and not with lagAnsatt, which saves one with only the two
        // overtime rules set. All fields must be in place before LagreHeleGruppe.
        auto g = Dagtidgruppe();
        // Both rows set the same percentages and texts, and only SatserSomTekst differs. With it
        // set, the percentages read back as 0 even though 45 and 60 were given here; without it,
        // the texts are ignored and the rate text is the percentage with a % sign.
        g->OT1Prosent = 45;
        g->OT2Prosent = 60;
        g->SatserSomTekst = somTekst;
        g->OT1Tekst = u"Kveld"_s;
        g->OT2Tekst = u"Natt"_s;
        g->OT3Tekst = u"Helg"_s;
        g->Stillingstype = 2;
        g->PaalagtOvertidSomStandard = true;
        g->AdminKanOverstyre = true;
        g->PaalagtOvertidStart = 1;
        LagreHeleGruppe(*g);
        Ansatt& a = m_data->ansatt(1, 1, 2026);
        LeggTilGruppe(a, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);

        QCOMPARE(HentOvertidProsent1(a, 19, 3, 2026), prosent[0]);
        QCOMPARE(HentOvertidProsent2(a, 19, 3, 2026), prosent[1]);
        QCOMPARE(HentOvertidProsent3(a, 19, 3, 2026), prosent[2]);
        // Rate classes count from 1 and the list from 0, hence klasse - 1.
        for (int klasse = 1; klasse <= 3; ++klasse)
            QCOMPARE(HentOvertidSatsTekst(a, 19, 3, 2026, klasse), tekster[klasse - 1]);
        QCOMPARE(HentStillingstypeKode(a, 19, 3, 2026), 2);
        QVERIFY(PaalagtOvertidNaarSomHelst(a, 19, 3, 2026));
        QVERIFY(BrukPaalagtOvertidVedUtstempling(a, 19, 3, 2026));
        QVERIFY(LederKanOverstyrePaalagtOvertid(a, 19, 3, 2026));
    }

    void reglerUtenArbeidstid()
    {
        // The group is saved and given to employee 1 although the result is not used. Employee 2
        // must still get empty texts, 0 and false, which shows that the rules are reached through
        // the employee's own working time and not through whatever group is stored.
        lagAnsatt();
        const Ansatt& x = m_data->ansatt(2, 1, 2026);
        QCOMPARE(HentOvertidProsent1(x, 19, 3, 2026), QString());
        QCOMPARE(HentOvertidProsent3(x, 19, 3, 2026), QString());
        QCOMPARE(HentOvertidSatsTekst(x, 19, 3, 2026, 1), QString());
        QCOMPARE(HentStillingstypeKode(x, 19, 3, 2026), 0);
        QVERIFY(!PaalagtOvertidNaarSomHelst(x, 19, 3, 2026));
        QVERIFY(!BrukPaalagtOvertidVedUtstempling(x, 19, 3, 2026));
        QVERIFY(!LederKanOverstyrePaalagtOvertid(x, 19, 3, 2026));
    }
};

// The guiless main sets up a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPaalagtOvertid)
#include "tst_PaalagtOvertid.moc"
