#pragma once

#include <QList>
#include <QPageLayout>
#include <QStringList>

#include "platform/print/Utskriftsjobb.h"

// A string grid printed as a paged list: the title on top of every page, a rule under it and one
// over the page number, the rows 3.6 mm apart (the header row first), each cell as far in as the
// columns before it are wide on the screen, three tenths of a millimetre per screen pixel.
// No column is ever left off: a grid wider than the paper is drawn smaller to the paper's width, and
// one that would then be too small to read continues its columns on further pages, each of them
// beginning with the grid's first column again; the page count counts every page.
class Gridutskrift {
public:
    // The smallest a grid is drawn to keep its columns on one page.
    static constexpr double MinsteSkala = 0.6;

    // Rows of a page of the given height, in whole millimetres, at the given scale.
    static int RaderPerSide(int hoeydeMm, double skala = 1.0);
    // The scale that brings columns of the given screen widths to a paper of the given width in whole
    // millimetres: 1 when they fit, never below MinsteSkala.
    static double Skala(const QList<int>& bredder, int breddeMm);
    // The columns of each page across, in order: all of them when they fit at the scale; otherwise
    // as many as fit after the first column, which every further band repeats when there is room.
    static QList<QList<int>> Kolonnebaand(const QList<int>& bredder, int breddeMm, double skala);
    // rader: the grid's rows, its header row first; bredder: its column widths in screen pixels.
    static Utskriftsjobb SkrivUtGrid(const QList<QStringList>& rader, const QList<int>& bredder, const QString& tittel,
                                     QPageLayout::Orientation retning, const Sideflate& flate);
};
