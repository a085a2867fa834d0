/*
 * Lists the ready-made switchboard messages in one column, where a row is edited in place. init
 * reads StandardMeldinger and ties each row to its message by address, and editing and deleting
 * find the message through that tie. While m_fyller is true the program itself is altering the
 * list, so that only the user's own edits reach ListView1Edited.
 */
#include "admin/registers/TMeldingTilSentralbordMeny.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/TMainForm.h"
#include "admin/registers/Sentralbordmeldinger.h"
#include "core/data/Sistevakt.h"
#include "core/data/StandardMeldingListe.h"
#include "core/data/Tegnsett.h"

namespace {
// The row keeps the address of its message as a number. The address holds only while the message
// stays where it is in StandardMeldinger.
constexpr int MeldingRolle = Qt::UserRole + 1;
} // namespace

TMeldingTilSentralbordMeny::TMeldingTilSentralbordMeny(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MeldingTilSentralbordMeny"));
    setWindowTitle(QStringLiteral("Melding til sentralbord "));
    auto* hoved = new QVBoxLayout(this);
    auto* linje = new QHBoxLayout;
    const auto knapp = [this, linje](const char* navn, QStyle::StandardPixmap bilde, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(navn));
        b->setIcon(style()->standardIcon(bilde));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        linje->addWidget(b);
        return b;
    };
    m_toolButton1 = knapp("ToolButton1", QStyle::SP_FileIcon, QStringLiteral("Ny melding"));
    m_toolButton3 = knapp("ToolButton3", QStyle::SP_TrashIcon, QStringLiteral("Slett melding"));
    linje->addStretch(1);
    hoved->addLayout(linje);
    connect(m_toolButton1, &QToolButton::clicked, this, [this] { UtfoerOperasjon([this] { ToolButton1Click(); }); });
    connect(m_toolButton3, &QToolButton::clicked, this, [this] { UtfoerOperasjon([this] { ToolButton3Click(); }); });

    m_listView1 = new QTreeWidget(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setHeaderLabels({QStringLiteral("Meldingsforslag")});
    m_listView1->setColumnWidth(0, 308);
    m_listView1->setRootIsDecorated(false);
    m_listView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts with a click on a row that is already selected, or with the platform's edit
    // key, so the first click only selects.
    m_listView1->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_listView1->setToolTip(QStringLiteral("Klikk inn feltet du ønsker å endre. Tast Enter når du er ferdig"));
    connect(m_listView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* rad, int) {
        if (!m_fyller)
            UtfoerOperasjon([this, rad] { ListView1Edited(rad); });
    });
    hoved->addWidget(m_listView1, 1);

    resize(340, 320);
}

int TMeldingTilSentralbordMeny::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TMeldingTilSentralbordMeny::init()
{
    LesSentralbordmeldinger(StandardMeldinger);
    m_fyller = true;
    m_listView1->clear();
    for (StandardMelding& m : StandardMeldinger.Meldinger) {
        auto* rad = new QTreeWidgetItem({TekstFraLagret(m.Tekst)});
        // A tree widget's rows are not editable by default; without this flag the edit triggers
        // have no effect.
        rad->setFlags(rad->flags() | Qt::ItemIsEditable);
        rad->setData(0, MeldingRolle, QVariant::fromValue(reinterpret_cast<quintptr>(&m)));
        m_listView1->addTopLevelItem(rad);
    }
    m_fyller = false;
}

StandardMelding* TMeldingTilSentralbordMeny::melding(const QTreeWidgetItem* rad) const
{
    return rad ? reinterpret_cast<StandardMelding*>(rad->data(0, MeldingRolle).value<quintptr>()) : nullptr;
}

void TMeldingTilSentralbordMeny::ToolButton1Click()
{
    // The message is added to the program's list first, and init then builds every row anew, so
    // that the new message gets a row and all rows get current addresses.
    NySentralbordmelding(StandardMeldinger);
    init();
}

void TMeldingTilSentralbordMeny::ListView1Edited(QTreeWidgetItem* rad)
{
    StandardMelding* m = melding(rad);
    if (!m)
        return;
    EndreSentralbordmelding(StandardMeldinger, *m, rad->text(0));
    // The row shows what was stored: the text is cut to what the file holds.
    m_fyller = true;
    // A shortened text differs from what was typed and would raise itemChanged again; m_fyller
    // keeps that from storing the message a second time.
    rad->setText(0, TekstFraLagret(m->Tekst));
    m_fyller = false;
}

void TMeldingTilSentralbordMeny::ToolButton3Click()
{
    QTreeWidgetItem* rad = m_listView1->currentItem();
    if (!rad || !rad->isSelected())
        return;
    // The message and the position must be read while the row still exists, since the address is
    // kept in the row itself.
    const StandardMelding* m = melding(rad);
    const int plass = m_listView1->indexOfTopLevelItem(rad);
    m_fyller = true;
    // takeTopLevelItem hands the row over to the caller, who has to delete it.
    delete m_listView1->takeTopLevelItem(plass);
    m_fyller = false;
    if (m)
        SlettSentralbordmelding(StandardMeldinger, *m);
    m_listView1->clearSelection();
    // The row above takes over the selection: after deleting row 3, row 2 is selected. After
    // deleting row 0 nothing is selected, and another press of the button does nothing.
    if (plass > 0) {
        QTreeWidgetItem* foer = m_listView1->topLevelItem(plass - 1);
        m_listView1->setCurrentItem(foer);
        foer->setSelected(true);
    }
}

void TMeldingTilSentralbordMeny::keyPressEvent(QKeyEvent* hendelse)
{
    // The main window's help key is shut out while this window is modal; the key comes here instead.
    if (hendelse->key() == Qt::Key_F1) {
        TMainForm::HjelpInnhold();
        return;
    }
    QDialog::keyPressEvent(hendelse);
}
