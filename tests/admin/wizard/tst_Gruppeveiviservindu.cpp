/*
 * Runs the wizard as a user meets it, inside the administration window, by clicking the buttons on
 * its pages. A page class takes a hook through settNesteSvar, and the hook is handed the page when
 * it is shown. A test therefore sets its hooks first and then triggers the New action, which
 * returns once the wizard is closed. The checks that follow look at the group list, the saved
 * files, the collected messages and the count of beeps. The fixture prepares a template once and
 * is started and tidied up around each test.
 */
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/TMainForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/groups/TAdminDragForm.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/groups/TTAllDlgForm.h"
#include "admin/wizard/Arbeidstidveiviser.h"
#include "admin/wizard/TWiz1.h"
#include "admin/wizard/TWiz2.h"
#include "admin/wizard/TWiz3.h"
#include "admin/wizard/TWiz4.h"
#include "admin/wizard/TWiz5.h"
#include "admin/wizard/TWiz6.h"
#include "admin/wizard/TWiz7.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Gruppefiler.h"
#include "tests/admin/Adminfikstur.h"
#include "tests/support/Skjermbilde.h"

namespace {

// The picture name is copied into the hook, since the hook runs after this call has returned. The
// screenshot comes before the click because the click leaves the page.
template <typename Side> void Neste(const QString& bilde = {})
{
    Side::settNesteSvar([bilde](Side& s) {
        if (!bilde.isEmpty())
            Skjermbilde(s, bilde);
        s.nesteKnapp()->click();
    });
}

} // namespace

class TestGruppeveiviservindu : public QObject {
    Q_OBJECT

    Adminfikstur m_f;

    TJobbMedArbeidstidgrupper* grupper() const { return m_f.grupper(); }
    // Returns the live list by reference, so a hook also sees messages that arrived while the
    // wizard was running.
    QStringList& meldinger() const { return m_f.miljoe->grensesnitt.meldinger; }

    // Found by object name at each call instead of being kept, as the fixture is started again for
    // each test.
    QAction* ny() const { return m_f.vindu->findChild<QAction*>(QStringLiteral("FileNew1")); }

private slots:
    void initTestCase()
    {
        const QString feil = m_f.lagMal();
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }
    void cleanupTestCase() { m_f.fjernMal(); }
    void init() { QVERIFY(m_f.start()); }
    void cleanup()
    {
        // The hooks are set on the page classes and outlive a test. One left over from a test that
        // stopped early could otherwise run in the next, with references to local variables such
        // as vist that no longer exist.
        TWiz1::settNesteSvar({});
        TWiz2::settNesteSvar({});
        TWiz3::settNesteSvar({});
        TWiz4::settNesteSvar({});
        TWiz5::settNesteSvar({});
        TWiz6::settNesteSvar({});
        TWiz7::settNesteSvar({});
        TAdminDragForm::settNesteSvar({});
        TTAllDlgForm::settNesteSvar({});
        m_f.rydd();
    }

    // A new user makes a group with the guided wizard, pressing "&Neste >" on every page.
    void veiledetMedStandardvalg()
    {
        m_f.aapneGruppevindu(1);
        // The fixture starts with three groups, which is why the new one has number 4 further
        // down.
        const int antall = grupper()->antallRader();
        QVERIFY(ny()->isEnabled());
        Neste<TWiz1>(QStringLiteral("TWiz1"));
        Neste<TWiz2>(QStringLiteral("TWiz2"));
        Neste<TWiz3>(QStringLiteral("TWiz3"));
        Neste<TWiz4>(QStringLiteral("TWiz4"));
        Neste<TWiz5>(QStringLiteral("TWiz5"));
        // The second tab has to be brought forward before its picture can be taken. No choice is
        // changed on either tab, so the defaults stand.
        TWiz6::settNesteSvar([](TWiz6& s) {
            Skjermbilde(s, QStringLiteral("TWiz6"));
            s.faner()->setCurrentIndex(1);
            Skjermbilde(s, QStringLiteral("TWiz6b"));
            s.nesteKnapp()->click();
        });
        // On the last page Next is disabled and Finish makes the group. A failed check returns
        // from the hook alone, and the click below it is then not made.
        TWiz7::settNesteSvar([](TWiz7& s) {
            QCOMPARE(s.edit1()->text(), QStringLiteral("Arbeidstid1"));
            QVERIFY(s.kopierPanel()->isHidden());
            QVERIFY(!s.nesteKnapp()->isEnabled());
            Skjermbilde(s, QStringLiteral("TWiz7"));
            s.fullfoerKnapp()->click();
        });
        ny()->trigger();
        QCOMPARE(grupper()->antallRader(), antall + 1);
        const ListPtr g = grupper()->valgtGruppe();
        QVERIFY(g);
        QCOMPARE(TekstFraLagret(g->Navn), QStringLiteral("Arbeidstid1"));
        QCOMPARE(g->GruppeNr, std::uint8_t(4));
        // Read again from disk, so the check covers what was saved and not the object held by the
        // window. Day 3 is Wednesday, with the five imposed blocks of a default working day.
        List lest(g->GruppeNr, 0);
        LesHeleGruppe(lest);
        QCOMPARE(int(lest.Fridager.size()), 17);
        QCOMPARE(lest.Ukeplan[3].PaalagtOvertid.size(), std::size_t(5));
        QVERIFY(m_f.logg().contains("Arbeidstid1"));
        QVERIFY(meldinger().isEmpty());

        // Two employees dragged onto the new group take it as their main working time.
        TJobbMedAnsatte* ansatte = m_f.vindu->jobbMedAnsatte();
        ansatte->velgAnsatte({FinnAnsatt(3), FinnAnsatt(4)});
        TAdminDragForm::settNesteSvar([](TAdminDragForm& d) {
            Skjermbilde(d, QStringLiteral("TAdminDragForm"));
            QCOMPARE(d.muligeArbeidstidgrupperComboBox()->currentText(), QStringLiteral("Arbeidstid1"));
            // OK opens this second dialog while the hook is still running, so its answer must be
            // ready before the click.
            TTAllDlgForm::settNesteSvar([](TTAllDlgForm& s) { s.bitBtn(2)->click(); });
            d.okKnapp()->click();
        });
        QTreeWidget* liste = grupper()->listViewArbtid();
        // The events are sent to the viewport, so the drop point is the middle of the row in
        // viewport coordinates. The row is looked up from the group number, as the two need not
        // agree.
        const QPoint punkt = liste->visualItemRect(liste->topLevelItem(grupper()->FinnListViewGruppe(4))).center();
        QMimeData data;
        data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        // A drag has to enter before it can drop, and the list must accept it at that point. The
        // data carries the type that Qt's item views give to dragged rows.
        QDragEnterEvent inn(punkt, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(liste->viewport(), &inn);
        QVERIFY(inn.isAccepted());
        QDropEvent slipp(QPointF(punkt), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(liste->viewport(), &slipp);
        for (int nr : {3, 4})
            QCOMPARE(FinnAnsatt(nr)->Hovedarbeidstider.front().GruppeNr, std::uint8_t(4));
        QCOMPARE(grupper()->treeView1()->topLevelItemCount(), 1);
        grupper()->treeView1()->expandAll();
        Skjermbilde(*m_f.vindu, QStringLiteral("Hovedvindu"));
    }

    // "< &Tilbake" and "&Neste >" walk the table; the pages keep their choices between runs,
    // page 4 and the name start afresh.
    void navigasjonOgMinne()
    {
        m_f.aapneGruppevindu(1);
        QList<int> vist;
        TWiz1::settNesteSvar([&vist](TWiz1& s) {
            vist << 1;
            s.nesteKnapp()->click();
        });
        TWiz2::settNesteSvar([&vist](TWiz2& s) {
            vist << 2;
            s.overtidCheckBox()->click(); // off: the overtime type is cleared
            QCOMPARE(s.OTItemIndex(), -1);
            QCOMPARE(s.HuskOTItemIndex, 1);
            s.nesteKnapp()->click(); // flexitime only: on to page 4
        });
        TWiz4::settNesteSvar([&vist](TWiz4& s) {
            vist << 4;
            QVERIFY(s.felt(StartOvertidI)->isHidden());
            QVERIFY(s.felt(StartYtreFleksitid)->isHidden());
            QCOMPARE(s.felt(StartNormaltid)->text(), QStringLiteral("8.00"));
            s.felt(SluttNormaltid)->setText(QStringLiteral("1530"));
            // Page 2 is shown a second time and needs a different answer, so its hook is replaced
            // before Back is pressed. The hooks share vist, which ends as 1, 2, 4, 2; page 3 is
            // missing because overtime is off.
            TWiz2::settNesteSvar([&vist](TWiz2& s2) {
                vist << 2;
                s2.avbrytKnapp()->click();
            });
            s.tilbakeKnapp()->click(); // back to 2: no overtime
        });
        ny()->trigger();
        QCOMPARE(vist, QList<int>({1, 2, 4, 2}));
        // Cancel on page 2 leaves -99 here, while Cancel on page 1 leaves -1 in the last run
        // below. In both cases the list keeps its three groups.
        QCOMPARE(m_f.vindu->gruppeveiviser()->NesteSide, -99);
        QCOMPARE(grupper()->antallRader(), 3);

        TWiz1::settNesteSvar([](TWiz1& s) { s.nesteKnapp()->click(); });
        TWiz2::settNesteSvar([](TWiz2& s) {
            QVERIFY(!s.overtidCheckBox()->isChecked()); // remembered from the last run
            s.overtidCheckBox()->click();
            QCOMPARE(s.OTItemIndex(), 0); // restored: the run started with nothing to remember
            s.avbrytKnapp()->click();
        });
        ny()->trigger();
        QCOMPARE(m_f.vindu->gruppeveiviser()->NesteSide, -99);
        TWiz1::settNesteSvar([](TWiz1& s) { s.avbrytKnapp()->click(); });
        ny()->trigger();
        QCOMPARE(m_f.vindu->gruppeveiviser()->NesteSide, -1);
        QCOMPARE(grupper()->antallRader(), 3);
    }

    // Every refusal beeps where it should, says why and keeps the page as typed.
    void avvisningerBeholderSiden()
    {
        m_f.aapneGruppevindu(1);
        // A copy needs a group selected in the list, so clearing the selection brings about the
        // first refusal.
        grupper()->velgIngen();
        TWiz1::settNesteSvar([this](TWiz1& s) {
            s.radioGroup1()->button(1)->click(); // copy, with no group selected
            s.nesteKnapp()->click();
            QVERIFY(s.isVisible());
            // value() gives an empty text if the message is missing, so the comparison fails
            // instead of reading past the end. Messages and beeps are counted apart: the
            // unreadable field on page 4 gives the third beep but no message, so the refused name
            // is still message number 2.
            QCOMPARE(meldinger().value(0), QStringLiteral("Du har ikke valgt noen arbeidstidgruppe. Dette må gjøres "
                                                          "før denne funksjonen kan benyttes."));
            QCOMPARE(m_f.lyd.antall, 1);
            s.radioGroup1()->button(0)->click();
            s.nesteKnapp()->click();
        });
        TWiz2::settNesteSvar([](TWiz2& s) {
            s.otAutomatikkRadioGroup()->button(0)->click(); // automatic: outer flexitime shows
            s.nesteKnapp()->click();
        });
        Neste<TWiz3>();
        TWiz4::settNesteSvar([this](TWiz4& s) {
            QVERIFY(!s.felt(StartYtreFleksitid)->isHidden());
            // Normal time starts at 8.00, so 9.00 puts the start of the outer flexitime after it.
            s.felt(StartYtreFleksitid)->setText(QStringLiteral("9.00"));
            s.nesteKnapp()->click();
            QVERIFY(s.isVisible());
            QCOMPARE(meldinger().value(1), QStringLiteral("Klokkslettene må være i rekkefølge!"));
            QCOMPARE(s.felt(StartYtreFleksitid)->text(), QStringLiteral("9.00"));
            QCOMPARE(m_f.lyd.antall, 2);
            s.felt(StartYtreFleksitid)->setText(QStringLiteral("kl 7"));
            // Has the field read on the spot, without pressing Next.
            s.TolkFelt(StartYtreFleksitid); // unreadable: beep, emptied
            QCOMPARE(s.felt(StartYtreFleksitid)->text(), QString());
            QCOMPARE(m_f.lyd.antall, 3);
            // Next reads the field itself: 715 has no separator and becomes 7.15, a quarter past
            // seven, which the saved plan holds as 7.25 hours.
            s.felt(StartYtreFleksitid)->setText(QStringLiteral("715"));
            s.nesteKnapp()->click();
            QCOMPARE(s.felt(StartYtreFleksitid)->text(), QStringLiteral("7.15"));
        });
        TWiz5::settNesteSvar([](TWiz5& s) {
            s.dag(2)->click(); // Wednesday off: its list takes Saturday's choice
            QVERIFY(s.liste(2)->isEnabled());
            QCOMPARE(s.liste(2)->currentIndex(), s.liste(5)->currentIndex());
            QCOMPARE(s.liste(5)->currentIndex(), int(GodtOvertidIII)); // automatic: the highest rate
            s.nesteKnapp()->click();
        });
        TWiz6::settNesteSvar([](TWiz6& s) {
            QVERIFY(!s.redusertBoks(0)->isChecked()); // no Wednesday before Maundy Thursday to shorten
            QVERIFY(!s.redusertFra(0)->isEnabled());
            s.nesteKnapp()->click();
        });
        TWiz7::settNesteSvar([this](TWiz7& s) {
            // This name is already in use, so Finish leaves the page open with the text still in
            // the field, and a free name can be typed in its place.
            s.edit1()->setText(QStringLiteral("Kontor fleksitid"));
            s.fullfoerKnapp()->click();
            QVERIFY(s.isVisible());
            QCOMPARE(meldinger().value(2), QStringLiteral("Navnet finnes fra før. Velg et annet navn!"));
            QCOMPARE(s.edit1()->text(), QStringLiteral("Kontor fleksitid"));
            s.edit1()->setText(QStringLiteral("Automatisk"));
            s.fullfoerKnapp()->click();
        });
        ny()->trigger();
        const ListPtr g = grupper()->valgtGruppe();
        QVERIFY(g);
        QCOMPARE(TekstFraLagret(g->Navn), QStringLiteral("Automatisk"));
        List lest(g->GruppeNr, 0);
        LesHeleGruppe(lest);
        // Automatic overtime gives one imposed block across the outer flexitime, from the typed
        // 7.25 to the untouched 17. Day 3 is the Wednesday taken off, with the rate carried over
        // from Saturday.
        QCOMPARE(lest.Ukeplan[1].PaalagtOvertid, TidsromKjede({{7.25, 17, Tidskategori::PaalagtOvertidI}}));
        QCOMPARE(lest.Ukeplan[3].Ordinaer, TidsromKjede({{0, 24, Tidskategori::OvertidIII}}));
    }

    // The arrows of page 3 step through the proposals and beep at either end.
    void satsforslagPil()
    {
        m_f.aapneGruppevindu(1);
        Neste<TWiz1>();
        Neste<TWiz2>();
        TWiz3::settNesteSvar([this](TWiz3& s) {
            s.opp()->click();
            QCOMPARE(s.prosentFelt(2)->value(), 0);
            QVERIFY(!s.satsBoks(2)->isChecked());
            for (int i = 0; i < 3; ++i)
                s.opp()->click();
            QCOMPARE(s.ForrigeUpDownPos, 5);
            QCOMPARE(m_f.lyd.antall, 0);
            s.opp()->click();
            QCOMPARE(m_f.lyd.antall, 1);
            for (int i = 0; i < 5; ++i)
                s.ned()->click();
            QCOMPARE(s.prosentFelt(0)->value(), 0);
            s.ned()->click();
            QCOMPARE(m_f.lyd.antall, 2);
            s.avbrytKnapp()->click();
        });
        ny()->trigger();
    }

    // Copy and empty from page 1; the copy page shows the source and proposes a free name.
    void kopiOgTom()
    {
        m_f.aapneGruppevindu(1);
        // The selected row becomes the source of the copy, so group 2 is selected before the
        // wizard starts.
        grupper()->velgRad(grupper()->FinnListViewGruppe(2));
        TWiz1::settNesteSvar([](TWiz1& s) {
            s.radioGroup1()->button(1)->click();
            s.nesteKnapp()->click();
        });
        TWiz7::settNesteSvar([](TWiz7& s) {
            QVERIFY(!s.kopierPanel()->isHidden());
            QCOMPARE(s.edit2()->text(), QStringLiteral("Skift turnus"));
            s.fullfoerKnapp()->click();
        });
        ny()->trigger();
        ListPtr g = grupper()->valgtGruppe();
        QVERIFY(g);
        QCOMPARE(TekstFraLagret(g->Navn), QStringLiteral("Arbeidstid1"));
        // Equal numbers of rotation weeks show that the rotation came along, although the copy has
        // a name of its own.
        QCOMPARE(AntallTurnusUker(g->GruppeNr), AntallTurnusUker(2));

        TWiz1::settNesteSvar([](TWiz1& s) {
            s.radioGroup1()->button(2)->click();
            s.nesteKnapp()->click();
        });
        TWiz7::settNesteSvar([](TWiz7& s) {
            QVERIFY(s.kopierPanel()->isHidden());
            QCOMPARE(s.edit1()->text(), QStringLiteral("Arbeidstid2")); // Arbeidstid1 is taken now
            s.fullfoerKnapp()->click();
        });
        ny()->trigger();
        g = grupper()->valgtGruppe();
        QVERIFY(g);
        QCOMPARE(TekstFraLagret(g->Navn), QStringLiteral("Arbeidstid2"));
        // Three from the fixture, the copy and the empty group.
        QCOMPARE(grupper()->antallRader(), 5);
    }

    // Without the right to change groups New refuses; in the employee window it is the new-employee
    // wizard, open to him.
    void rettigheter()
    {
        // Opened with 2, the window belongs to a user without the right, unlike the 1 in the other
        // tests. No page hook is set, since the refusal comes instead of page 1.
        m_f.aapneGruppevindu(2);
        ny()->trigger();
        QCOMPARE(meldinger().value(0), QStringLiteral("Du har ikke adgang til å opprette eller endre "
                                                      "arbeidstidgrupper. Ta kontakt med Korvanta systemansvarlig."));
        QCOMPARE(m_f.lyd.antall, 1);
        // The same action serves both child windows, so whether it can be used has to follow the
        // active one.
        m_f.vindu->aktiverBarn(AktivtBarn::Ansatte);
        QVERIFY(ny()->isEnabled());
    }
};

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestGruppeveiviservindu)
#include "tst_Gruppeveiviservindu.moc"
