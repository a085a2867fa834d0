#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QTableWidget;
class QWidget;

// How the view windows of the timesheet print a grid under a title: the print dialog with printing
// to a file offered, then the grid in the printer's current orientation. False when the user
// cancelled the dialog or nothing could be printed.
bool SkrivUtOversikt(const QTableWidget& grid, const QString& tittel, QWidget* eier);

// Whether the grids can be printed yet: "Skriv ut" of the view windows is off until then.
bool OversiktKanSkrivesUt();

// What is printed of a grid: its header row first, then every row, empty cells as empty texts; and
// the column widths in screen pixels, which place the columns on paper.
QList<QStringList> Rutenettrader(const QTableWidget& grid);
QList<int> Kolonnebredder(const QTableWidget& grid);

// Tests answer the print dialog: the function sets up the printer (a PDF file, say) and says whether
// to print. It serves the next printing only.
void SettNesteUtskriftsvalg(std::function<bool(QPrinter&)> valg);
