/*
 * Drives the sick-leave window as a user would, from start-up through a run to printing the chart.
 * For each test row init builds a new data directory and aapne opens the window on it; the tests
 * then click, wait in the event loop until kjorer() is false, and look at the result. What the
 * window did is read from its widgets, from the messages and opened documents that the environment
 * in m_r records, and from m_status, which keeps status lines that later ones have replaced.
 * Interrupted runs must leave no document behind, and a finished one must leave the data directory
 * unchanged.
 */
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Timelistefil.h"
#include "reports/sickstat/Grafutskriftsdialog.h"
#include "reports/sickstat/TSickStatForm.h"
#include "tests/reports/Arbeidsbokleser.h"
#include "tests/reports/Rapporttest.h"
#include "tests/reports/sickstat/Sykestatistikkfikstur.h"
#include "tests/support/Skjermbilde.h"
#include "tests/support/Tikkeklokke.h"

namespace {

// The text of the document, without its markup.
QString Dokumenttekst(const QString& odt)
{
    // Tags are removed without a space in their place, so a label and its value are found together
    // even when markup divides them.
    return QString::fromUtf8(LesArkivdel(odt, QStringLiteral("content.xml")))
        .remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

} // namespace

// The statistics window on the shared fixture's first quarter of 2026, opened on 12 May 2026 with
// the command line given.
class TestSykestatistikkvindu : public QObject {
    Q_OBJECT

    std::unique_ptr<Rapportmiljoe> m_r;
    // Declared after m_r, so that it is also destroyed first if cleanup has not run.
    std::unique_ptr<TSickStatForm> m_vindu;
    QStringList m_status; // every status line shown

    void aapne(const QStringList& argumenter)
    {
        // The command line is set before the window is made, because it decides which departments
        // are offered.
        SettKommandolinje(argumenter);
        m_vindu = std::make_unique<TSickStatForm>();
        // Connected before FormCreate, so that lines shown during start-up are caught too.
        // Clearing the status bar sends an empty text, which is skipped.
        connect(m_vindu->StatusBar1(), &QStatusBar::messageChanged, this, [this](const QString& t) {
            if (!t.isEmpty())
                m_status << t;
        });
        try {
            // An exception is turned into a test failure that shows the serious errors recorded by
            // the environment.
            m_vindu->FormCreate();
        } catch (...) {
            QFAIL(qPrintable(m_r->miljoe.grensesnitt.alvorligeFeil.join(u'\n')));
        }
        m_vindu->show();
        // The tests ask isVisible() of child widgets, which is true only when the window itself is
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_vindu.get()));
    }

    QString dokument() const
    {
        // The path a run for this quarter is expected to write; the tests compare both the
        // window's last document and the opened file with it.
        return m_r->rapportmappe() + QStringLiteral("/Sykefraværsstatistikk 1. kvartal 2026.odt");
    }

private slots:
    void init()
    {
        // Made anew before each data row, so files that one row removes are back for the next.
        m_r = std::make_unique<Rapportmiljoe>();
        try {
            Sykestatistikkfikstur::Bygg(m_r->katalog.sti());
            Sykestatistikkfikstur::LagreRegistre();
        } catch (...) {
            QFAIL(qPrintable(m_r->miljoe.grensesnitt.alvorligeFeil.join(u'\n')));
        }
        // The explanation lies beside the program, which is not in the data directory.
        Programkatalog = m_r->hjem.fil(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(Programkatalog));
        QFile html(Programkatalog + QStringLiteral("/SickStat.html"));
        QVERIFY(html.open(QIODevice::WriteOnly));
        html.write("<html><body><h2>Forklaring</h2><p>Slik leses statistikken.</p></body></html>");
        // The test object lives through all rows, so lines from the row before must be cleared
        // away.
        m_status.clear();
    }

    void cleanup()
    {
        // The window goes before the environment it was opened on.
        m_vindu.reset();
        m_r.reset();
    }

    void oppstart_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<bool>("helKvartal");
        QTest::addColumn<QStringList>("avdelinger");
        const QStringList alle{QStringLiteral("(Alle avdelinger)"), QStringLiteral("SALG"), QStringLiteral("ØKONOMI")};
        QTest::newRow("no argument") << QStringList() << true << alle;
        QTest::newRow("ALLE") << QStringList{QStringLiteral("ALLE"), QString()} << true << alle;
        // A department as first argument leaves that one in the list, without the entry for all
        // departments. The second argument changes nothing in what is expected here.
        QTest::newRow("department administrator") << QStringList{QStringLiteral("ØKONOMI"), QStringLiteral("NORD")}
                                                  << true << QStringList{QStringLiteral("ØKONOMI")};
        // A department named on the command line is offered even though the register does not have
        // it.
        QTest::newRow("department not in the register")
            << QStringList{QStringLiteral("LAGER"), QString()} << true << QStringList{QStringLiteral("LAGER")};
        QTest::newRow("no whole quarter") << QStringList() << false << alle;
    }

    void oppstart()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(bool, helKvartal);
        // Without February the first quarter is no longer whole. The file must go before the
        // window opens, because the list of quarters is made then; the list then holds a notice in
        // place of a quarter, and Start is locked.
        if (!helKvartal)
            QVERIFY(QFile::remove(HentMaanedsfilnavn(2, 2026)));
        aapne(argumenter);
        TSickStatForm& v = *m_vindu;
        QCOMPARE(v.windowTitle(), QStringLiteral("Sykefraværsstatistikk 4.31"));
        QCOMPARE(v.KvartalComboBox()->currentIndex(), 0);
        QCOMPARE(v.KvartalComboBox()->currentText(),
                 helKvartal ? QStringLiteral("1. kvartal, 2026") : QStringLiteral("Ingen hele kvartaler finnes!"));
        QCOMPARE(v.StartBtn()->isEnabled(), helKvartal);
        QStringList avdelinger;
        for (int i = 0; i < v.Combobox1()->count(); ++i)
            avdelinger << v.Combobox1()->itemText(i);
        QTEST(avdelinger, "avdelinger");
        QCOMPARE(v.Combobox1()->currentIndex(), 0);
        // The box is ticked but hidden, so its value holds for a run without the user being able
        // to change it.
        QVERIFY(v.UtelatCheckBox()->isChecked());
        QVERIFY(!v.UtelatCheckBox()->isVisible());
        QVERIFY(v.RichEdit1()->isVisible());
        QVERIFY(v.RichEdit1()->toPlainText().contains(QStringLiteral("Slik leses statistikken.")));
        QVERIFY(!v.Chart1()->isVisible());
        // Even with no whole quarter, start-up must not bring up a message.
        QVERIFY(m_r->miljoe.grensesnitt.meldinger.isEmpty());
    }

    // A run writes and opens the document, shows the chart and leaves the data directory as it was:
    // not even the current month's file is made.
    void kjoering_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<QString>("avdeling");
        QTest::addColumn<int>("med");
        QTest::addColumn<int>("dagsverk");
        QTest::addColumn<QString>("linje2");
        QTest::addColumn<QString>("idokumentet");
        // The rows fit together: 12 and 4 man-days make 16. Absence of 3.5 days in SALG gives 3.5
        // / 12 = 29,2 %, 2 days in ØKONOMI gives 2 / 4 = 50 %, and together 5.5 / 16 = 34,4 %.
        QTest::newRow("all") << QStringList() << QString() << 2 << 16
                             << QStringLiteral("Sykefravær: 34,4% (2 personer med i statistikken)")
                             << QStringLiteral("ALLE");
        QTest::newRow("chosen") << QStringList() << QStringLiteral("SALG") << 1 << 12
                                << QStringLiteral("Sykefravær: 29,2% (1 personer med i statistikken)")
                                << QStringLiteral("SALG");
        QTest::newRow("command line") << QStringList{QStringLiteral("ØKONOMI"), QString()} << QString() << 1 << 4
                                      << QStringLiteral("Sykefravær: 50% (1 personer med i statistikken)")
                                      << QStringLiteral("ØKONOMI");
    }

    void kjoering()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(QString, avdeling);
        QFETCH(QString, idokumentet);
        // The month of today, which the other report programs make when it is missing.
        if (FilFinnes(HentMaanedsfilnavn(5, 2026)))
            QVERIFY(QFile::remove(HentMaanedsfilnavn(5, 2026)));
        // Taken after the removal above and before the window opens, so that a file made during
        // start-up would show up in the comparison at the end as well as one made by the run.
        const QStringList foer = Sykestatistikkfikstur::Innhold();
        aapne(argumenter);
        TSickStatForm& v = *m_vindu;
        // An empty name leaves the list at its first entry: the whole firm, or the department
        // given on the command line.
        if (!avdeling.isEmpty())
            v.Combobox1()->setCurrentText(avdeling);
        // Every employee's name reaches the status bar when a beat passes between them.
        Tikkeklokke tikk;
        QTest::mouseClick(v.StartBtn(), Qt::LeftButton);
        // The run begins once the click has been handled, with Start locked meanwhile.
        QVERIFY(v.kjorer());
        QVERIFY(!v.StartBtn()->isEnabled());
        // Runs the event loop while it waits, which is what lets the run go forward.
        QTRY_VERIFY(!v.kjorer());

        QVERIFY(m_r->miljoe.grensesnitt.meldinger.isEmpty());
        QTEST(v.TotaltAnsatteMed, "med");
        QTEST(int(v.SykeStat.SumTotalt.MDagsverk), "dagsverk");
        QCOMPARE(v.Aarstall, 2026);
        QCOMPARE(v.Kvartal, 1);
        QCOMPARE(v.sisteDokument(), dokument());
        // The list must hold exactly this path, so the document is opened once and nothing else
        // is.
        QCOMPARE(m_r->aapner.aapnet, QStringList{dokument()});
        QVERIFY(Dokumenttekst(dokument()).contains(QStringLiteral("Avdeling: ") + idokumentet));
        // Employee 2 belongs to Økonomi. The name must appear when that department takes part and
        // be absent when SALG is chosen, so people outside the choice are not announced.
        QCOMPARE(m_status.contains(QStringLiteral("Ansatt Nummer 2 - Økonomi")), idokumentet != QStringLiteral("SALG"));
        // This line has been replaced by the time the run is over, so it is looked up in the
        // record and not in the status bar.
        QVERIFY(m_status.contains(QStringLiteral("Overfører data til Microsoft Word...")));
        QCOMPARE(v.StatusBar1()->currentMessage(),
                 QStringLiteral("Rapport ferdig! Nytt dokument er nå opprettet i Word."));

        QVERIFY(!v.RichEdit1()->isVisible());
        QVERIFY(v.Chart1()->isVisible());
        QCOMPARE(v.Chart1()->chart()->title().section(QStringLiteral("<br>"), 0, 0),
                 QStringLiteral("Sykefraværsstatistikk fordelt kjønn og måned i 1. kvartal 2026"));
        // Section 0 is the heading and the rest after the first <br> is the line with percentage
        // and head count, which differs between the rows.
        QTEST(v.Chart1()->chart()->title().section(QStringLiteral("<br>"), 1), "linje2");
        QVERIFY(v.StartBtn()->isEnabled());
        // The row's name is part of the picture's name, so the rows do not share one.
        Skjermbilde(v, QStringLiteral("sykefravaersstatistikk ") + QString::fromLatin1(QTest::currentDataTag()));

        QCOMPARE(Sykestatistikkfikstur::Innhold(), foer);
        QVERIFY(!FilFinnes(HentMaanedsfilnavn(5, 2026)));
    }

    // A quarter month deleted after the list was made ends the run with its name; the window goes on.
    void maanedSlettetEtterListen()
    {
        aapne({});
        // Removed after the window has made its list, so the quarter can still be chosen and Start
        // is still open.
        QVERIFY(QFile::remove(HentMaanedsfilnavn(2, 2026)));
        m_vindu->StartBtn()->click();
        // kjorer() is true as soon as the click returns, as kjoering checks, so this wait cannot
        // pass before the run has started.
        QTRY_VERIFY(!m_vindu->kjorer());
        QCOMPARE(m_r->miljoe.grensesnitt.meldinger,
                 QStringList{QStringLiteral("Finner ikke fil ") + HentMaanedsfilnavn(2, 2026)});
        QVERIFY(m_vindu->sisteDokument().isEmpty());
        QVERIFY(m_r->aapner.aapnet.isEmpty());
        QVERIFY(!m_vindu->Chart1()->isVisible());
        // A run that fails must unlock Start again, so that the user can try another.
        QVERIFY(m_vindu->StartBtn()->isEnabled());
        QVERIFY(m_vindu->isVisible());
    }

    // Closing the window during a run stops it at the next employee and then closes the window.
    void lukketUnderKjoering()
    {
        aapne({});
        // The slot runs directly inside the status update, so close() comes in the middle of the
        // run. With the window as context, the connection ends when the window is deleted.
        connect(m_vindu->StatusBar1(), &QStatusBar::messageChanged, m_vindu.get(), [this](const QString& t) {
            if (t.startsWith(QStringLiteral("Ansatt Nummer 1")))
                m_vindu->close();
        });
        m_vindu->StartBtn()->click();
        QTRY_VERIFY(!m_vindu->kjorer());
        // Closing hides the window, but the object stays with m_vindu until cleanup and can still
        // be questioned.
        QVERIFY(!m_vindu->isVisible());
        QVERIFY(m_vindu->sisteDokument().isEmpty());
        QVERIFY(m_r->aapner.aapnet.isEmpty());
        QVERIFY(!m_status.contains(QStringLiteral("Ansatt Nummer 2 - Økonomi")));
        QVERIFY(m_r->miljoe.grensesnitt.meldinger.isEmpty());
    }

    // The chart after a run: the hint on hover, the pop-up on a right click, and printing in either
    // orientation through the printer dialog; a cancelled dialog prints nothing.
    void grafUtskrift_data()
    {
        QTest::addColumn<int>("punkt");
        QTest::addColumn<bool>("godta");
        QTest::addColumn<bool>("liggende");
        // punkt picks the menu choice, 0 for portrait and 1 for landscape. The last column is not
        // read in the cancelled row, which ends before the page is looked at.
        QTest::newRow("portrait") << 0 << true << false;
        QTest::newRow("landscape") << 1 << true << true;
        QTest::newRow("cancelled") << 1 << false << true;
    }

    void grafUtskrift()
    {
        QFETCH(int, punkt);
        QFETCH(bool, godta);
        QFETCH(bool, liggende);
        aapne({});
        TSickStatForm& v = *m_vindu;
        v.StartBtn()->click();
        QTRY_VERIFY(!v.kjorer());
        QVERIFY(v.Chart1()->isVisible());
        QCOMPARE(v.Chart1()->toolTip(), QStringLiteral("Høyreklikk på grafen for utskrift"));

        const QPointF over(50, 50);
        // A graphics view gets its mouse events through the viewport, so the event is sent there.
        // No button is held, which makes it a plain hover.
        QMouseEvent flytt(QEvent::MouseMove, over, v.Chart1()->viewport()->mapToGlobal(over), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v.Chart1()->viewport(), &flytt);
        QCOMPARE(v.StatusBar1()->currentMessage(),
                 QStringLiteral("Høyreklikk på grafen over hvis du ønsker utskrift av denne"));

        const QPoint punktet(60, 60);
        QContextMenuEvent hoeyreklikk(QContextMenuEvent::Mouse, punktet, v.Chart1()->viewport()->mapToGlobal(punktet));
        QCoreApplication::sendEvent(v.Chart1()->viewport(), &hoeyreklikk);
        QTRY_VERIFY(v.GrafMeny()->isVisible());
        QCOMPARE(v.GrafMeny()->actions().size(), 2);
        QCOMPARE(v.StaaendeAction()->text(), QStringLiteral("Skriv ut grafen &stående"));
        QCOMPARE(v.LiggendeAction()->text(), QStringLiteral("Skriv ut grafen &liggende"));
        // The menu is closed again because the choices are triggered directly below.
        v.GrafMeny()->hide();

        const QString pdf = m_r->hjem.fil(QStringLiteral("graf.pdf"));
        bool vist = false;
        // The answer is registered before the action is triggered, as the dialog is answered while
        // trigger() runs. The locals captured by reference are still alive then.
        Grafutskriftsdialog::settNesteSvar([&](Grafutskriftsdialog& d) {
            vist = true;
            // Leaving without accepting stands for a user who cancels.
            if (!godta)
                return;
            // Sends the page to a PDF file, whose shape can be measured afterwards.
            d.printer()->setOutputFormat(QPrinter::PdfFormat);
            d.printer()->setOutputFileName(pdf);
            // Past the dialog's own taking over of its fields, as a user's printer choice would be.
            d.QDialog::done(QDialog::Accepted);
        });
        (punkt == 0 ? v.StaaendeAction() : v.LiggendeAction())->trigger();
        // Shows that the dialog was reached. In the cancelled row the missing file alone would not
        // tell a cancelled print from a menu choice that did nothing.
        QVERIFY(vist);
        QCOMPARE(QFile::exists(pdf), godta);
        QVERIFY(m_r->miljoe.grensesnitt.meldinger.isEmpty());
        if (!godta)
            return;
        const QByteArray innhold = LesFil(pdf);
        QVERIFY(innhold.startsWith("%PDF"));
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                                              .match(QString::fromLatin1(innhold));
        QVERIFY(m.hasMatch());
        // A page wider than it is high is landscape, so this ties the menu choice to the printed
        // result.
        QCOMPARE(m.captured(1).toDouble() > m.captured(2).toDouble(), liggende);
    }
};

QTEST_MAIN(TestSykestatistikkvindu)
#include "tst_Sykestatistikkvindu.moc"
