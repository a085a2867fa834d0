/*
 * Lets the user pick a month and deletes its files together with those of the older months, unless
 * some employee stands in the way. init fills the list, and each item carries its month as a
 * number that maanedI turns back into month and year. A click on the button runs ToolButton1Click,
 * which makes a plan, widens the selection to the months in it, asks, tests the employees and then
 * carries out that same plan. A no or a blocking employee ends the click before UtfoerSletteplan
 * is reached.
 */
#include "admin/months/TSletteMndMeny.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "admin/months/TSletteMndFeil.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/LaasFil.h"
#include "core/engine/Ansattregister.h"
#include "windows/common/Vindusgrensesnitt.h"

namespace {

constexpr int MaanedRolle = Qt::UserRole;

// Handed to both SletteMaanedsliste and LagSletteplan, so the list and the plan judge what is
// there by the same test on the disk.
bool finnes(const QString& sti)
{
    return QFile::exists(sti);
}

} // namespace

TSletteMndMeny::TSletteMndMeny(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SletteMndMeny"));
    setWindowTitle(QStringLiteral("Slette tidligere måneder"));
    auto* lag = new QVBoxLayout(this);
    m_slett = new QToolButton(this);
    m_slett->setObjectName(QStringLiteral("ToolButton1"));
    m_slett->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_slett->setToolTip(QStringLiteral("Slett"));
    lag->addWidget(m_slett);
    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(QStringLiteral("ListView1"));
    m_liste->setColumnCount(1);
    m_liste->setHeaderLabels({QStringLiteral("Måneder")});
    m_liste->setHeaderHidden(true);
    m_liste->setRootIsDecorated(false);
    m_liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lag->addWidget(m_liste);
    connect(m_slett, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    resize(260, 360);
}

void TSletteMndMeny::init()
{
    HentDagensDato();
    m_liste->clear();
    for (const SletteMaaned& m : SletteMaanedsliste({DagensMaaned, DagensAar}, finnes)) {
        auto* element = new QTreeWidgetItem(m_liste, {SletteMaanedTekst(m)});
        // The number from MndNr is what the code reads back; the item's text is for display and is
        // never parsed.
        element->setData(0, MaanedRolle, MndNr(m.mnd, m.aar));
    }
}

int TSletteMndMeny::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

SletteMaaned TSletteMndMeny::maanedI(const QTreeWidgetItem* element)
{
    SletteMaaned m;
    MndNrTilMndAar(element->data(0, MaanedRolle).toInt(), m.mnd, m.aar);
    return m;
}

// With extended selection the current item can be one the user has just deselected, so it counts
// only while it is selected. Otherwise the first selected item is taken, and nullptr means that
// nothing is selected.
QTreeWidgetItem* TSletteMndMeny::valgtElement() const
{
    QTreeWidgetItem* gjeldende = m_liste->currentItem();
    if (gjeldende && gjeldende->isSelected())
        return gjeldende;
    const QList<QTreeWidgetItem*> valgte = m_liste->selectedItems();
    return valgte.isEmpty() ? nullptr : valgte.front();
}

void TSletteMndMeny::velgBare(const std::vector<SletteMaaned>& maaneder)
{
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem* element = m_liste->topLevelItem(i);
        // Sets the state both ways, so months outside the given ones lose their selection.
        element->setSelected(std::find(maaneder.begin(), maaneder.end(), maanedI(element)) != maaneder.end());
    }
}

void TSletteMndMeny::ToolButton1Click()
{
    QTreeWidgetItem* element = valgtElement();
    if (!element)
        return;
    // The month is the one the item names, whenever the list was filled.
    const SletteMaaned valgt = maanedI(element);
    // Made before the question and used again for the deletion, so the files that go are the ones
    // planned when the user was asked, even if the disk has changed since.
    const Sletteplan plan = LagSletteplan(valgt, finnes);
    velgBare(plan.maaneder);
    QString detaljer;
    for (const QString& f : plan.aarstotalfiler)
        detaljer += QFileInfo(f).fileName() + QLatin1Char('\n');
    if (!Vindusgrensesnitt::spoerMedTittel(SletteSpoersmaal(valgt), QStringLiteral("SLETTE MÅNEDER"), false,
                                           detaljer.trimmed())) {
        // Undoes the widening: after a no, just the month the user picked stays selected, ready
        // for another try.
        velgBare({valgt});
        return;
    }

    std::vector<AnsattPtr> ansatte;
    for (const auto& a : AnsattListe)
        ansatte.push_back(a.get());
    const auto lesStatus = [](int nr, AnsattStatus& status) { return LesStatusRecord(nr, status); };
    const auto erLaast = [](int nr) {
        // Asking about a lock leaves its file behind: only employees who ever had one are asked.
        if (!QFile::exists(LaasFilNavn(nr, 0)))
            return false;
        QByteArray navn, arbeidsstasjon;
        return ErLaast(nr, 0, navn, arbeidsstasjon);
    };
    // The test runs after the yes and before the first deletion, so one blocking employee stops
    // the whole plan, not just a single month.
    const std::vector<AnsattPtr> blokkerer = BlokkerendeAnsatte(ansatte, valgt, lesStatus, erLaast);
    if (!blokkerer.empty()) {
        TSletteMndFeil feil(this);
        feil.init(valgt.mnd, valgt.aar, blokkerer);
        feil.settMerker(m_merk);
        feil.visModalt();
        if (feil.merket()) {
            // This window closes before the message comes up. When none were marked it closes
            // without a message.
            accept();
            if (feil.antallMerket() > 0)
                Brukergrensesnitt::aktivt().melding(QString::number(feil.antallMerket()) +
                                                    QStringLiteral(" ansatt(e) merket!"));
        }
        return;
    }

    const Sletteresultat res = UtfoerSletteplan(plan);
    // The list is filled again even when the deletion failed, because some months may be gone by
    // then; the failing file is reported afterwards.
    init();
    if (!res.ok())
        Brukergrensesnitt::aktivt().melding(SlettefeilTekst(res.feilfil));
}
