#pragma once

class QTableView;
class QTreeView;

// Widens every shown column of a table that is narrower than its heading or one of its cells needs
// in the table's font; wider columns keep their width. The widths a window gives its columns are the
// least they get, never a cut-off text. Returns the columns' total width.
int GiKolonnerTekstrom(QTableView* tabell);
// The same for the headings of a tree's columns.
void GiKolonnerTekstrom(QTreeView* tre);
