#pragma once

#include <QString>
#include <QStringList>

class QBoxLayout;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Small helpers for the controls of the windows: grids, menus, trees, the mouse and the screen.

// Clears a grid's selection and current cell.
void FjernGridMarkering(QTableWidget* grid);
// When the grid is enabled and visible: selects the cell, scrolls so the top row is the first row
// shown and gives the grid the focus.
void VelgGridCelle(QTableWidget* grid, int toppRad, int rad, int kolonne);
// Sorts the grid's rows by the text of the column, comparing case-sensitively; each row keeps its
// texts and what is attached to its cells. Rows with equal texts keep their order.
void SorterGrid(QTableWidget* grid, int kolonne, bool stigende);

// The screen's scale against the 96 dots per inch the window sizes were drawn for (Qt's device
// pixel ratio of the primary screen), and pixels scaled by it (truncated).
double HentSkjermfaktor();
int SkalerTilSkjerm(int piksler);

// A left or right click where the mouse cursor is, sent to the widget under it.
void VenstreMuseklikk();
void HoeyreMuseklikk();

// The "&OK" and "&Avbryt" buttons of a dialog, OK the default, named for the tests that press them.
struct OkAvbrytKnapper {
    QDialogButtonBox* boks;
    QPushButton* ok;
    QPushButton* avbryt;
};
OkAvbrytKnapper LagOkAvbryt(QWidget* forelder, const QString& okNavn = QStringLiteral("Button1"),
                            const QString& avbrytNavn = QStringLiteral("Button2"));

// The foot of a window that shows a grid: "&Skriv ut" (Button2) and "&OK" (OKBtn, the default) at
// the right, then a status bar (StatusBar1) with panels of 700 and 50 pixels; both added to kolonne.
struct SkrivUtOkFot {
    QPushButton* skrivUt;
    QPushButton* ok;
    QLabel* panel1;
    QLabel* panel2;
};
SkrivUtOkFot LagSkrivUtOkFot(QWidget* forelder, QBoxLayout* kolonne);

// Makes the field at least wide enough to show that many characters of the font's average width.
void GiPlassForTegn(QLineEdit* felt, int tegn);

// Enables or disables every item of a menu.
void AktiverMenyvalg(QMenu* meny, bool paa);

// Whether any ancestor of the node is selected.
bool ErForelderValgt(const QTreeWidgetItem* node);
// The node has exactly one (level 2) or exactly two (level 3) ancestors.
bool ErPaaNivaa2(const QTreeWidgetItem* node);
bool ErPaaNivaa3(const QTreeWidgetItem* node);
// Deselects every node, collapses the tree and selects every top-level node.
void NullstillTre(QTreeWidget* tre);
