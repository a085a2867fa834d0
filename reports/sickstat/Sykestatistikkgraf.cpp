/*
 * Fills a bar chart with the sick leave percentage of women and men for each month of a quarter,
 * and prints a chart view. Fyll can be called again on the same chart, since it first clears the
 * old series and axes. The bars come from the monthly figures but the title uses the grand total,
 * so Sykestatistikk::Summer must have run.
 */
#include "reports/sickstat/Sykestatistikkgraf.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QPrinter>
#include <QValueAxis>

#include "core/data/DatoKlokke.h"

QString Sykestatistikkgraf::Tittel(const FStatRec& stat, int aar, int kvartal, int totaltMed)
{
    QString tittel =
        QStringLiteral("Sykefraværsstatistikk fordelt kjønn og måned i %1. kvartal %2").arg(kvartal).arg(aar);
    const double prosent = Sykestatistikk::SykeProsent(stat.SumTotalt);
    // Three significant digits are shown: 5.83 becomes 5,83 and 12.34 becomes 12,3. At 0 both the
    // figure and the number of people are left out.
    if (prosent != 0)
        tittel += QStringLiteral("\nSykefravær: ") + QString::number(prosent, 'g', 3).replace(u'.', u',') +
                  QStringLiteral("% (") + QString::number(totaltMed) + QStringLiteral(" personer med i statistikken)");
    else
        tittel += QStringLiteral("\nSykefraværsstatistikk");
    return tittel;
}

void Sykestatistikkgraf::Fyll(QChart& graf, const FStatRec& stat, int aar, int kvartal, int totaltMed)
{
    // Numbers on the axis and the bars with a decimal comma; set before the labels are made.
    graf.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    graf.setLocalizeNumbers(true);
    graf.removeAllSeries();
    // Removing an axis hands it back to us.
    for (QAbstractAxis* akse : graf.axes()) {
        graf.removeAxis(akse);
        delete akse;
    }
    auto* kvinner = new QBarSet(QStringLiteral("Kvinner"));
    kvinner->setColor(QColor(0xFF, 0x00, 0xFF));
    auto* menn = new QBarSet(QStringLiteral("Menn"));
    menn->setColor(QColor(0x00, 0x00, 0xFF));
    QStringList maaneder;
    const int m1 = 3 * kvartal - 2;
    double hoeyest = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& heltid = stat.Stillingstype[1].Kjonn;
        const auto& deltid = stat.Stillingstype[2].Kjonn;
        // Full time and part time are pooled, so each weighs by its man-days.
        const double k2 = Sykestatistikk::SykeProsent(heltid[2].Mnd[k], deltid[2].Mnd[k]);
        const double k1 = Sykestatistikk::SykeProsent(heltid[1].Mnd[k], deltid[1].Mnd[k]);
        *kvinner << k2;
        *menn << k1;
        hoeyest = std::max({hoeyest, k1, k2});
        maaneder << MaanedNavn(m1 + static_cast<int>(k));
    }
    auto* serie = new QBarSeries;
    serie->append(kvinner);
    serie->append(menn);
    serie->setLabelsVisible(true);
    serie->setLabelsFormat(QStringLiteral("@value"));
    // The chart takes over the series with its bar sets, and later the axes. An axis can be
    // attached only once both it and the series are in the chart.
    graf.addSeries(serie);
    auto* x = new QBarCategoryAxis;
    x->append(maaneder);
    graf.addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    auto* y = new QValueAxis;
    // A highest bar of 8 gives 9.2, leaving room above it; with every bar at 0 the range is 0 to 1
    // rather than empty.
    y->setRange(0, hoeyest > 0 ? hoeyest * 1.15 : 1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.1f"));
    graf.addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    // The title is shown as rich text, where only a break tag ends a line.
    graf.setTitle(Tittel(stat, aar, kvartal, totaltMed).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));

}

bool Sykestatistikkgraf::Skriv(QChartView& visning, QPrinter& skriver, QPageLayout::Orientation retning)
{
    // Set before begin, as the page layout should be settled when painting starts.
    skriver.setPageOrientation(retning);
    QPainter maler;
    if (!maler.begin(&skriver))
        return false;
    const QRect side = maler.viewport();
    QSize str = visning.size();
    // Keeps the view's proportions: 800 by 600 on a page of 4000 by 6000 gives 4000 by 3000.
    str.scale(side.size(), Qt::KeepAspectRatio);
    maler.setViewport(side.x(), side.y(), str.width(), str.height());
    maler.setWindow(visning.rect());
    visning.render(&maler);
    return maler.end();
}
