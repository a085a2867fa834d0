#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>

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

// The paper the pages are laid out for: its size, the device resolution, and its size in whole
// device pixels either way round.
struct Sideflate {
    QPageSize side{QPageSize::A4};
    int dpi = 300;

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
};
