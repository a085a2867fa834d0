/*
 * Reads a table widget out as rows of text and as column widths, and keeps a replacement answer
 * for the print dialog. SettNesteUtskriftsvalg stores that answer in one process-wide slot, and
 * SkrivUtOversikt takes it out of there.
 */
#include "windows/timesheet/Oversiktsutskrift.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>

namespace {

// The function-local static is created on first use, and the returned reference lets callers both
// store into the slot and empty it.
std::function<bool(QPrinter&)>& NesteValg()
{
    static std::function<bool(QPrinter&)> valg;
    return valg;
}

} // namespace

void SettNesteUtskriftsvalg(std::function<bool(QPrinter&)> valg)
{
    NesteValg() = std::move(valg);
}

QList<QStringList> Rutenettrader(const QTableWidget& grid)
{
    QList<QStringList> rader;
    QStringList overskrift;
    for (int k = 0; k < grid.columnCount(); ++k) {
        // A table has no item where none was set, so the pointer can be null; an empty text keeps
        // the later columns in their places.
        const QTableWidgetItem* celle = grid.horizontalHeaderItem(k);
        overskrift << (celle ? celle->text() : QString());
    }
    rader << overskrift;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList rad;
        for (int k = 0; k < grid.columnCount(); ++k) {
            const QTableWidgetItem* celle = grid.item(r, k);
            rad << (celle ? celle->text() : QString());
        }
        rader << rad;
    }
    return rader;
}

QList<int> Kolonnebredder(const QTableWidget& grid)
{
    QList<int> bredder;
    for (int k = 0; k < grid.columnCount(); ++k)
        bredder << grid.columnWidth(k);
    return bredder;
}

bool OversiktKanSkrivesUt()
{
    // The grid printout of the printed timesheet is not part of this build yet.
    return false;
}

bool SkrivUtOversikt(const QTableWidget& grid, const QString& tittel, QWidget* eier)
{
    if (!OversiktKanSkrivesUt())
        return false;
    QPrinter skriver(QPrinter::HighResolution);
    // The exchange empties the slot before the stored function runs, so an answer serves one call
    // even if it declines. With an empty slot the user gets the dialog.
    if (auto valg = std::exchange(NesteValg(), {})) {
        if (!valg(skriver))
            return false;
    } else {
        QPrintDialog dialog(&skriver, eier);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    Q_UNUSED(grid);
    Q_UNUSED(tittel);
    return false;
}
