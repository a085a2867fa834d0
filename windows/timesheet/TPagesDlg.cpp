/*
 * Shows one employee's whole-day absences of a year in two read-only grids, one on each tab, with
 * a status line below them. The constructor builds the grids from the overview object as it stands
 * before an employee is chosen. Init then binds employee and year, lets the overview object count
 * again and rewrites the cell texts in place. When the pointer enters a cell, the overview object
 * supplies the status text for that row. Printing takes the grid that belongs to the tab in front.
 */
#include "windows/timesheet/TPagesDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Vindusplassering.h"
#include "windows/print/Rutenettutskrift.h"

namespace {

// Pixel width of the narrow columns: from column 2 in the first grid and from column 3 in the
// second. The columns before them keep the default of 64 or get a width of their own.
constexpr int Maanedsbredde = 37;

// The caller's row count includes the header, which QTableWidget keeps outside its rows, so one
// less is created: 10 asked for gives 9 data rows.
QTableWidget* LagGrid(QWidget* eier, const QString& navn, int kolonner, int rader)
{
    auto* grid = new QTableWidget(rader - 1, kolonner, eier);
    grid->setObjectName(navn);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setDefaultSectionSize(64);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, cellEntered would come only while a mouse button is held down, and the
    // status line would not follow the pointer.
    grid->setMouseTracking(true);
    return grid;
}

} // namespace

TPagesDlg::TPagesDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PagesDlg"));
    setWindowTitle(QStringLiteral("Fravær hele dager"));
    auto* kolonne = new QVBoxLayout(this);
    kolonne->setContentsMargins(6, 6, 6, 0);

    m_sider = new QTabWidget(this);
    m_sider->setObjectName(QStringLiteral("PageControl1"));
    m_stringGrid1 = LagGrid(m_sider, QStringLiteral("StringGrid1"), Fravaersoversikt::KategoriKolonner,
                            Fravaersoversikt::KategoriRader);
    m_stringGrid2 =
        LagGrid(m_sider, QStringLiteral("StringGrid2"), Fravaersoversikt::KodeKolonner, Fravaersoversikt::KodeRader);
    m_sider->addTab(m_stringGrid1, QStringLiteral("Kategorier"));
    m_sider->addTab(m_stringGrid2, QStringLiteral("Fraværskoder"));
    kolonne->addWidget(m_sider, 1);

    // The grids' layout as made at creation; Init fills the cells.
    fyllGrid(m_stringGrid1, m_oversikt.kategorier());
    fyllGrid(m_stringGrid2, m_oversikt.koder());
    m_stringGrid1->setColumnWidth(0, 164);
    for (int k = 2; k < Fravaersoversikt::KategoriKolonner; ++k)
        m_stringGrid1->setColumnWidth(k, Maanedsbredde);
    m_stringGrid2->setColumnWidth(1, 121);
    for (int k = 3; k < Fravaersoversikt::KodeKolonner; ++k)
        m_stringGrid2->setColumnWidth(k, Maanedsbredde);

    const SkrivUtOkFot fot = LagSkrivUtOkFot(this, kolonne);
    m_skrivUt = fot.skrivUt;
    m_ok = fot.ok;
    m_datopanel = fot.panel1;
    m_aarspanel = fot.panel2;

    // The grid numbers its data rows from 0 while the overview counts the header as row 0, so the
    // top data row is asked for as 1.
    connect(m_stringGrid1, &QTableWidget::cellEntered, this, [this](int rad, int) { StringGrid1MouseMove(rad + 1); });
    connect(m_stringGrid2, &QTableWidget::cellEntered, this, [this](int rad, int) { StringGrid2MouseMove(rad + 1); });
    connect(m_skrivUt, &QPushButton::clicked, this, &TPagesDlg::Button2Click);
    connect(m_ok, &QPushButton::clicked, this, &TPagesDlg::OKBtnClick);
    resize(790, 420);
}

// Items are created only where a cell has none, so the second filling from Init changes texts and
// keeps the alignment. Rows and columns outside the grid are ignored, and a cell that a shorter
// list does not reach keeps its text. An empty list gives an empty header.
void TPagesDlg::fyllGrid(QTableWidget* grid, const QList<QStringList>& rader)
{
    // Row 0 of the counting is the header; the grid's rows are the data rows below it.
    grid->setHorizontalHeaderLabels(rader.value(0));
    for (int r = 1; r < rader.size() && r - 1 < grid->rowCount(); ++r)
        for (int k = 0; k < rader[r].size() && k < grid->columnCount(); ++k) {
            auto* celle = grid->item(r - 1, k);
            if (!celle) {
                celle = new QTableWidgetItem;
                // Counts stand to the right as numbers do; names to the left.
                const bool tall = k >= (grid == m_stringGrid1 ? 1 : 2);
                celle->setTextAlignment(tall ? (Qt::AlignRight | Qt::AlignVCenter)
                                             : (Qt::AlignLeft | Qt::AlignVCenter));
                grid->setItem(r - 1, k, celle);
            }
            celle->setText(rader[r][k]);
        }
}

// AP is dereferenced at once and kept for the print heading, so it must not be null and must stay
// valid while the dialog is in use.
void TPagesDlg::Init(AnsattPtr AP, int Aarstall)
{
    m_ansattP = AP;
    m_aa = Aarstall;
    setWindowTitle(QStringLiteral("Fravær i hele dager for år ") + QString::number(Aarstall));
    m_oversikt.Init(*AP, Aarstall);
    fyllGrid(m_stringGrid1, m_oversikt.kategorier());
    fyllGrid(m_stringGrid2, m_oversikt.koder());
    visStatus({});
}

bool TPagesDlg::visModalt()
{
    SentrerPaaForelder(this);
    return visModaltEllerSkript(*this, [this] { reject(); }) == QDialog::Accepted;
}

void TPagesDlg::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    m_stringGrid1->setFocus();
}

// An empty text clears both panels; the year is shown only together with a text.
void TPagesDlg::visStatus(const QString& tekst)
{
    m_datopanel->setText(tekst);
    m_aarspanel->setText(tekst.isEmpty() ? QString() : QString::number(m_aa));
}

void TPagesDlg::StringGrid1MouseMove(int rad)
{
    visStatus(m_oversikt.KategoriStatus(rad));
}

void TPagesDlg::StringGrid2MouseMove(int rad)
{
    visStatus(m_oversikt.KodeStatus(rad));
}

void TPagesDlg::Button2Click()
{
    // Index 0 prints the first grid, anything else the second. The name is left out as long as
    // Init has not set an employee.
    const QTableWidget* grid = m_sider->currentIndex() == 0 ? m_stringGrid1 : m_stringGrid2;
    SkrivUtRutenett(*grid,
                    QStringLiteral("Fraværsoversikt for ") + (m_ansattP ? HentFulltNavn(*m_ansattP) : QString()) +
                        QStringLiteral(" År: ") + QString::number(m_aa),
                    this);
}

void TPagesDlg::OKBtnClick()
{
    accept();
}
