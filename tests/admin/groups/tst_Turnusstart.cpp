/*
 * Tests the picker for the first day of a rota and the tables of ready-made special days. The
 * picker is run modally with a handler that chooses a date and presses the button, and the outcome
 * is read from the dialog result, the messages and a beep counter shared by the whole class. The
 * tables are tested by placing one entry in a new group and asking whether the expected date in
 * 2026 is found.
 */
#include <QCalendarWidget>
#include <QTest>

#include "admin/groups/Fridagmaler.h"
#include "admin/groups/TStartTurnusValgForm.h"
#include "core/data/DatoKlokke.h"
#include "core/engine/Fridag.h"
#include "core/engine/List.h"
#include "tests/support/TelleLyd.h"
#include "tests/support/TestMiljoe.h"
#include "windows/common/Lydsignal.h"

// The rota start picker, and the special-day templates that the group wizard shares with the
// holidays editor.
class TestTurnusstart : public QObject {
    Q_OBJECT

    TelleLyd m_lyd;

private slots:
    void initTestCase() { Lydsignal::settAktivt(&m_lyd); }
    // The signal is global and points at a member of this object, so it is taken out before the
    // object goes away.
    void cleanupTestCase() { Lydsignal::settAktivt(nullptr); }

    // Only a Monday is accepted; any other day beeps, shows the message and keeps the form open
    // with the date as chosen.
    void bareMandag_data()
    {
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<bool>("godtatt");
        // A Monday, the day after one, and a Sunday, the day before one, so being off by a day in
        // either direction is caught.
        QTest::newRow("mandag") << QDate(2026, 12, 14) << true;
        QTest::newRow("tirsdag") << QDate(2026, 12, 15) << false;
        QTest::newRow("søndag") << QDate(2026, 12, 20) << false;
    }
    void bareMandag()
    {
        QFETCH(QDate, dato);
        QFETCH(bool, godtatt);
        TestMiljoe miljoe;
        // The counter lives through all rows, unlike the messages in the new TestMiljoe, so it is
        // reset by hand.
        m_lyd.antall = 0;
        TStartTurnusValgForm form;
        // Another Monday than the one tested, so the date read back below must come from the
        // calendar and not from this start value.
        form.settDato(QDate(2026, 1, 5));
        TStartTurnusValgForm::settNesteSvar([&](TStartTurnusValgForm& f) {
            f.monthCalendar1()->setSelectedDate(dato);
            f.Button1Click();
        });
        const int svar = form.visModalt();
        QCOMPARE(svar == QDialog::Accepted, godtatt);
        QCOMPARE(form.dato(), dato);
        QCOMPARE(m_lyd.antall, godtatt ? 0 : 1);
        QCOMPARE(miljoe.grensesnitt.meldinger,
                 godtatt ? QStringList()
                         : QStringList{u"Feil. En turnus må alltid begynne på en mandag. Prøv på nytt!"_qs});
    }

    // Each template, placed as a special day of a group, falls on the date its name says in 2026
    // (Easter Sunday 5 April); a working-day template says nothing on a date without working time.
    void malerTreffer_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::addColumn<bool>("faeroesk");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QDate>("dato");
        // The number is the position in the table, and the name is compared with the entry there,
        // so a table that has shifted fails instead of testing the wrong day.
        QTest::newRow("17. mai") << true << false << 2 << u"17. mai"_qs << QDate(2026, 5, 17);
        QTest::newRow("1. nyttårsdag") << true << false << 0 << u"1. nyttårsdag"_qs << QDate(2026, 1, 1);
        QTest::newRow("Flaggdagur") << true << true << 1 << u"Flaggdagur"_qs << QDate(2026, 4, 25);
        QTest::newRow("Skjærtorsdag") << false << false << 1 << u"Skjærtorsdag"_qs << QDate(2026, 4, 2);
        // Counted from Easter Sunday, 5 April: Kr.Himmelfartsdag is 39 days later, 14 May, and 2.
        // pinsedag 50 days later, 25 May.
        QTest::newRow("Kr.Himmelfartsdag") << false << false << 6 << u"Kr.Himmelfartsdag"_qs << QDate(2026, 5, 14);
        QTest::newRow("2. pinsedag") << false << false << 9 << u"2. pinsedag"_qs << QDate(2026, 5, 25);
        QTest::newRow("Dýri biðidagur") << false << true << 0 << u"Dýri biðidagur"_qs << QDate(2026, 5, 1);
        QTest::newRow("Grundlógardagur") << false << true << 10 << u"Grundlógardagur"_qs << QDate(2026, 6, 5);
        QTest::newRow("Ólavsøkuaftan") << false << true << 15 << u"Ólavsøkuaftan"_qs << QDate(2026, 7, 28);
        QTest::newRow("Julaften") << false << false << 10 << u"Julaften"_qs << QDate(2026, 12, 24);
    }
    void malerTreffer()
    {
        QFETCH(bool, fast);
        QFETCH(bool, faeroesk);
        QFETCH(int, nr);
        QFETCH(QString, navn);
        QFETCH(QDate, dato);
        std::unique_ptr<List> gruppe = InitGruppe(1, 0);
        // Every weekday gets hours, the weekend too: 17 May 2026 is a Sunday and would otherwise
        // not be found.
        for (Ukedagsplan& plan : gruppe->Ukeplan)
            LeggTilTidsrom(plan, Tidskategori::Normaltid, 8, 16);
        int dag = 0;
        int mnd = 0;
        if (fast) {
            const TOrdDag& d = (faeroesk ? FaeroeskeOrdFridager() : NorskeOrdFridager())[nr];
            QCOMPARE(d.Navn, navn);
            dag = d.Dag;
            mnd = d.Mnd;
        } else {
            const TBevDag& d = (faeroesk ? FaeroeskeBevFridager() : NorskeBevFridager())[nr];
            QCOMPARE(d.Navn, navn);
            dag = d.Dag;
            mnd = d.Mnd;
        }
        // From and to are the same, which makes it a special day of a single day.
        QVERIFY(LeggTilFridag(*gruppe, ArbeidsDag(), QByteArray("x"), dag, dag, mnd, mnd));
        QVERIFY(FinnFridag(*gruppe, dato.day(), dato.month(), dato.year()));
        // The day after must not match, so an entry that covers too much fails. No row uses 31
        // December, so the year can stay the same.
        QVERIFY(!FinnFridag(*gruppe, dato.addDays(1).day(), dato.addDays(1).month(), dato.year()));
    }

    // The Faroese fixed table ends in a placeholder that names no date.
    void faeroeskPlassholder()
    {
        // Taken from the end of the table, so an entry added after the placeholder makes this test
        // fail.
        const TOrdDag& siste = FaeroeskeOrdFridager().back();
        QCOMPARE(siste.Navn, u"Ikke i bruk"_qs);
        QCOMPARE(siste.Dag, 0);
        QCOMPARE(siste.Mnd, 0);
    }
};

QTEST_MAIN(TestTurnusstart)
#include "tst_Turnusstart.moc"
