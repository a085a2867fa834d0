/*
 * Lists the special days of the group given to init, each row carrying the address of a Fridag
 * inside that group, and edits them through four actions. init has to run first, since the editing
 * handlers return at once while Arbeidstidgruppe is null. A shortcut, button or menu choice
 * triggers an action, which runs its Execute method through UtfoerOperasjon on the list that
 * m_gjeldende points at. An accepted change ends in FyllListene, which rebuilds both lists and so
 * renews the stored addresses. Button4Click saves the group and Button3Click rereads it, and both
 * close the dialog.
 */
#include "admin/groups/TEndreFridager.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/groups/Fridagregler.h"
#include "admin/groups/Gruppeplaner.h"
#include "admin/groups/TArbeidsdagDlg.h"
#include "admin/groups/TNyFriDagDlg2.h"
#include "admin/groups/TNyFridagDlg1.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Klokke.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"

namespace {
// A row keeps the address of its Fridag under this role in column 0, as a quintptr; valgtFridag
// and SlettExecute cast it back.
constexpr int FridagRolle = Qt::UserRole + 1;
}

TEndreFridager::TEndreFridager(TArbeidsdagDlg& dagDlg, QWidget* parent) : QDialog(parent), m_dagDlg(dagDlg)
{
    setObjectName(QStringLiteral("EndreFridager"));
    setWindowTitle(QStringLiteral("Fridager"));
    m_dlg1 = new TNyFridagDlg1(this);
    m_dlg2 = new TNyFriDagDlg2(this);
    auto* hoved = new QVBoxLayout(this);

    m_listView1 =
        lagListe("ListView1", {QStringLiteral("Navn"), QStringLiteral("Fra"), QStringLiteral("Til")}, {185, 80, 80},
                 QStringLiteral("Oversikt over fridager som faller på samme dato fra år til år"));
    m_listView2 = lagListe(
        "ListView2",
        {QStringLiteral("Navn"), QStringLiteral("i fjor"), QStringLiteral("i år"), QStringLiteral("neste år")},
        {142, 62, 62, 74}, QStringLiteral("Oversikt over fridager som IKKE faller på samme dato fra år til år"));
    m_label1 = new QLabel(QStringLiteral("&Faste fridager"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setBuddy(m_listView1);
    m_label2 = new QLabel(QStringLiteral("&Bevegelige fridager og dager med redusert arbeidstid"), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setBuddy(m_listView2);
    auto* lister = new QHBoxLayout;
    auto* v1 = new QVBoxLayout;
    v1->addWidget(m_label1);
    v1->addWidget(m_listView1, 1);
    auto* v2 = new QVBoxLayout;
    v2->addWidget(m_label2);
    v2->addWidget(m_listView2, 1);
    lister->addLayout(v1);
    lister->addLayout(v2);
    hoved->addLayout(lister, 1);

    // Builds an action whose trigger calls a member function on this dialog. The lambda copies the
    // member pointer, so it stays valid after the constructor has returned.
    const auto handling = [this](const char* navn, const QString& tekst, const QString& hint, const QKeySequence& tast,
                                 void (TEndreFridager::*utfoer)()) {
        auto* a = new QAction(tekst, this);
        a->setObjectName(QLatin1String(navn));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        a->setShortcut(tast);
        // The shortcut works while focus is on the dialog or a child of it, which also requires
        // the action to be added to the dialog with addAction.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this,
                [this, utfoer] { UtfoerOperasjon([this, utfoer] { (this->*utfoer)(); }); });
        return a;
    };
    m_leggTil = handling("LeggTil", QStringLiteral("&Legg til"), QStringLiteral("Legger til en ny fridag i listen"),
                         QKeySequence(Qt::Key_Insert), &TEndreFridager::LeggTilExecute);
    m_slett = handling("Slett", QStringLiteral("&Slett"), QStringLiteral("Sletter de(n) valgte fridagen(e)"),
                       QKeySequence(Qt::Key_Delete), &TEndreFridager::SlettExecute);
    m_endreTidsrom = handling("EndreTidsrom", QStringLiteral("&Endre tidsrom"),
                              QStringLiteral("Endrer dato for fridagen"), {}, &TEndreFridager::EndreTidsromExecute);
    m_endreArbeidstid =
        handling("EndreArbeidstid", QStringLiteral("Endre Arbeids&tid"),
                 QStringLiteral("Endre arbeidstidsen for denne fridagen"), {}, &TEndreFridager::EndreArbeidstidExecute);

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    auto* p = new QHBoxLayout(m_panel);
    p->setContentsMargins(0, 0, 0, 0);
    // A button triggers its action instead of calling the method, so button, shortcut and context
    // menu share one path. The object name is derived from the action's: LeggTil gives
    // LeggTilKnapp.
    const auto knapp = [this, p](QAction* a) {
        auto* b = new QPushButton(a->text(), m_panel);
        b->setObjectName(a->objectName() + QStringLiteral("Knapp"));
        b->setToolTip(a->toolTip());
        // Qt makes push buttons in a dialog auto-default unless told otherwise, and Enter could
        // then press one of these.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        p->addWidget(b);
        return b;
    };
    knapp(m_leggTil);
    knapp(m_slett);
    m_knappTidsrom = knapp(m_endreTidsrom);
    m_knappArbeidstid = knapp(m_endreArbeidstid);
    p->addStretch(1);
    hoved->addWidget(m_panel);

    auto* knapper = new QDialogButtonBox(this);
    m_button4 = knapper->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    m_button4->setObjectName(QStringLiteral("Button4"));
    m_button4->setAutoDefault(false);
    knapper->addButton(QStringLiteral("&Avbryt"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Button3"));
    connect(knapper, &QDialogButtonBox::accepted, this, [this] { UtfoerOperasjon([this] { Button4Click(); }); });
    connect(knapper, &QDialogButtonBox::rejected, this, [this] { UtfoerOperasjon([this] { Button3Click(); }); });
    hoved->addWidget(knapper);

    m_gjeldende = m_listView1;
    // Has to come after the buttons are made: velgListe ends in FridagSelect, which dereferences
    // m_knappTidsrom and m_knappArbeidstid.
    velgListe(1);
    resize(760, 420);
}

// Both lists get the same wiring to this dialog. The lambdas read the action members only when a
// menu is requested, so the lists can be built before the actions exist.
QTreeWidget* TEndreFridager::lagListe(const char* navn, const QStringList& kolonner, const QList<int>& bredder,
                                      const QString& hint)
{
    auto* liste = new QTreeWidget(this);
    liste->setObjectName(QLatin1String(navn));
    liste->setHeaderLabels(kolonner);
    // Widths pair with the column titles by index; in the second list 142 goes to "Navn" and 74 to
    // "neste år".
    for (int k = 0; k < bredder.size(); ++k)
        liste->setColumnWidth(k, bredder[k]);
    liste->setRootIsDecorated(false);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setToolTip(hint);
    liste->installEventFilter(this);
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste, &QWidget::customContextMenuRequested, this, [this, liste](const QPoint& pos) {
        // The menu's actions work on m_gjeldende, so the list that was right-clicked must become
        // the current one before the menu opens.
        velgListe(liste == m_listView2 ? 2 : 1);
        QMenu meny(this);
        meny.addActions({m_leggTil, m_slett, m_endreTidsrom, m_endreArbeidstid});
        // The position arrives in viewport coordinates, while the menu wants screen coordinates.
        meny.exec(liste->viewport()->mapToGlobal(pos));
    });
    connect(liste, &QTreeWidget::itemSelectionChanged, this, [this] { FridagSelect(); });
    connect(liste, &QTreeWidget::itemDoubleClicked, this,
            [this] { UtfoerOperasjon([this] { EndreArbeidstidExecute(); }); });
    return liste;
}

// Only observes: a list that gains focus becomes the current list, and the event still goes on to
// QDialog. Without this the actions would keep working on the list used before.
bool TEndreFridager::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (hendelse->type() == QEvent::FocusIn) {
        if (objekt == m_listView1)
            velgListe(1);
        else if (objekt == m_listView2)
            velgListe(2);
    }
    return QDialog::eventFilter(objekt, hendelse);
}

// The bold label shows which list the actions will hit. One font object serves both labels: nr 2
// sets plain on the first and then bold on the second. FridagSelect runs last because the
// selection count now belongs to another list.
void TEndreFridager::velgListe(int nr)
{
    m_gjeldende = nr == 2 ? m_listView2 : m_listView1;
    QFont fet = m_label1->font();
    fet.setBold(nr == 1);
    m_label1->setFont(fet);
    fet.setBold(nr == 2);
    m_label2->setFont(fet);
    FridagSelect();
}

// With nobody logged in the pointer is null and the answer is false.
bool TEndreFridager::kanEndre() const
{
    return InnloggetAnsatt && KanEndreArbeidstidgrupper(*InnloggetAnsatt);
}

// Keeps the group by address, so the group must live as long as the dialog uses it.
void TEndreFridager::init(List& gruppe)
{
    Arbeidstidgruppe = &gruppe;
    // A group without any special days in memory is read from its files first.
    if (gruppe.Fridager.empty())
        LesHeleGruppePaaNytt(gruppe);
    setWindowTitle(QStringLiteral("Fridager [") + TekstFraLagret(gruppe.Navn) + u']');
    FyllListene();
    const bool endre = kanEndre();
    m_button4->setEnabled(endre);
    m_panel->setEnabled(endre);
    // Disabling the panel stops only the buttons; the shortcuts and the context menu go straight
    // to the actions, so these are disabled too.
    for (QAction* a : {m_leggTil, m_slett, m_endreTidsrom, m_endreArbeidstid})
        a->setEnabled(endre);
}

int TEndreFridager::visModalt()
{
    return visModaltEllerSkript(*this, [this] { Button3Click(); });
}

void TEndreFridager::FyllListene()
{
    if (!Arbeidstidgruppe)
        return;
    List& g = *Arbeidstidgruppe;
    // Runs before the loop below stores addresses of the group's entries in the rows.
    LesUkeplanPaaNytt(g);
    m_listView1->clear();
    m_listView2->clear();
    const int aar = Klokke::aktiv().naa().date().year();
    for (Fridag& f : g.Fridager) {
        QStringList kolonner{TekstFraLagret(f.Navn)};
        QTreeWidget* liste = m_listView1;
        // The art is decided from FraMnd alone. A fixed day shows its from and to dates; the
        // others get texts worked out for the year taken from Klokke.
        if (HentFridagsart(f.FraMnd) == Fridagsart::Fast)
            kolonner << DagMndTekst(f.FraDag, f.FraMnd) << DagMndTekst(f.TilDag, f.TilMnd);
        else {
            kolonner << BevegeligeDatoer(f, g, aar);
            liste = m_listView2;
        }
        auto* element = new QTreeWidgetItem(kolonner);
        // The row holds the address of the group's own entry, not a copy, so changes to g.Fridager
        // call for a new FyllListene before rows are used again.
        element->setData(0, FridagRolle, QVariant::fromValue(reinterpret_cast<quintptr>(&f)));
        liste->addTopLevelItem(element);
    }
    FridagSelect();
}

// Prefers the current row, but only if it is selected, since Ctrl+click can leave a row current
// and unselected. Otherwise the first selected row counts, and an empty selection gives null.
Fridag* TEndreFridager::valgtFridag() const
{
    const QList<QTreeWidgetItem*> valgte = m_gjeldende->selectedItems();
    if (valgte.isEmpty())
        return nullptr;
    QTreeWidgetItem* element = m_gjeldende->currentItem() && m_gjeldende->currentItem()->isSelected()
                                   ? m_gjeldende->currentItem()
                                   : valgte.front();
    return reinterpret_cast<Fridag*>(element->data(0, FridagRolle).value<quintptr>());
}

void TEndreFridager::FridagSelect()
{
    // Dates and day plan are changed for one day at a time: two selected rows turn the buttons
    // off. No selection leaves them on, and the Execute methods then return on the null from
    // valgtFridag.
    const bool enFra = m_gjeldende->selectedItems().size() < 2;
    m_knappTidsrom->setEnabled(enFra);
    m_knappArbeidstid->setEnabled(enFra);
}

void TEndreFridager::LeggTilExecute()
{
    if (!Arbeidstidgruppe || !kanEndre())
        return;
    const int liste = gjeldendeListe();
    int svar = 0;
    // Fixed and movable days have separate entry dialogs, so the current list decides which one
    // opens.
    if (liste == 1) {
        m_dlg1->LeggTil(*Arbeidstidgruppe);
        svar = m_dlg1->visModalt();
    } else {
        m_dlg2->LeggTil(*Arbeidstidgruppe);
        svar = m_dlg2->visModalt();
    }
    // Only an accepted dialog leads to a rebuild; after a cancel the rows and their selection
    // stay.
    if (svar == QDialog::Accepted)
        FyllListene();
    m_gjeldende->setFocus(Qt::OtherFocusReason);
}

void TEndreFridager::EndreTidsromExecute()
{
    if (!Arbeidstidgruppe || !kanEndre())
        return;
    Fridag* f = valgtFridag();
    if (!f)
        return;
    int svar = 0;
    if (gjeldendeListe() == 1) {
        m_dlg1->Endre(*Arbeidstidgruppe, *f);
        svar = m_dlg1->visModalt();
    } else {
        m_dlg2->Endre(*Arbeidstidgruppe, *f);
        svar = m_dlg2->visModalt();
    }
    if (svar == QDialog::Accepted)
        FyllListene();
    m_gjeldende->setFocus(Qt::OtherFocusReason);
}

void TEndreFridager::EndreArbeidstidExecute()
{
    if (!Arbeidstidgruppe)
        return;
    Fridag* f = valgtFridag();
    if (!f)
        return;
    // The plan stays in memory with the window's other changes: OK saves them all, "&Avbryt"
    // undoes them all.
    if (m_dagDlg.VisFridag(*Arbeidstidgruppe, *f, Klokke::aktiv().naa().date().year()))
        FyllListene();
}

void TEndreFridager::SlettExecute()
{
    if (!Arbeidstidgruppe || !kanEndre())
        return;
    const QList<QTreeWidgetItem*> valgte = m_gjeldende->selectedItems();
    if (valgte.isEmpty()) {
        PipOgMeld(QStringLiteral("Feil. Ingen fridag er valgt!"));
        return;
    }
    if (!Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du slette de(n) valgte fridagen(e)?"),
                                           QStringLiteral("SLETTE FRIDAG"), false))
        return;
    for (QTreeWidgetItem* element : valgte)
        SlettFridag(*Arbeidstidgruppe, reinterpret_cast<Fridag*>(element->data(0, FridagRolle).value<quintptr>()));
    // Waits until the loop is done, because FyllListene deletes the row items that valgte points
    // at.
    FyllListene();
}

void TEndreFridager::Button4Click()
{
    if (!Arbeidstidgruppe || !kanEndre())
        return;
    const QByteArray bruker = InnloggetAnsatt ? TekstTilLagret(HentFulltNavn(*InnloggetAnsatt)) : QByteArray();
    // The save comes before accept, so an exception thrown by it leaves the dialog unaccepted.
    LagreGruppeOgLogg(*Arbeidstidgruppe, bruker);
    accept();
}

void TEndreFridager::Button3Click()
{
    if (Arbeidstidgruppe)
        LesHeleGruppePaaNytt(*Arbeidstidgruppe);
    // Named with its class on purpose: a plain reject() would reach the override below, which
    // calls Button3Click again without end.
    QDialog::reject();
}

// Leads Qt's own way of cancelling through Button3Click, so the group is reread before the dialog
// closes.
void TEndreFridager::reject()
{
    UtfoerOperasjon([this] { Button3Click(); });
}
