#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// A table of a window on paper: the print dialog (a PDF file may be chosen there), then the table
// under its title as a paged list in the printer's orientation.

// What is printed of a table: its header row first, then each shown row; a hidden column prints
// empty and takes no room.
QList<QStringList> Rutenettrader(const QTableWidget& grid);
// The column widths in screen pixels, which place the columns on paper; 0 for a hidden column.
QList<int> Kolonnebredder(const QTableWidget& grid);
// False when the dialog was cancelled or the print did not come out (the user has been told).
bool SkrivUtRutenett(const QTableWidget& grid, const QString& tittel, QWidget* eier);
