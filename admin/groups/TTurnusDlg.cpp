/*
 * Lists a group's rota weeks and creates, copies or deletes one through functions that do the work
 * on the group. init has to give the group number first. The dialog keeps no copy of the weeks:
 * after an attempted change it reads the number of weeks again and rebuilds the list.
 */
#include "admin/groups/TTurnusDlg.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/groups/Turnusuker.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Sistevakt.h"
#include "core/engine/Gruppefiler.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"

TTurnusDlg::TTurnusDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TurnusDlg"));
    setWindowTitle(QStringLiteral("Ny/slett turnusuke"));
    auto* hoved = new QVBoxLayout(this);
    auto* knapper = new QHBoxLayout;
    const auto knapp = [this, knapper](const char* navn, const QString& tekst, void (TTurnusDlg::*handler)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(navn));
        b->setText(tekst);
        b->setToolTip(tekst);
        knapper->addWidget(b);
        connect(b, &QToolButton::clicked, this,
                [this, handler] { UtfoerOperasjon([this, handler] { (this->*handler)(); }); });
    };
    knapp("ToolButton4", QStringLiteral("Lag ny turnusuke"), &TTurnusDlg::ToolButton4Click);
    knapp("ToolButton1", QStringLiteral("Kopier turnusuke"), &TTurnusDlg::ToolButton1Click);
    knapp("ToolButton3", QStringLiteral("Slett turnusuke"), &TTurnusDlg::ToolButton3Click);
    knapper->addStretch(1);
    hoved->addLayout(knapper);
    m_listView1 = new QTreeWidget(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setHeaderLabels({QStringLiteral("Arbeidstiden går over følgende uker:")});
    m_listView1->setColumnWidth(0, 271);
    m_listView1->setRootIsDecorated(false);
    hoved->addWidget(m_listView1);
    resize(320, 360);
}

// Can be called again for another group, since the list is rebuilt from the start.
void TTurnusDlg::init(int gruppeNr)
{
    Gruppe = gruppeNr;
    fyll();
}

int TTurnusDlg::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// Row 0 is week 1, and valgtUke depends on that order. Rebuilding also drops the selection, so a
// week must be selected again before the next copy or delete.
void TTurnusDlg::fyll()
{
    m_listView1->clear();
    const int n = AntallTurnusUker(Gruppe);
    for (int uke = 1; uke <= n; ++uke)
        m_listView1->addTopLevelItem(new QTreeWidgetItem(QStringList{TurnusukeTekst(uke)}));
}

int TTurnusDlg::valgtUke() const
{
    const QList<QTreeWidgetItem*> valgte = m_listView1->selectedItems();
    // The row index plus one: the third row is week 3. That leaves 0 free to mean that nothing is
    // selected.
    return valgte.isEmpty() ? 0 : m_listView1->indexOfTopLevelItem(valgte.front()) + 1;
}

void TTurnusDlg::ToolButton4Click()
{
    // An empty text means success. The list is refreshed after a failure too, so it shows what the
    // group really has.
    const QString feil = NyTurnusuke(Gruppe);
    if (!feil.isEmpty())
        Brukergrensesnitt::aktivt().melding(feil);
    fyll();
}

// Does nothing without a selected week, and stops without a change if the question is answered no.
void TTurnusDlg::ToolButton1Click()
{
    const int uke = valgtUke();
    if (uke == 0)
        return;
    // Checked before the question, so the user is not asked to confirm a copy that would be turned
    // down.
    if (AntallTurnusUker(Gruppe) >= MaksTurnusuker) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Maksimum 99 turnusuker kan defineres."));
        return;
    }
    if (!Vindusgrensesnitt::spoerMedTittel(
            QStringLiteral(" Kopier uke '") + TurnusukeTekst(uke) + QStringLiteral("' ? "), QString(), false))
        return;
    const QString feil = KopierTurnusuke(Gruppe, uke);
    if (!feil.isEmpty())
        Brukergrensesnitt::aktivt().melding(feil);
    fyll();
}

void TTurnusDlg::ToolButton3Click()
{
    const int uke = valgtUke();
    if (uke == 0)
        return;
    // A group must keep at least one week, as the message explains. The count is read afresh and
    // not taken from the list.
    if (AntallTurnusUker(Gruppe) <= 1) {
        Lydsignal::aktivt().pip();
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Du kan ikke slette den siste turnusuken fordi den nå alene utgjør hovedarbeidstiden for "
                           "denne arbeidstidgruppen."));
        return;
    }
    if (!Vindusgrensesnitt::spoerMedTittel(
            QStringLiteral(" Vil du slette uke '") + TurnusukeTekst(uke) + QStringLiteral("' ? "), QString(), false))
        return;
    // Reached only after the selection, the remaining count and the user's answer have been
    // checked.
    const QString feil = SlettTurnusuke(Gruppe, uke);
    if (!feil.isEmpty())
        Brukergrensesnitt::aktivt().melding(feil);
    fyll();
}
