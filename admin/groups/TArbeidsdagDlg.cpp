/*
 * Edits the working hours and imposed overtime of one day, either a weekday or a special day, in
 * two grids. VisUkedag and VisFridag are the ways in: each calls Init to load a plan into the
 * grids, sets the name and period fields, runs the dialog and reads ArbeidsdagEndret for the
 * outcome. Edits stay in the cells as text, and row operations copy a grid to a Dagplanrutenett,
 * change it and write it back. The plan itself is written in Button1Click, after all checks have
 * passed. The menu handlers find their grid through fokusGrid, which depends on Kontekstmeny
 * having noted the last grid clicked.
 */
#include "admin/groups/TArbeidsdagDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "admin/groups/Fridagregler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Fridag.h"
#include "core/engine/List.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Lydsignal.h"

namespace {

// Menu texts may hold an ampersand that marks the shortcut letter. It is removed so that the cell
// gets the bare text: "Over&tid" becomes "Overtid".
QString UtenAkselerator(QString tekst)
{
    return tekst.remove(u'&');
}

} // namespace

TArbeidsdagDlg::TArbeidsdagDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ArbeidsdagDlg"));
    setWindowTitle(QStringLiteral("Definering av arbeidsdag"));
    auto* hoved = new QVBoxLayout(this);

    auto* verktoey = new QToolBar(this);
    verktoey->setObjectName(QStringLiteral("ToolBar1"));
    verktoey->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Makes an action, puts it both on the dialog and on the toolbar, and returns it for further
    // settings.
    const auto handling = [this, verktoey](const char* navn, const QString& tekst, const QKeySequence& tast,
                                           auto&& utfoer) {
        auto* a = new QAction(tekst, this);
        a->setObjectName(QLatin1String(navn));
        a->setShortcut(tast);
        // The shortcut works while the focus is in the dialog or a child of it. That requires the
        // action to belong to the dialog, hence addAction on the dialog as well as on the toolbar.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        verktoey->addAction(a);
        connect(a, &QAction::triggered, this, [utfoer] { UtfoerOperasjon(utfoer); });
        return a;
    };
    // Cut, copy and paste act on the text of the cell being edited and do nothing when no cell is
    // open. Whole days are copied by the two actions further down.
    handling("KlippUt", QStringLiteral("Klipp ut"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] {
        if (QLineEdit* e = aapenCelle())
            e->cut();
    });
    handling("Kopier", QStringLiteral("Kopier"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
        if (QLineEdit* e = aapenCelle())
            e->copy();
    });
    handling("LimInn", QStringLiteral("Lim inn"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] {
        if (QLineEdit* e = aapenCelle())
            e->paste();
    });
    verktoey->addSeparator();
    handling("Slett", QStringLiteral("Slett"), QKeySequence(Qt::Key_Delete), [this] {
        SlettExecute();
    })->setToolTip(QStringLiteral("Sletter rad"));
    verktoey->addSeparator();
    handling("KopierArbdag", QStringLiteral("Kopier arbeidsdag"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
             [this] { KopierArbdagExecute(); });
    // Kept in a member because its state follows the day clipboard: showEvent sets it and
    // KopierArbdagExecute turns it on.
    m_limInnArbDag = handling("LimInnArbDag", QStringLiteral("Lim inn arbeidsdag"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { LimInnArbDagExecute(); });
    hoved->addWidget(verktoey);

    auto* egenskaper = new QGroupBox(QStringLiteral("&Egenskaper"), this);
    auto* eg = new QGridLayout(egenskaper);
    m_edit1 = new QLineEdit(egenskaper);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    // The same limit of 20 is applied to the stored name in VisFridag.
    m_edit1->setMaxLength(20);
    m_edit1->setEnabled(false);
    auto* navnEtikett = new QLabel(QStringLiteral("&Navn"), egenskaper);
    navnEtikett->setBuddy(m_edit1);
    eg->addWidget(navnEtikett, 0, 0);
    eg->addWidget(m_edit1, 0, 1);
    auto* tidsromEtikett = new QLabel(QStringLiteral("&Tidsrom"), egenskaper);
    eg->addWidget(tidsromEtikett, 1, 0);
    m_tidsromLabel = new QLabel(egenskaper);
    m_tidsromLabel->setObjectName(QStringLiteral("TidsromLabel"));
    eg->addWidget(m_tidsromLabel, 1, 1);
    // Shares its place in the layout with TidsromLabel. Whether the panel is hidden also tells
    // Button1Click if dates and name are to be checked.
    m_panel1 = new QWidget(egenskaper);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QHBoxLayout(m_panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    const auto dag = [this](const char* navn, int standard) {
        auto* s = new QSpinBox(m_panel1);
        s->setObjectName(QLatin1String(navn));
        s->setRange(1, 31);
        s->setValue(standard);
        return s;
    };
    // The index of a month counts from 0 while stored months count from 1, so VisFridag subtracts
    // 1 when loading and adds 1 when saving: stored month 3 is index 2.
    const auto mnd = [this](const char* navn) {
        auto* c = new QComboBox(m_panel1);
        c->setObjectName(QLatin1String(navn));
        c->addItems(MaanedListe());
        return c;
    };
    m_spinEdit1 = dag("SpinEdit1", 1);
    m_comboFraMnd = mnd("ComboFraMnd");
    m_spinEdit2 = dag("SpinEdit2", 31);
    m_comboTilMnd = mnd("ComboTilMnd");
    panel->addWidget(m_spinEdit1);
    panel->addWidget(m_comboFraMnd);
    panel->addWidget(new QLabel(QStringLiteral("-"), m_panel1));
    panel->addWidget(m_spinEdit2);
    panel->addWidget(m_comboTilMnd);
    panel->addStretch(1);
    eg->addWidget(m_panel1, 1, 1);
    tidsromEtikett->setBuddy(m_spinEdit1);
    hoved->addWidget(egenskaper);

    auto* gridRad = new QHBoxLayout;
    const auto gruppeboks = [this, gridRad](const QString& tittel, QTableWidget* grid) {
        auto* boks = new QGroupBox(tittel, this);
        auto* l = new QVBoxLayout(boks);
        l->addWidget(grid);
        gridRad->addWidget(boks);
    };
    m_grid1 = lagGrid("StringGrid1", QStringLiteral("Høyreklikk i type kolonnen for meny"));
    m_grid2 = lagGrid("StringGrid2", QStringLiteral("Høyreklikk i kolonnen for meny"));
    gruppeboks(QStringLiteral("A&rbeidstid"), m_grid1);
    gruppeboks(QStringLiteral("&Pålagt overtid"), m_grid2);
    hoved->addLayout(gridRad, 1);

    const OkAvbrytKnapper okAvbryt = LagOkAvbryt(this);
    QDialogButtonBox* knapper = okAvbryt.boks;
    m_button1 = okAvbryt.ok;
    // OK goes to Button1Click instead of straight to accept, so that a failed check can keep the
    // dialog open.
    connect(knapper, &QDialogButtonBox::accepted, this, [this] { UtfoerOperasjon([this] { Button1Click(); }); });
    connect(knapper, &QDialogButtonBox::rejected, this, &TArbeidsdagDlg::Button2Click);
    hoved->addWidget(knapper);

    // The menus: the types of each grid, and the clock times of a quarter hour shared by both.
    const auto typeMeny = [this](bool paalagt) {
        auto* m = new QMenu(this);
        for (const QString& t : Dagplanrutenett::typer(paalagt))
            m->addAction(t);
        connect(m, &QMenu::triggered, this,
                [this](QAction* a) { UtfoerOperasjon([this, a] { PopupHandler1(a->text()); }); });
        return m;
    };
    m_typeMeny1 = typeMeny(false);
    m_typeMeny1->setObjectName(QStringLiteral("TypeMeny1"));
    m_typeMeny2 = typeMeny(true);
    m_typeMeny2->setObjectName(QStringLiteral("TypeMeny2"));
    m_tidMeny = new QMenu(this);
    m_tidMeny->setObjectName(QStringLiteral("TidMeny"));
    // The two row commands and the hour submenus are connected one by one. A menu also signals for
    // the actions of its submenus and for its own commands, so one connection on the whole menu
    // would write the command texts into the cell.
    connect(m_tidMeny->addAction(QStringLiteral("&Sett inn blank linje")), &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { SettinnlinjeClick(); }); });
    connect(m_tidMeny->addAction(QStringLiteral("S&lett linje")), &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { SlettExecute(); }); });
    const auto tid = [this](QAction* a) { UtfoerOperasjon([this, a] { PopupHandler1(a->text()); }); };
    for (int time = 0; time < 24; ++time) {
        // Pads the hour to two digits: 9 becomes 09, and its submenu offers 09.00, 09.15, 09.30
        // and 09.45.
        const QString hh = QStringLiteral("%1").arg(time, 2, 10, QLatin1Char('0'));
        QMenu* under = m_tidMeny->addMenu(hh + QStringLiteral(".00"));
        for (const char* minutt : {".00", ".15", ".30", ".45"})
            under->addAction(hh + QLatin1String(minutt));
        connect(under, &QMenu::triggered, this, tid);
    }
    // The loop ends at 23.45, so the end of the day needs an entry of its own.
    QAction* midnatt = m_tidMeny->addAction(QStringLiteral("24.00"));
    connect(midnatt, &QAction::triggered, this, [tid, midnatt] { tid(midnatt); });

    // Set here already because showEvent uses the pointer without a null test.
    m_defaultGrid = m_grid1;
    resize(620, 520);
}

// Creates one of the two grids with a fixed number of rows and wires its signals. Both grids are
// built alike and differ in name and hint; which one is overtime is decided by comparing with
// m_grid2.
QTableWidget* TArbeidsdagDlg::lagGrid(const char* navn, const QString& hint)
{
    auto* grid = new QTableWidget(Dagplanrutenett::AntallRader, Dagplanrutenett::Kolonner, this);
    grid->setObjectName(QLatin1String(navn));
    grid->setHorizontalHeaderLabels({QStringLiteral("Fra kl."), QStringLiteral("Til kl."), QStringLiteral("Type")});
    grid->setColumnWidth(0, 49);
    grid->setColumnWidth(1, 50);
    grid->setColumnWidth(2, 146);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(true);
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    grid->setToolTip(hint);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Sends the grid's key and focus events through eventFilter first.
    grid->installEventFilter(this);
    // Every cell gets an item at once, since skrivGrid and rutenett use the items without a null
    // test.
    for (int r = 0; r < Dagplanrutenett::AntallRader; ++r)
        for (int k = 0; k < Dagplanrutenett::Kolonner; ++k)
            grid->setItem(r, k, new QTableWidgetItem);
    // The cell just left is tidied, not the new one, so the first two arguments are ignored. With
    // no earlier cell its row and column are -1, which celleForlatt skips.
    connect(grid, &QTableWidget::currentCellChanged, this, [this, grid](int, int, int forrigeRad, int forrigeKolonne) {
        UtfoerOperasjon([&] { celleForlatt(grid, forrigeRad, forrigeKolonne); });
    });
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& pos) {
        UtfoerOperasjon([&] {
            // A click below the last row gives an invalid index with row and column -1, for which
            // Kontekstmeny returns null and no menu opens.
            const QModelIndex i = grid->indexAt(pos);
            if (QMenu* m = Kontekstmeny(grid, i.row(), i.column()))
                m->exec(grid->viewport()->mapToGlobal(pos));
        });
    });
    return grid;
}

void TArbeidsdagDlg::tomGrid(QTableWidget* grid)
{
    skrivGrid(grid, Dagplanrutenett(grid == m_grid2));
}

// Writes every cell, also the empty ones, so nothing from an earlier day remains.
void TArbeidsdagDlg::skrivGrid(QTableWidget* grid, const Dagplanrutenett& rutenett)
{
    for (int r = 0; r < Dagplanrutenett::AntallRader; ++r)
        for (int k = 0; k < Dagplanrutenett::Kolonner; ++k)
            grid->item(r, k)->setText(rutenett.celle(r, k));
}

// Reads the cells as they stand, without checking them; valider does that in Button1Click.
Dagplanrutenett TArbeidsdagDlg::rutenett(bool paalagtOvertid) const
{
    const QTableWidget* grid = paalagtOvertid ? m_grid2 : m_grid1;
    Dagplanrutenett r(paalagtOvertid);
    for (int rad = 0; rad < Dagplanrutenett::AntallRader; ++rad)
        for (int k = 0; k < Dagplanrutenett::Kolonner; ++k)
            r.settCelle(rad, k, grid->item(rad, k)->text());
    return r;
}

// The plan grid knows whether it is overtime, so it cannot land in the wrong table.
void TArbeidsdagDlg::settRutenett(const Dagplanrutenett& rutenett)
{
    skrivGrid(rutenett.paalagtOvertid() ? m_grid2 : m_grid1, rutenett);
}

// Loads a plan into both grids; null gives empty grids, and OK then stores nothing. The plan is
// borrowed and must live until the dialog has closed, because Button1Click writes to it. The
// default grid is reset as well, so settDefaultGrid has to be called afterwards.
void TArbeidsdagDlg::Init(ArbeidsDag* plan)
{
    m_defaultGrid = m_grid1;
    ArbeidsDagP = plan;
    Dagplanrutenett ordinaer(false);
    Dagplanrutenett paalagt(true);
    if (plan) {
        ordinaer.fyll(plan->Ordinaer);
        paalagt.fyll(plan->PaalagtOvertid);
    }
    // The grids are written without a current cell, so that no earlier cell is read as left.
    for (QTableWidget* g : {m_grid1, m_grid2}) {
        const QSignalBlocker blokk(g);
        g->setCurrentItem(nullptr);
        g->clearSelection();
    }
    settRutenett(ordinaer);
    settRutenett(paalagt);
}

void TArbeidsdagDlg::settDefaultGrid(bool paalagtOvertid)
{
    m_defaultGrid = paalagtOvertid ? m_grid2 : m_grid1;
}

int TArbeidsdagDlg::visModalt()
{
    // Closing by way of Button2Click makes sure that ArbeidsdagEndret is false.
    return visModaltEllerSkript(*this, [this] { Button2Click(); });
}

bool TArbeidsdagDlg::kanEndre() const
{
    return InnloggetAnsatt && KanEndreArbeidstidgrupper(*InnloggetAnsatt);
}

// Sets what can differ from one showing to the next: the result flag, the paste action and the
// user's right to change.
void TArbeidsdagDlg::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // From here on only a successful OK sets the flag, so closing the window in some other way
    // counts as unchanged.
    ArbeidsdagEndret = false;
    m_limInnArbDag->setEnabled(Dagutklipp::harInnhold());
    const bool endre = kanEndre();
    // A user without the right can look at the day but not edit it, and OK is disabled along with
    // the grids.
    m_grid1->setEnabled(endre);
    m_grid2->setEnabled(endre);
    m_button1->setEnabled(endre);
    // A disabled grid cannot take the focus, so without the right to change no cell becomes
    // current.
    if (m_defaultGrid->isEnabled() && m_defaultGrid->isVisible()) {
        m_defaultGrid->setFocus(Qt::OtherFocusReason);
        m_defaultGrid->setCurrentCell(0, 0);
    }
}

bool TArbeidsdagDlg::eventFilter(QObject* objekt, QEvent* hendelse)
{
    auto* grid = qobject_cast<QTableWidget*>(objekt);
    if (grid && (grid == m_grid1 || grid == m_grid2)) {
        // While a cell is edited its editor has the key, so Insert here never cuts into typing.
        if (hendelse->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(hendelse)->key() == Qt::Key_Insert) {
            UtfoerOperasjon([this] { SettinnlinjeClick(); });
            // The key is used up here and does not reach the grid as well.
            return true;
        }
        // Leaving a grid takes its highlight away; a menu of its own does not count as leaving.
        if (hendelse->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(hendelse)->reason() != Qt::PopupFocusReason &&
            !grid->isAncestorOf(QApplication::focusWidget()))
            grid->clearSelection();
    }
    return QDialog::eventFilter(objekt, hendelse);
}

// Rewrites a time to its standard form when the cell is left. Columns 0 and 1 hold times; column 2
// holds the type and is left as it is, and so are blank cells.
void TArbeidsdagDlg::celleForlatt(QTableWidget* grid, int rad, int kolonne)
{
    if (rad < 0 || kolonne < 0 || kolonne > 1)
        return;
    QTableWidgetItem* celle = grid->item(rad, kolonne);
    if (!celle || celle->text().trimmed().isEmpty())
        return;
    const std::optional<QString> tid = Dagplanrutenett::tolkTid(celle->text());
    if (tid) {
        celle->setText(*tid);
    } else {
        // A text that is no time is removed with a beep instead of holding the user in the cell.
        Pip();
        celle->setText(QString());
    }
}

// Finds the grid an action is meant for and never returns null: the grid with the focus or with an
// open editor, else the one last right-clicked, else the first.
QTableWidget* TArbeidsdagDlg::fokusGrid() const
{
    const QWidget* fokus = QApplication::focusWidget();
    if (fokus && (fokus == m_grid2 || m_grid2->isAncestorOf(fokus)))
        return m_grid2;
    if (fokus && (fokus == m_grid1 || m_grid1->isAncestorOf(fokus)))
        return m_grid1;
    // A menu of the grid holds the focus while it is open.
    return m_sistHoeyreklikket ? m_sistHoeyreklikket : m_grid1;
}

// Gives the editor of an open cell, or null. A line edit counts only when it lies inside a grid,
// so the name field is not taken for a cell.
QLineEdit* TArbeidsdagDlg::aapenCelle() const
{
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return e && (m_grid1->isAncestorOf(e) || m_grid2->isAncestorOf(e)) ? e : nullptr;
}

// Picks the menu for a clicked cell: times in columns 0 and 1, types in column 2, null outside the
// grid.
QMenu* TArbeidsdagDlg::Kontekstmeny(QTableWidget* grid, int rad, int kolonne)
{
    if (rad < 0 || kolonne < 0 || rad >= grid->rowCount() || kolonne >= grid->columnCount())
        return nullptr;
    // The clicked cell has to be current before the menu opens, since PopupHandler1 and the row
    // commands work on the current cell. The move also tidies the cell left behind.
    grid->setCurrentCell(rad, kolonne);
    m_sistHoeyreklikket = grid;
    if (kolonne == 2)
        return grid == m_grid2 ? m_typeMeny2 : m_typeMeny1;
    return m_tidMeny;
}

void TArbeidsdagDlg::PopupHandler1(const QString& tekst)
{
    QTableWidget* grid = fokusGrid();
    QTableWidgetItem* celle = grid->currentItem();
    // No current cell means nowhere to write, and a disabled grid must not be changed through a
    // menu.
    if (!celle || !grid->isEnabled())
        return;
    celle->setText(UtenAkselerator(tekst));
}

void TArbeidsdagDlg::SettinnlinjeClick()
{
    QTableWidget* grid = fokusGrid();
    const int rad = grid->currentRow();
    if (rad < 0 || !grid->isEnabled())
        return;
    // The row is inserted in a copy that is then written back whole, so the rules for moving rows
    // stay in Dagplanrutenett.
    Dagplanrutenett r = rutenett(grid == m_grid2);
    r.settInnRad(rad);
    settRutenett(r);
}

void TArbeidsdagDlg::SlettExecute()
{
    if (!kanEndre())
        return;
    // With a cell open, only its text is cleared. The row is deleted when no cell is being edited.
    if (QLineEdit* e = aapenCelle()) {
        e->clear();
        return;
    }
    QTableWidget* grid = fokusGrid() == m_grid2 ? m_grid2 : m_grid1;
    const int rad = grid->currentRow();
    if (rad < 0)
        return;
    Dagplanrutenett r = rutenett(grid == m_grid2);
    r.slettRad(rad);
    settRutenett(r);
}

void TArbeidsdagDlg::KopierArbdagExecute()
{
    // Copies what the grids show now, including changes not yet confirmed with OK.
    Dagutklipp::kopier(rutenett(false), rutenett(true));
    m_limInnArbDag->setEnabled(true);
}

void TArbeidsdagDlg::LimInnArbDagExecute()
{
    Dagplanrutenett ordinaer(false);
    Dagplanrutenett paalagt(true);
    // Pasting goes by way of two local grids, so an empty day clipboard leaves the tables
    // untouched. The plan itself does not change before OK.
    if (!Dagutklipp::limInn(ordinaer, paalagt))
        return;
    settRutenett(ordinaer);
    settRutenett(paalagt);
    if (m_grid1->isEnabled()) {
        m_grid1->setFocus(Qt::OtherFocusReason);
        m_grid1->setCurrentCell(0, 0);
        m_grid1->scrollToTop();
    }
}

// Checks everything first and writes last, so a failed check leaves the plan as it was and the
// dialog open. The order is dates, name, ordinary hours, overtime, and the first error found is
// the one reported.
bool TArbeidsdagDlg::Button1Click()
{
    if (!m_button1->isEnabled())
        return false;
    // The panel is shown for special days with fixed dates; other days have neither dates nor name
    // to check.
    if (!m_panel1->isHidden()) {
        // Both months are passed as indexes from 0, which is enough to compare their order.
        if (TilDatoFoerFraDato(m_spinEdit1->value(), m_comboFraMnd->currentIndex(), m_spinEdit2->value(),
                               m_comboTilMnd->currentIndex())) {
            PipOgMeld(QStringLiteral("Feil. Til dato er mindre enn fra dato!"));
            return false;
        }
        if (m_edit1->text().trimmed().isEmpty()) {
            PipOgMeld(QStringLiteral("Navn på fridag må fylles ut!"));
            return false;
        }
    }
    const Dagplanrutenett ordinaer = rutenett(false);
    const Dagplanrutenett paalagt = rutenett(true);
    for (const Dagplanrutenett* r : {&ordinaer, &paalagt}) {
        int feilRad = -1;
        const QString feil = r->valider(&feilRad);
        if (!feil.isEmpty()) {
            PipOgMeld(feil);
            // Moves the cursor to the row valider points out, in the grid that failed.
            QTableWidget* grid = r->paalagtOvertid() ? m_grid2 : m_grid1;
            grid->setFocus(Qt::OtherFocusReason);
            grid->setCurrentCell(feilRad, 0);
            return false;
        }
    }
    if (ArbeidsDagP) {
        // Both grids add their rows to the same plan, so it is emptied once, before the first of
        // them. Emptying between the two would lose the ordinary hours.
        TomArbeidsDag(*ArbeidsDagP);
        ordinaer.leggTilPlan(*ArbeidsDagP);
        paalagt.leggTilPlan(*ArbeidsDagP);
    }
    ArbeidsdagEndret = true;
    accept();
    return true;
}

void TArbeidsdagDlg::Button2Click()
{
    ArbeidsdagEndret = false;
    reject();
}

// Makes the period text for a weekday; a name such as Mandag gives "Hver mandag".
QString TArbeidsdagDlg::UkedagTidsrom(int ukedag)
{
    return QStringLiteral("Hver ") + UkedagNavn(ukedag).toLower();
}

// Edits the caller's plan directly, since a weekday has no dates that can be refused after OK. The
// name is shown but locked, and hiding the panel switches off the date and name checks.
bool TArbeidsdagDlg::VisUkedag(ArbeidsDag& plan, int ukedag, const QString& tidsrom, bool paalagtOvertid)
{
    Init(&plan);
    m_edit1->setText(UkedagNavn(ukedag).toUpper());
    m_edit1->setEnabled(false);
    m_tidsromLabel->setText(tidsrom);
    m_panel1->hide();
    // Must follow Init, which sets the default back to the first grid.
    settDefaultGrid(paalagtOvertid);
    visModalt();
    // The flag is the result, and true means that the plan has been rewritten.
    return ArbeidsdagEndret;
}

bool TArbeidsdagDlg::VisFridag(List& gruppe, Fridag& fridag, int aar)
{
    // The dialog works on a copy, so that a refused date change leaves the special day whole.
    ArbeidsDag plan = fridag;
    Init(&plan);
    m_edit1->setText(TekstFraLagret(fridag.Navn));
    // The from month also tells what kind of special day this is. Only for the fixed kind is it a
    // real month, so the name and date fields are used for that kind alone.
    const bool fast = HentFridagsart(fridag.FraMnd) == Fridagsart::Fast;
    m_edit1->setEnabled(fast);
    m_tidsromLabel->setText(FridagTidsromTekst(fridag, aar));
    m_panel1->setHidden(!fast);
    if (fast) {
        m_spinEdit1->setValue(fridag.FraDag);
        m_comboFraMnd->setCurrentIndex(fridag.FraMnd - 1);
        m_spinEdit2->setValue(fridag.TilDag);
        m_comboTilMnd->setCurrentIndex(fridag.TilMnd - 1);
    }
    visModalt();
    if (!ArbeidsdagEndret)
        return false;
    if (fast) {
        // The cut is made after the conversion, so the limit of 20 applies to the stored bytes.
        const QByteArray navn = TekstTilLagret(m_edit1->text()).left(20);
        // Runs before the hours are copied back. The dialog has already closed, so when the dates
        // are refused the edited hours are dropped with the copy and the caller gets false.
        if (!EndreFridag(gruppe, &fridag, navn, m_spinEdit1->value(), m_spinEdit2->value(),
                         m_comboFraMnd->currentIndex() + 1, m_comboTilMnd->currentIndex() + 1)) {
            PipOgMeld(QStringLiteral("Feil. Datoer for fridager overlapper hverandre."));
            return false;
        }
    }
    // Only the two plans are copied back, so the name and dates of the special day are not
    // overwritten by the copy.
    fridag.Ordinaer = plan.Ordinaer;
    fridag.PaalagtOvertid = plan.PaalagtOvertid;
    return true;
}
