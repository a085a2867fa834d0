/*
 * Shows the working time groups found by FinnGruppeHoder as a flat, sortable list, one row per
 * group. lesinndata loads each group into m_grupper, which owns it, and stores the group's address
 * in its row; gruppeIRad turns a row back into that address, and the selection methods build on
 * it. Every reload replaces the groups, so a ListPtr handed out earlier is dead afterwards. The
 * constructor only builds the empty list; FormCreate fills it. Selection and list changes go out
 * as signals.
 */
#include "admin/TJobbMedArbeidstidgrupper.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>

#include "admin/Ansattrader.h"
#include "admin/Gruppehoder.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/engine/Gruppefiler.h"

namespace {

// Kept on column 0 only, as the group's address in a quintptr, so rows can be reordered without
// any index to maintain.
constexpr int GruppeRolle = Qt::UserRole;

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
    // A larger AntallGruppeKolonner would leave the extra widths at 0, and a smaller one would not
    // compile.
    const int bredder[AntallGruppeKolonner] = {130, 100, 80, 80, 80};
    for (int k = 0; k < AntallGruppeKolonner; ++k)
        m_listViewArbtid->setColumnWidth(k, bredder[k]);
    m_listViewArbtid->setRootIsDecorated(false);
    m_listViewArbtid->setUniformRowHeights(true);
    m_listViewArbtid->setAllColumnsShowFocus(true);
    m_listViewArbtid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listViewArbtid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listViewArbtid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listViewArbtid->header()->setSectionsClickable(true);
    m_listViewArbtid->header()->setSortIndicatorShown(true);
    m_listViewArbtid->installEventFilter(this);
    rad->addWidget(m_listViewArbtid, 1);
    connect(m_listViewArbtid->header(), &QHeaderView::sectionClicked, this, &TJobbMedArbeidstidgrupper::KolonneKlikk);
    connect(m_listViewArbtid, &QTreeWidget::itemSelectionChanged, this, &TJobbMedArbeidstidgrupper::valgEndret);
}

// Members are destroyed before the QWidget base deletes its child widgets, so without the clearing
// the list would briefly outlive m_grupper.
TJobbMedArbeidstidgrupper::~TJobbMedArbeidstidgrupper()
{
    // The rows point into the groups; they go first.
    m_listViewArbtid->clear();
}

// Sets the direction before loading because lesinndata resets only the column. With no groups,
// velgRad(0) finds no row and selects nothing.
void TJobbMedArbeidstidgrupper::FormCreate()
{
    m_sorteringSisteKolonneNr = 0;
    m_sorteringSisteKolonneStigende = true;
    lesinndata();
    velgRad(0);
    const QScreen* skjerm = QApplication::primaryScreen();
    if (skjerm && skjerm->geometry().width() > 1023)
        m_listViewArbtid->setMinimumWidth(400);
}

void TJobbMedArbeidstidgrupper::lesinndata()
{
    QString feil;
    {
        // Holds back the list's own signals while rows and groups are out of step; listeners get
        // one listeEndret and one valgEndret after the block ends.
        const QSignalBlocker blokk(m_listViewArbtid);
        m_listViewArbtid->clear();
        // Follows the clearing of the rows, which hold bare addresses of these groups.
        m_grupper.clear();
        const Gruppehodefunn funn = FinnGruppeHoder();
        feil = funn.feil;
        for (const int nr : funn.grupper) {
            std::unique_ptr<List> liste = InitGruppe(nr, 0);
            LesGruppe(*liste);
            auto* element = new QTreeWidgetItem(GruppeRadTekster(*liste));
            element->setData(0, GruppeRolle, QVariant::fromValue(reinterpret_cast<quintptr>(liste.get())));
            m_listViewArbtid->addTopLevelItem(element);
            // Moving the unique_ptr leaves the List where it is, so the address already stored in
            // the row stays valid.
            m_grupper.push_back(std::move(liste));
        }
        // The direction is kept: a list sorted descending on column 2 comes back descending on
        // column 0.
        m_sorteringSisteKolonneNr = 0;
        sorter();
    }
    emit listeEndret();
    emit valgEndret();
    // Comes last, so the list is complete and announced before the message; groups that were found
    // are listed even when there is an error text.
    if (!feil.isEmpty())
        Brukergrensesnitt::aktivt().melding(feil);
}

// The same column again turns the direction, another column starts ascending: from column 0
// ascending, clicks on 2, 2, 0 give 2 ascending, 2 descending, 0 ascending.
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
    QList<QTreeWidgetItem*> elementer;
    // Remembered before the rows are taken out, since a row loses its selection when it leaves the
    // list.
    QList<QTreeWidgetItem*> valgte = m_listViewArbtid->selectedItems();
    while (m_listViewArbtid->topLevelItemCount() > 0)
        elementer << m_listViewArbtid->takeTopLevelItem(0);
    std::stable_sort(elementer.begin(), elementer.end(), [kolonne, stigende](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int s =
            QString::compare(KolonneSorteringsnoekkel(a->text(kolonne)), KolonneSorteringsnoekkel(b->text(kolonne)));
        // Equal keys give false in both directions, so the stable sort keeps their previous order
        // instead of reversing it when descending.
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

// Null for a row outside the list; otherwise the group stays owned by m_grupper.
ListPtr TJobbMedArbeidstidgrupper::gruppeIRad(int rad) const
{
    const QTreeWidgetItem* element = m_listViewArbtid->topLevelItem(rad);
    return element ? reinterpret_cast<ListPtr>(element->data(0, GruppeRolle).value<quintptr>()) : nullptr;
}

// Walks the rows from the top, so the groups come in display order.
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

// Null both when nothing is selected and when several rows are.
ListPtr TJobbMedArbeidstidgrupper::valgtGruppe() const
{
    const std::vector<ListPtr> valgte = valgteGrupper();
    return valgte.size() == 1 ? valgte.front() : nullptr;
}

int TJobbMedArbeidstidgrupper::FinnListViewGruppe(int gruppeNr) const
{
    for (int i = 0; i < antallRader(); ++i) {
        if (gruppeIRad(i)->GruppeNr == gruppeNr)
            return i;
    }
    return -1;
}

// Reloads first, so a newly stored group can be found. If the number is missing, -1 reaches
// velgRad, which does nothing, and the reload has already dropped the old selection.
void TJobbMedArbeidstidgrupper::MarkerGruppe(int gruppeNr)
{
    lesinndata();
    velgRad(FinnListViewGruppe(gruppeNr));
}

// A row outside the list leaves the current selection untouched.
void TJobbMedArbeidstidgrupper::velgRad(int rad)
{
    QTreeWidgetItem* element = m_listViewArbtid->topLevelItem(rad);
    if (!element)
        return;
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

bool TJobbMedArbeidstidgrupper::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_listViewArbtid && hendelse->type() == QEvent::KeyPress) {
        const auto* tast = static_cast<QKeyEvent*>(hendelse);
        // Delete with a modifier such as Ctrl passes on to the list; plain Delete is consumed here
        // and only asks for deletion through the signal.
        if (tast->key() == Qt::Key_Delete && tast->modifiers() == Qt::NoModifier) {
            emit slettOensket();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, hendelse);
}
