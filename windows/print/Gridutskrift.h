#pragma once

#include <QList>
#include <QPageLayout>
#include <QStringList>

#include "platform/print/Utskriftsjobb.h"

// A string grid printed as a paged list: the title on top of every page, a rule under it and one
// over the page number, the rows 3.6 mm apart (the header row first), each cell as far in as the
// columns before it are wide on the screen, three tenths of a millimetre per screen pixel.
class Gridutskrift {
public:
    // Rows of a page of the given height, in whole millimetres.
    static int RaderPerSide(int hoeydeMm);
    // rader: the grid's rows, its header row first; bredder: its column widths in screen pixels.
    static Utskriftsjobb SkrivUtGrid(const QList<QStringList>& rader, const QList<int>& bredder, const QString& tittel,
                                     QPageLayout::Orientation retning, const Sideflate& flate);
};
