#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QTableWidget;
class QWidget;

// How the view windows of the timesheet print a grid under a title: the print dialog with printing
// to a file offered, then the grid in the printer's current orientation. False when the user
// cancelled the dialog.
bool SkrivUtOversikt(const QTableWidget& grid, const QString& tittel, QWidget* eier);

// Tests answer the print dialog: the function sets up the printer (a PDF file, say) and says whether
// to print. It serves the next printing only.
void SettNesteUtskriftsvalg(std::function<bool(QPrinter&)> valg);
