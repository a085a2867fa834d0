/*
 * Shows the working-time groups as sortable rows beside the name, comment and member tree of the
 * one selected group. lesinndata loads the groups into m_grupper and fyllTre draws the nodes in
 * m_medlemmer; rows and tree items hold plain addresses into these, so items are cleared before
 * their owners. A selection change runs ListViewArbtidSelectItem, which refills the right side,
 * while typing goes through feltEndret and is written by Lagre. The constructor leaves the list
 * empty until FormCreate loads it. Attaching members is handed to the callback from
 * settTilknytning, and the open and delete actions come from settHandlinger.
 */
#include "admin/groups/TJobbMedArbeidstidgrupper.h"

#include <QAction>
#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "admin/employees/Ansattrader.h"
#include "admin/groups/Gruppehoder.h"
#include "admin/groups/TArbtidEgenskaperForm.h"
#include "admin/groups/TAvtale.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "windows/common/Lesefelt.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Tekstrom.h"
#include "windows/common/Timeglass.h"
#include "windows/common/Vindusgrensesnitt.h"

namespace {

// Both roles can share one number because they are used in separate trees: group rows hold a List
// address, member items a Medlemsnode address.
constexpr int GruppeRolle = Qt::UserRole;
constexpr int NodeRolle = Qt::UserRole;
// The limits are applied twice: to what can be typed, and in Lagre to the text after conversion to
// its stored form.
constexpr int NavnLengde = 20;
constexpr int MerknadLengde = 196;

// Qt shows what follows a tab in a menu text in the shortcut column, without registering any
// shortcut.
QString Tasttekst()
{
    return QLatin1Char('\t') + QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText);
}

// The modifiers must match exactly, so Ctrl+Shift+O is not taken.
bool ErCtrlO(const QKeyEvent* tast)
{
    return tast->key() == Qt::Key_O && tast->modifiers() == Qt::ControlModifier;
}

bool ErCtrlA(const QKeyEvent* tast)
{
    return tast->key() == Qt::Key_A && tast->modifiers() == Qt::ControlModifier;
}

// Hands out borrowed pointers; AnsattListe goes on owning the employees.
std::vector<AnsattPtr> AlleAnsatte()
{
    std::vector<AnsattPtr> ansatte;
    ansatte.reserve(AnsattListe.size());
    for (const auto& a : AnsattListe)
        ansatte.push_back(a.get());
    return ansatte;
}

bool KanEndreGrupper()
{
    return InnloggetAnsatt && KanEndreArbeidstidgrupper(*InnloggetAnsatt);
}

} // namespace

TJobbMedArbeidstidgrupper::TJobbMedArbeidstidgrupper(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("JobbMedArbeidstidgrupper"));
    setWindowTitle(QStringLiteral("Arbeidstid"));
    auto* rad = new QHBoxLayout(this);
    rad->setContentsMargins(2, 2, 2, 2);
    m_listViewArbtid = new QTreeWidget(this);
    m_listViewArbtid->setObjectName(QStringLiteral("ListViewArbtid"));
    m_listViewArbtid->setColumnCount(AntallGruppeKolonner);
    m_listViewArbtid->setHeaderLabels({QStringLiteral("Arbeidstidgruppe"), QStringLiteral("Stillingstype"),
                                       QStringLiteral("Overtid I"), QStringLiteral("Overtid II"),
                                       QStringLiteral("Overtid III")});
    const int bredder[AntallGruppeKolonner] = {130, 100, 80, 80, 80};
    for (int k = 0; k < AntallGruppeKolonner; ++k)
        m_listViewArbtid->setColumnWidth(k, bredder[k]);
    m_listViewArbtid->setRootIsDecorated(false);
    m_listViewArbtid->setUniformRowHeights(true);
    m_listViewArbtid->setAllColumnsShowFocus(true);
    m_listViewArbtid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listViewArbtid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listViewArbtid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listViewArbtid->setDragEnabled(true);
    // DragOnly leaves the view itself refusing drops. settTilknytning later opens the viewport for
    // them, and eventFilter then handles them.
    m_listViewArbtid->setDragDropMode(QAbstractItemView::DragOnly);
    m_listViewArbtid->header()->setSectionsClickable(true);
    m_listViewArbtid->header()->setSortIndicatorShown(true);
    GiKolonnerTekstrom(m_listViewArbtid);
    // Two filters are needed for each tree: key events arrive at the tree itself, drag and drop
    // events at its viewport.
    m_listViewArbtid->installEventFilter(this);
    m_listViewArbtid->viewport()->installEventFilter(this);
    rad->addWidget(m_listViewArbtid, 1);

    m_hoeyre = new QWidget(this);
    auto* kolonne = new QVBoxLayout(m_hoeyre);
    kolonne->setContentsMargins(0, 0, 0, 0);
    auto* navnEtikett = new QLabel(QStringLiteral("&Navn på arbeidstidgruppe"), m_hoeyre);
    m_edit1 = new QLineEdit(m_hoeyre);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setMaxLength(NavnLengde);
    m_edit1->setToolTip(QStringLiteral("Angi navn på gruppen. Lagre endringen med Ctrl+S"));
    navnEtikett->setBuddy(m_edit1);
    auto* merknadEtikett = new QLabel(QStringLiteral("Kommentar"), m_hoeyre);
    m_memo1 = new QPlainTextEdit(m_hoeyre);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo1->setMaximumHeight(80);
    merknadEtikett->setBuddy(m_memo1);
    auto* medlemEtikett = new QLabel(QStringLiteral("Medlemmer"), m_hoeyre);
    m_treeView1 = new QTreeWidget(m_hoeyre);
    m_treeView1->setObjectName(QStringLiteral("TreeView1"));
    m_treeView1->setHeaderHidden(true);
    m_treeView1->setToolTip(QStringLiteral("Viser gruppens medlemmer"));
    m_treeView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_treeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView1->installEventFilter(this);
    m_treeView1->viewport()->installEventFilter(this);
    medlemEtikett->setBuddy(m_treeView1);
    for (QWidget* w : std::initializer_list<QWidget*>{navnEtikett, m_edit1, merknadEtikett, m_memo1, medlemEtikett})
        kolonne->addWidget(w);
    // Added apart from the loop because it alone takes a stretch factor and so gets the spare
    // height.
    kolonne->addWidget(m_treeView1, 1);
    rad->addWidget(m_hoeyre, 1);

    m_cAvtale = new QAction(QStringLiteral("&Avtale..."), this);
    m_cAvtale->setObjectName(QStringLiteral("c_Avtale"));
    m_cAvtale->setStatusTip(QStringLiteral("Viser avtalte verdier for valgte gruppe"));
    m_cAvtale->setToolTip(m_cAvtale->statusTip());
    connect(m_cAvtale, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { c_AvtaleExecute(); }); });
    m_cVisArbtidEgenskaper = new QAction(QStringLiteral("&Egenskaper"), this);
    m_cVisArbtidEgenskaper->setObjectName(QStringLiteral("c_VisArbtidEgenskaper"));
    connect(m_cVisArbtidEgenskaper, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { c_VisArbtidEgenskaperExecute(); }); });
    m_cFjernerCtrlALyd = new QAction(this);
    m_cFjernerCtrlALyd->setObjectName(QStringLiteral("c_FjernerCtrlALyd"));
    // Serves Ctrl+A when focus is elsewhere in this window, and marks the members without a
    // message. The two lists claim the key for themselves in eventFilter.
    m_cFjernerCtrlALyd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    m_cFjernerCtrlALyd->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_cFjernerCtrlALyd);
    connect(m_cFjernerCtrlALyd, &QAction::triggered, this, [this] { MerkAlleMedlemmer(false); });

    m_popupMenu2 = new QMenu(this);
    m_popupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // The tree takes Ctrl+O itself; the item only shows it, so that the key keeps one action.
    m_gaaTil = m_popupMenu2->addAction(QStringLiteral("Å&pne") + Tasttekst());
    m_gaaTil->setObjectName(QStringLiteral("GaaTil"));
    m_popupMenu2->setDefaultAction(m_gaaTil);
    connect(m_gaaTil, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { GaaTil(); }); });
    m_treeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_treeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        raise();
        if (parentWidget())
            parentWidget()->raise();
        // Brings the menu item's text and enabled state into line with the current node before the
        // menu is shown.
        TreeView1Change();
        m_popupMenu2->exec(m_treeView1->viewport()->mapToGlobal(pos));
    });

    connect(m_listViewArbtid->header(), &QHeaderView::sectionClicked, this, &TJobbMedArbeidstidgrupper::KolonneKlikk);
    // valgEndret is sent after the right side has been refilled, so its receivers meet fields that
    // match the new selection.
    connect(m_listViewArbtid, &QTreeWidget::itemSelectionChanged, this, [this] {
        UtfoerOperasjon([this] { ListViewArbtidSelectItem(); });
        emit valgEndret();
    });
    connect(m_listViewArbtid, &QTreeWidget::itemDoubleClicked, this, [this] {
        // m_aapne is supplied from outside through settHandlinger and may be null.
        if (m_aapne && m_aapne->isEnabled())
            m_aapne->trigger();
    });
    connect(m_treeView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Several nodes are selected among siblings only, so that one question covers them all.
        const QTreeWidgetItem* naavaerende = m_treeView1->currentItem();
        if (naavaerende) {
            // Without the blocker each setSelected(false) would enter this handler again. The
            // current item decides who stays: with a period selected, Ctrl+click on a root leaves
            // just the root.
            const QSignalBlocker blokk(m_treeView1);
            for (QTreeWidgetItem* e : m_treeView1->selectedItems()) {
                if (e->parent() != naavaerende->parent())
                    e->setSelected(false);
            }
        }
        TreeView1Change();
    });
    // textEdited is sent only for the user's typing, so filling the name field by code sets off
    // nothing. The comment box offers only textChanged and therefore needs the m_fyller test
    // below.
    connect(m_edit1, &QLineEdit::textEdited, this, &TJobbMedArbeidstidgrupper::feltEndret);
    connect(m_memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (m_fyller)
            return;
        // The comment field has room for the stored comment only.
        const QString tekst = m_memo1->toPlainText();
        if (tekst.size() > MerknadLengde) {
            // Replacing the text would call this handler again. A paste that makes 200 characters
            // is cut to 196, and the cursor is moved to the end since setPlainText puts it at the
            // start.
            const QSignalBlocker blokk(m_memo1);
            m_memo1->setPlainText(tekst.left(MerknadLengde));
            m_memo1->moveCursor(QTextCursor::End);
        }
        feltEndret();
    });
    // Without rows this puts the right side in its empty state: fields disabled and tree hidden.
    ListViewArbtidSelectItem();
}

TJobbMedArbeidstidgrupper::~TJobbMedArbeidstidgrupper()
{
    // The rows point into the groups and the tree into the register; they go first.
    m_treeView1->clear();
    m_listViewArbtid->clear();
}

// The sort direction has to be set before lesinndata, which resets the column but sorts in
// whatever direction is stored.
void TJobbMedArbeidstidgrupper::FormCreate()
{
    m_sorteringSisteKolonneNr = 0;
    m_sorteringSisteKolonneStigende = true;
    lesinndata();
    velgRad(0);
    const QScreen* skjerm = QApplication::primaryScreen();
    // Screens from 1024 pixels wide give the group list a minimum width of 400.
    if (skjerm && skjerm->geometry().width() > 1023)
        m_listViewArbtid->setMinimumWidth(400);
}

// Rebuilds all groups from storage. The old List objects are destroyed, so a ListPtr taken earlier
// from gruppeIRad or valgtGruppe must not be used afterwards.
void TJobbMedArbeidstidgrupper::lesinndata()
{
    QString feil;
    {
        // Keeps the selection handlers quiet while rows and groups are out of step. The block ends
        // with this scope, and the update and signals then follow once, below.
        const QSignalBlocker blokk(m_listViewArbtid);
        // Rows and tree items go before the nodes and groups they point into.
        m_listViewArbtid->clear();
        m_treeView1->clear();
        m_medlemmer.clear();
        m_grupper.clear();
        const Gruppehodefunn funn = FinnGruppeHoder();
        feil = funn.feil;
        for (const int nr : funn.grupper) {
            std::unique_ptr<List> liste = InitGruppe(nr, 0);
            LesGruppe(*liste);
            auto* element = new QTreeWidgetItem(GruppeRadTekster(*liste));
            // The address stays good after the unique_ptr is moved into m_grupper and when that
            // vector grows, since the List itself does not move.
            element->setData(0, GruppeRolle, QVariant::fromValue(reinterpret_cast<quintptr>(liste.get())));
            m_listViewArbtid->addTopLevelItem(element);
            m_grupper.push_back(std::move(liste));
        }
        // Only the column is reset. If the last click left a descending order, the reloaded list
        // is descending by name.
        m_sorteringSisteKolonneNr = 0;
        sorter();
    }
    ListViewArbtidSelectItem();
    emit listeEndret();
    emit valgEndret();
    // Reported last, so that rows, fields and listeners are all up to date when the message
    // appears.
    if (!feil.isEmpty())
        Brukergrensesnitt::aktivt().melding(feil);
}

// A click on the sorted column turns the direction; another column starts ascending. From column 0
// ascending, clicks on 0, 2 and 2 give 0 descending, 2 ascending and 2 descending.
void TJobbMedArbeidstidgrupper::KolonneKlikk(int kolonne)
{
    if (kolonne == m_sorteringSisteKolonneNr) {
        m_sorteringSisteKolonneStigende = !m_sorteringSisteKolonneStigende;
    } else {
        m_sorteringSisteKolonneNr = kolonne;
        m_sorteringSisteKolonneStigende = true;
    }
    sorter();
    emit listeEndret();
}

void TJobbMedArbeidstidgrupper::sorter()
{
    // The rows are taken out and put back in order, so selection and data go with them.
    const int kolonne = m_sorteringSisteKolonneNr;
    const bool stigende = m_sorteringSisteKolonneStigende;
    const QSignalBlocker blokk(m_listViewArbtid);
    QList<QTreeWidgetItem*> elementer;
    // The selection is noted before the rows are taken out, because an item loses it on leaving
    // the tree.
    QList<QTreeWidgetItem*> valgte = m_listViewArbtid->selectedItems();
    while (m_listViewArbtid->topLevelItemCount() > 0)
        elementer << m_listViewArbtid->takeTopLevelItem(0);
    // Stable sorting keeps rows with equal keys in their former order, so sorting by name and then
    // by job type leaves the names ordered within each type. Descending order tests s > 0 instead
    // of reversing the result, so ties keep their order there too.
    std::stable_sort(elementer.begin(), elementer.end(), [kolonne, stigende](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int s =
            QString::compare(KolonneSorteringsnoekkel(a->text(kolonne)), KolonneSorteringsnoekkel(b->text(kolonne)));
        return stigende ? s < 0 : s > 0;
    });
    m_listViewArbtid->addTopLevelItems(elementer);
    for (QTreeWidgetItem* element : valgte)
        element->setSelected(true);
    m_listViewArbtid->header()->setSortIndicator(kolonne, stigende ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int TJobbMedArbeidstidgrupper::antallRader() const
{
    return m_listViewArbtid->topLevelItemCount();
}

// topLevelItem gives null for a row out of range, -1 included, and so does this method.
ListPtr TJobbMedArbeidstidgrupper::gruppeIRad(int rad) const
{
    const QTreeWidgetItem* element = m_listViewArbtid->topLevelItem(rad);
    return element ? reinterpret_cast<ListPtr>(element->data(0, GruppeRolle).value<quintptr>()) : nullptr;
}

// Goes through the rows from the top, so the groups come in the order shown.
std::vector<ListPtr> TJobbMedArbeidstidgrupper::valgteGrupper() const
{
    std::vector<ListPtr> valgte;
    for (int i = 0; i < m_listViewArbtid->topLevelItemCount(); ++i) {
        if (m_listViewArbtid->topLevelItem(i)->isSelected())
            valgte.push_back(gruppeIRad(i));
    }
    return valgte;
}

int TJobbMedArbeidstidgrupper::antallValgte() const
{
    return static_cast<int>(m_listViewArbtid->selectedItems().size());
}

// Gives a group only when exactly one row is selected; none, or two or more, gives null. Saving,
// the dialogs and the right side all build on this rule.
ListPtr TJobbMedArbeidstidgrupper::valgtGruppe() const
{
    const std::vector<ListPtr> valgte = valgteGrupper();
    return valgte.size() == 1 ? valgte.front() : nullptr;
}

// Returns -1 when the number has no row; velgRad and topLevelItem both accept that value as "no
// row".
int TJobbMedArbeidstidgrupper::FinnListViewGruppe(int gruppeNr) const
{
    for (int i = 0; i < antallRader(); ++i) {
        if (gruppeIRad(i)->GruppeNr == gruppeNr)
            return i;
    }
    return -1;
}

// Reloads first, so a group stored since the last load has a row to select. If the number is not
// found, velgRad returns without selecting anything.
void TJobbMedArbeidstidgrupper::MarkerGruppe(int gruppeNr)
{
    lesinndata();
    velgRad(FinnListViewGruppe(gruppeNr));
}

// Compares with the name as shown in column 0, exactly and with regard to case.
bool TJobbMedArbeidstidgrupper::NavnFinnes(const QString& tekst) const
{
    for (int i = 0; i < antallRader(); ++i) {
        if (m_listViewArbtid->topLevelItem(i)->text(0) == tekst)
            return true;
    }
    return false;
}

void TJobbMedArbeidstidgrupper::velgRad(int rad)
{
    QTreeWidgetItem* element = m_listViewArbtid->topLevelItem(rad);
    if (!element)
        return;
    // Clears first because the list allows several selected rows, and the right side needs exactly
    // one.
    m_listViewArbtid->clearSelection();
    m_listViewArbtid->setCurrentItem(element);
    element->setSelected(true);
    m_listViewArbtid->scrollToItem(element);
}

void TJobbMedArbeidstidgrupper::velgIngen()
{
    m_listViewArbtid->clearSelection();
}

void TJobbMedArbeidstidgrupper::velgAlle()
{
    m_listViewArbtid->selectAll();
}

void TJobbMedArbeidstidgrupper::ListViewArbtidSelectItem()
{
    const ListPtr gruppe = valgtGruppe();
    // While this is set, the textChanged that the comment box sends on being filled is not taken
    // for an edit.
    m_fyller = true;
    if (!gruppe) {
        m_edit1->clear();
        m_memo1->clear();
        m_edit1->setEnabled(false);
        m_memo1->setEnabled(false);
        // The items are removed before m_medlemmer is emptied, since they hold addresses of its
        // nodes.
        m_treeView1->clear();
        m_medlemmer.clear();
        m_treeView1->hide();
    } else {
        const Timeglass timeglass;
        m_treeView1->show();
        m_edit1->setEnabled(true);
        m_memo1->setEnabled(true);
        // Name and comment are the group's: only those who may change groups change them.
        const bool kanEndre = KanEndreGrupper();
        SettLesefelt(m_edit1, !kanEndre);
        SettLesefelt(m_memo1, !kanEndre);
        m_edit1->setText(TekstFraLagret(gruppe->Navn));
        m_memo1->setPlainText(TekstFraLagret(gruppe->Merknad));
        LesInnDataMedlemmer();
    }
    m_cAvtale->setEnabled(gruppe != nullptr);
    m_cVisArbtidEgenskaper->setEnabled(gruppe != nullptr);
    m_fyller = false;
    // The fields now show the new selection, so typing not saved for the previous group is gone
    // and nothing is left to mark as changed.
    m_endret = false;
    emit endringEndret(false);
}

// Counts as an edit only when one group is selected and the fields are not being filled by code.
void TJobbMedArbeidstidgrupper::feltEndret()
{
    if (m_fyller || !valgtGruppe())
        return;
    m_endret = true;
    emit endringEndret(true);
}

void TJobbMedArbeidstidgrupper::LesInnDataMedlemmer()
{
    const ListPtr gruppe = valgtGruppe();
    if (!gruppe)
        return;
    // The assignment frees the old nodes while the tree items still hold their addresses, so
    // fyllTre must follow directly to replace the items.
    m_medlemmer = ByggMedlemstre(gruppe->GruppeNr, TekstFraLagret(gruppe->Navn), AlleAnsatte());
    fyllTre();
}

void TJobbMedArbeidstidgrupper::fyllTre()
{
    m_treeView1->setUpdatesEnabled(false);
    const QSignalBlocker blokk(m_treeView1);
    m_treeView1->clear();
    // A std::function lets the lambda call itself. Each item stores the address of its node, so
    // m_medlemmer must stay unchanged for as long as these items exist.
    const std::function<QTreeWidgetItem*(const Medlemsnode&)> lag = [&lag](const Medlemsnode& n) {
        auto* element = new QTreeWidgetItem(QStringList{n.tekst});
        element->setData(0, NodeRolle, QVariant::fromValue(reinterpret_cast<quintptr>(&n)));
        QList<QTreeWidgetItem*> barn;
        barn.reserve(static_cast<qsizetype>(n.barn.size()));
        for (const Medlemsnode& b : n.barn)
            barn << lag(b);
        element->addChildren(barn);
        return element;
    };
    for (const Medlemsnode& rot : m_medlemmer) {
        QTreeWidgetItem* element = lag(rot);
        // The item has to be in the tree before setExpanded, which has no effect on an item
        // without a view.
        m_treeView1->addTopLevelItem(element);
        // The active members are shown down to the employees; the inactive stay folded.
        if (rot.tekst.endsWith(QStringLiteral(" [aktive]")) && &rot == &m_medlemmer.front()) {
            // Opening the root and its children makes three levels visible; the grandchildren
            // themselves stay folded.
            element->setExpanded(true);
            for (int i = 0; i < element->childCount(); ++i)
                element->child(i)->setExpanded(true);
        }
    }
    m_treeView1->setUpdatesEnabled(true);
    // Called by hand because the blocker held back the selection signal.
    TreeView1Change();
}

// A null item gives a null node, which callers use for "no current item".
const Medlemsnode* TJobbMedArbeidstidgrupper::node(const QTreeWidgetItem* element) const
{
    return element ? reinterpret_cast<const Medlemsnode*>(element->data(0, NodeRolle).value<quintptr>()) : nullptr;
}

// Selects just the roots, which is enough: FjernValgteMedlemskap carries the selection of a node
// down to everything below it.
void TJobbMedArbeidstidgrupper::MerkAlleMedlemmer(bool medMelding)
{
    m_treeView1->clearSelection();
    m_treeView1->collapseAll();
    // The current item must be a root before the roots are selected, because the selection handler
    // drops nodes whose parent differs from that of the current item. NoUpdate moves the current
    // item without touching the selection.
    if (QTreeWidgetItem* foerste = m_treeView1->topLevelItem(0))
        m_treeView1->setCurrentItem(foerste, 0, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < m_treeView1->topLevelItemCount(); ++i)
        m_treeView1->topLevelItem(i)->setSelected(true);
    if (medMelding)
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Du har trykket Ctrl+A og alle medlemmer for denne arbeidstidgruppen er nå valgt."));
}

// The item reads "Gå til" on an employee and "Åpne" elsewhere. It is enabled for an employee, and
// for a period when an attach callback is set; other levels and an empty tree disable it.
void TJobbMedArbeidstidgrupper::TreeView1Change()
{
    const Medlemsnode* n = node(m_treeView1->currentItem());
    if (n && n->nivaa == AnsattNivaa) {
        m_gaaTil->setText(QStringLiteral("&Gå til") + Tasttekst());
        m_gaaTil->setEnabled(true);
    } else {
        m_gaaTil->setText(QStringLiteral("&Åpne") + Tasttekst());
        // A period opens the attach dialog in change mode.
        m_gaaTil->setEnabled(n && n->nivaa == PeriodeNivaa && m_tilknytning);
    }
}

// An employee is passed on by signal; any other node goes to the callback with 2, 2. It is the
// enabled state of m_gaaTil that limits this to periods, so check it before calling.
void TJobbMedArbeidstidgrupper::GaaTil()
{
    const Medlemsnode* n = node(m_treeView1->currentItem());
    if (!n)
        return;
    if (n->nivaa == AnsattNivaa)
        emit gaaTilAnsatt(n->ansatt);
    else if (m_tilknytning)
        m_tilknytning(2, 2);
}

bool TJobbMedArbeidstidgrupper::treetHarFokus() const
{
    // The window's focus child: the window need not be the active one when the command comes.
    return focusWidget() == m_treeView1 && !m_treeView1->selectedItems().isEmpty();
}

// Returns false, with nothing written, when there is not exactly one selected group or the user
// may not change groups.
bool TJobbMedArbeidstidgrupper::Lagre()
{
    const ListPtr gruppe = valgtGruppe();
    if (!gruppe)
        return false;
    if (!KanEndreGrupper()) {
        Lydsignal::aktivt().pip();
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Du har ikke adgang til å opprette eller endre arbeidstidgrupper. Ta kontakt med Korvanta "
                           "systemansvarlig."));
        return false;
    }
    // The stored group is taken again so that what another workstation saved meanwhile stays.
    std::unique_ptr<List> lagret = InitGruppe(gruppe->GruppeNr, gruppe->Variant);
    LesGruppe(*lagret);
    // Only the name and comment are replaced in the freshly read group. The cut comes after
    // conversion, so the limits of 20 and 196 hold for the stored bytes.
    lagret->Navn = TekstTilLagret(m_edit1->text()).left(NavnLengde);
    lagret->Merknad = TekstTilLagret(m_memo1->toPlainText()).left(MerknadLengde);
    LagreGruppe(*lagret);
    GrupperEndret();
    // Rereads into the same List object, so the address held by the row remains valid.
    LesGruppe(*gruppe);
    const int rad = FinnListViewGruppe(gruppe->GruppeNr);
    if (QTreeWidgetItem* element = m_listViewArbtid->topLevelItem(rad)) {
        const QStringList tekster = GruppeRadTekster(*gruppe);
        for (int k = 0; k < AntallGruppeKolonner; ++k)
            element->setText(k, tekster[k]);
    }
    m_endret = false;
    emit endringEndret(false);
    // The tree was built with the group's name, which may just have changed.
    LesInnDataMedlemmer();
    emit gruppeLagret();
    m_listViewArbtid->setFocus();
    return true;
}

// Returns false if nothing is selected or the question is answered no. After a yes it returns
// true, even when some employees were skipped for lack of rights.
bool TJobbMedArbeidstidgrupper::FjernValgteMedlemskap()
{
    const QList<QTreeWidgetItem*> valgte = m_treeView1->selectedItems();
    if (valgte.isEmpty())
        return false;
    QString spoersmaal = QStringLiteral("Vil du fjerne medlemskap for de valgte ansatte fra denne arbeidstidgruppen?");
    if (valgte.size() == 1) {
        const Medlemsnode* n = node(valgte.front());
        // A lone category or the first root covers many employees, so the question quotes its
        // text.
        if (n->nivaa == KategoriNivaa || valgte.front() == m_treeView1->topLevelItem(0))
            spoersmaal = QStringLiteral("Vil du fjerne medlemskap for alle ansatte under \"") + n->tekst +
                         QStringLiteral("\" ?");
        else
            spoersmaal = QStringLiteral("Vil du fjerne dette medlemskapet fra denne arbeidstidgruppen?");
    }
    if (!Vindusgrensesnitt::spoerMedTittel(spoersmaal, QStringLiteral("FJERNE MEDLEMSKAP"), false))
        return false;
    const Timeglass timeglass;
    // Every period under a selected node, each once, grouped by employee in tree order.
    std::vector<std::pair<AnsattPtr, std::vector<GruppePtr>>> perioder;
    std::set<GruppePtr> sett;
    // Walks the whole tree, and med is true for a selected node and everything below it. Selecting
    // a category with two employees who have one and two periods gives two entries, with one and
    // two periods.
    const std::function<void(const QTreeWidgetItem*, bool)> samle = [&](const QTreeWidgetItem* e, bool under) {
        const bool med = under || e->isSelected();
        const Medlemsnode* n = node(e);
        // The insert stands last in the condition, so a period enters the set only if it is
        // actually selected.
        if (n->nivaa == PeriodeNivaa && med && sett.insert(n->periode).second) {
            auto it =
                std::find_if(perioder.begin(), perioder.end(), [n](const auto& p) { return p.first == n->ansatt; });
            if (it == perioder.end()) {
                perioder.push_back({n->ansatt, {}});
                // push_back may move the vector's contents, so the iterator is taken anew.
                it = perioder.end() - 1;
            }
            it->second.push_back(n->periode);
        }
        for (int i = 0; i < e->childCount(); ++i)
            samle(e->child(i), med);
    };
    for (int i = 0; i < m_treeView1->topLevelItemCount(); ++i)
        samle(m_treeView1->topLevelItem(i), false);
    // The tree points into the periods about to go.
    m_treeView1->clear();
    for (auto& [ansatt, liste] : perioder) {
        // The right is tested for each employee: a refusal is reported and skips that one, while
        // the rest are still handled.
        if (!KanForvalte(*ansatt, InnloggetAnsatt)) {
            Brukergrensesnitt::aktivt().melding(QStringLiteral("Feil: Kan ikke slette medlemskap for ") +
                                                HentFulltNavn(*ansatt) +
                                                QStringLiteral(". Du er ikke vedkommendes leder."));
            continue;
        }
        for (const GruppePtr p : liste)
            SlettGruppe(*ansatt, p);
        // Saved once, after all of the employee's chosen periods are removed.
        LagreAnsattRecord(*ansatt, AnsattEndret);
    }
    LesInnDataMedlemmer();
    return true;
}

void TJobbMedArbeidstidgrupper::settHandlinger(QAction* aapne, QAction* slett)
{
    m_aapne = aapne;
    m_slett = slett;
    // The delete action is appended to the member menu, so each call with an action adds another
    // entry.
    if (slett)
        m_popupMenu2->addAction(slett);
}

// An empty callback switches attaching off: neither viewport accepts drops, and the menu item is
// disabled for periods. TreeView1Change applies this at once to the current node.
void TJobbMedArbeidstidgrupper::settTilknytning(Tilknytning tilknytning)
{
    m_tilknytning = std::move(tilknytning);
    m_listViewArbtid->viewport()->setAcceptDrops(static_cast<bool>(m_tilknytning));
    m_treeView1->viewport()->setAcceptDrops(static_cast<bool>(m_tilknytning));
    TreeView1Change();
}

void TJobbMedArbeidstidgrupper::c_AvtaleExecute()
{
    const ListPtr gruppe = valgtGruppe();
    if (!gruppe)
        return;
    TAvtale avtale(this);
    avtale.init(*gruppe);
    if (avtale.visModalt() == QDialog::Accepted) {
        const int rad = FinnListViewGruppe(gruppe->GruppeNr);
        if (QTreeWidgetItem* element = m_listViewArbtid->topLevelItem(rad)) {
            const QStringList tekster = GruppeRadTekster(*gruppe);
            // Starts at 1: the name in column 0 stays as it is, while the other columns are
            // refreshed from the group.
            for (int k = 1; k < AntallGruppeKolonner; ++k)
                element->setText(k, tekster[k]);
        }
        emit gruppeLagret();
    }
}

void TJobbMedArbeidstidgrupper::c_VisArbtidEgenskaperExecute()
{
    const ListPtr gruppe = valgtGruppe();
    if (!gruppe)
        return;
    TArbtidEgenskaperForm egenskaper(this);
    egenskaper.Init(*gruppe, 0);
    egenskaper.visModalt();
}

// Serves drag enter, drag move and drop alike, since Qt's enter and move events derive from
// QDropEvent. The same judgement is made each time, so the cursor shows beforehand whether a drop
// will be taken.
void TJobbMedArbeidstidgrupper::medlemsslipp(QEvent* hendelse)
{
    auto* slipp = static_cast<QDropEvent*>(hendelse);
    Slippsituasjon s;
    s.gruppeValgt = valgtGruppe() != nullptr;
    s.fraGruppelisten = slipp->source() == m_listViewArbtid;
    s.nodeValgt = !m_treeView1->selectedItems().isEmpty();
    s.under = node(m_treeView1->itemAt(slipp->position().toPoint()));
    const Medlemsslipp beslutning = m_tilknytning ? VurderMedlemsslipp(s) : Medlemsslipp::Avvist;
    if (beslutning == Medlemsslipp::Avvist) {
        slipp->ignore();
        return;
    }
    slipp->acceptProposedAction();
    // Enter and move only announce acceptance; the callback runs on the drop itself. Its second
    // number is 21 for TilknyttTidsavgrenset and 1 for the other accepted outcomes.
    if (hendelse->type() == QEvent::Drop)
        m_tilknytning(1, beslutning == Medlemsslipp::TilknyttTidsavgrenset ? 21 : 1);
}

// Returning true ends the event here; what is not claimed goes on to the base class, so arrow keys
// and the like keep working in the trees.
bool TJobbMedArbeidstidgrupper::eventFilter(QObject* objekt, QEvent* hendelse)
{
    const QEvent::Type type = hendelse->type();
    if (objekt == m_treeView1->viewport() &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        medlemsslipp(hendelse);
        return true;
    }
    if (objekt == m_listViewArbtid->viewport() &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        auto* slipp = static_cast<QDropEvent*>(hendelse);
        // Group rows dragged within their own list are refused, as is everything while no callback
        // is set.
        if (!m_tilknytning || slipp->source() == m_listViewArbtid) {
            slipp->ignore();
            return true;
        }
        slipp->acceptProposedAction();
        if (type == QEvent::Drop) {
            QTreeWidgetItem* maal = m_listViewArbtid->itemAt(slipp->position().toPoint());
            if (!maal) {
                Lydsignal::aktivt().pip();
                return true;
            }
            // The target becomes the only selected group before the callback runs. The selection
            // handler is called directly by setSelected, so the right side already shows that
            // group.
            m_listViewArbtid->clearSelection();
            maal->setSelected(true);
            m_tilknytning(1, 1);
        }
        return true;
    }
    if ((objekt == m_listViewArbtid || objekt == m_treeView1) && type == QEvent::ShortcutOverride) {
        // Ctrl+A belongs to the lists here, not to the window's silencing action.
        const auto* tast = static_cast<QKeyEvent*>(hendelse);
        // Accepting this event makes Qt deliver the key as a normal KeyPress, handled below,
        // instead of firing a shortcut. Ctrl+O is claimed for the tree only, so in the group list
        // it remains free for the window.
        if (ErCtrlA(tast) || (objekt == m_treeView1 && ErCtrlO(tast))) {
            hendelse->accept();
            return true;
        }
    }
    if (objekt == m_listViewArbtid && type == QEvent::KeyPress) {
        const auto* tast = static_cast<QKeyEvent*>(hendelse);
        // Delete only sends a request; removing is left to whoever receives slettOensket.
        if (tast->key() == Qt::Key_Delete && tast->modifiers() == Qt::NoModifier) {
            emit slettOensket();
            return true;
        }
        if ((tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) && tast->modifiers() == Qt::NoModifier) {
            // The key is consumed even when the open action is missing or disabled.
            if (m_aapne && m_aapne->isEnabled())
                m_aapne->trigger();
            return true;
        }
        if (ErCtrlA(tast)) {
            velgAlle();
            return true;
        }
        // Ctrl+Y tells the selected group's number; without exactly one selected group it is
        // consumed silently.
        if (tast->key() == Qt::Key_Y && tast->modifiers() == Qt::ControlModifier) {
            if (const ListPtr g = valgtGruppe())
                Brukergrensesnitt::aktivt().melding(QStringLiteral("Arbeidstidgruppen \"") + TekstFraLagret(g->Navn) +
                                                    QStringLiteral("\" har filnummer: ") +
                                                    QString::number(g->GruppeNr));
            return true;
        }
    }
    if (objekt == m_treeView1 && type == QEvent::KeyPress) {
        const auto* tast = static_cast<QKeyEvent*>(hendelse);
        if (tast->key() == Qt::Key_Delete && tast->modifiers() == Qt::NoModifier) {
            emit slettOensket();
            return true;
        }
        if (ErCtrlA(tast)) {
            // Unlike the window's Ctrl+A action, the key pressed in the tree also brings the
            // message.
            MerkAlleMedlemmer(true);
            return true;
        }
        if (ErCtrlO(tast)) {
            // The test is needed because GaaTil itself does not ask whether the node is a period.
            if (m_gaaTil->isEnabled())
                GaaTil();
            return true;
        }
        // Enter, and A alone or with Shift, are swallowed so that the tree does not act on them; A
        // with another modifier, such as Alt, passes on.
        const bool svelg = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter ||
                           (tast->key() == Qt::Key_A && !(tast->modifiers() & ~Qt::ShiftModifier));
        if (svelg)
            return true;
    }
    return QWidget::eventFilter(objekt, hendelse);
}
