/*
 * Drives the insert actions of the timesheet window from the inside and checks what they do to a
 * day. A test hands a script to aapne, which registers it as the next answer of TVisetid and opens
 * the window on May 2026; where an interval is asked for, the script registers a second one for
 * TSettInn before triggering the action. Window and tests share the global TimelisteBuffer, so
 * results are read there through Dagen, next to the undo list, the changed flags, the messages and
 * the sound count. Scripts must be registered before the call that opens their window.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "tests/support/Dagsoppsett.h"
#include "tests/support/Timelistefikstur.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/timesheet/TSettInn.h"
#include "windows/timesheet/TVisetid.h"
#include "windows/timesheet/Timelisteinnsetting.h"

namespace {

// Days count from 1 and grid rows from 0, so day 11 selects row 10. The column goes in unchanged:
// stampings start at column 3, so column 5 is the day's third stamping.
void Velg(TVisetid& v, int dag, int kolonne)
{
    v.drawGrid1()->setCurrentIndex(v.drawGrid1()->model()->index(dag - 1, kolonne));
}

// Reads the shared buffer and not the grid, so a comparison sees the stored day whatever the view
// has painted.
QString Dagen(int dag)
{
    return DagTekst(TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)]);
}

} // namespace

// QtTest runs init and cleanup around each data row, so a row can expect exactly one undo line or
// one message without counting what earlier rows left.
class TestTimelisteinnsettingsvindu : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;

    // Looked up on each call instead of being kept, because init starts the fixture again before
    // each test.
    Ansatt* ansatt() { return FinnAnsatt(Timelistefikstur::Ansatt1); }

    // Returns whether the window was shown, not whether the checks passed: a QVERIFY that fails
    // inside the script records the failure and leaves only the script. Callers wrap the call in
    // QVERIFY so that a window that never opened cannot pass as a test without findings.
    bool aapne(int dag, const std::function<void(TVisetid&)>& skript)
    {
        bool vist = false;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            v.resize(1100, 760);
            skript(v);
        });
        VisTimeliste(ansatt(), nullptr, dag, 5, 2026);
        // The registered script refers to locals of this call, so it must not stay behind for a
        // later window.
        TVisetid::settNesteSvar({});
        return vist;
    }

private slots:
    void initTestCase() { m_f.foerAlle(); }

    void cleanupTestCase() { m_f.etterAlle(); }

    void init()
    {
        Timelistefikstur::Valg valg;
        // Must be set before start receives the options; the vakt rows and the vakt button tests
        // run with it on.
        valg.vakt = true;
        m_f.start(valg);
    }

    void cleanup()
    {
        // Dialog scripts capture locals of their test by reference. One whose dialog never opened,
        // as sperretDagAvviser expects, would otherwise outlive them.
        TSettInn::settNesteSvar({});
        m_f.rydd();
    }

    // Each action asks for its interval with its own label and proposal, writes the day behind one
    // undo snapshot and marks the row and the month; undo gives the day back.
    void innsettingGjennomDialogen_data()
    {
        QTest::addColumn<QString>("handling");
        QTest::addColumn<int>("dag");
        QTest::addColumn<QString>("dagFoer"); // the day put in first; empty: the month's own
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("ledetekst");
        QTest::addColumn<QString>("forslagFra");
        QTest::addColumn<QString>("forslagTil");
        QTest::addColumn<QString>("fra");
        QTest::addColumn<QString>("til");
        QTest::addColumn<QString>("etter");
        // The first entry in a newly opened window has number 50, and the day is padded to two
        // characters: "[50, 4]" but "[50,11]".
        QTest::addColumn<QString>("angre");
        using namespace Timelisteinnsetting;
        // The empty day gets four stampings from one interval: 08.00 and 15.30, the same times as
        // the proposal, frame the day, and B marks 10.00, where the absence starts.
        QTest::newRow("betalt fravær på tom dag")
            << "Betalt fravær..." << 11 << "" << 3 << BetaltFravaerLedetekst << "08.00"
            << "15.30"
            << "10"
            << "12"
            << "08.00 10.00B 12.00 15.30"
            << "[50,11]: Sett inn bet. fr. benyttet fra: 10.00 og til: 12.00";
        // The day holds 07.30 11.30 12.00 16.00. The absence splits the afternoon, so 13.00B
        // becomes a departure and 14.00 a new arrival.
        QTest::newRow("betalt fravær inne i dagen")
            << "Betalt fravær..." << 4 << "" << 3 << BetaltFravaerLedetekst << ""
            << ""
            << "13"
            << "14"
            << "07.30 11.30 12.00 13.00B 14.00 16.00"
            << "[50, 4]: Sett inn bet. fr. benyttet fra: 13.00 og til: 14.00";
        // The single interval 08.00 to 18.00 is cut at 15.30. That time then stands twice, first
        // as a departure and then with O as the arrival of the overtime.
        QTest::newRow("pålagt overtid: forslag der normaltiden er jobbet")
            << "Pålagt overtid..." << 11 << "8 18" << 3 << PaalagtOvertidLedetekst << "15.30"
            << "18.00"
            << "15.30"
            << "18.00"
            << "08.00 15.30 15.30O 18.00"
            << "[50,11]: Sett inn pålagt overtid benyttet fra: 15.30 og til: 18.00";
        // An interval that only touches the last departure at 16.00 is accepted and appended.
        QTest::newRow("pålagt overtid fra siste utstempling")
            << "Pålagt overtid..." << 4 << "" << 6 << PaalagtOvertidLedetekst << ""
            << ""
            << "16"
            << "18"
            << "07.30 11.30 12.00 16.00 16.00O 18.00"
            << "[50, 4]: Sett inn pålagt overtid benyttet fra: 16.00 og til: 18.00";
        QTest::newRow("vakt: tidligvakten") << "Vakt..." << 11 << "" << 3 << VaktLedetekst << "06.00"
                                            << "08.00"
                                            << "6"
                                            << "8"
                                            << "06.00V 08.00"
                                            << "[50,11]: Sett inn vakt benyttet fra: 06.00 og til: 08.00";
        // Column 7 is the first empty slot after the four stampings of day 4, and the proposal is
        // the late window instead of 06.00 to 08.00.
        QTest::newRow("vakt: senvakten til høyre for markøren")
            << "Vakt..." << 4 << "" << 7 << VaktLedetekst << "16.00"
            << "20.00"
            << "16"
            << "20"
            << "07.30 11.30 12.00 16.00 16.00V 20.00"
            << "[50, 4]: Sett inn vakt benyttet fra: 16.00 og til: 20.00";
    }

    void innsettingGjennomDialogen()
    {
        QFETCH(QString, handling);
        QFETCH(int, dag);
        QFETCH(QString, dagFoer);
        QFETCH(int, kolonne);
        QFETCH(QString, ledetekst);
        QFETCH(QString, forslagFra);
        QFETCH(QString, forslagTil);
        QFETCH(QString, fra);
        QFETCH(QString, til);
        QFETCH(QString, etter);
        QFETCH(QString, angre);
        QVERIFY(aapne(dag, [&](TVisetid& v) {
            if (!dagFoer.isEmpty()) {
                // The window was opened on this day, and selecting an index that is already
                // current signals no change. Going by way of day 1 makes the later selection a
                // real move into the row, after the buffer has its new content.
                Velg(v, 1, kolonne);
                TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)] = Dag(dagFoer);
            }
            Velg(v, dag, kolonne);
            // Taken after the day was replaced, since undo must give back that day and not the
            // month's own.
            const QString foer = Dagen(dag);
            bool spurt = false;
            TSettInn::settNesteSvar([&](TSettInn& d) {
                // Set before the comparisons, because a failing one leaves the script at once; the
                // check after the trigger then still tells whether the dialog opened.
                spurt = true;
                QCOMPARE(d.label1()->text(), ledetekst);
                QCOMPARE(d.edit1()->text(), forslagFra);
                QCOMPARE(d.edit2()->text(), forslagTil);
                d.edit1()->setText(fra);
                d.edit2()->setText(til);
                d.okKnapp()->click();
            });
            // Triggering a disabled action does nothing, so this separates a disabled action from
            // one that failed to ask.
            QVERIFY(v.handling(handling)->isEnabled());
            v.handling(handling)->trigger();
            QVERIFY(spurt);
            QCOMPARE(Dagen(dag), etter);
            QCOMPARE(v.angreliste().linjer(), QStringList{angre});
            QVERIFY(v.RadEndret());
            QVERIFY(v.TimelisteEndret());
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList());
            QVERIFY(v.memo1()->toPlainText().endsWith(angre));
            v.AngreExecute();
            QCOMPARE(Dagen(dag), foer);
            QVERIFY(v.angreliste().tom());
            // Leaving the row untouched asks nothing on closing.
            TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)] = v.OrgTider();
        }));
    }

    void avvisningOgAvbrytSkriverIkke_data()
    {
        QTest::addColumn<QString>("handling");
        QTest::addColumn<int>("dag");
        QTest::addColumn<QString>("fra"); // empty: the dialog is cancelled
        QTest::addColumn<QString>("til");
        QTest::addColumn<QString>("melding");
        // 11 to 13 encloses the stampings 11.30 and 12.00.
        QTest::newRow("stempling i intervallet") << "Betalt fravær..." << 4 << "11"
                                                 << "13" << Timelisteinnsetting::IntervallAvslag;
        QTest::newRow("avbrutt") << "Pålagt overtid..." << 4 << ""
                                 << ""
                                 << "";
        // 6 to 8 is accepted on the empty day 11, but here work starts at 07.30, inside the
        // interval.
        QTest::newRow("vakt over arbeidet") << "Vakt..." << 4 << "6"
                                            << "8" << Timelisteinnsetting::IntervallAvslag;
    }

    void avvisningOgAvbrytSkriverIkke()
    {
        QFETCH(QString, handling);
        QFETCH(int, dag);
        QFETCH(QString, fra);
        QFETCH(QString, til);
        QFETCH(QString, melding);
        QVERIFY(aapne(dag, [&](TVisetid& v) {
            Velg(v, dag, 3);
            const QString foer = Dagen(dag);
            TSettInn::settNesteSvar([&](TSettInn& d) {
                if (fra.isEmpty()) {
                    d.avbrytKnapp()->click();
                    return;
                }
                d.edit1()->setText(fra);
                d.edit2()->setText(til);
                d.okKnapp()->click();
            });
            v.handling(handling)->trigger();
            QCOMPARE(Dagen(dag), foer);
            // A refused or cancelled insertion must not leave a snapshot behind, or undo would
            // offer a step that changes nothing.
            QVERIFY(v.angreliste().tom());
            QVERIFY(!v.RadEndret());
            QVERIFY(!v.TimelisteEndret());
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, melding.isEmpty() ? QStringList() : QStringList{melding});
            // A refusal sounds once along with its message; cancelling is silent.
            QCOMPARE(m_f.lyd.antall, melding.isEmpty() ? 0 : 1);
        }));
    }

    void blankeMedInsertTasten_data()
    {
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("etter");
        // Blanks come in pairs before the chosen stamping, so 12.00 moves two places and remains
        // an arrival.
        QTest::newRow("ankomst") << 5 << "07.30 11.30 - - 12.00 16.00";
        // Before a departure the same pair opens the interval: 12.00 now pairs with the first
        // blank and the second blank with 16.00.
        QTest::newRow("dagens siste avgang") << 6 << "07.30 11.30 12.00 - - 16.00";
    }

    void blankeMedInsertTasten()
    {
        QFETCH(int, kolonne);
        QFETCH(QString, etter);
        QVERIFY(aapne(4, [&](TVisetid& v) {
            Velg(v, 4, kolonne);
            QTest::keyClick(v.drawGrid1(), Qt::Key_Insert);
            QCOMPARE(Dagen(4), etter);
            QCOMPARE(v.angreliste().linjer(),
                     QStringList{QStringLiteral("[50, 4]: Sett inn blanke benyttet fra kolonne: ") +
                                 QString::number(kolonne)});
            // The month changes only once a blank is filled in.
            QVERIFY(v.RadEndret());
            QVERIFY(!v.TimelisteEndret());
            v.AngreExecute();
            QCOMPARE(Dagen(4), QStringLiteral("07.30 11.30 12.00 16.00"));
            TimelisteBuffer.Dato[3] = v.OrgTider();
        }));
    }

    void automatiskVaktFraKnappen()
    {
        QVERIFY(aapne(4, [&](TVisetid& v) {
            Velg(v, 4, 3);
            // Asks whether the button would show if the window did, so the window need not be on
            // screen.
            QVERIFY(v.vaktButton()->isVisibleTo(&v));
            QCOMPARE(v.vaktButton()->defaultAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
            v.vaktButton()->click();
            // Both windows are filled without a dialog. The early one ends at 07.30, where work
            // starts, instead of 08.00; the late one follows 16.00. One undo step removes both.
            QCOMPARE(Dagen(4), QStringLiteral("06.00V 07.30 07.30 11.30 12.00 16.00 16.00V 20.00"));
            QCOMPARE(v.angreliste().linjer(), QStringList{QStringLiteral("[50, 4]: Sett inn vakt")});
            QVERIFY(v.RadEndret());
            QVERIFY(v.TimelisteEndret());
            v.AngreExecute();
            QCOMPARE(Dagen(4), QStringLiteral("07.30 11.30 12.00 16.00"));
            TimelisteBuffer.Dato[3] = v.OrgTider();
        }));
    }

    void automatiskVaktUtenPlass()
    {
        QVERIFY(aapne(4, [&](TVisetid& v) {
            Velg(v, 4, 3);
            // Twelve stampings make six intervals. The clock is still free after 17.00, yet no
            // further pair is accepted.
            TimelisteBuffer.Dato[3] = Dag("6 7 8 9 10 11 12 13 14 15 16 17");
            const QString foer = Dagen(4);
            v.handling(QStringLiteral("Sett inn vakt"))->trigger();
            QCOMPARE(Dagen(4), foer);
            // Both windows are refused; the refusal is shown once.
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger, QStringList{Timelisteinnsetting::IkkePlassAvslag});
            QCOMPARE(m_f.lyd.antall, 1);
            QVERIFY(v.angreliste().tom());
            TimelisteBuffer.Dato[3] = v.OrgTider();
        }));
    }

    void sperretDagAvviser()
    {
        QVERIFY(aapne(2, [&](TVisetid& v) {
            Velg(v, 2, 3);
            bool spurt = false;
            // The script only notes that the dialog opened, since the refusal must come before any
            // interval is asked for.
            TSettInn::settNesteSvar([&](TSettInn&) { spurt = true; });
            v.handling(QStringLiteral("Betalt fravær..."))->trigger();
            QVERIFY(!spurt);
            QCOMPARE(m_f.miljoe->grensesnitt.meldinger.size(), 1);
            QVERIFY(v.angreliste().tom());
        }));
    }
};

// The tests create widgets, so they need the main function that sets up a QApplication.
QTEST_MAIN(TestTimelisteinnsettingsvindu)
#include "tst_Timelisteinnsettingsvindu.moc"
