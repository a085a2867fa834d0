/*
 * Independent helpers for Qt widgets: selecting and sorting in table grids, screen scaling,
 * simulated mouse clicks, levels in a tree, and ready-made rows of buttons. They keep no state
 * between calls. Widgets they create belong to their Qt parents, and the structs returned only
 * point to them.
 */
#include "windows/common/Kontrollverktoy.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

void FjernGridMarkering(QTableWidget* grid)
{
    grid->clearSelection();
    // Clearing the selection alone would leave the current cell, with its focus frame, where it
    // was.
    grid->setCurrentCell(-1, -1);
}

void VelgGridCelle(QTableWidget* grid, int toppRad, int rad, int kolonne)
{
    if (!grid->isEnabled() || !grid->isVisible())
        return;
    grid->setCurrentCell(rad, kolonne);
    // Comes after setCurrentCell, which may scroll by itself to show the cell. A cell without an
    // item gives scrollToItem nothing to find, so its model index is used.
    if (QTableWidgetItem* topp = grid->item(toppRad, kolonne))
        grid->scrollToItem(topp, QAbstractItemView::PositionAtTop);
    else
        grid->scrollTo(grid->model()->index(toppRad, kolonne), QAbstractItemView::PositionAtTop);
    grid->setFocus();
}

// Sorts on the text, so "10" comes before "9" and an empty cell counts as empty text. Rows with
// equal text keep their order in both directions, and a column outside the grid leaves the order
// as it was. The grid's own sorting must be off, or setItem could move rows while they are put
// back.
void SorterGrid(QTableWidget* grid, int kolonne, bool stigende)
{
    const int rader = grid->rowCount();
    const int kolonner = grid->columnCount();
    // Whole rows are taken out and put back: texts and attached data travel with their row.
    std::vector<std::vector<QTableWidgetItem*>> innhold(static_cast<std::size_t>(rader));
    // takeItem hands over ownership, so each item must go back through setItem or it leaks.
    for (int r = 0; r < rader; ++r)
        for (int k = 0; k < kolonner; ++k)
            innhold[static_cast<std::size_t>(r)].push_back(grid->takeItem(r, k));
    const auto tekst = [kolonne](const std::vector<QTableWidgetItem*>& rad) {
        const QTableWidgetItem* celle = kolonne >= 0 && kolonne < int(rad.size()) ? rad[std::size_t(kolonne)] : nullptr;
        return celle ? celle->text() : QString();
    };
    std::stable_sort(innhold.begin(), innhold.end(), [&](const auto& a, const auto& b) {
        const int c = QString::compare(tekst(a), tekst(b), Qt::CaseSensitive);
        return stigende ? c < 0 : c > 0;
    });
    for (int r = 0; r < rader; ++r)
        for (int k = 0; k < kolonner; ++k)
            grid->setItem(r, k, innhold[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
}

double HentSkjermfaktor()
{
    const QScreen* skjerm = QGuiApplication::primaryScreen();
    return skjerm ? skjerm->devicePixelRatio() : 1.0;
}

// Cuts off rather than rounds: 15 at factor 1.5 gives 22.
int SkalerTilSkjerm(int piksler)
{
    return static_cast<int>(piksler * HentSkjermfaktor());
}

namespace {

// The click goes to the program's widget under the pointer and is handled before the call returns;
// over anything else nothing happens.
void Klikk(Qt::MouseButton knapp)
{
    const QPoint global = QCursor::pos();
    QWidget* mottaker = QApplication::widgetAt(global);
    if (!mottaker)
        return;
    const QPointF lokal = mottaker->mapFromGlobal(QPointF(global));
    QMouseEvent ned(QEvent::MouseButtonPress, lokal, QPointF(global), knapp, knapp, Qt::NoModifier);
    QApplication::sendEvent(mottaker, &ned);
    QMouseEvent opp(QEvent::MouseButtonRelease, lokal, QPointF(global), knapp, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(mottaker, &opp);
}

int AntallForfedre(const QTreeWidgetItem* node)
{
    int n = 0;
    for (const QTreeWidgetItem* f = node ? node->parent() : nullptr; f; f = f->parent())
        ++n;
    return n;
}

} // namespace

void VenstreMuseklikk()
{
    Klikk(Qt::LeftButton);
}

void HoeyreMuseklikk()
{
    Klikk(Qt::RightButton);
}

// A submenu is switched by its own entry; the entries inside it keep their state.
void AktiverMenyvalg(QMenu* meny, bool paa)
{
    for (QAction* valg : meny->actions())
        valg->setEnabled(paa);
}

bool ErForelderValgt(const QTreeWidgetItem* node)
{
    for (const QTreeWidgetItem* f = node ? node->parent() : nullptr; f; f = f->parent())
        if (f->isSelected())
            return true;
    return false;
}

// The top level counts as 1, so one ancestor means level 2. A null node has none and gives false.
bool ErPaaNivaa2(const QTreeWidgetItem* node)
{
    return AntallForfedre(node) == 1;
}

bool ErPaaNivaa3(const QTreeWidgetItem* node)
{
    return AntallForfedre(node) == 2;
}

void NullstillTre(QTreeWidget* tre)
{
    tre->clearSelection();
    tre->collapseAll();
    for (int i = 0; i < tre->topLevelItemCount(); ++i)
        tre->topLevelItem(i)->setSelected(true);
}

OkAvbrytKnapper LagOkAvbryt(QWidget* forelder, const QString& okNavn, const QString& avbrytNavn)
{
    auto* boks = new QDialogButtonBox(forelder);
    QPushButton* ok = boks->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(okNavn);
    ok->setDefault(true);
    QPushButton* avbryt = boks->addButton(QStringLiteral("&Avbryt"), QDialogButtonBox::RejectRole);
    avbryt->setObjectName(avbrytNavn);
    return {boks, ok, avbryt};
}

// Appends to the end of kolonne, so call it after the window's other content has been added.
SkrivUtOkFot LagSkrivUtOkFot(QWidget* forelder, QBoxLayout* kolonne)
{
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    auto* skrivUt = new QPushButton(QStringLiteral("&Skriv ut"), forelder);
    skrivUt->setObjectName(QStringLiteral("Button2"));
    // An auto-default button takes over Enter while it has the focus; without that, Enter stays
    // with OK.
    skrivUt->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("&OK"), forelder);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    knapper->addWidget(skrivUt);
    knapper->addWidget(ok);
    kolonne->addLayout(knapper);

    auto* status = new QStatusBar(forelder);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    auto* panel1 = new QLabel(status);
    panel1->setFixedWidth(700);
    auto* panel2 = new QLabel(status);
    panel2->setFixedWidth(50);
    status->addWidget(panel1);
    status->addWidget(panel2);
    kolonne->addWidget(status);
    return {skrivUt, ok, panel1, panel2};
}

// Measures with the field's present font, so set the font first. With an average width of 7, a
// frame of 1 and no text margins, 10 characters need 70 + 2 + 4 = 76 pixels.
void GiPlassForTegn(QLineEdit* felt, int tegn)
{
    const QMargins marger = felt->textMargins();
    const int ramme = felt->hasFrame() ? felt->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, felt) : 0;
    // Qt keeps two pixels free on either side of the text inside the frame.
    felt->setMinimumWidth(tegn * felt->fontMetrics().averageCharWidth() + 2 * ramme + 4 + marger.left() +
                          marger.right());
}
