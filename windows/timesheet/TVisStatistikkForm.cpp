/*
 * Shows nine chosen figures for one employee, three each for the week, the month and the year
 * around a selected day, beside a calendar. A click on a day marks its week, renames the tabs and
 * fills in the figures; a change of month selects the first of that month and goes the same way.
 * The week is summed from the marked range, while TimelisteBuffer and AarstotalBuffer are handed
 * over as the shared source of the other totals. While m_fyller is set, the form's own changes
 * start no recount. The choices are read back in Init and stored on closing.
 */
#include "windows/timesheet/TVisStatistikkForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansatttilgang.h"
#include "windows/common/Maanedskalender.h"
#include "windows/common/Vindusplassering.h"
#include "windows/timesheet/Statistikkverdier.h"

namespace {

// The role right after Qt::UserRole, because addItem already stores the element's tag in
// Qt::UserRole.
constexpr int UnderpunktRolle = Qt::UserRole + 1;

// Draws the sub-items of a selector's list one level in.
class Innrykk : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The option is const, so a copy is changed. Its left edge moves 15 pixels in and the right
    // edge stays, which narrows the text area instead of pushing it out of the list.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        if (index.data(UnderpunktRolle).toBool())
            o.rect.adjust(15, 0, 0, 0);
        QStyledItemDelegate::paint(painter, o, index);
    }
};

} // namespace

TVisStatistikkForm::TVisStatistikkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VisStatistikkForm"));
    setWindowTitle(QStringLiteral("Statistikk "));
    auto* rad = new QHBoxLayout(this);

    m_kalender = new Maanedskalender(this);
    m_kalender->setObjectName(QStringLiteral("AdvSmoothCalendar1"));
    m_kalender->setMinimumSize(300, 220);
    rad->addWidget(m_kalender);

    auto* hoeyre = new QVBoxLayout;
    m_sider = new QTabWidget(this);
    m_sider->setObjectName(QStringLiteral("AdvOfficePager1"));
    const std::array<const char16_t*, 3> sidenavn = {u"Uke", u"Måned", u"År"};
    const std::array<const char*, 3> prefiks = {"Uke", "Mnd", "Aar"};
    for (int s = 0; s < 3; ++s) {
        auto* side = new QWidget(m_sider);
        side->setObjectName(QStringLiteral("AdvOfficePager%1").arg(QString::fromLatin1(prefiks[std::size_t(s)])));
        auto* rutenett = new QGridLayout(side);
        for (int i = 0; i < 3; ++i) {
            // Page and row make one index: page 1, row 2 gives 1 * 3 + 2 = 5. OppdaterVerdier
            // divides by 3 to get the page back, so the two must change together.
            const std::size_t n = std::size_t(s * 3 + i);
            m_valg[n] = new QComboBox(side);
            m_valg[n]->setObjectName(
                QStringLiteral("%1_CB_%2").arg(QString::fromLatin1(prefiks[std::size_t(s)])).arg(i + 1));
            m_valg[n]->setItemDelegate(new Innrykk(m_valg[n]));
            for (const auto& e : Statistikkverdier::Elementer()) {
                m_valg[n]->addItem(e.tekst, e.tag);
                // addItem puts the entry last, so count() - 1 is the entry just added.
                m_valg[n]->setItemData(m_valg[n]->count() - 1, e.underpunkt, UnderpunktRolle);
            }
            m_verdi[n] = new QLabel(QStringLiteral("0"), side);
            m_verdi[n]->setObjectName(
                QStringLiteral("%1_Text_%2").arg(QString::fromLatin1(prefiks[std::size_t(s)])).arg(i + 1));
            m_verdi[n]->setAlignment(Qt::AlignCenter);
            QFont stor = m_verdi[n]->font();
            stor.setPointSizeF(stor.pointSizeF() * 1.6);
            stor.setBold(true);
            m_verdi[n]->setFont(stor);
            rutenett->addWidget(m_valg[n], i, 0);
            rutenett->addWidget(m_verdi[n], i, 1);
            // activated comes from the user's choice and not from setCurrentIndex, so restoring
            // nine choices in Init does not cause nine recounts.
            connect(m_valg[n], &QComboBox::activated, this, [this] { OppdaterVerdier(); });
        }
        rutenett->setRowStretch(3, 1);
        rutenett->setColumnMinimumWidth(1, 110);
        m_sider->addTab(side, QString::fromUtf16(sidenavn[std::size_t(s)]));
    }
    hoeyre->addWidget(m_sider, 1);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    m_oppdater = new QPushButton(QStringLiteral("Oppdater"), this);
    m_oppdater->setObjectName(QStringLiteral("AdvGlowButton2"));
    // Push buttons in a QDialog are auto-default from the start, and Enter would press one of
    // them. Both are switched off here.
    m_oppdater->setAutoDefault(false);
    m_lukk = new QPushButton(QStringLiteral("&Lukk"), this);
    m_lukk->setObjectName(QStringLiteral("AdvGlowButton1"));
    m_lukk->setAutoDefault(false);
    knapper->addWidget(m_oppdater);
    knapper->addWidget(m_lukk);
    hoeyre->addLayout(knapper);
    rad->addLayout(hoeyre, 1);

    connect(m_oppdater, &QPushButton::clicked, this, [this] { OppdaterVerdier(); });
    connect(m_lukk, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_kalender, &Maanedskalender::dagKlikket, this, &TVisStatistikkForm::AdvSmoothCalendar1Click);
    connect(m_kalender, &Maanedskalender::maanedEndret, this, &TVisStatistikkForm::AdvSmoothCalendar1MonthChanged);
    resize(640, 300);
}

// The range, the choices and the date are set with m_fyller up, and one direct call of
// AdvSmoothCalendar1Click at the end fills the figures. AP must not be null.
void TVisStatistikkForm::Init(AnsattPtr AP, int DD, int MM, int Aa)
{
    HentDagensDato();
    setWindowTitle(QStringLiteral("Statistikk "));
    m_ansattP = AP;
    int mnd = 0, aar = 0;
    FinnFoersteTimeliste(*AP, mnd, aar);
    m_minFoersteTimelisteMnd = mnd;
    m_minFoersteTimelisteAar = aar;

    m_fyller = true;
    const QDate idag(DagensAar, DagensMaaned, DagensDag);
    m_kalender->setDateRange(QDate(aar, mnd, 7), QDate(idag.year(), idag.month(), idag.daysInMonth()));
    // The first page and the first entries are the fallback. A stored index that is absent,
    // negative or past the end of the present list is skipped and leaves them in place.
    m_sider->setCurrentIndex(0);
    for (QComboBox* c : m_valg)
        c->setCurrentIndex(0);
    Periodevalg lagret;
    if (HentPeriodevalg(AP->AnsattNr, Statistikkverdier::Valgnoekkel(), lagret)) {
        if (lagret.ActivePage && *lagret.ActivePage >= 0 && *lagret.ActivePage < m_sider->count())
            m_sider->setCurrentIndex(*lagret.ActivePage);
        for (std::size_t n = 0; n < m_valg.size(); ++n)
            if (lagret.Valg[n] && *lagret.Valg[n] >= 0 && *lagret.Valg[n] < m_valg[n]->count())
                m_valg[n]->setCurrentIndex(*lagret.Valg[n]);
    }
    const QDate dato(Aa, MM, DD);
    m_kalender->setCurrentPage(Aa, MM);
    m_kalender->setSelectedDate(dato);
    m_fyller = false;
    AdvSmoothCalendar1Click(dato);
}

bool TVisStatistikkForm::visModalt()
{
    SentrerPaaForelder(this);
    return visModaltEllerSkript(*this, [this] { reject(); }) == QDialog::Accepted;
}

// The range must be set before OppdaterVerdier, which takes the start of the week from it.
// weekNumber follows ISO, so 1 January may show as week 52 or 53 while the year tab shows the new
// year.
void TVisStatistikkForm::AdvSmoothCalendar1Click(QDate dato)
{
    if (!m_ansattP || !dato.isValid())
        return;
    m_kalender->settOmraade(UkeStart(dato), UkeSlutt(dato));
    m_sider->setTabText(0, QStringLiteral("Uke: ") + QString::number(dato.weekNumber()));
    m_sider->setTabText(1, QStringLiteral("Måned: ") + MaanedNavn(dato.month()));
    m_sider->setTabText(2, QStringLiteral("År: ") + QString::number(dato.year()));
    OppdaterVerdier();
}

void TVisStatistikkForm::AdvSmoothCalendar1MonthChanged(int aar, int mnd)
{
    // A new year counts as a month change to that month of the year: its month and year totals
    // are read and shown, or nothing changes where he has no timesheet.
    if (m_fyller || !m_ansattP || !HarTimeliste(*m_ansattP, mnd, aar))
        return;
    const QDate foerste(aar, mnd, 1);
    // Selecting the date may raise the calendar's signals again. The flag stops them, and the call
    // below does the work once.
    m_fyller = true;
    m_kalender->setSelectedDate(foerste);
    m_fyller = false;
    AdvSmoothCalendar1Click(foerste);
}

void TVisStatistikkForm::OppdaterVerdier()
{
    if (!m_ansattP || m_fyller)
        return;
    const PeriodeTotaler uke = Statistikkverdier::Ukesum(*m_ansattP, m_kalender->omraadeFra());
    for (std::size_t n = 0; n < m_valg.size(); ++n) {
        const auto side = static_cast<Statistikkverdier::Side>(n / 3);
        // currentData is the tag stored with the entry, not its position in the list.
        m_verdi[n]->setText(
            Statistikkverdier::Verdi(m_valg[n]->currentData().toInt(), side, uke, TimelisteBuffer, AarstotalBuffer));
    }
}

// Stored under the employee number and the same key that Init reads. Before Init there is no
// employee and nothing is stored.
void TVisStatistikkForm::FormClose()
{
    if (!m_ansattP)
        return;
    Periodevalg valg;
    valg.ActivePage = m_sider->currentIndex();
    for (std::size_t n = 0; n < m_valg.size(); ++n)
        valg.Valg[n] = m_valg[n]->currentIndex();
    LagrePeriodevalg(m_ansattP->AnsattNr, Statistikkverdier::Valgnoekkel(), valg);
}

// Accepting, rejecting and closing the window all end in done, so the choices are stored whichever
// way the dialog is left.
void TVisStatistikkForm::done(int resultat)
{
    FormClose();
    QDialog::done(resultat);
}
