/*
 * Checks the bar chart of sick leave by sex and month, from the figures to the printed page.
 * Kvartal2 supplies a small summed set of statistics with percentages that are easy to work out.
 * One test fills a QChart and inspects its bars, axis and title; the other prints a filled chart
 * view to PDF and reads the page size from the file to see which way the page was turned.
 */
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

#include "reports/sickstat/Sykestatistikkgraf.h"
#include "tests/reports/Rapporttest.h"
#include "tests/support/TestMiljoe.h"

namespace {

// Full-time women 10 % sick in April, part-time men 5 % in June; 4 people.
FStatRec Kvartal2()
{
    FStatRec stat;
    // Women lose 2 of 20 man-days and men 1 of 20, so the whole is 3 of 40, the 7,5 % in the
    // title. The two sexes lie in different job types and different absence entries, so the bars
    // must take in both.
    auto& kvinner = stat.Stillingstype[1].Kjonn[2].Mnd[0];
    kvinner.MDagsverk = 20;
    kvinner.FType[1].Dager = 2;
    auto& menn = stat.Stillingstype[2].Kjonn[1].Mnd[2];
    menn.MDagsverk = 20;
    menn.FType[9].Dager = 1;
    Sykestatistikk::Summer(stat);
    return stat;
}

} // namespace

class TestSykestatistikkgraf : public QObject {
    Q_OBJECT

private slots:
    void fyll()
    {
        QChart graf;
        Sykestatistikkgraf::Fyll(graf, Kvartal2(), 2026, 2, 4);
        // Filled twice: the second run replaces the first.
        Sykestatistikkgraf::Fyll(graf, Kvartal2(), 2026, 2, 4);
        QCOMPARE(graf.series().size(), 1);
        // A series of another kind gives a null pointer here, which the next check catches before
        // it is used.
        auto* serie = qobject_cast<QBarSeries*>(graf.series().first());
        QVERIFY(serie);
        QVERIFY(serie->isLabelsVisible());
        const QList<QBarSet*> sett = serie->barSets();
        QCOMPARE(sett.size(), 2);
        QCOMPARE(sett[0]->label(), QStringLiteral("Kvinner"));
        QCOMPARE(sett[0]->color(), QColor(QStringLiteral("#FF00FF")));
        QCOMPARE(sett[1]->label(), QStringLiteral("Menn"));
        QCOMPARE(sett[1]->color(), QColor(QStringLiteral("#0000FF")));
        QCOMPARE(sett[0]->at(0), 10.0);
        // Women have no man-days in June. The bar must then be 0 and not the result of dividing by
        // zero.
        QCOMPARE(sett[0]->at(2), 0.0);
        QCOMPARE(sett[1]->at(2), 5.0);
        // value(0) gives null when there is no horizontal axis, where first() would not be allowed
        // on the empty list.
        auto* akse = qobject_cast<QBarCategoryAxis*>(graf.axes(Qt::Horizontal).value(0));
        QVERIFY(akse);
        QCOMPARE(akse->categories(),
                 (QStringList{QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni")}));
        // The chart's title breaks the line with <br>, while Tittel uses a newline for the same
        // two lines.
        QCOMPARE(graf.title(), QStringLiteral("Sykefraværsstatistikk fordelt kjønn og måned i 2. kvartal 2026<br>"
                                              "Sykefravær: 7,5% (4 personer med i statistikken)"));
        QCOMPARE(Sykestatistikkgraf::Tittel(Kvartal2(), 2026, 2, 4),
                 QStringLiteral("Sykefraværsstatistikk fordelt kjønn og måned i 2. kvartal 2026\n"
                                "Sykefravær: 7,5% (4 personer med i statistikken)"));
        // With empty statistics and nobody counted, the second line has no percentage or head
        // count, just the plain word.
        QCOMPARE(
            Sykestatistikkgraf::Tittel(FStatRec(), 2026, 2, 0),
            QStringLiteral("Sykefraværsstatistikk fordelt kjønn og måned i 2. kvartal 2026\nSykefraværsstatistikk"));
    }

    void skriv_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("retning");
        QTest::addColumn<bool>("liggende");
        QTest::newRow("stående") << QPageLayout::Portrait << false;
        QTest::newRow("liggende") << QPageLayout::Landscape << true;
    }

    void skriv()
    {
        QFETCH(QPageLayout::Orientation, retning);
        QFETCH(bool, liggende);
        QChartView visning;
        // The view is wider than it is high in both rows, so a portrait page can come about only
        // through the orientation passed to Skriv.
        visning.resize(600, 400);
        Sykestatistikkgraf::Fyll(*visning.chart(), Kvartal2(), 2026, 2, 4);
        TempKatalog mappe;
        QPrinter skriver;
        // Format and file name are set before Skriv, so the output goes to a file that can be read
        // back.
        skriver.setOutputFormat(QPrinter::PdfFormat);
        skriver.setOutputFileName(mappe.fil(QStringLiteral("graf.pdf")));
        QVERIFY(Sykestatistikkgraf::Skriv(visning, skriver, retning));
        const QByteArray pdf = LesFil(mappe.fil(QStringLiteral("graf.pdf")));
        QVERIFY(pdf.startsWith("%PDF"));
        // MediaBox gives the page's width and height. Latin-1 maps each byte to one character, so
        // the binary parts of the PDF do not disturb the search.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                                              .match(QString::fromLatin1(pdf));
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(1).toDouble() > m.captured(2).toDouble(), liggende);
    }
};

QTEST_MAIN(TestSykestatistikkgraf)
#include "tst_Sykestatistikkgraf.moc"
