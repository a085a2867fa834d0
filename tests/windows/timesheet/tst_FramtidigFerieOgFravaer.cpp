/*
 * Drives the dialog for entering absence on future days, first alone and then from inside the
 * timesheet window. Results are checked on the widgets (button states, progress bar, bold days)
 * and by reading the month file back through the global TimelisteBuffer. In the timesheet test,
 * handlers registered with settNesteSvar steer the windows, so its checks run nested inside the
 * call that opens them. The fixture prepares the data before each test and tidies up after it.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/Timelistefikstur.h"
#include "tests/windows/timesheet/Timelistevindufikstur.h"
#include "windows/common/Maanedskalender.h"
#include "windows/timesheet/TFramtidigFerieOgFravaer.h"
#include "windows/timesheet/TVisetid.h"
#include "windows/timesheet/Timelisteceller.h"
#include "windows/timesheet/Timelistevinduer.h"
#include "windows/timesheet/Undervinduer.h"

namespace {

namespace F = Timelistefikstur;

Ansatt* ansatt()
{
    return FinnAnsatt(F::Ansatt1);
}

// The centre of the day's cell in the calendar's day table; null when the month shown lacks it.
QPoint Celle(Maanedskalender& k, const QDate& dato)
{
    QTableView* t = k.dagtabell();
    for (int r = 0; r < t->model()->rowCount(); ++r)
        for (int c = 0; c < t->model()->columnCount(); ++c)
            if (k.datoICelle(r, c) == dato)
                return t->visualRect(t->model()->index(r, c)).center();
    // QTest::mouseClick takes a null point to mean the centre of the widget, so a date that isn't
    // shown would still click some cell. Callers need to set the calendar's page first and check
    // the resulting range afterwards.
    return {};
}

// Reads May 2026 from file on each call, so the answer is what was stored, not what the dialog
// shows; TimelisteBuffer is overwritten on the way. Days count from 1 and the array from 0: day 18
// is Dato[17].
char Dagskode(int dag)
{
    LesTimeliste(F::Ansatt1, 5, 2026);
    return TimelisteBuffer.Dato[std::size_t(dag - 1)].DagsStatus;
}

} // namespace

class TestFramtidigFerieOgFravaer : public QObject {
    Q_OBJECT

    Timelistevindufikstur m_f;

private slots:
    void initTestCase() { m_f.foerAlle(); }
    void cleanupTestCase() { m_f.etterAlle(); }
    void init() { m_f.start(); }
    void cleanup()
    {
        // The handler is static, and the lambda in fraTimelisten holds references to that test's
        // locals, so it must not outlive the test. A failing check leaves a test early, but
        // cleanup runs even then.
        TFramtidigFerieOgFravaer::settNesteSvar({});
        for (const auto v : Undervinduer::AlleVinduer)
            Undervinduer::SettVindu(v, {});
        m_f.rydd();
    }

    void initOgKoder()
    {
        TFramtidigFerieOgFravaer w;
        w.Init(ansatt(), true);
        QCOMPARE(w.windowTitle(), QStringLiteral("Framtidig ferie og fravær : Ansatt Nummer 1"));
        // He last stamped on 11 May.
        QCOMPARE(w.kalender()->minimumDate(), QDate(2026, 5, 12));
        QCOMPARE(w.kalender()->maximumDate(), QDate(2027, 5, 12));
        QCOMPARE(w.comboBox1()->itemText(0), QStringLiteral("(Slett Fraværskode)"));
        QCOMPARE(w.comboBox1()->currentText(), QStringLiteral("Ferie (FML)"));
        QCOMPARE(w.comboBox1()->maxVisibleItems(), 12);
        // The dialog has not been shown, so isVisible() would be false whatever the bar's own
        // state; isVisibleTo() tells whether the bar would appear along with the dialog.
        QVERIFY(!w.progressBar1()->isVisibleTo(&w));
    }

    // "Utfør" wants a chosen code and a range whose first day is not after its last.
    void utfoerTilgjengelig_data()
    {
        // An index in the combo box, not a day code: -1 is no choice, while 0, the line that
        // deletes codes, counts as one.
        QTest::addColumn<int>("kode");
        QTest::addColumn<QDate>("fra");
        QTest::addColumn<QDate>("til");
        QTest::addColumn<bool>("paa");
        QTest::newRow("kode og uke") << 2 << QDate(2026, 5, 18) << QDate(2026, 5, 24) << true;
        QTest::newRow("kode og én dag") << 0 << QDate(2026, 5, 18) << QDate(2026, 5, 18) << true;
        QTest::newRow("ingen kode") << -1 << QDate(2026, 5, 18) << QDate(2026, 5, 24) << false;
        QTest::newRow("intet område") << 2 << QDate() << QDate() << false;
    }

    void utfoerTilgjengelig()
    {
        QFETCH(int, kode);
        QFETCH(QDate, fra);
        QFETCH(QDate, til);
        QFETCH(bool, paa);
        TFramtidigFerieOgFravaer w;
        w.Init(ansatt(), false);
        w.comboBox1()->setCurrentIndex(kode);
        w.kalender()->settOmraade(fra, til);
        emit w.kalender()->omraadeValgt(fra, til);
        QCOMPARE(w.utfoerKnapp()->isEnabled(), paa);
        // Each change refreshes it: away with the code and back.
        w.comboBox1()->setCurrentIndex(-1);
        QVERIFY(!w.utfoerKnapp()->isEnabled());
        w.comboBox1()->setCurrentIndex(kode);
        QCOMPARE(w.utfoerKnapp()->isEnabled(), paa);
    }

    // A run shows the bar and holds both buttons until the short pause after it; the days written
    // turn bold, and the plain code removes the bold again.
    void kjoering()
    {
        TFramtidigFerieOgFravaer w;
        w.Init(ansatt(), true);
        w.show();
        w.kalender()->settOmraade(QDate(2026, 5, 18), QDate(2026, 5, 24));
        emit w.kalender()->omraadeValgt(QDate(2026, 5, 18), QDate(2026, 5, 24));
        w.utfoerKnapp()->click();
        QVERIFY(w.progressBar1()->isVisible());
        // The bar spans the seven days of the range, weekend included, although five get a code.
        // It is still up when click() returns, so its state can be checked before the event loop
        // runs again.
        QCOMPARE(w.progressBar1()->maximum(), 7);
        QCOMPARE(w.progressBar1()->value(), 6);
        QVERIFY(!w.utfoerKnapp()->isEnabled());
        QVERIFY(!w.lukkKnapp()->isEnabled());
        // Escape closes a QDialog through reject(), so the dialog must refuse it while the buttons
        // are held.
        w.reject();
        QVERIFY(w.isVisible());
        QTRY_VERIFY(!w.progressBar1()->isVisible());
        QVERIFY(w.utfoerKnapp()->isEnabled());
        QVERIFY(w.lukkKnapp()->isEnabled());
        // 18 May 2026 is a Monday, so the last two days of the range are a weekend and get neither
        // code nor bold.
        QCOMPARE(w.kalender()->feteDager(), (QSet<QDate>{QDate(2026, 5, 18), QDate(2026, 5, 19), QDate(2026, 5, 20),
                                                         QDate(2026, 5, 21), QDate(2026, 5, 22)}));
        QCOMPARE(Dagskode(18), Stemplingsfikstur::Ferie);

        w.kalender()->settOmraade(QDate(2026, 5, 20), QDate(2026, 5, 21));
        w.comboBox1()->setCurrentIndex(0);
        w.utfoerKnapp()->click();
        QTRY_VERIFY(!w.progressBar1()->isVisible());
        QCOMPARE(w.kalender()->feteDager(), (QSet<QDate>{QDate(2026, 5, 18), QDate(2026, 5, 19), QDate(2026, 5, 22)}));
        QCOMPARE(Dagskode(20), ' ');
    }

    // As a new user in the time clock's timesheet: the item, a range picked with the mouse, a code,
    // "Utfør", "Lukk", and the codes in the day grid after the timesheet has read its month again.
    void fraTimelisten()
    {
        InstallerTimelistevinduer();
        bool kjoert = false;
        // Both handlers must be in place before VisTimeliste, because the calls nest: it runs the
        // TVisetid handler, whose trigger() opens this dialog and runs this one. A failed check in
        // a lambda leaves just the lambda, and a handler that never runs fails nothing by itself;
        // the flags kjoert and vist catch the latter.
        TFramtidigFerieOgFravaer::settNesteSvar([&](TFramtidigFerieOgFravaer& w) {
            kjoert = true;
            Maanedskalender& k = *w.kalender();
            k.setCurrentPage(2026, 5);
            QTest::mouseClick(k.dagtabell()->viewport(), Qt::LeftButton, {}, Celle(k, QDate(2026, 5, 25)));
            QTest::mouseClick(k.dagtabell()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                              Celle(k, QDate(2026, 5, 29)));
            QCOMPARE(k.omraadeFra(), QDate(2026, 5, 25));
            QCOMPARE(k.omraadeTil(), QDate(2026, 5, 29));
            w.comboBox1()->setCurrentIndex(w.comboBox1()->findText(QStringLiteral("Fleksitid fri (FLX)")));
            QVERIFY(w.utfoerKnapp()->isEnabled());
            QTest::mouseClick(w.utfoerKnapp(), Qt::LeftButton);
            QVERIFY(w.progressBar1()->isVisible());
            Skjermbilde(w, QStringLiteral("framtidig-fravaer-kjoerer"));
            QTRY_VERIFY(!w.progressBar1()->isVisible());
            Skjermbilde(w, QStringLiteral("framtidig-fravaer"));
            QTest::mouseClick(w.lukkKnapp(), Qt::LeftButton);
        });
        bool vist = false;
        TVisetid::settNesteSvar([&](TVisetid& v) {
            vist = true;
            v.resize(1100, 760);
            QAction* punkt = v.handling(QStringLiteral("Framtidig ferie og fravær"));
            // trigger() does nothing on a disabled action, so this failure is told apart from a
            // dialog that doesn't open.
            QVERIFY(punkt->isEnabled());
            punkt->trigger();
            QVERIFY(kjoert);
            QTableView* grid = v.drawGrid1();
            for (int dag = 25; dag <= 29; ++dag)
                QCOMPARE(grid->model()->index(dag - 1, Timelisteceller::Fravaerskolonne).data().toString(),
                         QStringLiteral("FLX"));
            // Row 23 is 24 May, the day before the range, and must stay without a code.
            QCOMPARE(grid->model()->index(23, Timelisteceller::Fravaerskolonne).data().toString(), QString());
            grid->scrollTo(grid->model()->index(28, 0));
            Skjermbilde(v, QStringLiteral("framtidig-fravaer-timeliste"));
        });
        VisTimeliste(ansatt(), nullptr, 12, 5, 2026);
        TVisetid::settNesteSvar({});
        QVERIFY(vist);
    }
};

QTEST_MAIN(TestFramtidigFerieOgFravaer)
#include "tst_FramtidigFerieOgFravaer.moc"
