/*
 * Checks the texts of the window that shows an employee's working hours for one day. Before every
 * row init builds the fixture data with a fixed clock, and Bygg fills it with groups, rotas and
 * sick leave. Arbeidstidsbilde::Lag then turns an employee and a date into a set of finished
 * strings, which are compared without opening a window. All dates lie in March 2026, so a row
 * needs only the employee and the day of the month.
 */
#include <QtTest>
#include <memory>

#include "core/engine/Arbeidstid.h"
#include "core/engine/Fridag.h"
#include "tests/support/Arbeidstidsdata.h"
#include "windows/timesheet/Arbeidstidsbilde.h"

namespace {

// Today is Friday 20 March 2026. Groups:
//   3 "Dagtid": escalation on (II after 2.00, no III); special day "Halv dag" on 11 March;
//   4 "Turnus": two rota variants, escalation off;
//   5 "Kveld": escalation on (no II, III after 1.30), the plan holds overtime I and II;
//   6 "Lang": escalation on (II after 2.00, III after 1.30).
// Employees: 1 in group 3, sick 50 % on the 10th-11th and 17th, 33.333 % on the 18th, 100 % on the
// 19th; 2 in group 4 with the rota started Monday 2 March; 3 without any group; 5 and 6 in their
// groups.
void Bygg(Arbeidstidsdata& data)
{
    auto dagtid = Ukegruppe(3);
    dagtid->OpptrappingAktiv = true;
    dagtid->OpptrappingII = 2.0;
    ArbeidsDag halv;
    Standardplan(halv);
    // QVERIFY returns from the function it stands in, so it can be used here only because Bygg
    // returns nothing.
    QVERIFY(LeggTilFridag(*dagtid, halv, QByteArray("Halv dag"), 11, 11, 3, 3));
    LagreHeleGruppe(*dagtid);

    auto turnus = Ukegruppe(4);
    // The trailing blanks are deliberate test data: the headline is expected as \"Turnus\" in
    // quotes, without them.
    turnus->Navn = QByteArray("Turnus  ");
    LagreHeleGruppe(*turnus);
    // The second rota variant is stored as a week plan under the same group number, after the
    // group itself.
    LagreUkeplan(*Ukegruppe(4, 1));

    auto kveld = Ukegruppe(5);
    kveld->Navn = QByteArray("Kveld");
    kveld->OpptrappingAktiv = true;
    kveld->OpptrappingIII = 1.5;
    // The overtime lies outside normal time, so the day length for this group is still expected as
    // 7.30.
    for (std::size_t d = 1; d <= 5; ++d)
        LeggTilTidsrom(kveld->Ukeplan[d], Tidskategori::OvertidII, 20, 22);
    LagreHeleGruppe(*kveld);

    auto lang = Ukegruppe(6);
    lang->Navn = QByteArray("Lang");
    lang->OpptrappingAktiv = true;
    lang->OpptrappingII = 2.0;
    lang->OpptrappingIII = 1.5;
    LagreHeleGruppe(*lang);

    Ansatt& a1 = data.ansatt(1, 1, 2026);
    // Year 0 makes the period hold in any year, as the lookups in 2026 show. The sick leave
    // periods below carry a real year and apply to those dates only.
    LeggTilGruppe(a1, 3, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
    LeggTilGruppe(a1, 3, 10, 3, 2026, 11, 3, 2026, 0, Sykemelding, 50);
    LeggTilGruppe(a1, 3, 17, 3, 2026, 17, 3, 2026, 0, Sykemelding, 50);
    // The share is shown with at most two decimals, so 33.333 becomes \"33,33 %\", while 50 is
    // shown without any.
    LeggTilGruppe(a1, 3, 18, 3, 2026, 18, 3, 2026, 0, Sykemelding, 33.333f);
    LeggTilGruppe(a1, 3, 19, 3, 2026, 19, 3, 2026, 0, Sykemelding, 100);
    Ansatt& a2 = data.ansatt(2, 1, 2026);
    // The rota counts weeks from Monday 2 March. The 9th falls in week 2, and with two variants
    // the 16th is back in week 1.
    LeggTilGruppe(a2, 4, 1, 1, 0, 31, 12, 0, DagNr(2, 3, 2026), Hovedarbeidstid, 0);
    data.ansatt(3, 1, 2026);
    LeggTilGruppe(data.ansatt(5, 1, 2026), 5, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
    LeggTilGruppe(data.ansatt(6, 1, 2026), 6, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
}

} // namespace

class TestArbeidstidsbilde : public QObject {
    Q_OBJECT

    std::unique_ptr<Arbeidstidsdata> m_data;

private slots:
    void init()
    {
        // The data object must exist before Bygg runs, since the employees are created through it.
        m_data = std::make_unique<Arbeidstidsdata>(QDateTime(QDate(2026, 3, 20), QTime(10, 0)));
        // Decimal commas as the program shows them.
        QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
        Bygg(*m_data);
    }
    void cleanup() { m_data.reset(); }

    void tekster_data()
    {
        QTest::addColumn<int>("ansatt");
        QTest::addColumn<int>("dag");
        QTest::addColumn<QString>("overskrift");
        QTest::addColumn<QString>("turnusuke");
        QTest::addColumn<QString>("merknad");
        QTest::addColumn<QString>("normaltid");
        QTest::addColumn<bool>("plan");

        // Hours are written as hours and minutes, not as decimals: a limit of 2.0 gives \"2.00\"
        // and 1.5 gives \"1.30\".
        const QString otI = u"Merk: Overtid I økes til Overtid II etter 2.00 timer."_qs;
        QTest::newRow("gruppens navn, opptrapping til II")
            << 1 << 16 << u"\"Dagtid\""_qs << QString() << otI << u"7.30"_qs << true;
        // The 11th is both a special day and a 50 % sick day. The name of the special day wins the
        // headline over the sick leave text.
        QTest::newRow("spesialdag: navnet, ingen turnusuke, merknaden gjelder")
            << 1 << 11 << u"Halv dag"_qs << QString() << otI << u"3.45"_qs << true;
        // Sick leave shortens the day by its share: half of 7.30 is 3.45, and a third off 7.30
        // leaves 5.00.
        QTest::newRow("50 % syk") << 1 << 17 << u"Sykemeldt 50 %"_qs << QString() << otI << u"3.45"_qs << true;
        QTest::newRow("33,333 % syk") << 1 << 18 << u"Sykemeldt 33,33 %"_qs << QString() << otI << u"5.00"_qs << true;
        // A day without a plan has no remark either, although escalation is on for the group.
        QTest::newRow("lørdag uten plan")
            << 1 << 14 << u"\"Dagtid\""_qs << QString() << QString() << u"0.00"_qs << false;
        QTest::newRow("turnusuke 1") << 2 << 16 << u"\"Turnus\""_qs << u"Turnusuke 1"_qs << QString() << u"7.30"_qs
                                     << true;
        QTest::newRow("turnusuke 2") << 2 << 9 << u"\"Turnus\""_qs << u"Turnusuke 2"_qs << QString() << u"7.30"_qs
                                     << true;
        QTest::newRow("uten gruppe") << 3 << 16 << u"Ingen arbeidstid definert"_qs << QString() << QString()
                                     << u"0.00"_qs << false;
        // With no step to II, the remark names the step from II to III and its own limit of 1.30.
        QTest::newRow("overtid I uten trinn II faller til trinn III")
            << 5 << 16 << u"\"Kveld\""_qs << QString() << u"Merk: Overtid II økes til Overtid III etter 1.30 timer."_qs
            << u"7.30"_qs << true;
        QTest::newRow("begge trinn")
            << 6 << 16 << u"\"Lang\""_qs << QString()
            << u"Merk: Overtid I økes til Overtid II etter 2.00 timer og til Overtid III etter nye 1.30 timer."_qs
            << u"7.30"_qs << true;
    }

    void tekster()
    {
        QFETCH(int, ansatt);
        QFETCH(int, dag);
        QFETCH(QString, overskrift);
        QFETCH(QString, turnusuke);
        QFETCH(QString, merknad);
        QFETCH(QString, normaltid);
        QFETCH(bool, plan);
        const Arbeidstidsbilde b = Arbeidstidsbilde::Lag(*FinnAnsatt(ansatt), dag, 3, 2026);
        QVERIFY(!b.helSykemeldt);
        QCOMPARE(b.overskrift, overskrift);
        QCOMPARE(b.turnusuke, turnusuke);
        QCOMPARE(b.merknad, merknad);
        QCOMPARE(b.normaltid, u"Arbeidsdagens lengde (Normaltid): "_qs + normaltid);
        // The ordinary hours are empty exactly when the day has no plan, be it a free Saturday or
        // an employee without a group.
        QCOMPARE(b.ordinaer.isEmpty(), !plan);
        QVERIFY(b.paalagt.isEmpty());
        QCOMPARE(b.vindustittel,
                 u"Arbeidstid "_qs + UkedagNavn(Ukedag(dag, 3, 2026)).toLower() + u' ' + DagMndTekst(dag, 3));
        // The rate lines keep their blanks, with or without a group behind them.
        const bool gruppe = ansatt != 3;
        QCOMPARE(b.overtid[0], u"Overtid I   : "_qs + (gruppe ? u"40%"_qs : QString()));
        QCOMPARE(b.overtid[1], u"Overtid II  : "_qs + (gruppe ? u"50%"_qs : QString()));
        QCOMPARE(b.overtid[2], u"Overtid III : "_qs + (gruppe ? u"100%"_qs : QString()));
    }

    // A 100 % sick day shows only the message: nothing else is filled.
    void helSykemeldt()
    {
        // The headline is the same as for an employee without a group, so helSykemeldt is what
        // tells the two cases apart. The title names no weekday or date here.
        const Arbeidstidsbilde b = Arbeidstidsbilde::Lag(*FinnAnsatt(1), 19, 3, 2026);
        QVERIFY(b.helSykemeldt);
        QCOMPARE(b.overskrift, u"Ingen arbeidstid definert"_qs);
        QCOMPARE(b.vindustittel, u"Arbeidstid denne dagen"_qs);
        QVERIFY(b.ordinaer.isEmpty());
        QVERIFY(b.normaltid.isEmpty());
    }
};

QTEST_MAIN(TestArbeidstidsbilde)
#include "tst_Arbeidstidsbilde.moc"
