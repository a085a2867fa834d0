/*
 * Checks LagDagpanel, which turns a Dagpanelgrunnlag (the facts about one employee's day) into the
 * texts and enabled state of a day panel. Hverdag supplies an ordinary day, a test overwrites the
 * fields it varies, and the result is compared with exact Norwegian strings, so spacing and
 * punctuation count. Two tests are table driven, with a _data function that fills the rows and a
 * test function of the same name that runs once per row. No window or database is involved.
 */
#include <QTest>

#include "admin/employees/Dagpanel.h"

using namespace Qt::StringLiterals;

namespace {

// A working Wednesday in group "Kontor" with one rota week, nothing special about it.
Dagpanelgrunnlag Hverdag()
{
    // The tests lean on these values: 7.5 hours of normal time is what lets the imposed-overtime
    // note appear in merknad, and the three rates become the three overtime lines. Changing one
    // changes expected texts further down.
    Dagpanelgrunnlag g;
    g.dato = QDate(2027, 1, 6);
    g.harPlan = true;
    g.ordinaer = {u"08.00-16.00:Normaltid"_s};
    g.gruppenavn = u"Kontor"_s;
    g.normaltid = 7.5;
    g.satser = {u"40 %"_s, u"50 %"_s, u"100 %"_s};
    return g;
}

} // namespace

class TestDagpanel : public QObject {
    Q_OBJECT
private slots:
    // The title names the most important thing about the day: full sick leave, then a special
    // day, then partial sick leave, then the group; the rota week only with the last two.
    void tittelOgTurnusuke_data()
    {
        // The input columns must keep the names that QFETCH uses, and the last three are looked up
        // by name in QTEST.
        QTest::addColumn<bool>("plan");
        QTest::addColumn<double>("syk");
        QTest::addColumn<QString>("fridag");
        QTest::addColumn<int>("varianter");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("turnusuke");
        QTest::addColumn<bool>("aktivert");
        // Three rota variants here show that a missing plan suppresses the rota week as well.
        QTest::newRow("ingen plan") << false << 0.0 << QString() << 3 << u"Ingen arbeidstid definert"_s << QString()
                                    << true;
        // Full sick leave disables the panel even without a plan, but the title still reports the
        // missing plan.
        QTest::newRow("ingen plan, helt syk")
            << false << 100.0 << QString() << 1 << u"Ingen arbeidstid definert"_s << QString() << false;
        // With a single variant there is no rota to tell apart, so the week heading stays empty
        // although turnusuke is set.
        QTest::newRow("gruppe") << true << 0.0 << QString() << 1 << u"\"Kontor\""_s << QString() << true;
        QTest::newRow("gruppe med turnus")
            << true << 0.0 << QString() << 3 << u"\"Kontor\""_s << u"Turnusuke 2"_s << true;
        QTest::newRow("delvis syk med turnus")
            << true << 50.0 << QString() << 2 << u"Sykemeldt 50,00 %"_s << u"Turnusuke 2"_s << true;
        // Sick leave of 100 wins over the named day and also hides the rota week, despite three
        // variants.
        QTest::newRow("helt syk") << true << 100.0 << u"Julaften"_s << 3 << u"100% sykemeldt"_s << QString() << false;
        QTest::newRow("fridag foran delvis syk")
            << true << 40.0 << u"Julaften"_s << 3 << u"\"Julaften\""_s << QString() << true;
    }

    void tittelOgTurnusuke()
    {
        QFETCH(bool, plan);
        QFETCH(double, syk);
        QFETCH(QString, fridag);
        QFETCH(int, varianter);
        Dagpanelgrunnlag g = Hverdag();
        g.harPlan = plan;
        g.sykeprosent = syk;
        g.fridagnavn = fridag;
        g.antallTurnusvarianter = varianter;
        // The week index counts from zero while the heading counts from one, so 1 is shown as
        // "Turnusuke 2".
        g.turnusuke = 1;
        const Dagpanel p = LagDagpanel(g);
        QTEST(p.tittel, "tittel");
        QTEST(p.overskrift2, "turnusuke");
        QTEST(p.aktivert, "aktivert");
        QCOMPARE(p.overskrift1, u"Ordinær arbeidstid 06/01/2027"_s);
        // Without a plan only the date heading and title remain; the shifts, rates and normal time
        // still set in g must not leak into the panel.
        if (!plan) {
            QVERIFY(p.ordinaer.isEmpty());
            QVERIFY(p.overskrift3.isEmpty());
            QVERIFY(p.satslinjer.isEmpty());
            QVERIFY(p.merknad.isEmpty());
            return;
        }
        QCOMPARE(p.ordinaer, g.ordinaer);
        // Lengths are written as hours and minutes, not decimals: 7.5 hours becomes 7.30.
        QCOMPARE(p.overskrift3, u"Arbeidsdagens lengde (Normaltid): 7.30"_s);
        QCOMPARE(p.satslinjer,
                 (QStringList{u"Overtid I   : 40 %"_s, u"Overtid II  : 50 %"_s, u"Overtid III : 100 %"_s}));
    }

    // The escalation note says which overtime grows into which after how long, and the
    // imposed-overtime note, where it applies, takes the note's place.
    void merknad_data()
    {
        QTest::addColumn<bool>("opptrapping");
        QTest::addColumn<bool>("ot1");
        QTest::addColumn<bool>("ot2");
        QTest::addColumn<double>("grenseII");
        QTest::addColumn<double>("grenseIII");
        QTest::addColumn<bool>("etterNormaldag");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<QString>("fridag");
        QTest::addColumn<QString>("merknad");
        const QDate onsdag(2027, 1, 6);
        const QDate loerdag(2027, 1, 9);
        QTest::newRow("ingen") << false << true << true << 2.0 << 1.5 << false << 0.0 << onsdag << QString()
                               << QString();
        QTest::newRow("I til II") << true << true << false << 2.0 << 0.0 << false << 0.0 << onsdag << QString()
                                  << u"Merk: Overtid I økes til Overtid II etter 2.00 timer."_s;
        // The second limit counts from the first step, hence "nye": II after 2 hours, then III
        // after another 1.5 hours, written 1.30.
        QTest::newRow("I til II og III")
            << true << true << true << 2.0 << 1.5 << false << 0.0 << onsdag << QString()
            << u"Merk: Overtid I økes til Overtid II etter 2.00 timer og til Overtid III etter nye 1.30 timer."_s;
        QTest::newRow("II til III") << true << false << true << 2.0 << 3.0 << false << 0.0 << onsdag << QString()
                                    << u"Merk: Overtid II økes til Overtid III etter 3.00 timer."_s;
        // A zero limit means no step to II, and without overtime II the 3.00 limit for III has
        // nothing to start from.
        QTest::newRow("I uten grense, ingen II")
            << true << true << false << 0.0 << 3.0 << false << 0.0 << onsdag << QString() << QString();
        QTest::newRow("full dag først") << false << false << false << 0.0 << 0.0 << true << 0.0 << onsdag << QString()
                                        << u"Merk:  Må jobbe full arbeidsdag før pålagt overtid kan startes."_s;
        // The minimum is also in hours and minutes: 6.25 gives 6.15.
        QTest::newRow("full dag med minimum")
            << false << false << false << 0.0 << 0.0 << true << 6.25 << onsdag << QString()
            << u"Merk:  Må jobbe full arbeidsdag før pålagt overtid kan startes. (Minimum 6.15 timer)"_s;
        // On a Saturday a minimum above zero removes the note, whereas the next row, with no
        // minimum, keeps it. A named day off on a weekday behaves like the Saturday.
        QTest::newRow("helg med minimum")
            << false << false << false << 0.0 << 0.0 << true << 6.0 << loerdag << QString() << QString();
        QTest::newRow("helg uten minimum")
            << false << false << false << 0.0 << 0.0 << true << 0.0 << loerdag << QString()
            << u"Merk:  Må jobbe full arbeidsdag før pålagt overtid kan startes."_s;
        QTest::newRow("fridag") << false << false << false << 0.0 << 0.0 << true << 6.0 << onsdag << u"Jul"_s
                                << QString();
        QTest::newRow("erstatter opptrapping")
            << true << true << false << 2.0 << 0.0 << true << 0.0 << onsdag << QString()
            << u" Må jobbe full arbeidsdag før pålagt overtid kan startes."_s;
    }

    void merknad()
    {
        Dagpanelgrunnlag g = Hverdag();
        QFETCH(bool, opptrapping);
        QFETCH(bool, ot1);
        QFETCH(bool, ot2);
        QFETCH(double, grenseII);
        QFETCH(double, grenseIII);
        QFETCH(bool, etterNormaldag);
        QFETCH(double, minimum);
        QFETCH(QDate, dato);
        QFETCH(QString, fridag);
        g.opptrappingAktiv = opptrapping;
        g.harOvertidI = ot1;
        g.harOvertidII = ot2;
        g.opptrappingII = grenseII;
        g.opptrappingIII = grenseIII;
        g.paalagtEtterNormaldag = etterNormaldag;
        g.minTimerFoerPaalagt = minimum;
        g.dato = dato;
        g.fridagnavn = fridag;
        QTEST(LagDagpanel(g).merknad, "merknad");
    }

    // A day without normal time and without a minimum has nothing to work before imposed overtime.
    void fridagUtenNormaltidHarIngenMerknad()
    {
        Dagpanelgrunnlag g = Hverdag();
        g.paalagtEtterNormaldag = true;
        // Normal time is the only difference from the "full dag først" case that matters here: at
        // 7.5 the note appears, at 0 it is gone.
        g.normaltid = 0;
        QVERIFY(LagDagpanel(g).merknad.isEmpty());
        QCOMPARE(LagDagpanel(g).overskrift3, u"Arbeidsdagens lengde (Normaltid): 0.00"_s);
    }
};

// The guiless main creates no GUI application, so LagDagpanel has to work without widgets.
QTEST_GUILESS_MAIN(TestDagpanel)
#include "tst_Dagpanel.moc"
