/*
 * Drives a month calendar with mouse events sent to its inner day table and checks the dates,
 * ranges, signals and pixels that come out. A date is turned into a point by searching the cells,
 * and the press, move and release helpers build on that point. The calendar therefore has to be
 * shown and on a page that holds the date before a click is sent. Each test makes its own
 * calendar, and attaches its signal spies after the set-up so that only the later steps are
 * counted.
 */
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "windows/common/Maanedskalender.h"

class TestMaanedskalender : public QObject {
    Q_OBJECT

    static QPoint Punkt(const Maanedskalender& k, QDate dato)
    {
        // Searches the whole table, header row and week column included; those cells give an
        // invalid date and so never match a valid one. The point is in viewport coordinates, and
        // (-1, -1) means the date is not on the shown page.
        QTableView* t = k.dagtabell();
        for (int r = 0; r < t->model()->rowCount(); ++r)
            for (int c = 0; c < t->model()->columnCount(); ++c)
                if (k.datoICelle(r, c) == dato)
                    return t->visualRect(t->model()->index(r, c)).center();
        return {-1, -1};
    }

    static void Mus(Maanedskalender& k, QEvent::Type type, QDate dato, Qt::KeyboardModifiers tast = {})
    {
        const QPoint p = Punkt(k, dato);
        // A date outside the page fails the test with its ISO text. The macro returns from this
        // helper only, so the calling test goes on to its next step with the failure recorded.
        QVERIFY2(p.x() >= 0, qPrintable(dato.toString(Qt::ISODate)));
        // Follows Qt's rule for mouse events: a move has no button that changed but the left one
        // held, a press has both, and a release has the left one changed and none held. A drag is
        // recognised by the held button.
        const Qt::MouseButton knapp = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons knapper = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, k.dagtabell()->viewport()->mapToGlobal(p), knapp, knapper, tast);
        // Sent to the viewport, where an item view gets its mouse events, and handled before the
        // call returns, so the event can live on the stack and the result can be read at once.
        QApplication::sendEvent(k.dagtabell()->viewport(), &e);
    }

    static void Klikk(Maanedskalender& k, QDate dato, Qt::KeyboardModifiers tast = {})
    {
        Mus(k, QEvent::MouseButtonPress, dato, tast);
        Mus(k, QEvent::MouseButtonRelease, dato, tast);
    }

private slots:
    // Every day cell holds the date the calendar itself takes on a click, the week column holds ISO
    // week numbers and Monday comes first, in months starting on each side of the week.
    void cellerOgUkenumre_data()
    {
        // 1 January 2024 is a Monday and 1 October 2023 a Sunday, the two extremes for leading
        // days. 1 January 2021 is a Friday in ISO week 53 of 2020, so the week number cannot be
        // counted from the start of the year.
        QTest::addColumn<QDate>("maaned");
        QTest::newRow("starter mandag") << QDate(2024, 1, 1);
        QTest::newRow("starter søndag") << QDate(2023, 10, 1);
        QTest::newRow("skuddårsfebruar") << QDate(2024, 2, 1);
        QTest::newRow("uke 53 ved årsskiftet") << QDate(2021, 1, 1);
    }

    void cellerOgUkenumre()
    {
        QFETCH(QDate, maaned);
        Maanedskalender k;
        k.resize(400, 300);
        k.setCurrentPage(maaned.year(), maaned.month());
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QAbstractItemModel* modell = k.dagtabell()->model();
        // Row 0 holds the day names and column 0 the week numbers, so days start at row 1, column
        // 1, which is Monday.
        QCOMPARE(modell->data(modell->index(0, 1)).toString(), QLocale().dayName(1, QLocale::ShortFormat));
        for (int r = 1; r < modell->rowCount(); ++r) {
            // The week is taken from the row's Monday. For January 2021 the row with the 1st
            // begins on 28 December 2020, which gives 53.
            QCOMPARE(modell->data(modell->index(r, 0)).toInt(), k.datoICelle(r, 1).weekNumber());
            for (int c = 1; c < modell->columnCount(); ++c) {
                const QDate dato = k.datoICelle(r, c);
                QCOMPARE(modell->data(modell->index(r, c)).toInt(), dato.day());
                QCOMPARE(dato.dayOfWeek(), c);
            }
        }
        // The header row and the week column hold no day, and must say so with an invalid date,
        // which Punkt relies on.
        QVERIFY(!k.datoICelle(0, 1).isValid());
        QVERIFY(!k.datoICelle(1, 0).isValid());
        // The calendar's own reading of a click agrees, for a day in the month and one beside it.
        for (const QDate dato : {maaned.addDays(14), maaned.addDays(-1)}) {
            // The page is set before each click, so that Punkt finds the date whatever the click
            // before did to the page.
            k.setCurrentPage(maaned.year(), maaned.month());
            QTest::mouseClick(k.dagtabell()->viewport(), Qt::LeftButton, {}, Punkt(k, dato));
            QCOMPARE(k.selectedDate(), dato);
        }
    }

    // With picking on, a click starts a range, a shift-click or a drag extends it from where it
    // started, backwards too, and a limit cuts it at the start's side.
    void omraadevalg_data()
    {
        // The steps run in column order: plain clicks, shift-clicks, then the drag. fra and til
        // are the expected range with the earlier day first, and a maks of 0 sets no limit, as the
        // nine-day drag from the 10th to the 18th shows.
        QTest::addColumn<int>("maks");
        QTest::addColumn<QList<QDate>>("klikk");
        QTest::addColumn<QList<QDate>>("skiftklikk");
        QTest::addColumn<QList<QDate>>("dra"); // press on the first, move over the rest, release on the last
        QTest::addColumn<QDate>("fra");
        QTest::addColumn<QDate>("til");
        const QDate d10(2024, 5, 10);
        QTest::newRow("ett klikk") << 0 << QList<QDate>{d10} << QList<QDate>{} << QList<QDate>{} << d10 << d10;
        // A plain click starts afresh, so the 10th is forgotten and only the 13th is left.
        QTest::newRow("to klikk gir siste dag") << 0 << QList<QDate>{d10, d10.addDays(3)} << QList<QDate>{}
                                                << QList<QDate>{} << d10.addDays(3) << d10.addDays(3);
        QTest::newRow("skift-klikk fremover")
            << 0 << QList<QDate>{d10} << QList<QDate>{d10.addDays(5)} << QList<QDate>{} << d10 << d10.addDays(5);
        QTest::newRow("skift-klikk bakover")
            << 0 << QList<QDate>{d10} << QList<QDate>{d10.addDays(-4)} << QList<QDate>{} << d10.addDays(-4) << d10;
        // The limit counts both ends: with 7 days, the 10th and a shift-click on the 22nd give the
        // 10th to the 16th.
        QTest::newRow("skift-klikk over grensen")
            << 7 << QList<QDate>{d10} << QList<QDate>{d10.addDays(12)} << QList<QDate>{} << d10 << d10.addDays(6);
        // Backwards the start is still what is kept: with 3 days, a shift-click on the 1st gives
        // the 8th to the 10th, not the 1st to the 3rd.
        QTest::newRow("skift-klikk bakover over grensen")
            << 3 << QList<QDate>{d10} << QList<QDate>{d10.addDays(-9)} << QList<QDate>{} << d10.addDays(-2) << d10;
        QTest::newRow("dra") << 0 << QList<QDate>{} << QList<QDate>{}
                             << QList<QDate>{d10, d10.addDays(1), d10.addDays(8)} << d10 << d10.addDays(8);
        // The range follows the last position, measured from the pressed day: out to the 18th and
        // back to the 8th leaves the 8th to the 10th.
        QTest::newRow("dra frem og tilbake")
            << 0 << QList<QDate>{} << QList<QDate>{} << QList<QDate>{d10, d10.addDays(8), d10.addDays(-2)}
            << d10.addDays(-2) << d10;
        QTest::newRow("dra over grensen")
            << 5 << QList<QDate>{} << QList<QDate>{} << QList<QDate>{d10, d10.addDays(14)} << d10 << d10.addDays(4);
    }

    void omraadevalg()
    {
        QFETCH(int, maks);
        QFETCH(QList<QDate>, klikk);
        QFETCH(QList<QDate>, skiftklikk);
        QFETCH(QList<QDate>, dra);
        QFETCH(QDate, fra);
        QFETCH(QDate, til);
        Maanedskalender k;
        k.resize(400, 300);
        // Brings up May 2024, which holds all the dates in the rows above; they run from the 1st
        // to the 24th.
        k.setSelectedDate(QDate(2024, 5, 1));
        k.settOmraadevalg(true, maks);
        k.show();
        // The cell rectangles that Punkt reads depend on the layout, so the window has to be up
        // before the first click.
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QSignalSpy valgt(&k, &Maanedskalender::omraadeValgt);
        for (const QDate d : klikk)
            Klikk(k, d);
        for (const QDate d : skiftklikk)
            Klikk(k, d, Qt::ShiftModifier);
        if (!dra.isEmpty()) {
            Mus(k, QEvent::MouseButtonPress, dra.first());
            for (const QDate d : dra.mid(1))
                Mus(k, QEvent::MouseMove, d);
            Mus(k, QEvent::MouseButtonRelease, dra.last());
        }
        QCOMPARE(k.omraadeFra(), fra);
        QCOMPARE(k.omraadeTil(), til);
        // A drag may report several ranges on its way, so only the last signal is compared, and it
        // must carry the final range.
        QVERIFY(!valgt.isEmpty());
        QCOMPARE(valgt.last().at(0).toDate(), fra);
        QCOMPARE(valgt.last().at(1).toDate(), til);
        // The calendar's own selection, which follows the release, leaves the range alone.
        QCOMPARE(k.selectedDate(), klikk.isEmpty() && skiftklikk.isEmpty() ? dra.last()
                                   : skiftklikk.isEmpty()                  ? klikk.last()
                                                                           : skiftklikk.last());
    }

    // Without picking a click selects its day and says so, and the caller may widen the range from
    // there; every way to another month, the year field's too, reports the month shown.
    void klikkOgMaanedsskifte()
    {
        Maanedskalender k;
        k.resize(400, 300);
        k.setSelectedDate(QDate(2024, 5, 1));
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QSignalSpy klikket(&k, &Maanedskalender::dagKlikket);
        QSignalSpy maaned(&k, &Maanedskalender::maanedEndret);
        QSignalSpy valgt(&k, &Maanedskalender::omraadeValgt);
        // Widens the clicked day to its week from inside the signal. 15 May 2024 is a Wednesday,
        // day 3, so the start is two days back, the 13th, and the end four days on, the 19th.
        connect(&k, &Maanedskalender::dagKlikket, &k,
                [&k](QDate d) { k.settOmraade(d.addDays(1 - d.dayOfWeek()), d.addDays(7 - d.dayOfWeek())); });
        QTest::mouseClick(k.dagtabell()->viewport(), Qt::LeftButton, {}, Punkt(k, QDate(2024, 5, 15)));
        QCOMPARE(klikket.size(), 1);
        QCOMPARE(klikket.first().first().toDate(), QDate(2024, 5, 15));
        QCOMPARE(k.omraadeFra(), QDate(2024, 5, 13));
        QCOMPARE(k.omraadeTil(), QDate(2024, 5, 19));
        // omraadeValgt belongs to picking by mouse; a range set from code with picking off must
        // not send it, although the range did change.
        QVERIFY(valgt.isEmpty());

        k.showNextMonth();
        k.setCurrentPage(2025, 6);
        // One report from the step to June 2024 and one from the jump to June 2025, each as year
        // and then month. The click on 15 May stayed on its page and adds none.
        QCOMPARE(maaned.size(), 2);
        QCOMPARE(maaned.at(0), (QList<QVariant>{2024, 6}));
        QCOMPARE(maaned.at(1), (QList<QVariant>{2025, 6}));
        // Setting the selected day from code moves the drawn range there too.
        k.setSelectedDate(QDate(2025, 6, 3));
        QCOMPARE(k.omraadeFra(), QDate(2025, 6, 3));
        QCOMPARE(k.omraadeTil(), QDate(2025, 6, 3));
        // The ends may be given in either order; they are stored with the earlier day first.
        k.settOmraade(QDate(2025, 6, 9), QDate(2025, 6, 2));
        QCOMPARE(k.omraadeFra(), QDate(2025, 6, 2));
        QCOMPARE(k.omraadeTil(), QDate(2025, 6, 9));
    }

    // The range is filled with the selection colour and nothing else is: not today, not a bold day,
    // not a day outside the range.
    void tegning()
    {
        Maanedskalender k;
        k.resize(420, 320);
        const QDate idag = QDate::currentDate();
        k.setCurrentPage(idag.year(), idag.month());
        const QDate foerste(idag.year(), idag.month(), 1);
        // Keeps the range away from today whatever day the test runs: after the 15th it is the 3rd
        // and 4th, otherwise the 21st and 22nd. The bold day, the 11th, is outside both.
        const QDate annen = idag.day() > 15 ? foerste.addDays(2) : foerste.addDays(20);
        k.settOmraade(annen, annen.addDays(1));
        k.settFeteDager({foerste.addDays(10)});
        QCOMPARE(k.feteDager(), QSet<QDate>{foerste.addDays(10)});
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        const QImage bilde = k.dagtabell()->viewport()->grab().toImage();
        // The active group's colour is expected even if the window system never made the window
        // active.
        const QColor merket = k.palette().color(QPalette::Active, QPalette::Highlight);
        // Reads one pixel just inside the top left corner of the day's cell, where the background
        // shows rather than the number. A date not on the page gives an invalid colour, which
        // matches no filled cell.
        auto hjoerne = [&](QDate d) {
            const QPoint p = Punkt(k, d);
            QTableView* t = k.dagtabell();
            for (int r = 0; r < t->model()->rowCount(); ++r)
                for (int c = 0; c < t->model()->columnCount(); ++c)
                    if (t->visualRect(t->model()->index(r, c)).contains(p))
                        return bilde.pixelColor(t->visualRect(t->model()->index(r, c)).topLeft() + QPoint(2, 2));
            return QColor();
        };
        QCOMPARE(hjoerne(annen), merket);
        QCOMPARE(hjoerne(annen.addDays(1)), merket);
        QVERIFY(hjoerne(idag) != merket);
        QVERIFY(hjoerne(foerste.addDays(10)) != merket);
        // Today must look like a plain day. The one compared is the 10th or the 28th, which is in
        // every month and, by the choice above, is never today, bold or in the range.
        QCOMPARE(hjoerne(idag), hjoerne(annen.addDays(7)));
    }
};

QTEST_MAIN(TestMaanedskalender)
#include "tst_Maanedskalender.moc"
