#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <cmath>

// What a print form yields: jobs of pages of drawing operations in device pixels, so the same pages
// go to a printer, into a PDF file or into a test without either.

// A font by family and size; pikselhoeyde, when set, is the character height in device pixels
// instead of the point size.
struct Skrift {
    QString familie = QStringLiteral("Arial");
    int punkt = 10;
    bool fet = false;
    int pikselhoeyde = 0;

    bool operator==(const Skrift&) const = default;
};

struct Tegneoperasjon {
    enum class Art { Ramme, Tekst, Prikk, Bilde, Strek };
    Art art = Art::Ramme;
    // Ramme: the rectangle outlined; Prikk: the ellipse filled black; Bilde: where the picture is
    // stretched to; Strek: a filled bar; Tekst: the top left corner of the text (or, with sentrert,
    // its top centre).
    QRect rect;
    int pennebredde = 1;
    QString tekst;
    Skrift skrift;
    bool sentrert = false;
    // Tekst: the widest the text may run, in device pixels; a longer text is drawn in smaller type.
    // 0: as wide as it is.
    int maksbredde = 0;
    QString bildefil;
};

struct Utskriftsside {
    QList<Tegneoperasjon> operasjoner;
};

struct Utskriftsjobb {
    QString tittel;
    QPageLayout::Orientation retning = QPageLayout::Portrait;
    QList<Utskriftsside> sider;
};

// The paper the pages are laid out for: its size, the device resolution, its size in whole device
// pixels either way round, and the margin on every side that a printer cannot print on.
struct Sideflate {
    QPageSize side{QPageSize::A4};
    int dpi = 300;
    // Most printers leave about 4 mm at the edge unprinted, and a PDF file goes to one later.
    static constexpr double MinsteMargMm = 5.0;
    double margMm = MinsteMargMm;

    QSize portrett() const { return side.sizePixels(dpi); }
    int hoeyde(QPageLayout::Orientation retning) const
    {
        const QSize s = portrett();
        return retning == QPageLayout::Portrait ? s.height() : s.width();
    }
    int bredde(QPageLayout::Orientation retning) const
    {
        const QSize s = portrett();
        return retning == QPageLayout::Portrait ? s.width() : s.height();
    }
    // The part of the paper that is printed on, in device pixels.
    QRect utskriftsflate(QPageLayout::Orientation retning) const
    {
        const int m = static_cast<int>(std::ceil(margMm * dpi / 25.4));
        return QRect(0, 0, bredde(retning), hoeyde(retning)).adjusted(m, m, -m, -m);
    }
};
