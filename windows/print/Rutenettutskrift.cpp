/*
 * Reads a table widget into strings and widths, lets the user confirm the printer, and prints the
 * paged result. Texts and widths are matched by column number, so a hidden column stays in both
 * lists, as empty text and width 0.
 */
#include "windows/print/Rutenettutskrift.h"

#include <QPrinter>
#include <QTableWidget>

#include "platform/print/Skriverutskrift.h"
#include "windows/print/Gridutskrift.h"
#include "windows/print/Skrivervalg.h"

QList<QStringList> Rutenettrader(const QTableWidget& grid)
{
    QStringList overskrift;
    for (int k = 0; k < grid.columnCount(); ++k) {
        const QTableWidgetItem* h = grid.horizontalHeaderItem(k);
        overskrift << (grid.isColumnHidden(k) || !h ? QString() : h->text());
    }
    QList<QStringList> rader{overskrift};
    for (int r = 0; r < grid.rowCount(); ++r) {
        // A hidden row is dropped altogether, as no other list is matched with the rows by number.
        if (grid.isRowHidden(r))
            continue;
        QStringList rad;
        for (int k = 0; k < grid.columnCount(); ++k) {
            const QTableWidgetItem* c = grid.item(r, k);
            rad << (grid.isColumnHidden(k) || !c ? QString() : c->text());
        }
        rader << rad;
    }
    return rader;
}

QList<int> Kolonnebredder(const QTableWidget& grid)
{
    QList<int> bredder;
    for (int k = 0; k < grid.columnCount(); ++k)
        bredder << (grid.isColumnHidden(k) ? 0 : grid.columnWidth(k));
    return bredder;
}

bool SkrivUtRutenett(const QTableWidget& grid, const QString& tittel, QWidget* eier)
{
    QPrinter& skriver = Skrivervalg::Programskriver();
    if (!Skrivervalg::Velg(skriver, eier))
        return false;
    // The job is built after the dialog because its orientation and page area are those of the
    // printer as confirmed there.
    return Skrivervalg::Skriv(
        skriver, {Gridutskrift::SkrivUtGrid(Rutenettrader(grid), Kolonnebredder(grid), tittel,
                                            skriver.pageLayout().orientation(), Skriverutskrift::Flate(skriver))});
}
