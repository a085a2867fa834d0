#pragma once

#include <QString>
#include <QStringList>

class QTreeWidget;

// What counts as a hit when the administrator searches the employee list or the group list.

// Whether one cell is a hit for the text. The cell is trimmed; both are upper-cased unless the case
// matters. A part search takes any occurrence; a whole-string search takes the cell equal to the
// text, the text between blanks, at the start followed by a blank or ", ", or at the end.
bool SokCelleTreff(const QString& celle, const QString& streng, bool matchCase, bool partial);

// The first row from start on with a hit in a visible column (a hidden column has width 0), or -1.
int SokIListe(const QTreeWidget& liste, const QString& streng, int start, bool matchCase, bool partial);

// Ctrl+F3: from row fra on, the first row whose name equals the next row's, case ignored; the index
// of that next row, or -1.
int FinnNesteDublett(const QStringList& navn, int fra);
