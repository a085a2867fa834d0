#include "admin/TJobbMedAnsatte.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>

#include "admin/Soekeregler.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"

namespace {

constexpr int AnsattRolle = Qt::UserRole;

} // namespace

TJobbMedAnsatte::TJobbMedAnsatte(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("JobbMedAnsatte"));
    setWindowTitle(QStringLiteral("Ansatte"));
    auto* rad = new QHBoxLayout(this);
    rad->setContentsMargins(2, 2, 2, 2);
    m_listView1 = new QTreeWidget(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setColumnCount(AntallAnsattKolonner);
    m_listView1->setHeaderLabels(
        {QStringLiteral("Navn"), QStringLiteral("Avdeling"), QStringLiteral("Lønnsnr"), QStringLiteral("Tilgang")});
    m_listView1->setRootIsDecorated(false);
    m_listView1->setUniformRowHeights(true);
    m_listView1->setAllColumnsShowFocus(true);
    m_listView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView1->header()->setSectionsClickable(true);
    m_listView1->header()->setSortIndicatorShown(true);
    m_listView1->installEventFilter(this);
    const QScreen* skjerm = QApplication::primaryScreen();
    if (skjerm && skjerm->geometry().width() > 1023) {
        m_listView1->setMinimumWidth(400);
        m_listView1->setColumnWidth(1, 135);
    }
    m_listView1->setColumnWidth(0, 170);
    rad->addWidget(m_listView1, 1);
    connect(m_listView1->header(), &QHeaderView::sectionClicked, this, &TJobbMedAnsatte::KolonneKlikk);
    connect(m_listView1, &QTreeWidget::itemSelectionChanged, this, &TJobbMedAnsatte::valgEndret);
}

void TJobbMedAnsatte::lesinndataAnsatte()
{
    m_rader = LagAnsattRader(InnloggetAnsatt);
    m_sorteringSisteKolonneNr = 0;
    SorterAnsattRader(m_rader, 0, m_sorteringSisteKolonneStigende);
    fyll();
}

void TJobbMedAnsatte::toemListe()
{
    m_rader.clear();
    fyll();
}

void TJobbMedAnsatte::KolonneKlikk(int kolonne)
{
    if (kolonne == m_sorteringSisteKolonneNr) {
        m_sorteringSisteKolonneStigende = !m_sorteringSisteKolonneStigende;
    } else {
        m_sorteringSisteKolonneNr = kolonne;
        m_sorteringSisteKolonneStigende = true;
    }
    const std::vector<AnsattPtr> valgte = valgteAnsatte();
    SorterAnsattRader(m_rader, m_sorteringSisteKolonneNr, m_sorteringSisteKolonneStigende);
    fyll();
    if (!valgte.empty())
        velgAnsatte(valgte);
}

void TJobbMedAnsatte::fjernAnsatt(AnsattPtr ansatt)
{
    std::erase_if(m_rader, [ansatt](const Ansattrad& r) { return r.ansatt == ansatt; });
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
        if (ansattIRad(i) == ansatt) {
            delete m_listView1->takeTopLevelItem(i);
            break;
        }
    }
}

void TJobbMedAnsatte::fyll()
{
    const QSignalBlocker blokk(m_listView1);
    m_listView1->clear();
    QList<QTreeWidgetItem*> elementer;
    elementer.reserve(static_cast<qsizetype>(m_rader.size()));
    for (const Ansattrad& r : m_rader) {
        auto* element = new QTreeWidgetItem(r.tekster);
        element->setData(0, AnsattRolle, QVariant::fromValue(reinterpret_cast<quintptr>(r.ansatt)));
        elementer << element;
    }
    m_listView1->addTopLevelItems(elementer);
    m_listView1->header()->setSortIndicator(m_sorteringSisteKolonneNr,
                                            m_sorteringSisteKolonneStigende ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit listeEndret();
    emit valgEndret();
}

AnsattPtr TJobbMedAnsatte::ansattIRad(int rad) const
{
    const QTreeWidgetItem* element = m_listView1->topLevelItem(rad);
    return element ? reinterpret_cast<AnsattPtr>(element->data(0, AnsattRolle).value<quintptr>()) : nullptr;
}

int TJobbMedAnsatte::antallRader() const
{
    return m_listView1->topLevelItemCount();
}

std::vector<AnsattPtr> TJobbMedAnsatte::valgteAnsatte() const
{
    std::vector<AnsattPtr> valgte;
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
        if (m_listView1->topLevelItem(i)->isSelected())
            valgte.push_back(ansattIRad(i));
    }
    return valgte;
}

AnsattPtr TJobbMedAnsatte::valgtAnsatt() const
{
    const std::vector<AnsattPtr> valgte = valgteAnsatte();
    return valgte.empty() ? nullptr : valgte.front();
}

int TJobbMedAnsatte::antallValgte() const
{
    return static_cast<int>(m_listView1->selectedItems().size());
}

QStringList TJobbMedAnsatte::navnIVisning() const
{
    QStringList navn;
    navn.reserve(m_listView1->topLevelItemCount());
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i)
        navn << m_listView1->topLevelItem(i)->text(0);
    return navn;
}

void TJobbMedAnsatte::velgIngen()
{
    m_listView1->clearSelection();
}

void TJobbMedAnsatte::velgAlle()
{
    m_listView1->selectAll();
}

void TJobbMedAnsatte::velgRad(int rad)
{
    QTreeWidgetItem* element = m_listView1->topLevelItem(rad);
    if (!element)
        return;
    m_listView1->clearSelection();
    m_listView1->setCurrentItem(element);
    element->setSelected(true);
    m_listView1->scrollToItem(element);
}

void TJobbMedAnsatte::velgAnsatte(const std::vector<AnsattPtr>& ansatte)
{
    QTreeWidgetItem* foerste = nullptr;
    {
        const QSignalBlocker blokk(m_listView1);
        m_listView1->clearSelection();
        for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
            if (std::find(ansatte.begin(), ansatte.end(), ansattIRad(i)) == ansatte.end())
                continue;
            QTreeWidgetItem* element = m_listView1->topLevelItem(i);
            element->setSelected(true);
            if (!foerste)
                foerste = element;
        }
    }
    if (foerste)
        m_listView1->scrollToItem(foerste);
    m_listView1->viewport()->update();
    emit valgEndret();
}

bool TJobbMedAnsatte::MarkerAnsattMedDenneKoden(const QByteArray& kode)
{
    std::vector<AnsattPtr> funnet;
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
        const AnsattPtr a = ansattIRad(i);
        if (a && a->Kode == kode)
            funnet.push_back(a);
    }
    if (funnet.empty())
        return false;
    velgAnsatte(funnet);
    return true;
}

bool TJobbMedAnsatte::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_listView1 && hendelse->type() == QEvent::KeyPress) {
        const auto* tast = static_cast<QKeyEvent*>(hendelse);
        if (tast->key() == Qt::Key_Delete && tast->modifiers() == Qt::NoModifier) {
            emit slettOensket();
            return true;
        }
        if (tast->key() == Qt::Key_A && tast->modifiers() == Qt::ControlModifier) {
            emit merkAlleOensket();
            return true;
        }
        if ((tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) && tast->modifiers() == Qt::NoModifier) {
            emit timelisteOensket();
            return true;
        }
        if (tast->key() == Qt::Key_F3 && tast->modifiers() == Qt::ControlModifier) {
            UtfoerOperasjon([this] { VisNesteDublett(); });
            return true;
        }
        if (tast->key() == Qt::Key_F10 && tast->modifiers() == Qt::ControlModifier) {
            UtfoerOperasjon([this] { VisAnsattInfo(); });
            return true;
        }
    }
    return QWidget::eventFilter(objekt, hendelse);
}

void TJobbMedAnsatte::VisNesteDublett()
{
    QTreeWidgetItem* valgt = m_listView1->currentItem();
    const int fra = valgt && valgt->isSelected() ? m_listView1->indexOfTopLevelItem(valgt) : 0;
    velgIngen();
    const int rad = FinnNesteDublett(navnIVisning(), fra);
    if (rad < 0) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Ingen flere dubletter!"));
        return;
    }
    velgRad(rad);
    Brukergrensesnitt::aktivt().melding(QStringLiteral("Dublett funnet!"));
}

void TJobbMedAnsatte::VisAnsattInfo()
{
    const AnsattPtr ansatt = valgtAnsatt();
    if (!ansatt)
        return;
    LesStatus(*ansatt);
    Brukergrensesnitt::aktivt().melding(AnsattInfoTekst(*ansatt));
}

QString AnsattInfoTekst(const Ansatt& ansatt)
{
    const auto dato = [](int dag, int mnd, int aar) {
        return QStringLiteral("%1/%2/%3")
            .arg(dag, 2, 10, QLatin1Char('0'))
            .arg(mnd, 2, 10, QLatin1Char('0'))
            .arg(aar, 4, 10, QLatin1Char('0'));
    };
    const AnsattStatus& s = ansatt.Status;
    return QStringLiteral("Ansatt \"") + TekstFraLagret(ansatt.Etternavn) + QStringLiteral("\" har recordnummer: ") +
           QString::number(ansatt.AnsattNr) + QStringLiteral(". Siste inn-/utstempling foretatt: ") +
           dato(s.SisteStemplingDag, s.SisteStemplingMnd, s.SisteStemplingAar) + QStringLiteral(". Opprettet: ") +
           dato(ansatt.StartDag, ansatt.StartMnd, ansatt.StartAar);
}
