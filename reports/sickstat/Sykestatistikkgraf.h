#pragma once

#include <QPageLayout>
#include <QString>

#include "reports/sickstat/Sykestatistikk.h"

class QChart;
class QChartView;
class QPrinter;

// The monthly sick-leave percentages of women and men as bars, with the quarter's total in the title.
class Sykestatistikkgraf {
public:
    // Replaces the chart's series and axes with the quarter's.
    static void Fyll(QChart& graf, const FStatRec& stat, int aar, int kvartal, int totaltMed);
    static QString Tittel(const FStatRec& stat, int aar, int kvartal, int totaltMed);
    // Paints the chart on one page of the printer in the orientation.
    static bool Skriv(QChartView& visning, QPrinter& skriver, QPageLayout::Orientation retning);
};
