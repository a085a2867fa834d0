/*
 * Drives the timesheet's secondary windows (working time, absence, projects and statistics)
 * through their own widgets and compares texts, selections, grids and PDF output with fixed
 * expectations. Some tests reach a window from a running timesheet through aapne(); others build
 * the dialog directly, initialise it and operate it. Windows that would wait for a user are
 * answered by scripts handed to settNesteSvar before the call that shows them. Month data travels
 * through the global TimelisteBuffer, which is read from file, altered and written back. init()
 * lays down the fixture and project stamps before each test, and cleanup() drops the window
 * scripts, which may refer to objects that are gone by then.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "core/data/DatoKlokke.h"
#include "core/data/TProsjekt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "tests/support/Pdftekst.h"
#include "tests/support/Skjermbilde.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Maanedskalender.h"
#include "windows/print/Rutenettutskrift.h"
#include "windows/print/Skrivervalg.h"
#include "windows/timesheet/Lagrespoersmaal.h"
#include "windows/timesheet/TArbeidstid_denne_dagen.h"
#include "windows/timesheet/TPagesDlg.h"
#include "windows/timesheet/TVisProsjekterForm.h"
#include "windows/timesheet/TVisStatistikkForm.h"
#include "windows/timesheet/TVisetid.h"
#include "windows/timesheet/Visningsvinduer.h"

namespace {

namespace F = Timelistefikstur;

// How the user reaches a window from the timesheet.
enum class Vei { Meny, Tast, Verktoey, Dobbeltklikk };

Ansatt* Ansatt1()
{
    return FinnAnsatt(F::Ansatt1);
}

// Gives viewport coordinates, as visualRect() does, so the result can go straight to a mouse click
// on the table's viewport. The cells are searched row by row and the first one showing the date
// wins.
QPoint Punkt(Maanedskalender& k, QDate dato)
{
    QTableView* t = k.dagtabell();
    for (int r = 0; r < t->model()->rowCount(); ++r)
        for (int c = 0; c < t->model()->columnCount(); ++c)
            if (k.datoICelle(r, c) == dato)
                return t->visualRect(t->model()->index(r, c)).center();
    // No cell shows the date. The point lies outside the viewport on purpose: QTest takes a
    // default QPoint() to mean the widget's centre, which would click some other date.
    return {-1, -1};
}

// The pointer resting over a point of an item view.
void Pek(QAbstractItemView* visning, const QPoint& punkt)
{
    // The event goes to the viewport, where an item view receives its mouse events, and carries no
    // button, so it counts as hovering and not as a drag. The real cursor stays where it is.
    QMouseEvent e(QEvent::MouseMove, punkt, visning->viewport()->mapToGlobal(punkt), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(visning->viewport(), &e);
}

QStringList Fanetekster(QTabWidget* sider)
{
    QStringList ut;
    for (int i = 0; i < sider->count(); ++i)
        ut << sider->tabText(i);
    return ut;
}

} // namespace

// A failing QVERIFY or QCOMPARE inside a script leaves only that lambda, not the test function.
// The failure is still recorded, but the code after the call runs on, so it must tolerate a script
// that stopped halfway.
class TestVisningsvinduer : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;
    QStringList m_aapnet; // the windows that opened, with their owner checked

    // Opens employee 1's timesheet on the given day of May 2026 and runs the script on it. The
    // script has to run before VisTimeliste returns, since the result, whether the timesheet was
    // shown at all, is read right afterwards. Callers wrap the call in QVERIFY so that a script
    // that never ran can't pass as a success.
    bool aapne(int dag, const std::function<void(TVisetid&)>& skript)
    {
        bool vist = false;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            v.resize(1100, 760);
            skript(v);
        });
        VisTimeliste(Ansatt1(), nullptr, dag, 5, 2026);
        // The script refers to vist and skript, which end with this call, so it must not stay
        // registered.
        TVisetid::settNesteSvar({});
        return vist;
    }

    // The next showing of any of the four windows is noted and closed.
    void noterVinduer(QWidget* eier)
    {
        // The name is noted before the owner is compared, so a window with the wrong owner still
        // appears in m_aapnet. reject() then closes the dialog without a user.
        const auto noter = [this, eier](QDialog& d, const char* navn) {
            m_aapnet << QString::fromLatin1(navn);
            QCOMPARE(d.parentWidget(), eier);
            d.reject();
        };
        // The scripts copy noter, and with it the pointer eier. They are therefore valid only as
        // long as that timesheet exists, and glemSkript() has to remove them before another one is
        // opened.
        TArbeidstid_denne_dagen::settNesteSvar([=](TArbeidstid_denne_dagen& d) { noter(d, "arbeidstid"); });
        TPagesDlg::settNesteSvar([=](TPagesDlg& d) { noter(d, "fravaer"); });
        TVisProsjekterForm::settNesteSvar([=](TVisProsjekterForm& d) { noter(d, "prosjekter"); });
        TVisStatistikkForm::settNesteSvar([=](TVisStatistikkForm& d) { noter(d, "statistikk"); });
    }

    void glemSkript()
    {
        TArbeidstid_denne_dagen::settNesteSvar({});
        TPagesDlg::settNesteSvar({});
        TVisProsjekterForm::settNesteSvar({});
        TVisStatistikkForm::settNesteSvar({});
    }

    // Project stamps in March and May 2026 on a small register.
    static void lagProsjekter()
    {
        // Project 300 differs from the others in the digit between the hash signs and gets no
        // stamps below. prosjekttabell() expects it to be missing from the table, and the hash
        // part to be cut from the names shown.
        Prosjekter.PStringList = {u"100 | Drift#1#"_qs, u"200 | Utvikling#1#"_qs, u"300 | Gammelt#0#"_qs};
        for (int m : {3, 5}) {
            // The month is read first so that the rest of its data survives: SkrivTimeliste writes
            // from the same buffer, and only day 4 (index 3) is changed here.
            LesTimeliste(F::Ansatt1, m, 2026);
            DagTider& d = TimelisteBuffer.Dato[3];
            d.Stemplingstider[0] = 8;
            d.Stemplingstider[1] = 11.5;
            // A project number sits at the index of the arrival it belongs to. In March, 8 to 11.5
            // gives project 200 3.5 hours, which prosjekttabell() finds as "3.30", hours and
            // minutes; 12 to 16 gives project 100 four hours. In May both intervals go to 100.
            d.Prosjektnr[0] = m == 3 ? 200 : 100;
            d.Stemplingstider[2] = 12;
            d.Stemplingstider[3] = 16;
            d.Prosjektnr[2] = 100;
            SkrivTimeliste(F::Ansatt1, m, 2026);
        }
    }

private slots:
    void initTestCase()
    {
        m_f.foerAlle();
        InstallerVisningsvinduer();
        // Applies to every QLocale made without arguments from here on, so it is set before any
        // test builds a window.
        QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    }
    void cleanupTestCase() { m_f.etterAlle(); }

    void init()
    {
        m_aapnet.clear();
        m_f.start();
        // Has to follow m_f.start(), because it reads and rewrites employee 1's month files.
        lagProsjekter();
    }

    void cleanup()
    {
        // Qt Test calls cleanup() after a failed test too, so scripts left by a test that stopped
        // early don't reach the next one.
        glemSkript();
        Lagrespoersmaal::settNesteSvar({});
        Prosjekter.PStringList.clear();
        m_f.rydd();
    }

    // Every item, shortcut, toolbar button and pop-up item of the timesheet opens its window, owned
    // by the timesheet.
    void veier_data()
    {
        // handling is the text by which the timesheet finds the action, tast is filled in only for
        // the shortcut rows, and vindu is the name that noterVinduer() records. Several actions
        // may lead to the same window.
        QTest::addColumn<Vei>("vei");
        QTest::addColumn<QString>("handling");
        QTest::addColumn<QKeySequence>("tast");
        QTest::addColumn<QString>("vindu");
        const QString arbeidstid = u"Vis arbeidstid..."_qs;
        const QString fravaer = u"Vis fraværsoversikt for hele året..."_qs;
        QTest::newRow("arbeidstid, meny") << Vei::Meny << arbeidstid << QKeySequence() << u"arbeidstid"_qs;
        QTest::newRow("arbeidstid, Ctrl+T")
            << Vei::Tast << arbeidstid << QKeySequence(u"Ctrl+T"_qs) << u"arbeidstid"_qs;
        QTest::newRow("arbeidstid, verktøylinje") << Vei::Verktoey << arbeidstid << QKeySequence() << u"arbeidstid"_qs;
        QTest::newRow("arbeidstid, datokolonnens meny")
            << Vei::Meny << u"Vis gjeldende arbeidstid"_qs << QKeySequence() << u"arbeidstid"_qs;
        QTest::newRow("fravær, meny") << Vei::Meny << fravaer << QKeySequence() << u"fravaer"_qs;
        QTest::newRow("fravær, Ctrl+F") << Vei::Tast << fravaer << QKeySequence(u"Ctrl+F"_qs) << u"fravaer"_qs;
        QTest::newRow("fravær, verktøylinje") << Vei::Verktoey << fravaer << QKeySequence() << u"fravaer"_qs;
        QTest::newRow("fravær, vis detaljer") << Vei::Meny << u"Vis detaljer"_qs << QKeySequence() << u"fravaer"_qs;
        // A double click on the grid goes through no named action, so handling stays empty and
        // veier() skips the lookup.
        QTest::newRow("fravær, dobbeltklikk på heldagstotalene")
            << Vei::Dobbeltklikk << QString() << QKeySequence() << u"fravaer"_qs;
        QTest::newRow("prosjekter, meny") << Vei::Meny << u"prosjekttimer"_qs << QKeySequence() << u"prosjekter"_qs;
        QTest::newRow("prosjekter, Ctrl+Alt+P")
            << Vei::Tast << u"prosjekttimer"_qs << QKeySequence(u"Ctrl+Alt+P"_qs) << u"prosjekter"_qs;
        QTest::newRow("statistikk, meny") << Vei::Meny << u"Vis statistikk"_qs << QKeySequence() << u"statistikk"_qs;
        QTest::newRow("statistikk, Ctrl+K")
            << Vei::Tast << u"Vis statistikk"_qs << QKeySequence(u"Ctrl+K"_qs) << u"statistikk"_qs;
    }

    void veier()
    {
        QFETCH(Vei, vei);
        QFETCH(QString, handling);
        QFETCH(QKeySequence, tast);
        QFETCH(QString, vindu);
        QVERIFY(aapne(4, [&](TVisetid& v) {
            noterVinduer(&v);
            if (!handling.isEmpty()) {
                QVERIFY(v.handling(handling));
                QVERIFY(v.handling(handling)->isEnabled());
            }
            switch (vei) {
            case Vei::Meny:
                v.handling(handling)->trigger();
                break;
            case Vei::Tast:
                // Compared before the keys are sent, so a changed shortcut is reported as such and
                // not merely as a window that failed to open.
                QCOMPARE(v.handling(handling)->shortcut(), tast);
                // Qt matches a window's shortcuts only while that window is active, so activation
                // and focus come before the key sequence.
                QApplication::setActiveWindow(&v);
                v.drawGrid1()->setFocus();
                QTest::keySequence(v.drawGrid1(), tast);
                break;
            case Vei::Verktoey: {
                // widgetForAction() gives null for an action that isn't on the toolbar; the cast
                // passes the null on and the check below reports it.
                auto* knapp = qobject_cast<QToolButton*>(v.toolBar1()->widgetForAction(v.handling(handling)));
                QVERIFY(knapp);
                QTest::mouseClick(knapp, Qt::LeftButton);
                break;
            }
            case Vei::Dobbeltklikk:
                QTest::mouseDClick(v.drawGrid3()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
                break;
            }
        }));
        // Comparing the whole list also catches a window that opened twice and a second window
        // opening beside the expected one.
        QCOMPARE(m_aapnet, QStringList{vindu});
    }

    // Unsaved changes are asked about first, and Avbryt leaves the window closed; on a 100 % sick
    // day the working time is refused with a beep and the message.
    void vakter()
    {
        QVERIFY(aapne(4, [&](TVisetid& v) {
            noterVinduer(&v);
            // Row 3 is day 4 and column 4 its first leaving time. lagProsjekter() stamped 11.5
            // there, that is 11:30, so typing 1145 is a real change and not the same value entered
            // again.
            v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(3, 4));
            QTest::keyClick(v.drawGrid1(), Qt::Key_F2);
            auto* felt = qobject_cast<QLineEdit*>(v.drawGrid1()->indexWidget(v.drawGrid1()->currentIndex()));
            QVERIFY(felt);
            felt->selectAll();
            QTest::keyClicks(felt, u"1145"_qs);
            QTest::keyClick(felt, Qt::Key_Return);
            // Moves to day 5, because the edited row has to be left before the month is expected
            // to count as changed.
            v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(4, 2));
            QVERIFY(v.TimelisteEndret());
            bool spurt = false;
            Lagrespoersmaal::settNesteSvar([&](Lagrespoersmaal& s) {
                spurt = true;
                s.button(QMessageBox::Cancel)->click();
            });
            v.handling(u"Vis statistikk"_qs)->trigger();
            QVERIFY(spurt);
            QVERIFY(m_aapnet.isEmpty());
            QVERIFY(v.TimelisteEndret());
            // The same item is chosen again with the change still pending. The old script is
            // replaced, and with No the window must open; the list then holds one name because the
            // cancelled attempt added none.
            Lagrespoersmaal::settNesteSvar([&](Lagrespoersmaal& s) { s.button(QMessageBox::No)->click(); });
            v.handling(u"Vis statistikk"_qs)->trigger();
            QCOMPARE(m_aapnet, QStringList{u"statistikk"_qs});
        }));
        m_aapnet.clear();
        // The window scripts still point to the first timesheet, which is finished; noterVinduer()
        // below registers new ones for the second.
        glemSkript();
        // The test adds no sick leave itself, so the fixture must have employee 1 fully sick on 8
        // May.
        QVERIFY(aapne(8, [&](TVisetid& v) {
            noterVinduer(&v);
            // Counted just before the trigger, so beeps from opening the timesheet don't matter.
            const int pip = m_f.lyd.antall;
            v.handling(u"Vis arbeidstid..."_qs)->trigger();
            QVERIFY(m_aapnet.isEmpty());
            QCOMPARE(m_f.lyd.antall, pip + 1);
            // value(0) gives an empty string when no message was shown, so the comparison fails in
            // the ordinary way instead of reading outside the list.
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger.value(0),
                     u"Ingen arbeidstid er definert. Du er 100% sykemeldt."_qs);
        }));
    }

    // The pointer over a row lists its dates; the year stands beside them while there is a text.
    void pekerOverOversikten()
    {
        TPagesDlg d;
        d.Init(Ansatt1(), 2026);
        d.show();
        // The item rectangles used below depend on a finished layout, so the dialog must be on the
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), u"Fravær i hele dager for år 2026"_qs);
        QCOMPARE(d.stringGrid1()->item(1, 0)->text(), u"Ferie med lønn"_qs);
        QCOMPARE(d.stringGrid1()->item(1, 1)->text(), u"1"_qs);
        // Column 0 is the name, 1 the sum and 2 January, which puts May in column 6.
        QCOMPARE(d.stringGrid1()->item(1, 6)->text(), u"1"_qs);
        QTableWidget* g1 = d.stringGrid1();
        // Points at February, which isn't where the absence lies. The text must still be 6 May,
        // since the whole row answers and not just the cell under the pointer.
        Pek(g1, g1->visualItemRect(g1->item(1, 3)).center());
        // Retried while events are processed, so the text may also arrive a little after the mouse
        // move.
        QTRY_COMPARE(d.datopanel()->text(), u"Ferie med lønn: 6/5"_qs);
        QCOMPARE(d.aarspanel()->text(), u"2026"_qs);
        Skjermbilde(d, u"fravaersoversikt"_qs);

        // The second grid's page is brought forward before its item rectangles are used.
        d.sider()->setCurrentIndex(1);
        QTableWidget* g2 = d.stringGrid2();
        QCOMPARE(g2->item(0, 0)->text(), u"FML"_qs);
        QCOMPARE(g2->item(0, 1)->text(), u"Ferie"_qs);
        Pek(g2, g2->visualItemRect(g2->item(0, 1)).center());
        QTRY_COMPARE(d.datopanel()->text(), u"FML: 6/5"_qs);
        // A row expected to have no dates: going there from a row with text must empty both
        // panels, the year included.
        Pek(g2, g2->visualItemRect(g2->item(3, 1)).center());
        QTRY_COMPARE(d.datopanel()->text(), QString());
        QCOMPARE(d.aarspanel()->text(), QString());
        Skjermbilde(d, u"fravaerskoder"_qs);
    }

    // A click selects the day's whole week and names it on the pages; a choice in a selector is
    // shown at once; another month with a timesheet selects its 1st, also when the year changes.
    void statistikk()
    {
        // Distinct month totals, so that the month page shows which month was read.
        for (int m : {4, 5}) {
            LesTimeliste(F::Ansatt1, m, 2026);
            // The totals are decimal hours while the page shows hours and minutes: 150.25 is
            // expected as "150.15" and 60.5 as "60.30".
            TimelisteBuffer.TimerHitilMnd = m == 4 ? 150.25 : 60.5;
            SkrivTimeliste(F::Ansatt1, m, 2026);
        }
        TVisStatistikkForm s;
        s.Init(Ansatt1(), 4, 5, 2026);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        Maanedskalender* k = s.kalender();
        QCOMPARE(k->minimumDate(), QDate(2026, 3, 7));
        QCOMPARE(k->maximumDate(), QDate(2026, 5, 31));
        // 4 May 2026 is a Monday, so the selected week runs to Sunday the 10th and is week 19.
        QCOMPARE(k->omraadeFra(), QDate(2026, 5, 4));
        QCOMPARE(k->omraadeTil(), QDate(2026, 5, 10));
        QCOMPARE(Fanetekster(s.sider()), (QStringList{u"Uke: 19"_qs, u"Måned: "_qs + MaanedNavn(5), u"År: 2026"_qs}));
        QCOMPARE(s.sider()->currentIndex(), 0);
        for (int n = 0; n < TVisStatistikkForm::AntallValg; ++n)
            QCOMPARE(s.valg(n)->currentText(), u"Timer (alle)"_qs);

        // The 13th is a Wednesday. The selection must reach back to Monday the 11th and on to
        // Sunday the 17th, not start at the clicked day.
        QTest::mouseClick(k->dagtabell()->viewport(), Qt::LeftButton, {}, Punkt(*k, QDate(2026, 5, 13)));
        QCOMPARE(k->omraadeFra(), QDate(2026, 5, 11));
        QCOMPARE(k->omraadeTil(), QDate(2026, 5, 17));
        QCOMPARE(s.sider()->tabText(0), u"Uke: 20"_qs);

        // "Timer" on the month page, by the keyboard.
        s.sider()->setCurrentIndex(1);
        // Selector 3 belongs to the month page, which was brought forward first because a widget
        // on a hidden page can't take the focus.
        s.valg(3)->setFocus();
        QTest::keyClick(s.valg(3), Qt::Key_Down);
        QCOMPARE(s.valg(3)->currentText(), u"Timer"_qs);
        QCOMPARE(s.verdi(3)->text(), u"60.30"_qs);
        // "Inngående feriesaldo" has no month value.
        s.valg(4)->setCurrentIndex(13);
        // setCurrentIndex() doesn't emit activated, which QComboBox sends only for a user's
        // choice, so the test emits it to have the value shown.
        emit s.valg(4)->activated(13);
        QCOMPARE(s.verdi(4)->text(), u"N/A"_qs);
        Skjermbilde(s, u"statistikk"_qs);

        // 1 April 2026 is a Wednesday, so its week begins on 30 March, in the month before, and is
        // week 14. Selector 3 still stands on "Timer" and must now show April's total.
        k->showPreviousMonth();
        QCOMPARE(k->selectedDate(), QDate(2026, 4, 1));
        QCOMPARE(k->omraadeFra(), QDate(2026, 3, 30));
        QCOMPARE(Fanetekster(s.sider()), (QStringList{u"Uke: 14"_qs, u"Måned: "_qs + MaanedNavn(4), u"År: 2026"_qs}));
        QCOMPARE(s.verdi(3)->text(), u"150.15"_qs);
        s.reject();
    }

    // A year change reads the same month of the new year and shows its totals under its captions;
    // a month without a timesheet changes nothing.
    void aarsskifteIStatistikken()
    {
        // The clock is moved before the month file for 2027 is created, so that May 2027 is the
        // current month at that point.
        m_f.klokke.sett(QDateTime(QDate(2027, 5, 12), QTime(10, 0)));
        OpprettMaanedsfil(5, 2027);
        LesTimeliste(F::Ansatt1, 5, 2026);
        TimelisteBuffer.TimerHitilMnd = 60.5;
        SkrivTimeliste(F::Ansatt1, 5, 2026);
        // The timesheet hands over with its month in the buffers.
        AapneTimeliste(*Ansatt1(), 5, 2027);
        TVisStatistikkForm s;
        s.Init(Ansatt1(), 4, 5, 2027);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.valg(3)->setCurrentIndex(1);
        emit s.valg(3)->activated(1);
        QCOMPARE(s.verdi(3)->text(), u"0.00"_qs);
        QCOMPARE(s.sider()->tabText(2), u"År: 2027"_qs);

        Maanedskalender* k = s.kalender();
        // There is no timesheet for April 2027, so the selection stays on 4 May and captions and
        // total are unchanged.
        k->setCurrentPage(2027, 4);
        QCOMPARE(k->selectedDate(), QDate(2027, 5, 4));
        QCOMPARE(Fanetekster(s.sider()), (QStringList{u"Uke: 18"_qs, u"Måned: "_qs + MaanedNavn(5), u"År: 2027"_qs}));
        QCOMPARE(s.verdi(3)->text(), u"0.00"_qs);

        // 1 May 2026 also falls in week 18, just as 4 May 2027 does, so the first two captions
        // don't tell the years apart; the year caption and the total 60.30 do.
        k->setCurrentPage(2026, 5);
        QCOMPARE(k->selectedDate(), QDate(2026, 5, 1));
        QCOMPARE(Fanetekster(s.sider()), (QStringList{u"Uke: 18"_qs, u"Måned: "_qs + MaanedNavn(5), u"År: 2026"_qs}));
        QCOMPARE(s.verdi(3)->text(), u"60.30"_qs);
        s.reject();
    }

    // Each employee keeps his own page and choices; one who never chose starts on "Uke" with the
    // first item everywhere.
    void valgPerAnsatt()
    {
        {
            TVisStatistikkForm s;
            s.Init(Ansatt1(), 4, 5, 2026);
            s.sider()->setCurrentIndex(2);
            // Set without activated, and the form is closed with reject(). The choice must be
            // remembered all the same, so neither that signal nor an accepted dialog may be a
            // condition for keeping it.
            s.valg(7)->setCurrentIndex(12);
            s.reject();
        }
        Ansatt* annen = FinnAnsatt(2);
        QVERIFY(annen);
        {
            TVisStatistikkForm s;
            s.Init(annen, 4, 5, 2026);
            QCOMPARE(s.sider()->currentIndex(), 0);
            QCOMPARE(s.valg(7)->currentIndex(), 0);
            // Employee 2 changes selector 0 so that a store shared between employees would show:
            // the last form expects employee 1's selector 0 to be at 0 still.
            s.valg(0)->setCurrentIndex(5);
            s.reject();
        }
        TVisStatistikkForm s;
        s.Init(Ansatt1(), 4, 5, 2026);
        QCOMPARE(s.sider()->currentIndex(), 2);
        QCOMPARE(s.valg(7)->currentText(), u"Feriedager tilgode"_qs);
        QCOMPARE(s.valg(0)->currentIndex(), 0);
        s.reject();
    }

    // The project table in register order, with the caption and page of the settings.
    void prosjekttabell()
    {
        TVisProsjekterForm p;
        p.Init(Ansatt1(), 2026);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QCOMPARE(p.windowTitle(), u"Timer fordelt prosjekter pr måned for 2026"_qs);
        QCOMPARE(p.sider()->tabText(0), u"Prosjekter"_qs);
        QTableWidget* g = p.stringGrid1();
        QCOMPARE(g->horizontalHeaderItem(0)->text(), u"Prosjekt"_qs);
        // The table keeps 19 rows although only two projects are listed. Row 2 has no item at all,
        // hence the null check further down instead of a text comparison.
        QCOMPARE(g->rowCount(), 19);
        QCOMPARE(g->item(0, 0)->text(), u"100 | Drift"_qs);
        QCOMPARE(g->item(1, 0)->text(), u"200 | Utvikling"_qs);
        QCOMPARE(g->item(1, 4)->text().trimmed(), u"3.30"_qs);
        QVERIFY(!g->item(2, 0));
        Skjermbilde(p, u"prosjekter"_qs);
    }

    // What the two grids hand to the printer: the header row first, every row after it with its
    // empty cells, and the widths of the columns on the screen.
    void utskriftsgrunnlag()
    {
        TPagesDlg d;
        d.Init(Ansatt1(), 2026);
        const QList<QStringList> kategorier = Rutenettrader(*d.stringGrid1());
        // The header takes place 0, so grid row r is found at r + 1: 14 rows give 15 entries, and
        // "Ferie med lønn", row 1 on the screen, is entry 2.
        QCOMPARE(kategorier.size(), 15);
        QCOMPARE(kategorier[0].mid(0, 3), (QStringList{u"Fravær"_qs, u"Sum"_qs, MaanedNavn(1).left(3)}));
        QCOMPARE(kategorier[2][0], u"Ferie med lønn"_qs);
        QCOMPARE(kategorier[2][6], u"1"_qs);
        QCOMPARE(kategorier[2][5], QString());
        // The last row is blank but must still come out, as 14 empty cells: name, sum and twelve
        // months.
        QCOMPARE(kategorier[14], QStringList(14));
        const QList<int> bredder = Kolonnebredder(*d.stringGrid1());
        QCOMPARE(bredder.mid(0, 1), QList<int>{164});
        // From index 2 come the twelve month columns, all equally wide. The dialogs are never
        // shown in this test, so the widths must be in place after Init.
        QCOMPARE(bredder.mid(2), QList<int>(12, 37));
        QCOMPARE(Rutenettrader(*d.stringGrid2()).size(), 101);
        QCOMPARE(Kolonnebredder(*d.stringGrid2())[1], 121);

        TVisProsjekterForm p;
        p.Init(Ansatt1(), 2026);
        const QList<QStringList> prosjekter = Rutenettrader(*p.stringGrid1());
        QCOMPARE(prosjekter.size(), 20);
        QCOMPARE(prosjekter[1][0], u"100 | Drift"_qs);
        QCOMPARE(Kolonnebredder(*p.stringGrid1()).mid(2), QList<int>(12, 44));
        QVERIFY(d.skrivUtKnapp()->isEnabled());
        QVERIFY(p.skrivUtKnapp()->isEnabled());
    }

    // "Skriv ut" of the overview and of the project table: the print dialog, then the grid under its
    // title, here into a PDF file.
    void skrivUtTilPdf()
    {
        QTemporaryDir mappe;
        struct Rad {
            std::function<void()> skrivUt;
            QString tittel;
        };
        TPagesDlg d;
        d.Init(Ansatt1(), 2026);
        TVisProsjekterForm p;
        p.Init(Ansatt1(), 2026);
        const QString navn = HentFulltNavn(*Ansatt1());
        for (const Rad& r :
             {Rad{[&] { d.skrivUtKnapp()->click(); }, u"Fraværsoversikt for "_qs + navn + u" År: 2026"_qs},
              Rad{[&] { p.skrivUtKnapp()->click(); }, u"Prosjektoversikt for "_qs + navn + u" År: 2026"_qs}}) {
            const QString fil = mappe.filePath(QStringLiteral("oversikt.pdf"));
            // Both rounds use the same file name, so without this the second could pass on the
            // first one's output.
            QFile::remove(fil);
            // Stands in for the print dialog: it directs the printer to the file, and true means
            // the user accepted.
            Skrivervalg::settNesteSvar([&](QPrinter& s) {
                s.setOutputFormat(QPrinter::PdfFormat);
                s.setOutputFileName(fil);
                return true;
            });
            r.skrivUt();
            QFile pdf(fil);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-");
            // A copy for a person to look at, beside the screenshots.
            if (const QString bilder = Skjermbildemappe(); !bilder.isEmpty()) {
                // The first word of the title names the copy, giving Fraværsoversikt.pdf and
                // Prosjektoversikt.pdf. An older copy is removed because QFile::copy() doesn't
                // overwrite.
                const QString kopi = bilder + u'/' + r.tittel.section(u' ', 0, 0) + QStringLiteral(".pdf");
                QFile::remove(kopi);
                QFile::copy(fil, kopi);
            }
            const QString tekst = Pdftekst::Tekst(fil);
            if (tekst.isEmpty())
                continue; // without poppler-utils the file's start is what can be checked
            QVERIFY2(tekst.contains(r.tittel), qPrintable(r.tittel));
            // Every month of the table, on the one page the count announces, inside the margins.
            QVERIFY(tekst.contains(QStringLiteral("Side: 1 av 1")));
            // Month names are looked up among whole words, so an abbreviation can't be found by
            // chance inside a longer word.
            QStringList ord;
            const QList<Pdftekst::Ord> alle = Pdftekst::AlleOrd(fil);
            for (const auto& o : alle)
                ord << o.tekst;
            for (int m = 1; m <= 12; ++m)
                QVERIFY2(ord.contains(MaanedNavn(m).left(3)), qPrintable(MaanedNavn(m)));
            // The limit is 0.3 mm less than the smallest margin, leaving room for small
            // differences in the measured word positions.
            const QStringList utenfor = Pdftekst::OrdUtenforMarg(alle, Sideflate::MinsteMargMm - 0.3);
            QVERIFY2(utenfor.isEmpty(), qPrintable(utenfor.join(u'\n')));
        }
        // Cancelled in the dialog: nothing printed.
        const QString fil = mappe.filePath(QStringLiteral("avbrutt.pdf"));
        Skrivervalg::settNesteSvar([&](QPrinter& s) {
            // The file name is set even though the answer is no, so a print that went ahead
            // regardless would leave a file to be found.
            s.setOutputFileName(fil);
            return false;
        });
        d.skrivUtKnapp()->click();
        QVERIFY(!QFile::exists(fil));
    }

    // Ctrl+T's dialog stands in the middle of the window it was opened from, whatever size its
    // contents give it.
    void arbeidstidMidtPaaVinduet()
    {
        QWidget eier;
        // Inside the test's screen, so that keeping the dialog on the screen moves it nowhere.
        eier.setGeometry(30, 30, 720, 520);
        eier.show();
        QVERIFY(QTest::qWaitForWindowExposed(&eier));
        // Far outside the limit below, so the test fails if the script never runs.
        QPoint avvik(1000, 1000);
        TArbeidstid_denne_dagen::settNesteSvar([&](TArbeidstid_denne_dagen& a) {
            // Measured inside the script, while the dialog is showing. Frames are compared, not
            // contents, and two pixels in all are allowed for rounding.
            avvik = a.frameGeometry().center() - eier.frameGeometry().center();
            a.accept();
        });
        TArbeidstid_denne_dagen a(&eier);
        QVERIFY(a.init(Ansatt1(), 12, 5, 2026));
        a.visModalt();
        QVERIFY2(avvik.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(avvik.x()).arg(avvik.y())));
    }

    void arbeidstid()
    {
        TArbeidstid_denne_dagen a;
        QVERIFY(a.init(Ansatt1(), 13, 5, 2026));
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QCOMPARE(a.overskrift()->text(), u"Halv dag"_qs);
        QCOMPARE(a.listBox1()->count(), 1);
        QVERIFY(a.label1()->text().startsWith(u"Arbeidsdagens lengde (Normaltid): "_qs));
        QVERIFY(a.ot(0)->text().startsWith(u"Overtid I   : "_qs));
        Skjermbilde(a, u"arbeidstid_spesialdag"_qs);
        // The same dialog is initialised again for an ordinary day. The list must be replaced, not
        // extended: five entries are expected, not six with the one from the 13th.
        QVERIFY(a.init(Ansatt1(), 12, 5, 2026));
        QCOMPARE(a.overskrift()->text(), u"\"Fleksitid\""_qs);
        QCOMPARE(a.listBox1()->count(), 5);
        Skjermbilde(a, u"arbeidstid"_qs);
    }
};

// Supplies main() with a QApplication. The .moc file is included after it because the Q_OBJECT
// class is declared in this .cpp and not in a header.
QTEST_MAIN(TestVisningsvinduer)
#include "tst_Visningsvinduer.moc"
