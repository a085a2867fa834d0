/*
 * Widens columns to fit their text and leaves wide enough ones alone. The table version measures
 * headings and cells, the tree version headings only. Both read the model and font as they are at
 * the call, so they belong after the model has been filled. The table version asks for a size hint
 * for each shown cell with text, so its cost grows with rows times columns.
 */
#include "windows/common/Tekstrom.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

int GiKolonnerTekstrom(QTableView* tabell)
{
    const QAbstractItemModel* modell = tabell->model();
    if (!modell)
        return 0;
    QHeaderView* hode = tabell->horizontalHeader();
    const int rader = modell->rowCount(tabell->rootIndex());
    int sum = 0;
    for (int k = 0; k < modell->columnCount(tabell->rootIndex()); ++k) {
        if (tabell->isColumnHidden(k))
            continue;
        int bredde = tabell->columnWidth(k);
        // A hidden header or an empty heading makes no demand on the width.
        if (!hode->isHidden() && !modell->headerData(k, Qt::Horizontal).toString().isEmpty())
            bredde = qMax(bredde, hode->sectionSizeHint(k));
        for (int r = 0; r < rader; ++r) {
            const QModelIndex celle = modell->index(r, k, tabell->rootIndex());
            if (tabell->isRowHidden(r) || modell->data(celle).toString().isEmpty())
                continue;
            // One pixel more leaves room for the grid line: a column of 80 with a cell that needs
            // 95 becomes 96 with the grid shown.
            bredde = qMax(bredde, tabell->sizeHintForIndex(celle).width() + (tabell->showGrid() ? 1 : 0));
        }
        if (bredde != tabell->columnWidth(k))
            tabell->setColumnWidth(k, bredde);
        sum += bredde;
    }
    return sum;
}

void GiKolonnerTekstrom(QTreeView* tre)
{
    QHeaderView* hode = tre->header();
    if (!tre->model() || tre->isHeaderHidden())
        return;
    for (int k = 0; k < hode->count(); ++k) {
        if (hode->isSectionHidden(k) || tre->model()->headerData(k, Qt::Horizontal).toString().isEmpty())
            continue;
        if (hode->sectionSize(k) < hode->sectionSizeHint(k))
            hode->resizeSection(k, hode->sectionSizeHint(k));
    }
}
