#include "windows/timesheet/Oversiktsutskrift.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>

namespace {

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

bool SkrivUtOversikt(const QTableWidget& grid, const QString& tittel, QWidget* eier)
{
    QPrinter skriver(QPrinter::HighResolution);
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
    return true;
}
