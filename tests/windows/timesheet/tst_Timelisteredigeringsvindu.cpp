/*
 * Drives the timesheet editing window through keys, clicks and menu actions, and checks the cells,
 * questions, messages and stored month that result. Each test hands a lambda to aapne, which shows
 * the window for a month of 2026 and runs the lambda against it; scripted answers must be in place
 * before the step that asks. The window and the tests share the global TimelisteBuffer, and
 * LesTimeliste loads a month over it, so the file is read back after the window is done, or the
 * buffer is put aside first. Columns run from date (0), code (1) and remark (2) to the four clock
 * slots (3 to 6).
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/data/AarsTotal.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Timelistefikstur.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Paaskjermtastatur.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/timesheet/Lagrespoersmaal.h"
#include "windows/timesheet/TVisetid.h"
#include "windows/timesheet/Timelistemodell.h"
#include "windows/timesheet/Timelisteoppsett.h"

using namespace Qt::StringLiterals;

namespace {

// Compared as a whole with the message the window gives, so a change of wording there has to be
// made here too.
const QString FremITid = QStringLiteral("Du kan ikke endre på inn-/utstemplinger frem i tid.");
// The offer to stamp in, which comes when someone types a time for today before today's first
// stamping. The clock stands at 12 May unless a test moves it.
const QString Tilby = QStringLiteral(
    "Du må først stemple deg inn før du kan endre på dagens inn-/utstemplinger. Vil du stemple deg inn nå?");

// Reads the text the model shows, not the stored value: 11.5 hours in the buffer comes out as
// 11.30. Days count from 1 and model rows from 0, so day 4 is row 3.
QString Celle(TVisetid& v, int dag, int kolonne)
{
    return v.drawGrid1()->model()->index(dag - 1, kolonne).data().toString();
}

// Moving to another row makes the window check the row that is left, so this call can raise a
// question, and the selection can end up back on the refused row. Tests use it on purpose to have
// an edit accepted.
void Velg(TVisetid& v, int dag, int kolonne)
{
    v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(dag - 1, kolonne));
}

// Opens the cell's editor with F2, types the text over what it holds and presses Enter. False when no
// editor opened.
bool Skriv(TVisetid& v, int dag, int kolonne, const QString& tekst)
{
    // Selecting comes first because F2 edits the current cell. If the previous row is refused
    // here, the key would go to that row instead.
    Velg(v, dag, kolonne);
    QTest::keyClick(v.drawGrid1(), Qt::Key_F2);
    // A refusal shows as a missing editor: a locked day, a future day or an unanswered stamp-in
    // keeps F2 from opening one, and the text is then never typed.
    auto* editor = qobject_cast<QLineEdit*>(v.drawGrid1()->indexWidget(v.drawGrid1()->currentIndex()));
    if (!editor)
        return false;
    // Select all makes the typed keys replace the old content; without it 1145 would be added to
    // the 11.30 already in the field.
    editor->selectAll();
    QTest::keyClicks(editor, tekst);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the key has been handled.
    QCoreApplication::processEvents();
    // True means that the text was typed and Enter pressed, not that it was accepted. Typing 11.75
    // returns true although the cell goes back to 11.30.
    return true;
}

// Matches the visible text exactly and gives null when no action has it. Callers trigger the
// result directly, so a renamed menu item would crash the test instead of failing a comparison.
QAction* Punkt(QMenu* meny, const QString& tekst)
{
    for (QAction* h : meny->actions())
        if (h->text() == tekst)
            return h;
    return nullptr;
}

// Sends the context menu event straight to the viewport, at the middle of the cell. The event
// carries the point both in viewport and in screen coordinates, since the first finds the cell and
// the second is what a pop-up position is measured in.
void HoeyreKlikk(TVisetid& v, int dag, int kolonne)
{
    QTableView* g = v.drawGrid1();
    const QPoint p = g->visualRect(g->model()->index(dag - 1, kolonne)).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, g->viewport()->mapToGlobal(p));
    QApplication::sendEvent(g->viewport(), &e);
}

} // namespace

// QTest runs init and cleanup around each data row, not just around each test function, so every
// row begins with a newly started fixture.
class TestTimelisteredigeringsvindu : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;

    // Looked up anew on each call, so the tests read the register's own record and not a copy.
    // Those that need a separate copy dereference the result.
    Ansatt* ansatt() { return FinnAnsatt(Timelistefikstur::Ansatt1); }

    // Installs the script, shows the window and returns whether the script ran; false means that
    // the window never got that far. A failed QVERIFY or QCOMPARE inside the script leaves the
    // lambda only: the test is marked as failed, but aapne still returns true and the lines after
    // it run.
    bool aapne(int dag, const std::function<void(TVisetid&)>& skript, const Ansatt* redigerer = nullptr, int mnd = 5)
    {
        bool vist = false;
        // The lambda holds references to locals of this call, so it is replaced by an empty one
        // before returning. Left in place, it would be run by a later window with dangling
        // references.
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            // A fixed size keeps the cells in view, which the tests that click or measure cell
            // rectangles depend on.
            v.resize(1100, 760);
            skript(v);
        });
        VisTimeliste(ansatt(), redigerer, dag, mnd, 2026);
        TVisetid::settNesteSvar({});
        return vist;
    }

private slots:
    void initTestCase() { m_f.foerAlle(); }

    void cleanupTestCase() { m_f.etterAlle(); }

    void init() { m_f.start(); }

    void cleanup() { m_f.rydd(); }

    // Each row gives what is typed and what should follow: whether an editor opens, the text the
    // cell ends with, the messages and the number of beeps. Invalid text is dropped without
    // message or beep, while a day that may not be edited gives one of each and no editor.
    void skrivingICeller_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QStringList>("meldinger");
        QTest::addColumn<int>("pip");
        const QString laast = QStringLiteral("Timelisten er sperret for endringer frem til og med");
        // The last two digits are minutes, so 1145 becomes 11.45. By the same reading 11.75 is
        // refused, as there is no minute 75, and the old 11.30 comes back.
        QTest::newRow("klokkeslett uten punktum") << 4 << 4 << "1145" << true << "11.45" << QStringList() << 0;
        // A colon is taken as the separator too, and the type letter stays behind the time: 16:30B
        // is shown as 16.30B.
        QTest::newRow("klokkeslett med bokstav") << 4 << 6 << "16:30B" << true << "16.30B" << QStringList() << 0;
        QTest::newRow("ugyldig gir gammel tekst") << 4 << 4 << "11.75" << true << "11.30" << QStringList() << 0;
        QTest::newRow("bokstaver gir gammel tekst") << 4 << 4 << "abc" << true << "11.30" << QStringList() << 0;
        QTest::newRow("merknad med norske bokstaver")
            << 4 << 2 << "Kurs på Ærø" << true << "Kurs på Ærø" << QStringList() << 0;
        QTest::newRow("ukjent kode") << 10 << 1 << "XYZ" << true << "" << QStringList() << 0;
        // The clock stands at 12 May, so day 13 is in the future and is turned away before any
        // editor opens. Only its times are closed: an absence code for the same day is accepted in
        // radForlates.
        QTest::newRow("frem i tid") << 13 << 3 << "8" << false << "" << QStringList{FremITid} << 1;
        QTest::newRow("syk 100 prosent") << 8 << 3 << "8" << false << ""
                                         << QStringList{QStringLiteral("Beklager, men du kan ikke endre timelisten "
                                                                       "fordi du er 100% sykemeldt denne dagen.")}
                                         << 1;
    }

    void skrivingICeller()
    {
        QFETCH(int, dag);
        QFETCH(int, kolonne);
        QFETCH(QString, tekst);
        QFETCH(bool, editor);
        QFETCH(QString, celle);
        QFETCH(QStringList, meldinger);
        QFETCH(int, pip);
        QVERIFY(aapne(dag, [&](TVisetid& v) {
            QCOMPARE(Skriv(v, dag, kolonne, tekst), editor);
            QCOMPARE(Celle(v, dag, kolonne), celle);
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, meldinger);
            QCOMPARE(m_f.lyd.antall, pip);
            // The row counts as changed as soon as an editor has been closed with Enter, even when
            // the text was refused. A day that gave no editor stays unchanged.
            QCOMPARE(v.RadEndret(), editor);
            // Month changes are allowed again once the editor has closed.
            QVERIFY(v.handling(QStringLiteral("Neste måned"))->isEnabled());
        }));
    }

    void sperretDagAvviserSkrivingOgSletting()
    {
        // Day 2 lies within the locked period. The lock's wording is not spelled out here; the
        // first message is kept and the later ones are compared with it.
        QVERIFY(aapne(2, [&](TVisetid& v) {
            QVERIFY(!Skriv(v, 2, 2, QStringLiteral("x")));
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger.size(), 1);
            const QString laast = m_f.miljoe->grensesnitt.meldinger.first();
            QVERIFY(!laast.isEmpty());
            // Deleting the code or the remark obeys the same lock.
            TimelisteBuffer.Dato[1].merknad = QByteArray("Noe");
            // The values are put straight into the buffer, as the window would not let them be
            // typed on this day. Dato counts from 0, so index 1 is day 2.
            TimelisteBuffer.Dato[1].DagsStatus = Stemplingsfikstur::Ferie;
            for (int kolonne : {1, 2}) {
                Velg(v, 2, kolonne);
                QTest::keyClick(v.drawGrid1(), Qt::Key_Delete);
            }
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, (QStringList{laast, laast, laast}));
            // No question was asked, which shows that the lock is tested before the confirmation.
            // The user is not asked about a deletion that would be refused afterwards.
            QCOMPARE(m_f.miljoe->grensesnitt.spoersmaal_, QStringList());
            QCOMPARE(TimelisteBuffer.Dato[1].merknad, QByteArray("Noe"));
            QCOMPARE(TimelisteBuffer.Dato[1].DagsStatus, Stemplingsfikstur::Ferie);
        }));
    }

    void langMerknadKuttesUtenTap()
    {
        // 3 + 260 = 263 characters, 8 more than the 255 that are kept. They are all Norwegian
        // letters, so a stored form with two bytes per letter would keep only about half of them.
        const QString lang = QStringLiteral("Æøå") + QString(260, u'Ø');
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QVERIFY(Skriv(v, 4, 2, lang));
            // The size counts stored bytes and the next check counts characters. Both come to 255,
            // so each letter takes one byte and the cut cannot split one.
            QCOMPARE(TimelisteBuffer.Dato[3].merknad.size(), 255);
            QCOMPARE(TekstFraLagret(TimelisteBuffer.Dato[3].merknad), lang.left(255));
            QCOMPARE(Celle(v, 4, 2), lang.left(255));
        }));
    }

    // Day, column and text describe the edit; svar holds the answers to the questions expected
    // when the row is left. An empty list means that the row is accepted without asking.
    void radForlates_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QList<bool>>("svar");
        QTest::addColumn<int>("radEtter"); // the row selected afterwards
        QTest::addColumn<QString>("celle");
        QTest::addColumn<bool>("radEndret");
        QTest::addColumn<QString>("status");
        // The last departure moves from 16.00 to 17.00, so the month's hours rise by exactly 1.0
        // once the row is accepted.
        QTest::newRow("godtatt") << 4 << 6 << "1700" << QList<bool>{} << 5 << "17.00" << false << "";
        QTest::newRow("utsatt etter siste stempling")
            << 13 << 1 << "FML" << QList<bool>{} << 5 << "FML" << false
            << u"MERK: Akkumulering av timetotaler/saldo for onsdag "_s + DagMndTekst(13, 5) +
                   u" vil først skje ved neste innstempling."_s;
        // A departure at 7.00 lies before the arrival at 7.30, so the row is refused. Yes puts
        // 11.30 back and No keeps 7.00, but in both cases the selection stays on day 4.
        QTest::newRow("avvist og satt tilbake") << 4 << 4 << "700" << QList<bool>{true} << 4 << "11.30" << false << "";
        QTest::newRow("avvist og beholdt") << 4 << 4 << "700" << QList<bool>{false} << 4 << "7.00" << true << "";
    }

    void radForlates()
    {
        QFETCH(int, dag);
        QFETCH(int, kolonne);
        QFETCH(QString, tekst);
        QFETCH(QList<bool>, svar);
        QFETCH(int, radEtter);
        QFETCH(QString, celle);
        QFETCH(bool, radEndret);
        QFETCH(QString, status);
        m_f.miljoe->grensesnitt.svar = svar;
        QVERIFY(aapne(dag, [&](TVisetid& v) {
            // Taken before the edit, since the month's total is brought up to date when a row is
            // accepted. A refused row must leave it as it was, whatever the answer.
            const double timerFoer = TimelisteBuffer.TimerHitilMnd;
            QVERIFY(Skriv(v, dag, kolonne, tekst));
            QVERIFY(v.RadEndret());
            // Leaving for day 5 sets off the check of the edited row. Every data row edits another
            // day than 5, so this is always a change of row.
            Velg(v, 5, kolonne);
            QCOMPARE(v.drawGrid1()->currentIndex().row() + 1, radEtter);
            QCOMPARE(Celle(v, dag, kolonne), celle);
            QCOMPARE(v.RadEndret(), radEndret);
            QCOMPARE(v.statusBar1()->currentMessage(), status);
            // As many questions as scripted answers: neither an unexpected question nor an unused
            // answer gets through.
            QCOMPARE(m_f.miljoe->grensesnitt.spoersmaal_.size(), svar.size());
            if (!svar.isEmpty()) {
                QVERIFY(m_f.miljoe->grensesnitt.spoersmaal_.first().endsWith(
                    QStringLiteral("\n\r\n\rVil du sette tilbake til de opprinnelige verdiene?")));
                QCOMPARE(TimelisteBuffer.TimerHitilMnd, timerFoer);
            }
            if (dag == 4 && svar.isEmpty())
                QCOMPARE(TimelisteBuffer.TimerHitilMnd, timerFoer + 1.0);
            if (radEndret) {
                // The refused row holds the month until it is accepted.
                v.handling(QStringLiteral("Neste måned"))->trigger();
                v.handling(QStringLiteral("Forrige måned"))->trigger();
                QCOMPARE(v.M(), 5);
                QCOMPARE(v.drawGrid1()->currentIndex().row(), 3);
            }
        }));
    }

    // The paa column lists the menu items that are enabled, in menu order. A departure (column 4)
    // offers B and L, an arrival (column 5) offers O, and both can be deleted.
    void stemplingstypemenyen_data()
    {
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<bool>("tastatur");
        QTest::addColumn<QStringList>("paa");
        QTest::addColumn<QString>("valg");
        QTest::addColumn<QString>("celle");
        QTest::newRow("avgang med mus") << 4 << false
                                        << QStringList{u"Betalt fravær (B)"_s, u"Lunsj (L)"_s, u"Slett klokkeslett"_s}
                                        << "Lunsj (L)"
                                        << "11.30L";
        QTest::newRow("ankomst med tastatur")
            << 5 << true << QStringList{u"Start overtid (O)"_s, u"Slett klokkeslett"_s} << "Start overtid (O)"
            << "12.00O";
    }

    void stemplingstypemenyen()
    {
        QFETCH(int, kolonne);
        QFETCH(bool, tastatur);
        QFETCH(QStringList, paa);
        QFETCH(QString, valg);
        QFETCH(QString, celle);
        QVERIFY(aapne(4, [&](TVisetid& v) {
            // Starts in the remark column, so the later column check proves that the right click
            // itself moved the selection to the clicked cell.
            Velg(v, 4, 2);
            if (tastatur) {
                Velg(v, 4, kolonne);
                QTest::keyClick(v.drawGrid1(), Qt::Key_Menu);
            } else {
                HoeyreKlikk(v, 4, kolonne);
            }
            QMenu* meny = v.innUtPopup();
            // The menu may appear a little after the event, so this waits for it while events are
            // handled.
            QTRY_VERIFY(meny->isVisible());
            QCOMPARE(v.drawGrid1()->currentIndex().column(), kolonne);
            QStringList paaNaa;
            for (QAction* h : meny->actions())
                if (!h->isSeparator() && h->isEnabled())
                    paaNaa << h->text();
            QCOMPARE(paaNaa, paa);
            const QRect r = v.drawGrid1()->visualRect(v.drawGrid1()->currentIndex());
            // The keyboard has no pointer position, so the menu is placed at the middle of the
            // cell's top edge. With the mouse it opens 20 pixels to the right of the clicked
            // point, here the centre of the cell.
            const QPoint forventet = v.drawGrid1()->viewport()->mapToGlobal(tastatur ? QPoint(r.center().x(), r.top())
                                                                                     : r.center() + QPoint(20, 0));
            QCOMPARE(meny->pos(), forventet);
            // The action is triggered directly and does not close the menu, which is why hide
            // follows. A pop-up left open would catch the keys and clicks that come after it.
            Punkt(meny, valg)->trigger();
            meny->hide();
            QCOMPARE(Celle(v, 4, kolonne), celle);
            QVERIFY(v.RadEndret());
        }));
    }

    // The code list itself is not fixed here. What is checked is that the delete item comes last
    // with a separator before it, and that a chosen code reaches the cell.
    void fravaerskodemenyen()
    {
        QVERIFY(aapne(10, [&](TVisetid& v) {
            Velg(v, 10, 1);
            QTest::keyClick(v.drawGrid1(), Qt::Key_Menu);
            QMenu* meny = v.fkPopup();
            QTRY_VERIFY(meny->isVisible());
            QStringList punkter;
            for (QAction* h : meny->actions())
                punkter << (h->isSeparator() ? QStringLiteral("-") : h->text());
            QCOMPARE(punkter.last(), QStringLiteral("Slett fraværskode"));
            QCOMPARE(punkter[punkter.size() - 2], QStringLiteral("-"));
            Punkt(meny, QStringLiteral("Ferie (FML)"))->trigger();
            meny->hide();
            // The menu item says FML but the cell shows small letters on this day. On day 13 in
            // radForlates the same code shows in capitals, so the comparison must keep the case.
            QCOMPARE(Celle(v, 10, 1), QStringLiteral("fml"));
            QVERIFY(v.RadEndret());
            // "Slett fraværskode" asks, then clears it.
            m_f.miljoe->grensesnitt.svar = {true};
            // Found by object name, so this lookup does not depend on the item's text.
            meny->findChild<QAction*>(QStringLiteral("FRSLETT"))->trigger();
            QCOMPARE(m_f.miljoe->grensesnitt.spoersmaal_,
                     QStringList{QStringLiteral("Vil du slette denne fraværskoden?")});
            QCOMPARE(Celle(v, 10, 1), QString());
        }));
    }

    // Covers the Delete key and the menu action, with Yes and No. The expected slots are those of
    // the whole day, so a deletion that touches a neighbouring time is noticed.
    void slettRegistrering_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<bool>("ctrlD");
        QTest::addColumn<bool>("svar");
        QTest::addColumn<QString>("spoersmaal");
        QTest::addColumn<QStringList>("slotsEtter"); // slots 1..4 after
        QTest::addColumn<QString>("merknad");
        const QString klokkeslett = QStringLiteral("Vil du slette dette klokkeslettet?");
        QTest::newRow("siste avgang") << 4 << 6 << false << true << klokkeslett
                                      << QStringList{u"7.30"_s, u"11.30"_s, u"12.00"_s, u""_s} << "Kurs";
        QTest::newRow("nei beholder") << 4 << 6 << true << false << klokkeslett
                                      << QStringList{u"7.30"_s, u"11.30"_s, u"12.00"_s, u"16.00"_s} << "Kurs";
        // Column 6 is slot 4. After the deletion slots 3 and 4 are both blank while 7.30 and 11.30
        // stay, so no half pair is left behind.
        QTest::newRow("avgang med tom ankomst fjerner paret")
            << 5 << 6 << false << true << klokkeslett << QStringList{u"7.30"_s, u"11.30"_s, u""_s, u""_s} << "";
        QTest::newRow("merknad med Ctrl+D") << 4 << 2 << true << true << "Vil du slette denne merknaden?"
                                            << QStringList{u"7.30"_s, u"11.30"_s, u"12.00"_s, u"16.00"_s} << "";
    }

    void slettRegistrering()
    {
        QFETCH(int, dag);
        QFETCH(int, kolonne);
        QFETCH(bool, ctrlD);
        QFETCH(bool, svar);
        QFETCH(QString, spoersmaal);
        QFETCH(QStringList, slotsEtter);
        QFETCH(QString, merknad);
        m_f.miljoe->grensesnitt.svar = {svar};
        QVERIFY(aapne(dag, [&](TVisetid& v) {
            Velg(v, dag, kolonne);
            if (ctrlD) {
                QAction* slett = v.handling(QStringLiteral("Slett registrering"));
                // The shortcut is checked on the action, and the action is then triggered
                // directly, so the result does not depend on which widget has the focus.
                QVERIFY(slett->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_D)));
                slett->trigger();
            } else
                QTest::keyClick(v.drawGrid1(), Qt::Key_Delete);
            QCOMPARE(m_f.miljoe->grensesnitt.spoersmaal_, QStringList{spoersmaal});
            // The question is accompanied by one beep, also when the answer is No.
            QCOMPARE(m_f.lyd.antall, 1);
            QStringList slotTekster;
            for (int k = 3; k <= 6; ++k)
                slotTekster << Celle(v, dag, k);
            QCOMPARE(slotTekster, slotsEtter);
            QCOMPARE(TekstFraLagret(TimelisteBuffer.Dato[std::size_t(dag - 1)].merknad), merknad);
            // Answering No must not mark the row as changed; otherwise leaving it would start a
            // check for nothing.
            QCOMPARE(v.RadEndret(), svar);
        }));
    }

    // Each question of the window carries the caption, picture and preselected button the window gives it.
    void spoersmaalenesTittel_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("skrives"); // empty: the Delete key
        QTest::addColumn<QString>("tekstSlutt");
        QTest::addColumn<QString>("tittel");
        QTest::newRow("avvist endring") << 4 << 4 << "700"
                                        << "Vil du sette tilbake til de opprinnelige verdiene?"
                                        << "SJEKK AV KLOKKESLETT OG INN- UTKODER";
        QTest::newRow("slett klokkeslett") << 4 << 6 << ""
                                           << "Vil du slette dette klokkeslettet?"
                                           << "Korvanta";
        QTest::newRow("slett merknad") << 4 << 2 << ""
                                       << "Vil du slette denne merknaden?"
                                       << "Korvanta";
        QTest::newRow("tilby innstempling") << 12 << 3 << "8"
                                            << "Vil du stemple deg inn nå?"
                                            << "Stemple inn";
    }
    void spoersmaalenesTittel()
    {
        // The answer is No throughout, so nothing is deleted or stamped and exactly one question
        // remains to be examined.
        QFETCH(int, dag);
        QFETCH(int, kolonne);
        QFETCH(QString, skrives);
        QFETCH(QString, tekstSlutt);
        QFETCH(QString, tittel);
        m_f.miljoe->grensesnitt.svar = {false};
        QVERIFY(aapne(dag, [&](TVisetid& v) {
            if (skrives.isEmpty()) {
                Velg(v, dag, kolonne);
                QTest::keyClick(v.drawGrid1(), Qt::Key_Delete);
            } else if (Skriv(v, dag, kolonne, skrives)) {
                Velg(v, dag + 1, kolonne);
            }
            const auto& spurt = m_f.miljoe->grensesnitt.spoersmaalene;
            QCOMPARE(spurt.size(), 1);
            QVERIFY2(spurt[0].tekst.endsWith(tekstSlutt), qPrintable(spurt[0].tekst));
            QCOMPARE(spurt[0].tittel, tittel);
            QCOMPARE(int(spurt[0].ikon), int(Brukergrensesnitt::Ikon::Spoersmaal));
            // Yes is the preselected button in all four questions, also those that delete
            // something.
            QVERIFY(spurt[0].jaSomStandard);
        }));
    }

    void tilbyInnstemplingNei()
    {
        m_f.miljoe->grensesnitt.svar = {false};
        QVERIFY(aapne(12, [&](TVisetid& v) {
            QVERIFY(!Skriv(v, 12, 3, QStringLiteral("8")));
            QCOMPARE(m_f.miljoe->grensesnitt.spoersmaal_, QStringList{Tilby});
            QCOMPARE(Celle(v, 12, 3), QString());
            // The last stamping still belongs to day 11, so a declined offer leaves neither a
            // stamping nor a change to save.
            QCOMPARE(ansatt()->Status.SisteStemplingDag, 11);
            QVERIFY(!v.TimelisteEndret());
        }));
    }

    void tilbyInnstemplingJa()
    {
        m_f.miljoe->grensesnitt.svar = {true};
        QVERIFY(aapne(12, [&](TVisetid& v) {
            // Accepting the offer also gives no editor: the typed 8 is dropped, and the cell gets
            // the stamp-in at 10.00 instead of 8.00.
            QVERIFY(!Skriv(v, 12, 3, QStringLiteral("8")));
            QCOMPARE(m_f.miljoe->grensesnitt.spoersmaal_, QStringList{Tilby});
            QCOMPARE(Celle(v, 12, 3), QStringLiteral("10.00"));
            QCOMPARE(ansatt()->Status.SisteStemplingDag, 12);
            QCOMPARE(ansatt()->Status.Inne, 1);
            QVERIFY(v.TimelisteEndret());
            SystemKontroll fil;
            // Read into a record of its own, so the check concerns what the stamping stored and
            // not what the window has in memory.
            QVERIFY(LesSystemKontroll(fil, true));
            QCOMPARE(fil.SisteBruker, 1);
            QVERIFY(fil.Inne);
            // Now today's times may be typed.
            QVERIFY(Skriv(v, 12, 4, QStringLiteral("1130")));
            QCOMPARE(Celle(v, 12, 4), QStringLiteral("11.30"));
        }));
    }

    void mislyktInnstemplingBeholderAndreEndringer()
    {
        // Two working days to fill first, and the absence-code dialog is cancelled.
        m_f.klokke.sett(QDateTime(QDate(2026, 5, 15), QTime(10, 0)));
        StemplingsvinduerVakt vinduer;
        vinduer.vinduer.fastKode = -1;
        m_f.miljoe->grensesnitt.svar = {true};
        QVERIFY(aapne(15, [&](TVisetid& v) {
            QVERIFY(Skriv(v, 4, 2, QStringLiteral("Endret")));
            // Leaves day 4 first, so that its edit is accepted and the totals are settled before
            // the copies are taken. Otherwise the comparison below would mix that change with the
            // effects of the failed stamp-in.
            Velg(v, 15, 2);
            const Tider foer = TimelisteBuffer;
            const AnsattStatus statusFoer = ansatt()->Status;
            QVERIFY(!Skriv(v, 15, 3, QStringLiteral("8")));
            QCOMPARE(m_f.miljoe->grensesnitt.spoersmaal_, QStringList{Tilby});
            // The whole month and the whole status must be as before: a cancelled stamp-in may not
            // leave half of its work behind, nor take the unsaved remark on day 4 with it.
            QCOMPARE(TimelisteBuffer, foer);
            QCOMPARE(ansatt()->Status, statusFoer);
            QCOMPARE(Celle(v, 4, 2), QStringLiteral("Endret"));
            QVERIFY(v.TimelisteEndret());
        }));
    }

    void lagringOgNyInnlesing_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("celle");
        QTest::newRow("klokkeslett") << 4 << 4 << "1145"
                                     << "11.45";
        QTest::newRow("bokstav") << 4 << 4 << "11.30L"
                                 << "11.30L";
        QTest::newRow("merknad") << 4 << 2 << "Kurs på Ærø"
                                 << "Kurs på Ærø";
        QTest::newRow("kode etter siste stempling") << 13 << 1 << "FML"
                                                    << "FML";
        // Midnight is the awkward value, as 0.00 as a number equals zero and could be taken for an
        // empty slot. It is tried both on a day with later stampings and on today.
        QTest::newRow("midnatt alene i dag") << 12 << 3 << "0"
                                             << "0.00";
        QTest::newRow("midnatt før dagens stemplinger") << 4 << 3 << "0"
                                                        << "0.00";
    }

    void lagringOgNyInnlesing()
    {
        QFETCH(int, dag);
        QFETCH(int, kolonne);
        QFETCH(QString, tekst);
        QFETCH(QString, celle);
        // Today's times wait for the day's first stamp-in.
        m_f.miljoe->grensesnitt.svar = {true};
        QVERIFY(aapne(dag, [&](TVisetid& v) {
            // Day 12 has no stamping yet. The first attempt is spent on the offer to stamp in,
            // which the scripted Yes accepts, and after that the 0 can be typed over the stamped
            // time.
            if (dag == 12)
                QVERIFY(!Skriv(v, 12, 3, QStringLiteral("8")));
            QVERIFY(Skriv(v, dag, kolonne, tekst));
            QCOMPARE(Celle(v, dag, kolonne), celle);
            v.handling(QStringLiteral("Lagre timelisten"))->trigger();
            QVERIFY(!v.TimelisteEndret());
            // Saving also renews the window's copy of the original day, so later edits are
            // measured against what was just saved.
            QCOMPARE(v.OrgTider(), TimelisteBuffer.Dato[std::size_t(dag - 1)]);
        }));
        // A second window must show the same text as the first did before saving.
        QVERIFY(aapne(dag, [&](TVisetid& v) { QCOMPARE(Celle(v, dag, kolonne), celle); }));
        // Read back from the file, a first arrival at 0.00 is a stamping like any other.
        QVERIFY(!LesTimeliste(1, 5, 2026));
        // Column 3 is slot 1. The cell text alone would not prove that the slot counts as used, so
        // SlotBrukt is asked as well.
        if (kolonne == 3)
            QVERIFY(SlotBrukt(TimelisteBuffer.Dato[std::size_t(dag - 1)], 1));
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList());
    }

    // Yes saves and closes, No closes without saving, and Cancel keeps the window open with the
    // file untouched.
    void lukkingMedSvar_data()
    {
        QTest::addColumn<int>("svar");
        QTest::addColumn<bool>("lukket");
        QTest::addColumn<QString>("iFilen");
        QTest::newRow("ja") << int(QMessageBox::Yes) << true << "11.45";
        QTest::newRow("nei") << int(QMessageBox::No) << true << "11.30";
        QTest::newRow("avbryt") << int(QMessageBox::Cancel) << false << "11.30";
    }

    void lukkingMedSvar()
    {
        QFETCH(int, svar);
        QFETCH(bool, lukket);
        QFETCH(QString, iFilen);
        QString spurt;
        // Runs while the question is open: it notes caption and text, then clicks the button under
        // test. The text is kept in an outer variable and compared after the window is done.
        Lagrespoersmaal::settNesteSvar([&](Lagrespoersmaal& m) {
            spurt = m.windowTitle() + u'|' + m.text();
            m.button(QMessageBox::StandardButton(svar))->click();
        });
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QVERIFY(Skriv(v, 4, 4, QStringLiteral("1145")));
            v.reject();
            QCOMPARE(!v.isVisible(), lukket);
        }));
        Lagrespoersmaal::settNesteSvar({});
        QCOMPARE(spurt, QStringLiteral("Timelisten er endret|Vil du lagre endringer på timelisten?"));
        QVERIFY(!LesTimeliste(1, 5, 2026));
        // Slot 2 of day 4, column 4 in the grid. The file holds hours as decimals, so 11.75 reads
        // as 11.45 once formatted; trimming removes padding around it.
        QCOMPARE(TimerTekst(TimelisteBuffer.Dato[3].Stemplingstider[1]).trimmed(), iFilen);
    }

    // A save must look at the month as it is in the file now, not as it was when the window
    // opened.
    void maanedSperretMensDenVarAapen()
    {
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QVERIFY(Skriv(v, 4, 4, QStringLiteral("1145")));
            // A manager approves the month meanwhile.
            const Tider vindu = TimelisteBuffer;
            QVERIFY(!LesTimeliste(1, 5, 2026));
            TimelisteBuffer.PayxferStatus |= 1u << 5;
            SkrivTimeliste(1, 5, 2026);
            TimelisteBuffer = vindu;
            // The refused save keeps the edit in the window, still marked as unsaved, so that the
            // user can see what was not stored.
            QVERIFY(!v.TimeListeLukkOk(false));
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger,
                     QStringList{u"Timelisten er blitt sperret eller godkjent mens den var åpen. Endringene er ikke "
                                 u"lagret."_s});
            QVERIFY(v.TimelisteEndret());
            QCOMPARE(Celle(v, 4, 4), QStringLiteral("11.45"));
        }));
        QVERIFY(!LesTimeliste(1, 5, 2026));
        // The file still has the old 11.30 (11.5 hours) and the approval just written, so neither
        // was overwritten.
        QCOMPARE(TimelisteBuffer.Dato[3].Stemplingstider[1], 11.5);
        QVERIFY(TimelisteBuffer.PayxferStatus & (1u << 5));
    }

    void nyMeldingSattImensGaarIkkeTapt()
    {
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QVERIFY(Skriv(v, 4, 4, QStringLiteral("1145")));
            // The switchboard leaves him a message while the window is open.
            Ansatt annen = *ansatt();
            QVERIFY(LesStatus(annen));
            annen.Status.NyMelding = 1;
            annen.Status.Melding = QByteArray("Ring sjefen");
            SkrivStatus(annen);
            v.handling(QStringLiteral("Lagre timelisten"))->trigger();
            QVERIFY(!v.TimelisteEndret());
        }));
        // Read back into a new copy, so the check sees the stored status. The edited time must
        // have been saved as well: 11.45 is 11.75 hours.
        Ansatt etter = *ansatt();
        QVERIFY(LesStatus(etter));
        QCOMPARE(etter.Status.NyMelding, 1);
        QCOMPARE(etter.Status.Melding, QByteArray("Ring sjefen"));
        QVERIFY(!LesTimeliste(1, 5, 2026));
        QCOMPARE(TimelisteBuffer.Dato[3].Stemplingstider[1], 11.75);
    }

    // A change in April has to shift the running flexitime balance of May by the same amount.
    void fleksitidFlyttesTilSenereMaaneder()
    {
        FastData.SperreDato = 0; // April open for changes
        QVERIFY(!LesTimeliste(1, 5, 2026));
        // Both balances are noted before the edit. May is loaded first and April second, as each
        // load replaces the buffer.
        const double maiFoer = TimelisteBuffer.FlexitidHitilMnd;
        QVERIFY(!LesTimeliste(1, 4, 2026));
        const double aprilFoer = TimelisteBuffer.FlexitidHitilMnd;
        QVERIFY(aapne(
            1,
            [&](TVisetid& v) {
                QVERIFY(Skriv(v, 1, 3, QStringLiteral("7")));
                QVERIFY(Skriv(v, 1, 4, QStringLiteral("17")));
                // Leaving the row makes the window accept the new times, 7 to 17, and bring
                // April's balance up to date before the save.
                Velg(v, 2, 2);
                QVERIFY(!v.RadEndret());
                v.handling(QStringLiteral("Lagre timelisten"))->trigger();
                // The save has to reach into May, yet the window must still stand in April
                // afterwards.
                QCOMPARE(v.M(), 4);
            },
            nullptr, 4));
        QVERIFY(!LesTimeliste(1, 4, 2026));
        const double endring = TimelisteBuffer.FlexitidHitilMnd - aprilFoer;
        // Guards the comparison below: if the edit had changed nothing, two differences of zero
        // would agree and prove nothing.
        QVERIFY(endring > 0.5);
        QVERIFY(!LesTimeliste(1, 5, 2026));
        // Compared as formatted times, so tiny rounding errors from adding and subtracting
        // decimals do not matter. A rise of 2.5 in both months would read 2.30 on both sides.
        QCOMPARE(TimerTekst(TimelisteBuffer.FlexitidHitilMnd - maiFoer), TimerTekst(endring));
    }

    // The biter column is the PayxferStatus expected in the file: bits 1 and 5 together, 2 + 32 =
    // 34, after sending, and 0 when nothing was sent.
    void sendTilGodkjenning_data()
    {
        QTest::addColumn<int>("mnd");
        QTest::addColumn<bool>("svar");
        QTest::addColumn<int>("biter");
        QTest::addColumn<QString>("melding");
        QTest::newRow("april sendt") << 4 << true << ((1 << 1) | (1 << 5))
                                     << "Timelisten er nå sendt til godkjenning. Senere endringer på timelisten må "
                                        "avtales med leder.";
        QTest::newRow("april angret") << 4 << false << 0 << "";
        // May is still running on 12 May, so it is turned away with a message before the question.
        // The Yes in this row is never used.
        QTest::newRow("mai ikke avsluttet") << 5 << true << 0
                                            << "Feil. Denne måneden er ikke avsluttet ennå. (En måned blir automatisk "
                                               "avsluttet når en gyldig innstempling er foretatt i måneden etter. I en "
                                               "avsluttet måned er alle dager i timelisten krysset av med en grønn "
                                               "hake.)";
    }

    void sendTilGodkjenning()
    {
        QFETCH(int, mnd);
        QFETCH(bool, svar);
        QFETCH(int, biter);
        QFETCH(QString, melding);
        QStringList spurt;
        Vindusgrensesnitt::settNesteSvar(svar);
        // Notes caption and default button of the message box. No is the default here, unlike in
        // the questions about deleting, so a stray Enter does not send the month.
        Vindusgrensesnitt::settInspektoer(
            [&](QMessageBox& boks) { spurt << boks.windowTitle() + u'|' + boks.defaultButton()->text(); });
        QVERIFY(aapne(
            4, [&](TVisetid& v) { v.SendTilGodkjActionExecute(); }, nullptr, mnd));
        // The inspector holds a reference to a local list, so the script is cleared before this
        // function ends.
        Vindusgrensesnitt::nullstillSkript();
        QCOMPARE(m_f.miljoe->grensesnitt.meldinger, melding.isEmpty() ? QStringList() : QStringList{melding});
        QCOMPARE(spurt, mnd == 4 ? QStringList{u"SEND TIL GODKJENNING/LØNN|&Nei"_s} : QStringList());
        QVERIFY(!LesTimeliste(1, mnd, 2026));
        QCOMPARE(int(TimelisteBuffer.PayxferStatus), biter);
        // Once approved the month refuses the employee's changes.
        if (biter)
            QVERIFY(HentSperreGrunn(6, 4, 2026) > 0);
    }

    // Two saves in one window. If the second compared with the month as first opened, it would log
    // the change to 11.45 again and the count would be 2.
    void endringsloggenNevnerEnEndringEnGang()
    {
        FastData.UtvidetLogging = 1;
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QVERIFY(Skriv(v, 4, 4, QStringLiteral("1145")));
            v.handling(QStringLiteral("Lagre timelisten"))->trigger();
            QVERIFY(Skriv(v, 4, 6, QStringLiteral("1650")));
            v.handling(QStringLiteral("Lagre timelisten"))->trigger();
            QVERIFY(!v.TimelisteEndret());
        }));
        QFile logg(LoggKatalog + QStringLiteral("/KV-2026.LOG"));
        QVERIFY(logg.open(QIODevice::ReadOnly));
        const QByteArray innhold = logg.readAll();
        QCOMPARE(innhold.count("11.45"), 1);
        QCOMPARE(innhold.count("16.50"), 1);
    }

    // Three behaviours in one window: where the date menu opens, what a double tap does, and how a
    // code from the menu is refused on a locked day.
    void datomenyBeroeringsskjermOgSperretKode()
    {
        Oppsett.TOUCHSCREEN = true;
        QVERIFY(aapne(4, [&](TVisetid& v) {
            v.resize(700, 500);
            v.move(40, 30);
            QTableView* g = v.drawGrid1();
            // Column 0 is the date. The screen position is worked out beforehand because the
            // menu's height follows the click, 18 pixels above it, while its left edge follows the
            // window, 5 pixels in.
            const QPoint datoKlikk = g->viewport()->mapToGlobal(g->visualRect(g->model()->index(3, 0)).center());
            HoeyreKlikk(v, 4, 0);
            QTRY_VERIFY(v.datoMeny()->isVisible());
            QCOMPARE(v.datoMeny()->pos(), QPoint(v.geometry().left() + 5, datoKlikk.y() - 18));
            v.datoMeny()->hide();
            // On a touch screen a double tap opens the pop-up instead of the editor.
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(3, 4)).center());
            QTRY_VERIFY(v.innUtPopup()->isVisible());
            QVERIFY(!g->indexWidget(g->currentIndex()));
            v.innUtPopup()->hide();
            // A code chosen for a locked day is refused with the lock's text.
            HoeyreKlikk(v, 2, 1);
            QTRY_VERIFY(v.fkPopup()->isVisible());
            // The menu opens on a locked day too; the refusal comes when a code is chosen.
            Punkt(v.fkPopup(), QStringLiteral("Ferie (FML)"))->trigger();
            v.fkPopup()->hide();
            QString laast;
            HentSperreTekst(HentSperreGrunn(2, 5, 2026), laast);
            QVERIFY(!laast.isEmpty());
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{laast});
            QCOMPARE(Celle(v, 2, 1), QString());
            QVERIFY(!v.RadEndret());
        }));
    }

    // Undo goes back to the value the row had when it was last entered, not to the previous
    // keystroke or the saved value.
    void angre_data()
    {
        QTest::addColumn<bool>("radForlatt"); // the row is left and entered again between the edits
        QTest::addColumn<QString>("etterAngre");
        // Both edits fall within one visit to the row and are undone together: 11.30, 11.45, 11.50
        // and back to 11.30. In the next row 11.45 was accepted on the way out, so undo stops
        // there.
        QTest::newRow("samme rad") << false << "11.30";
        QTest::newRow("rad forlatt imellom") << true << "11.45";
    }

    void angre()
    {
        QFETCH(bool, radForlatt);
        QFETCH(QString, etterAngre);
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QAction* angre = v.handling(QStringLiteral("Angre"));
            QVERIFY(!angre->isEnabled());
            QCOMPARE(angre->text(), QStringLiteral("Kan ikke angre"));
            QVERIFY(Skriv(v, 4, 4, QStringLiteral("1145")));
            if (radForlatt) {
                Velg(v, 5, 4);
                Velg(v, 4, 4);
            }
            QVERIFY(Skriv(v, 4, 4, QStringLiteral("1150")));
            // One line in both cases, although two edits were made.
            QCOMPARE(v.angreliste().linjer().size(), 1);
            QVERIFY(angre->isEnabled());
            QCOMPARE(angre->text(), QStringLiteral("Angre"));
            angre->trigger();
            QCOMPARE(Celle(v, 4, 4), etterAngre);
            QVERIFY(v.memo1()->toPlainText().endsWith(QStringLiteral("Angre foretatt.")));
            // Deleting the remark, then undoing it, brings it back.
            m_f.miljoe->grensesnitt.svar = {true};
            Velg(v, 4, 2);
            QTest::keyClick(v.drawGrid1(), Qt::Key_Delete);
            QCOMPARE(Celle(v, 4, 2), QString());
            angre->trigger();
            QCOMPARE(Celle(v, 4, 2), QStringLiteral("Kurs"));
            // A change of month empties the list (leaving the changes unsaved).
            Velg(v, 4, 4);
            // The month still has unsaved changes, so the change of month asks first; No lets it
            // go on without saving.
            Lagrespoersmaal::settNesteSvar([](Lagrespoersmaal& m) { m.button(QMessageBox::No)->click(); });
            v.handling(QStringLiteral("Forrige måned"))->trigger();
            Lagrespoersmaal::settNesteSvar({});
            QCOMPARE(v.M(), 4);
            // The undo lines belong to the month that was left. Kept, they could be applied to the
            // days of another month.
            QVERIFY(v.angreliste().tom());
        }));
    }

    // The expected text is what the clipboard gets, which can differ from the cell: the grey
    // remark on day 7 copies as empty text.
    void utklippstekst_data()
    {
        QTest::addColumn<int>("dag");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("tekst"); // "*": the text the cell shows
        QTest::newRow("merknad") << 4 << 2 << "Kurs";
        QTest::newRow("grå merknad") << 7 << 2 << "";
        QTest::newRow("klokkeslett") << 4 << 4 << "11.30";
        QTest::newRow("fraværskode") << 6 << 1 << "*";
        QTest::newRow("tom celle") << 8 << 5 << "";
    }

    void utklippstekst()
    {
        QFETCH(int, dag);
        QFETCH(int, kolonne);
        QFETCH(QString, tekst);
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QCOMPARE(
                v.handling(QStringLiteral("Kopier"))->shortcuts(),
                (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}));
            if (tekst == u"*") {
                tekst = Celle(v, dag, kolonne);
                QVERIFY(!tekst.isEmpty());
            }
            // A known text is put there first, so the rows that expect an empty result show that
            // the copy replaced the clipboard and did not just leave it alone.
            QGuiApplication::clipboard()->setText(QStringLiteral("uendret"));
            Velg(v, dag, kolonne);
            QVERIFY(v.handling(QStringLiteral("Kopier"))->isEnabled());
            v.handling(QStringLiteral("Kopier"))->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), tekst);
            QVERIFY(!v.TimelisteEndret());
        }));
    }

    // Paste and cut change a cell without opening an editor, so they need the lock check
    // themselves. A refusal leaves no change and no undo line.
    void limInnISperretDagAvvises()
    {
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QGuiApplication::clipboard()->setText(QStringLiteral("Ny merknad"));
            Velg(v, 2, 2);
            v.handling(QStringLiteral("Lim inn"))->trigger();
            QString laast;
            HentSperreTekst(HentSperreGrunn(2, 5, 2026), laast);
            QVERIFY(!laast.isEmpty());
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{laast});
            QCOMPARE(Celle(v, 2, 2), QString());
            QVERIFY(!v.TimelisteEndret());
            QVERIFY(v.angreliste().tom());
            // Cutting a locked day's remark is refused the same way.
            v.handling(QStringLiteral("Klipp ut"))->trigger();
            QVERIFY(!v.TimelisteEndret());
            QVERIFY(v.angreliste().tom());
        }));
    }

    void klippUtAngresLimInnIkke()
    {
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QAction* angre = v.handling(QStringLiteral("Angre"));
            Velg(v, 4, 6);
            v.handling(QStringLiteral("Klipp ut"))->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("16.00"));
            QCOMPARE(Celle(v, 4, 6), QString());
            QVERIFY(v.TimelisteEndret());
            // Cutting asks nothing, unlike the Delete key on the same cell. The text is on the
            // clipboard and the cut can be undone.
            QVERIFY(m_f.miljoe->grensesnitt.spoersmaal_.isEmpty());
            angre->trigger();
            QCOMPARE(Celle(v, 4, 6), QStringLiteral("16.00"));
            // Pasting writes with the column's writer and leaves no undo entry.
            QVERIFY(!angre->isEnabled());
            // Pasted text goes through the same reading as typed text, so 0800 becomes 8.00.
            QGuiApplication::clipboard()->setText(QStringLiteral("0800"));
            Velg(v, 4, 3);
            QVERIFY(v.handling(QStringLiteral("Lim inn"))->isEnabled());
            v.handling(QStringLiteral("Lim inn"))->trigger();
            QCOMPARE(Celle(v, 4, 3), QStringLiteral("8.00"));
            QVERIFY(v.TimelisteEndret());
            QVERIFY(!angre->isEnabled());
        }));
    }

    // The on-screen keyboard comes and goes with the cell editor and writes into that editor.
    void beroeringstastaturFoelgerEditoren()
    {
        Oppsett.TOUCHSCREEN_TASTATUR = true;
        QVERIFY(aapne(4, [&](TVisetid& v) {
            QVERIFY(!v.tastatur()->isVisible());
            Velg(v, 4, 2);
            QTest::keyClick(v.drawGrid1(), Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(v.drawGrid1()->indexWidget(v.drawGrid1()->currentIndex()));
            QVERIFY(editor);
            QTRY_VERIFY(v.tastatur()->isVisible());
            // The keyboard has to be tied to this very editor; a field from an earlier edit would
            // receive the keys in vain.
            QCOMPARE(v.tastatur()->felt(), editor);
            editor->setText(QString());
            v.tastatur()->tast(QStringLiteral("Ø"))->click();
            QCOMPARE(editor->text(), QStringLiteral("Ø"));
            QTest::keyClick(editor, Qt::Key_Escape);
            QVERIFY(!v.tastatur()->isVisible());
        }));
        Oppsett.TOUCHSCREEN_TASTATUR = false;
    }

    void skjermbildeMedAapenEditor()
    {
        QVERIFY(aapne(4, [&](TVisetid& v) {
            Velg(v, 4, 4);
            QTest::keyClick(v.drawGrid1(), Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(v.drawGrid1()->indexWidget(v.drawGrid1()->currentIndex()));
            QVERIFY(editor);
            QCOMPARE(editor->text(), QStringLiteral("11.30"));
            // Six characters hold the longest time with its letter, such as 11.30L.
            QCOMPARE(editor->maxLength(), 6);
            // The month cannot be changed while an editor is open, since its text has not been
            // handed to the buffer yet.
            QVERIFY(!v.handling(QStringLiteral("Neste måned"))->isEnabled());
            editor->setText(QStringLiteral("11.4"));
            Skjermbilde(v, QStringLiteral("timeliste_editor"));
            // Escape drops the half-typed 11.4, so the cell shows 11.30 again.
            QTest::keyClick(editor, Qt::Key_Escape);
            QCOMPARE(Celle(v, 4, 4), QStringLiteral("11.30"));
        }));
    }
};

QTEST_MAIN(TestTimelisteredigeringsvindu)
#include "tst_Timelisteredigeringsvindu.moc"
