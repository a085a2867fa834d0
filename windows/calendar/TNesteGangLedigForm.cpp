/*
 * Shows one employee on two tabs: a month calendar with the working state of the day picked, and
 * the next free period with buttons forward and back. init hands him to m_soek, which does the
 * searching; the buttons and the date picker change m_soek and then call visResultat, which copies
 * its state back into the fields. m_viser keeps that copying from being taken for a date picked by
 * the user. On the calendar tab a picked day first shows placeholders, and m_blink fills in the
 * real state when it runs out.
 */
#include "windows/calendar/TNesteGangLedigForm.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "core/data/Sistevakt.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/PaalagtOvertid.h"
#include "core/engine/TimelisteBufferVakt.h"
#include "windows/common/Maanedskalender.h"

namespace {

// QTime has no 24:00, and addSecs would wrap 1440 round to 00:00. Minutes below 0 are shown as
// 00:00; 930 gives 15:30.
QTime SomKlokke(int minutter)
{
    // A day that works to midnight ends at the last minute the picker can show.
    return minutter >= 1440 ? QTime(23, 59) : QTime(0, 0).addSecs(std::max(0, minutter) * 60);
}

QLineEdit* Felt(QWidget* forelder, const char* navn, bool skrivebeskyttet)
{
    auto* e = new QLineEdit(forelder);
    e->setObjectName(QLatin1String(navn));
    e->setReadOnly(skrivebeskyttet);
    return e;
}

} // namespace

TNesteGangLedigForm::TNesteGangLedigForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NesteGangLedigForm"));
    setWindowTitle(QStringLiteral("Kalender/Neste gang ledig"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumSize(694, 420);

    m_sider = new QTabWidget(this);
    m_sider->setObjectName(QStringLiteral("PageControl1"));

    auto* kalenderside = new QWidget(m_sider);
    kalenderside->setObjectName(QStringLiteral("Kalenderside"));
    m_kalender = new Maanedskalender(kalenderside);
    m_kalender->setObjectName(QStringLiteral("JvMonthCalendar21"));
    m_edit2 = Felt(kalenderside, "Edit2", true);
    m_statusEdit = Felt(kalenderside, "StatusEdit", true);
    m_arbeidstidEdit = Felt(kalenderside, "ArbeidstidEdit", true);
    m_arbeidstidEdit->setBackgroundRole(QPalette::ToolTipBase);
    m_arbeidstidEdit->setAutoFillBackground(true);
    QPalette info = m_arbeidstidEdit->palette();
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
    m_arbeidstidEdit->setPalette(info);
    auto* felter = new QFormLayout;
    felter->addRow(QStringLiteral("Navn"), m_edit2);
    felter->addRow(QStringLiteral("Status"), m_statusEdit);
    felter->addRow(QStringLiteral("Arbeidstid"), m_arbeidstidEdit);
    auto* kalOppsett = new QHBoxLayout(kalenderside);
    kalOppsett->addWidget(m_kalender, 1);
    kalOppsett->addLayout(felter, 1);
    m_sider->addTab(kalenderside, QStringLiteral("Kalender"));

    auto* ledigside = new QWidget(m_sider);
    ledigside->setObjectName(QStringLiteral("Ledigside"));
    m_edit1 = Felt(ledigside, "Edit1", true);
    m_edit1->setEnabled(false);
    m_kalStatus = new QLabel(ledigside);
    m_kalStatus->setObjectName(QStringLiteral("KalStatus"));
    m_kalStatus->setWordWrap(true);
    auto* gruppe = new QGroupBox(QStringLiteral("Ledig tidspunkt"), ledigside);
    m_datoDT = new QDateEdit(gruppe);
    m_datoDT->setObjectName(QStringLiteral("DatoDT"));
    m_datoDT->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_datoDT->setCalendarPopup(true);
    m_datoDT->setDateRange(QDate(2000, 1, 1), QDate(2100, 1, 1));
    m_fraDT = new QTimeEdit(gruppe);
    m_fraDT->setObjectName(QStringLiteral("FraDT"));
    m_fraDT->setDisplayFormat(QStringLiteral("HH:mm"));
    m_tilDT = new QTimeEdit(gruppe);
    m_tilDT->setObjectName(QStringLiteral("TilDT"));
    m_tilDT->setDisplayFormat(QStringLiteral("HH:mm"));
    // Month and day names in Norwegian whatever the machine's language, as in every calendar of the
    // programs; the date's pop-up calendar is a window of its own and takes no language from its field.
    const QLocale norsk(QLocale::NorwegianBokmal, QLocale::Norway);
    for (QDateTimeEdit* felt : std::initializer_list<QDateTimeEdit*>{m_datoDT, m_fraDT, m_tilDT})
        felt->setLocale(norsk);
    m_datoDT->calendarWidget()->setLocale(norsk);
    m_datoDT->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    m_tilbake = new QPushButton(QStringLiteral("< &Tilbake"), gruppe);
    m_tilbake->setObjectName(QStringLiteral("TilbakeKnapp"));
    m_neste = new QPushButton(QStringLiteral("&Neste >"), gruppe);
    m_neste->setObjectName(QStringLiteral("NesteKnapp"));
    m_neste->setDefault(true);
    auto* klokken = new QHBoxLayout;
    klokken->addWidget(m_fraDT);
    klokken->addWidget(new QLabel(QStringLiteral("-"), gruppe));
    klokken->addWidget(m_tilDT);
    klokken->addStretch();
    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(m_tilbake);
    knapper->addWidget(m_neste);
    auto* gruppeOppsett = new QFormLayout(gruppe);
    gruppeOppsett->addRow(QStringLiteral("Dato"), m_datoDT);
    gruppeOppsett->addRow(QStringLiteral("Klokken"), klokken);
    gruppeOppsett->addRow(knapper);
    auto* navn = new QFormLayout;
    navn->addRow(QStringLiteral("Navn"), m_edit1);
    navn->addRow(QStringLiteral("Kalenderstatus:"), m_kalStatus);
    auto* ledigOppsett = new QVBoxLayout(ledigside);
    ledigOppsett->addLayout(navn);
    ledigOppsett->addWidget(gruppe);
    ledigOppsett->addStretch();
    m_sider->addTab(ledigside, QStringLiteral("Neste gang ledig"));

    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(m_sider);

    m_blink = new QTimer(this);
    // Single shot, and started anew by each pick: clicking several days within 300 ms of each
    // other gives the state of the last one only.
    m_blink->setSingleShot(true);
    m_blink->setInterval(300);
    connect(m_blink, &QTimer::timeout, this, [this] {
        // Emptied first because visDagstatus writes hours for a working day only; on a day off the
        // asterisks would otherwise stay.
        m_arbeidstidEdit->clear();
        m_arbeidstidEdit->setStyleSheet(QString());
        UtfoerOperasjon([this] { visDagstatus(m_valgtDag); });
    });

    connect(m_neste, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { NesteKnappClick(); }); });
    connect(m_tilbake, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { TilbakeKnappClick(); }); });
    // The signal comes for dates set by the program too, not just by the user, which is why
    // DatoDTChange tests m_viser.
    connect(m_datoDT, &QDateEdit::userDateChanged, this,
            [this](const QDate& d) { UtfoerOperasjon([this, d] { DatoDTChange(d); }); });
    connect(m_kalender, &QCalendarWidget::clicked, this,
            [this](const QDate& d) { UtfoerOperasjon([this, d] { JvMonthCalendar21Select(d); }); });
    // Enter on a day gives activated, and a double click gives it on top of clicked; the extra
    // call just restarts m_blink.
    connect(m_kalender, &QCalendarWidget::activated, this,
            [this](const QDate& d) { UtfoerOperasjon([this, d] { JvMonthCalendar21Select(d); }); });
    connect(m_kalender, &Maanedskalender::maanedEndret, this,
            [this](int aar, int) { UtfoerOperasjon([this, aar] { oppdaterFeteDager(aar); }); });
}

TNesteGangLedigForm::~TNesteGangLedigForm() = default;

// ansatt must not be null. The day sets belong to the former employee and are emptied here;
// oppdaterFeteDager reads the new one from m_soek, so m_soek.init has to come before it.
void TNesteGangLedigForm::init(AnsattPtr ansatt)
{
    m_beregnedeAar.clear();
    m_feteDager.clear();
    m_soek.init(ansatt);
    const QString navn = HentFulltNavn(*ansatt);
    m_edit1->setText(navn);
    m_edit2->setText(navn);
    const QDate idag = ServerNaa().date();
    oppdaterFeteDager(idag.year());
    m_kalender->setSelectedDate(idag);
    visResultat();
}

// A year is worked out once per employee and remembered in m_beregnedeAar, since it takes a lookup
// of normal hours for each of its days. Moving from 2030 to 2031 therefore adds only 2032.
void TNesteGangLedigForm::oppdaterFeteDager(int aar)
{
    if (!m_soek.ansatt())
        return;
    const Ansatt& a = *m_soek.ansatt();
    bool endret = false;
    for (int y = aar - 1; y <= aar + 1; ++y) {
        if (m_beregnedeAar.contains(y))
            continue;
        m_beregnedeAar.insert(y);
        endret = true;
        for (QDate d(y, 1, 1); d.year() == y; d = d.addDays(1))
            if (HentNormaltid(a, d.day(), d.month(), d.year()) > 0)
                m_feteDager.insert(d);
    }
    if (endret)
        m_kalender->settFeteDager(m_feteDager);
    m_statusEdit->clear();
    m_arbeidstidEdit->clear();
}

// Puts up placeholders in red and leaves the lookup to m_blink, so picking the same day again
// still gives a visible change.
void TNesteGangLedigForm::JvMonthCalendar21Select(const QDate& dato)
{
    m_valgtDag = dato;
    m_statusEdit->setText(QStringLiteral("..............."));
    m_arbeidstidEdit->setText(QStringLiteral("**:** - **:**"));
    m_arbeidstidEdit->setStyleSheet(QStringLiteral("color: red"));
    m_blink->start();
}

// Days with normal hours show when these start and end, 7.5 as 07.30. Other days show "Fri", with
// the reason in brackets when HentFridagTekst has one. An invalid date, as m_valgtDag is before
// the first pick, changes nothing.
void TNesteGangLedigForm::visDagstatus(const QDate& dato)
{
    if (!m_soek.ansatt() || !dato.isValid())
        return;
    const Ansatt& a = *m_soek.ansatt();
    const int d = dato.day(), m = dato.month(), y = dato.year();
    if (HentNormaltid(a, d, m, y) > 0) {
        m_statusEdit->setText(QStringLiteral("På jobb"));
        m_arbeidstidEdit->setText(MinutterTekst(int(std::lround(HentNormaltidStart(a, d, m, y) * 60))) +
                                  QStringLiteral(" - ") +
                                  MinutterTekst(int(std::lround(HentNormaltidSlutt(a, d, m, y) * 60))));
        return;
    }
    const QString fridag = HentFridagTekst(a, d, m, y);
    m_statusEdit->setText(fridag.isEmpty() ? QStringLiteral("Fri")
                                           : QStringLiteral("Fri (") + fridag + QLatin1Char(')'));
}

void TNesteGangLedigForm::visResultat()
{
    // Has to be set before the range and the date are touched: raising the minimum can move the
    // picker's date by itself, and DatoDTChange would then call VelgDato and wipe out the proposal
    // being shown.
    m_viser = true;
    m_kalStatus->setText(m_soek.KalStatus());
    // Comes before the date, which the picker holds within its range. A null tidligsteDato sorts
    // before any valid date and leaves the year 2000 as the limit.
    m_datoDT->setMinimumDate(std::max(QDate(2000, 1, 1), m_soek.tidligsteDato()));
    if (m_soek.harResultat()) {
        m_datoDT->setDate(m_soek.Dato());
        m_fraDT->setTime(SomKlokke(m_soek.Fra()));
        m_tilDT->setTime(SomKlokke(m_soek.Til()));
    }
    m_fraDT->setEnabled(m_soek.tidValgbar());
    m_tilDT->setEnabled(m_soek.tidValgbar());
    m_tilbake->setEnabled(m_soek.kanGaaTilbake());
    m_viser = false;
}

void TNesteGangLedigForm::NesteKnappClick()
{
    m_soek.Historikk(true);
    visResultat();
}

// When the last kept proposal has been taken back, visResultat disables the button.
void TNesteGangLedigForm::TilbakeKnappClick()
{
    m_soek.Historikk(false);
    visResultat();
}

// The chosen date comes back from m_soek with 00:00 in both time fields, which stay disabled until
// the next search finds a period.
void TNesteGangLedigForm::DatoDTChange(const QDate& dato)
{
    if (m_viser)
        return;
    m_soek.VelgDato(dato);
    visResultat();
}

void TNesteGangLedigForm::CleanUp()
{
    m_soek.CleanUp();
}

// Only the first showing sets the size and selects today; later ones keep the size the user left.
void TNesteGangLedigForm::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    if (m_startup) {
        m_startup = false;
        resize(std::max(width(), 694), std::max(height(), 420));
        m_kalender->setSelectedDate(ServerNaa().date());
    }
}

// The title bar's close button comes here, and QDialog's handler goes on to reject and so to done.
// CleanUp can therefore run twice, and must go on bearing that.
void TNesteGangLedigForm::closeEvent(QCloseEvent* hendelse)
{
    CleanUp();
    QDialog::closeEvent(hendelse);
}

// Escape ends the dialog through here, so the kept proposals are dropped on this way out too.
void TNesteGangLedigForm::done(int resultat)
{
    CleanUp();
    QDialog::done(resultat);
}
