/*
 * Runs the clock's main window: builds buttons, menus, status bar and timers, identifies the
 * employee, and sends stampings through Utfoer, which checks with Forarbeid, hands over to the
 * installed Stemplingsoperasjoner and refreshes the status bar. InnloggetAnsatt is the shared
 * state: InitHovedVindu sets it, and Action1Execute clears it and returns to the identification
 * window. FormCreate must run before the first activation is handled, since FormActivate uses the
 * settings and employees it loads. Timer1 drives the clock, Timer2 the server check and file
 * refresh, Timer3 the mailbox. Opptattmerke keeps their file work out of another file operation.
 */
#include "clock/TForm1.h"

#include "windows/calendar/Kalendertilkobling.h"
#include "windows/stamping/Prosjektvelger.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "clock/Endringspolling.h"
#include "clock/Identifikasjon.h"
#include "clock/Klokkeglobaler.h"
#include "clock/Stemplingsoperasjoner.h"
#include "clock/TForm4.h"
#include "clock/TNyMeldingForm.h"
#include "clock/TOm.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Logg.h"
#include "core/data/Opptattmerke.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Servertid.h"
#include "core/data/Sistevakt.h"
#include "core/data/StandardMeldingListe.h"
#include "core/data/Systemposter.h"
#include "core/data/TProsjekt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/PaalagtOvertid.h"
#include "platform/Lydspiller.h"
#include "windows/board/THvor.h"
#include "windows/common/Timeglass.h"
#include "windows/common/Vindusplassering.h"
#include "windows/mailbox/TForm8.h"

namespace {

// A status-bar panel whose width is the least it gets: a longer text widens it, and the window
// follows, since the layouts keep every panel's text whole.
class Statuspanel final : public QLabel {
public:
    Statuspanel(int minsteBredde, QWidget* parent) : QLabel(parent), m_minsteBredde(minsteBredde)
    {
        // Minimum lets the layout widen the panel but not squeeze it below its size hint.
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
    // expandedTo takes the larger value for each side: in a panel of 130 a text 90 wide gives 130
    // and one of 180 gives 180. The height stays the label's own.
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(QSize(m_minsteBredde, 0)); }
    // The same value as the hint, so that a layout short of space cannot cut the text.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int m_minsteBredde;
};

const QString Hovedvindutittel = QStringLiteral("Korvanta hovedvindu");
const QString Innknapptekst = QStringLiteral("Stemple &inn");
const QString Utknapptekst = QStringLiteral("Stemple &ut");
const QString ServerFeiltekst = QStringLiteral("Får ikke tilgang til timelisten på serveren. Kontakt IT-avdelingen!");
// The key for the window's stored size and place. Saving, deleting and FormActivate must use the
// same one.
const QString Vindusnoekkel = QStringLiteral("HovedVinduinnstillinger");

// Actions whose windows are not part of this program yet (the timesheet's printout): each stays
// disabled, whatever the rights say, until its window is built.
bool ErBygget(int handling)
{
    switch (handling) {
    case 10:
        return false;
    default:
        return true;
    }
}

// Tells whether keys typed in the widget are text of the user's own; Tastetrykk then keeps them
// out of the card buffer. Null, as when nothing has the focus, counts as no input field.
bool ErInndatafelt(const QWidget* w)
{
    if (!w)
        return false;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return true;
    // A combo box that is not editable takes no text; keys there only pick a row.
    if (const auto* cb = qobject_cast<const QComboBox*>(w))
        return cb->isEditable();
    // inherits compares by class name and covers subclasses, so QSpinBox and QDateEdit count
    // without their headers being included here.
    return w->inherits("QAbstractSpinBox") || w->inherits("QTextEdit");
}

// Takes every & out of a copy of the text, which removes the Alt shortcut: "Stemple &inn" becomes
// "Stemple inn".
QString UtenAkselerator(QString tekst)
{
    return tekst.remove(QLatin1Char('&'));
}

// Adds the suffix once: a second call finds it at the end and returns the text unchanged, so
// repeated key presses do not pile up "(+) (+)".
QString MedTillegg(const QString& tekst, const QString& tillegg)
{
    return tekst.endsWith(tillegg) ? tekst : tekst + tillegg;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    // The window comes first: byggMenyer couples its actions to buttons that byggVindu creates.
    byggVindu();
    byggMenyer();
    m_form4 = new TForm4(*this, this);
    m_nyMeldingForm = new TNyMeldingForm(this);
    m_om = new TOm(this);
    // The destructor sets this back to nullptr, so that the hooks do not keep a pointer to a
    // destroyed window.
    Klokkevinduskroker::settAktive(this);
    // On the application the filter sees key presses whichever child widget has the focus, which
    // is how a card reader's characters are collected.
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    Klokkevinduskroker::settAktive(nullptr);
}

// Makes action n and files it in m_action under that number. ErBygget and SettHandling go by the
// number, so renumbering changes which action is held disabled.
QAction* TForm1::lagHandling(int n, const QString& tekst)
{
    auto* handling = new QAction(tekst, this);
    handling->setObjectName(QStringLiteral("Action%1").arg(n));
    m_action[n] = handling;
    return handling;
}

// Lets the button trigger the action and follow its enabled and visible state from then on. State
// set directly on a coupled button lasts only until the action's next change, so change the action
// instead.
void TForm1::KobleKnapp(QPushButton* knapp, QAction* handling)
{
    // Removes only connections that have this window as receiver. A coupling to an earlier action
    // has that action as receiver and must be undone by the caller, as FormCreate does for
    // m_buttonSkrivUt.
    knapp->disconnect(this);
    connect(knapp, &QPushButton::clicked, handling, &QAction::trigger);
    const auto speil = [knapp, handling] {
        knapp->setEnabled(handling->isEnabled());
        knapp->setVisible(handling->isVisible());
    };
    // The button is the context object of the connection: the link ends with the button, and
    // FormCreate can cut it by naming the button as receiver.
    connect(handling, &QAction::changed, knapp, speil);
    // The signal comes only at a later change, so the present state is copied by hand.
    speil();
}

void TForm1::byggVindu()
{
    setWindowTitle(Hovedvindutittel);
    auto* sentral = new QWidget(this);
    auto* kolonne = new QVBoxLayout(sentral);
    kolonne->setContentsMargins(4, 4, 4, 4);

    // Top bar: the company, date and clock, and the speed buttons.
    auto* panel2 = new QWidget(sentral);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* topp = new QHBoxLayout(panel2);
    topp->setContentsMargins(0, 0, 0, 0);
    const auto fartsknapp = [panel2, topp](const char* navn, const QString& tekst, const QString& hint) {
        auto* knapp = new QToolButton(panel2);
        knapp->setObjectName(QLatin1String(navn));
        knapp->setText(tekst);
        knapp->setToolTip(hint);
        knapp->setAutoRaise(true);
        topp->addWidget(knapp);
        return knapp;
    };
    m_speedButton1 = fartsknapp("SpeedButton1", QStringLiteral("Hvem er hvor?"), QStringLiteral("Hvem er hvor?"));
    // Two buttons for the same mailbox, of which one is shown at a time; VisFullPostKasse swaps
    // them.
    m_tomPostkasseSpeedButton =
        fartsknapp("TomPostkasseSpeedButton", QStringLiteral("✉"), QStringLiteral("Min postkasse"));
    m_fullPostkasseSpeedButton =
        fartsknapp("FullPostkasseSpeedButton", QStringLiteral("✉!"), QStringLiteral("Min postkasse"));
    m_fullPostkasseSpeedButton->setVisible(false);
    m_speedButtonRoedtLys = fartsknapp("SpeedButtonRoedtLys", QStringLiteral("●"), QString());
    m_speedButtonRoedtLys->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Lit by visServerfeil and by Timer2Timer when the server does not answer. A click then shows
    // the text kept in RoedtLysTekst.
    m_speedButtonRoedtLys->setVisible(false);
    connect(m_speedButtonRoedtLys, &QToolButton::clicked, this, &TForm1::VisRoedtLys);
    m_panel2 = new QLabel(panel2);
    m_panel2->setObjectName(QStringLiteral("Panel2Tekst"));
    m_panel2->setStyleSheet(QStringLiteral("font-weight: bold;"));
    topp->addWidget(m_panel2, 1);
    // A button of no width with nothing connected to its click. It holds the keyboard focus in
    // place of a stamping button where Enter is not allowed; FormActivate then turns its focus
    // policy on.
    m_noEnterButton = new QPushButton(panel2);
    m_noEnterButton->setObjectName(QStringLiteral("NoEnterButton"));
    m_noEnterButton->setFixedWidth(0);
    m_noEnterButton->setFlat(true);
    m_noEnterButton->setFocusPolicy(Qt::NoFocus);
    topp->addWidget(m_noEnterButton);
    kolonne->addWidget(panel2);

    // Project panel, shown on request or for employees who must name a project.
    m_prosjektMainPanel = new QWidget(sentral);
    m_prosjektMainPanel->setObjectName(QStringLiteral("ProsjektMainPanel"));
    auto* prosjekt = new QHBoxLayout(m_prosjektMainPanel);
    prosjekt->setContentsMargins(0, 0, 0, 0);
    m_prosjektLabel = new QLabel(m_prosjektMainPanel);
    m_prosjektLabel->setObjectName(QStringLiteral("ProsjektLabel"));
    // QLabel has no double-click signal, so eventFilter has to catch it.
    m_prosjektLabel->installEventFilter(this);
    m_prosjektNrMainPanel = new QLabel(QStringLiteral("0"), m_prosjektMainPanel);
    m_prosjektNrMainPanel->setObjectName(QStringLiteral("ProsjektNrMainPanel"));
    m_prosjektNrMainPanel->setMinimumWidth(60);
    m_columnCBProjectMain = new QComboBox(m_prosjektMainPanel);
    m_columnCBProjectMain->setObjectName(QStringLiteral("ColumnCBProjectMain"));
    m_columnCBProjectMain->setEditable(true);
    // Text typed into the field must not become a new row in the project list.
    m_columnCBProjectMain->setInsertPolicy(QComboBox::NoInsert);
    // Column 0 is the number and column 1 the name. Sorting, the display choices and
    // VisValgtProsjekt depend on this order.
    m_prosjektModell = new QStandardItemModel(0, 2, this);
    auto* liste = new QTreeView(m_columnCBProjectMain);
    liste->setRootIsDecorated(false);
    liste->setHeaderHidden(true);
    m_columnCBProjectMain->setModel(m_prosjektModell);
    m_columnCBProjectMain->setView(liste);
    m_columnCBProjectMain->setMinimumWidth(300);
    m_columnCBProjectMain->setContextMenuPolicy(Qt::CustomContextMenu);
    // activated comes only from the user's own choice and not from setCurrentIndex, so
    // VisValgtProsjekt can select a row without starting this again.
    connect(m_columnCBProjectMain, &QComboBox::activated, this, [this](int rad) {
        // A cell that is not a number gives 0, which VisValgtProsjekt shows as no project.
        const auto nr = m_prosjektModell->index(rad, 0).data().toString().toUInt();
        m_prosjektForslag = nr;
        m_prosjektNrMainPanel->setText(QString::number(nr));
        VisValgtProsjekt();
    });
    m_prosjektCBPopupMenu = new QMenu(this);
    m_prosjektCBPopupMenu->setObjectName(QStringLiteral("ProsjektCBPopupMenu"));
    // Each choice runs inside UtfoerOperasjon, so that an error while the list is loaded again
    // ends that choice alone.
    const auto valg = [this](const QString& tekst, auto handling) {
        m_prosjektCBPopupMenu->addAction(tekst, this, [handling] { UtfoerOperasjon(handling); });
    };
    valg(QStringLiteral("Sorter etter nummer"), [this] { SorterProsjekter(0); });
    valg(QStringLiteral("Sorter etter navn"), [this] { SorterProsjekter(1); });
    valg(QStringLiteral("Ikke sorter"), [this] { SorterProsjekter(-1); });
    m_prosjektCBPopupMenu->addSeparator();
    valg(QStringLiteral("Vis nummer, navn"), [this] { SettProsjektvisning(ProsjektvisningNummerNavn); });
    valg(QStringLiteral("Vis navn"), [this] { SettProsjektvisning(ProsjektvisningNavn); });
    valg(QStringLiteral("Vis nummer"), [this] { SettProsjektvisning(ProsjektvisningNummer); });
    connect(m_columnCBProjectMain, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_prosjektCBPopupMenu->exec(m_columnCBProjectMain->mapToGlobal(pos)); });
    m_prosjektHjelpButton = new QPushButton(m_prosjektMainPanel);
    m_prosjektHjelpButton->setObjectName(QStringLiteral("ProsjektHjelpButton"));
    connect(m_prosjektHjelpButton, &QPushButton::clicked, this, &TForm1::ProsjektHjelp);
    prosjekt->addWidget(m_prosjektLabel);
    prosjekt->addWidget(m_prosjektNrMainPanel);
    prosjekt->addWidget(m_columnCBProjectMain, 1);
    prosjekt->addWidget(m_prosjektHjelpButton);
    m_prosjektMainPanel->setVisible(false);
    kolonne->addWidget(m_prosjektMainPanel);

    // The button grid: four columns of a quarter each, two rows of half each.
    m_gridPanel1 = new QWidget(sentral);
    m_gridPanel1->setObjectName(QStringLiteral("GridPanel1"));
    m_grid = new QGridLayout(m_gridPanel1);
    m_grid->setContentsMargins(0, 0, 0, 0);
    const auto knapp = [this](const char* navn, const QString& tekst, int rad, int kol) {
        auto* k = new QPushButton(tekst, m_gridPanel1);
        k->setObjectName(QLatin1String(navn));
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        k->setMinimumSize(140, 70);
        m_grid->addWidget(k, rad, kol);
        return k;
    };
    m_button1 = knapp("Button1", Innknapptekst, 0, 0);
    m_button2 = knapp("Button2", Utknapptekst, 0, 1);
    m_buttonBetfr = knapp("ButtonBetfr", QStringLiteral("&Betalt fravær"), 0, 2);
    m_buttonVis = knapp("ButtonVis", QStringLiteral("&Vise/endre timeliste"), 0, 3);
    m_buttonStOvertid = knapp("ButtonStOvertid", QStringLiteral("Pålagt &overtid"), 1, 0);
    // FormCreate sets this text once more, on both button and action, after it has read its data.
    m_buttonLunsj = knapp("ButtonLunsj", Oppsett.LUNSJKNAPP_TEKST, 1, 1);
    m_buttonSyk = knapp("ButtonSyk", QStringLiteral("&Syk"), 1, 2);
    m_buttonSkrivUt = knapp("ButtonSkrivUt", QStringLiteral("Skriv ut &timeliste"), 1, 3);
    for (int k = 0; k < 4; ++k)
        m_grid->setColumnStretch(k, 1);
    m_grid->setRowStretch(0, 1);
    m_grid->setRowStretch(1, 1);
    kolonne->addWidget(m_gridPanel1, 1);
    setCentralWidget(sentral);

    auto* linje = statusBar();
    linje->setObjectName(QStringLiteral("StatusBar1"));
    linje->setToolTip(QStringLiteral("Totaler hittil denne måneden"));
    linje->setSizeGripEnabled(false);
    QFont fet = linje->font();
    fet.setBold(true);
    linje->setFont(fet);
    // Panel 0 is for hours, 1 to 3 for overtime, each at least 130 wide. Panel 4 holds the in or
    // out state and is the only one with stretch, so it takes the width left over.
    for (int i = 0; i < 5; ++i) {
        m_panel[i] = new Statuspanel(i < 4 ? 130 : 20, linje);
        m_panel[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panel[i]->setFrameShape(QFrame::Panel);
        m_panel[i]->setFrameShadow(QFrame::Sunken);
        m_panel[i]->setFont(fet);
        linje->addWidget(m_panel[i], i < 4 ? 0 : 1);
    }
    linje->installEventFilter(this);

    const auto lagTimer = [this](const char* navn, int ms, bool enkelt) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1String(navn));
        t->setInterval(ms);
        t->setSingleShot(enkelt);
        return t;
    };
    // The intervals of Timer1 to Timer3 are only starting values; FormCreate replaces them from
    // the settings and the kind of session.
    m_timer1 = lagTimer("Timer1", 1000, false);
    m_timer2 = lagTimer("Timer2", 15000, false);
    m_timer3 = lagTimer("Timer3", 300000, false);
    m_flashIcon = lagTimer("FlashIcon", 200, false);
    // Single shot with a short delay, so that the focus is set after the events already queued,
    // which may move it themselves.
    m_timerSetProsjektFokus = lagTimer("TimerSetProsjektFokus", 100, true);
    connect(m_timer1, &QTimer::timeout, this, [this] { UtfoerOperasjon([this] { Timer1Timer(); }); });
    connect(m_timer2, &QTimer::timeout, this, [this] { UtfoerOperasjon([this] { Timer2Timer(); }); });
    connect(m_timer3, &QTimer::timeout, this, [this] { UtfoerOperasjon([this] { Timer3Timer(true); }); });
    // Stops itself at its first tick: one start gives one alert, asked to last 20 * 200 = 4000 ms.
    connect(m_flashIcon, &QTimer::timeout, this, [this] {
        m_flashIcon->stop();
        QApplication::alert(this, 20 * 200);
    });
    connect(m_timerSetProsjektFokus, &QTimer::timeout, this,
            [this] { UtfoerOperasjon([this] { TimerSetProsjektFokusTimer(); }); });
}

void TForm1::byggMenyer()
{
    lagHandling(1, QStringLiteral("&Logg deg ut (Esc)"));
    lagHandling(2, QStringLiteral("Avslutt Korvanta (Alt+F4)"));
    lagHandling(3, Innknapptekst);
    lagHandling(4, Utknapptekst);
    lagHandling(5, QStringLiteral("&Betalt fravær"));
    lagHandling(6, QStringLiteral("&Vise/endre timeliste"));
    lagHandling(7, QStringLiteral("&Pålagt overtid"));
    lagHandling(8, Oppsett.LUNSJKNAPP_TEKST);
    lagHandling(9, QStringLiteral("&Syk"));
    lagHandling(10, QStringLiteral("Skriv ut &timeliste"));
    lagHandling(11, QString());
    lagHandling(12, QString());
    lagHandling(13, QStringLiteral("&Pålagt overtid"));
    m_action[11]->setToolTip(QStringLiteral("Min postkasse"));
    m_action[11]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_action[12]->setToolTip(QStringLiteral("Hvem er hvor?"));
    m_action[12]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // Sets each action by whether its window exists. InitHovedVindu later adds the employee's
    // rights for 5, 7, 9 and 13.
    for (int n = 1; n <= 13; ++n)
        m_action[n]->setEnabled(ErBygget(n));
    connect(m_action[12], &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Action12Execute(); }); });
    m_speedButton1->setDefaultAction(m_action[12]);
    // Must follow setDefaultAction, which copies the action's empty text to the button.
    m_speedButton1->setText(QStringLiteral("Hvem er hvor?"));
    // Both mailbox buttons and Ctrl+M go through action 11 and so meet the same checks in
    // Action11Execute.
    for (QToolButton* knapp : {m_tomPostkasseSpeedButton, m_fullPostkasseSpeedButton})
        connect(knapp, &QToolButton::clicked, m_action[11], &QAction::trigger);
    connect(m_action[11], &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Action11Execute(); }); });
    // In no menu: the window itself carries the shortcut.
    addAction(m_action[11]);
    m_lagreVindusInnstillinger = new QAction(QStringLiteral("L&agre Vindusinnstillinger"), this);
    m_lagreVindusInnstillinger->setObjectName(QStringLiteral("LagreVindusInnstillinger"));
    m_gjenopprettVindusInnstillinger = new QAction(QStringLiteral("&Gjenopprett Vindusinnstillinger"), this);
    m_gjenopprettVindusInnstillinger->setObjectName(QStringLiteral("GjenopprettVindusInnstillinger"));
    connect(m_lagreVindusInnstillinger, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { LagreVindusInnstillingerExecute(); }); });
    connect(m_gjenopprettVindusInnstillinger, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { GjenopprettVindusInnstillingerExecute(); }); });

    using S = Stemplingsoperasjoner;
    connect(m_action[1], &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Action1Execute(); }); });
    // close sends a close event, so leaving by the menu passes the same tests in closeEvent as
    // Alt+F4.
    connect(m_action[2], &QAction::triggered, this, &TForm1::close);
    // The first argument is true for stamp-in and plain stamp-out and their variants, which are
    // held back while an Info window is visible. The other operations pass false.
    connect(m_action[3], &QAction::triggered, this, [this] { Utfoer(true, [](S& s) { s.stempleInn(false); }); });
    connect(m_action[4], &QAction::triggered, this,
            [this] { Utfoer(true, [](S& s) { s.stempleUt(S::Utvariant::Vanlig); }); });
    connect(m_action[5], &QAction::triggered, this, [this] { Utfoer(false, [](S& s) { s.betaltFravaer(); }); });
    connect(m_action[6], &QAction::triggered, this, [this] { Utfoer(false, [](S& s) { s.visTimeliste(); }); });
    connect(m_action[7], &QAction::triggered, this, [this] { Utfoer(false, [](S& s) { s.startPaalagtOvertid(); }); });
    connect(m_action[8], &QAction::triggered, this, [this] { Utfoer(false, [](S& s) { s.utTilLunsj(); }); });
    connect(m_action[9], &QAction::triggered, this, [this] { Utfoer(false, [](S& s) { s.syk(); }); });
    connect(m_action[10], &QAction::triggered, this, [this] { Utfoer(false, [](S& s) { s.skrivUtTimeliste(); }); });
    connect(m_action[13], &QAction::triggered, this,
            [this] { Utfoer(false, [](S& s) { s.stempleUtMedPaalagtOvertid(); }); });

    // A click triggers the action, and the action's own connection above does the work, so button
    // and menu item cannot differ.
    KobleKnapp(m_button1, m_action[3]);
    KobleKnapp(m_button2, m_action[4]);
    KobleKnapp(m_buttonBetfr, m_action[5]);
    KobleKnapp(m_buttonVis, m_action[6]);
    KobleKnapp(m_buttonLunsj, m_action[8]);
    KobleKnapp(m_buttonSyk, m_action[9]);
    KobleKnapp(m_buttonSkrivUt, m_action[10]);
    // Not coupled to action 7, since this button offers a choice between two operations.
    // InitHovedVindu therefore sets its state separately.
    connect(m_buttonStOvertid, &QPushButton::clicked, this,
            [this] { Utfoer(false, [](S& s) { s.paalagtOvertidKnapp(); }); });
    m_buttonStOvertid->setEnabled(ErBygget(7));

    m_filMeny = menuBar()->addMenu(QStringLiteral("&Fil"));
    m_filMeny->setObjectName(QStringLiteral("FilMeny"));
    m_filMeny->addAction(m_lagreVindusInnstillinger);
    m_filMeny->addAction(m_gjenopprettVindusInnstillinger);
    m_filMeny->addSeparator();
    m_filMeny->addAction(m_action[1]);
    m_filMeny->addAction(m_action[2]);
    // Whether action 2 is open depends on who is logged in, so it is worked out each time the menu
    // opens.
    connect(m_filMeny, &QMenu::aboutToShow, this, &TForm1::FilMenyVises);
    QMenu* inn = menuBar()->addMenu(QStringLiteral("Stemple i&nn"));
    // Actions 5 and 9 stand in both stamping menus. They are the same objects, so a change of
    // rights shows in both.
    inn->addActions({m_action[3], m_action[7], m_action[5], m_action[9]});
    QMenu* ut = menuBar()->addMenu(QStringLiteral("Stem&ple ut"));
    ut->addActions({m_action[4], m_action[8], m_action[5], m_action[9], m_action[13]});
    QMenu* timeliste = menuBar()->addMenu(QStringLiteral("Tim&eliste"));
    timeliste->addActions({m_action[6], m_action[10]});
    QMenu* hjelp = menuBar()->addMenu(QStringLiteral("&Hjelp"));
    hjelp->addAction(QStringLiteral("&Brukerveiledning"), this, &TForm1::AppHelp);
    m_omKorvanta1 =
        hjelp->addAction(QStringLiteral("&Om ..."), this, [this] { UtfoerOperasjon([this] { OmKorvanta1Click(); }); });
    m_omKorvanta1->setObjectName(QStringLiteral("OmKorvanta1"));

    m_innknappPopupMenu = new QMenu(this);
    m_innknappPopupMenu->setObjectName(QStringLiteral("InnknappPopupMenu"));
    m_innknappPopupMenu->addAction(QStringLiteral("Stemple inn fra hjemmekontor"), this,
                                   [this] { Utfoer(true, [](S& s) { s.stempleInn(true); }); });
    m_utknappPopupMenu = new QMenu(this);
    m_utknappPopupMenu->setObjectName(QStringLiteral("UtknappPopupMenu"));
    const auto utvalg = [this](const QString& tekst, S::Utvariant variant) {
        m_utknappPopupMenu->addAction(tekst, this,
                                      [this, variant] { Utfoer(true, [variant](S& s) { s.stempleUt(variant); }); });
    };
    utvalg(QStringLiteral("Stemple ut m/melding"), S::Utvariant::MedMelding);
    utvalg(QStringLiteral("Stemple ut (fleksitid)"), S::Utvariant::Fleksitid);
    utvalg(QStringLiteral("Stemple ut (ikke tatt lunsj)"), S::Utvariant::IkkeTattLunsj);
    utvalg(QStringLiteral("Stemple ut (start reisetid)"), S::Utvariant::StartReisetid);
    // Must come after KobleKnapp for these two buttons: the receiver here is the window, and
    // KobleKnapp drops such connections.
    for (auto [knapp, meny] : {std::pair{m_button1, m_innknappPopupMenu}, std::pair{m_button2, m_utknappPopupMenu}}) {
        knapp->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(knapp, &QWidget::customContextMenuRequested, this,
                [knapp, meny](const QPoint& pos) { meny->exec(knapp->mapToGlobal(pos)); });
    }
}

// Prepares the program before anyone is identified: fits the button grid to the settings, reads
// fixed data, absence codes and employees, sets the timer periods and draws the clock once. Timer3
// is not started here, because the mailbox belongs to a logged-in employee; InitHovedVindu starts
// it.
void TForm1::FormCreate()
{
    m_skjulTimeliste = !HentKommandolinjeParameter(QStringLiteral("SKJUL_TIMELISTE")).isEmpty();
    if (m_skjulTimeliste) {
        m_action[6]->setEnabled(false);
        m_action[10]->setEnabled(false);
        // Column 3 gives up its share, so that the three remaining columns divide the whole width.
        m_grid->setColumnStretch(3, 0);
        m_grid->removeWidget(m_buttonVis);
        m_grid->removeWidget(m_buttonSkrivUt);
        m_buttonVis->hide();
        m_buttonSkrivUt->hide();
        m_buttonVis->disconnect(this);
        m_buttonSkrivUt->disconnect(this);
        // Without this and the next line, the next change of either action would copy its visible
        // state to the button and bring it back.
        disconnect(m_action[6], nullptr, m_buttonVis, nullptr);
        disconnect(m_action[10], nullptr, m_buttonSkrivUt, nullptr);
    } else if (Oppsett.SKRIVUTKNAPP_ER_LOGGUT) {
        // Cuts the button from action 10 in both directions before it is coupled to log-out.
        // Otherwise one click would trigger both actions, and both would steer its state.
        disconnect(m_buttonSkrivUt, nullptr, nullptr, nullptr);
        disconnect(m_action[10], nullptr, m_buttonSkrivUt, nullptr);
        KobleKnapp(m_buttonSkrivUt, m_action[1]);
        m_buttonSkrivUt->setText(m_action[1]->text());
    }
    // Buttons inherit the grid's font, so a small program font of 8 points, say, becomes 9 in the
    // grid alone.
    if (QApplication::font().pointSize() <= 8) {
        QFont f = m_gridPanel1->font();
        f.setPointSize(9);
        m_gridPanel1->setFont(f);
    }

    Timeglass timeglass;
    InnloggetAnsatt = nullptr;
    AnsattfilVenter = false;
    m_foersteAktivering = true;
    HentDagensDato();
    Systemkontroll.Inne = false;

    if (ErStemplingsurFlagg)
        SkrivLogg(TekstTilLagret(QCoreApplication::applicationFilePath()),
                  TekstTilLagret(QStringLiteral("Korvanta v.4.31 starter mot datakatalog ") + Datakatalog));

    LesFastData();
    // Tests the value that LesFastData has just read, so it cannot come earlier.
    SjekkDatabaseVersjon(FastData.DatabaseVersjon);

    KlargjoerRegistreVedOppstart(Systemkontroll);
    // Opened once here and kept open until closeEvent closes it.
    if (!AapneTypetFil(Statusfil, AnsattStatus::Storrelse, StatusFilnavn(), false, LesDelAlle))
        AlvorligFeil(QStringLiteral("Finner ikke filen STATUS3.DTA."));

    AlleFravaerskoder.Lesinn();
    StandardMeldinger.LesStdMeldinger();
    LesAnsatte();
    HentServertid();
    // Clock and date are taken after the server time has been asked for, so that the first display
    // builds on it.
    HentKlokken();
    HentDagensDato();

    const int filSek = LesInnstillingTall(QStringLiteral("FilOppdatering_Sek"), 15);
    m_sekVedMailSjekk = LesInnstillingTall(QStringLiteral("PostkasseSjekk_Sek"), 300);
    // Only the exact value NEI turns the dialog off; any other value leaves it on.
    m_nyMeldingDialogboks = LesInnstilling(QStringLiteral("DIALOGBOKS_VED_NY_MELDING")) != QLatin1String("NEI");
    m_action[8]->setText(Oppsett.LUNSJKNAPP_TEKST);
    m_buttonLunsj->setText(Oppsett.LUNSJKNAPP_TEKST);
    // A remote session redraws the clock once a minute, 60000 ms, instead of every second. The
    // nightly synchronisation hangs on the same ticks.
    m_timer1->setInterval(ErFjernokt ? 60000 : 1000);
    // A period of 0 means the file refresh is switched off.
    m_timer2->setInterval(Timerperiode(filSek, 1000));
    // Holds only until log-in: Timer3Timer then sets 1 ms for the first check and afterwards a
    // period three times as long as this one.
    m_timer3->setInterval(Timerperiode(m_sekVedMailSjekk, 1000));
    // Called once by hand, so that the top bar is filled at once and not after the first interval.
    Timer1Timer();
    m_timer1->start();
    if (m_timer2->interval() > 0)
        m_timer2->start();

    OutlookTilkoblet = KobleTilKalender(QStringLiteral("Klarer ikke koble til Outlook. Verifisèr at Outlook er "
                                                       "installert korrekt på den aktuelle PC."));
}

bool TForm1::event(QEvent* hendelse)
{
    const bool svar = QMainWindow::event(hendelse);
    // Put off to the event loop, so that Qt has finished the activation before FormActivate
    // resizes the window or opens the identification window.
    if (hendelse->type() == QEvent::WindowActivate && !ProgramAvsluttes)
        QTimer::singleShot(0, this, [this] { UtfoerOperasjon([this] { FormActivate(); }); });
    return svar;
}

// Runs at every activation, but the block under m_foersteAktivering only once: it places the
// window, settles what Enter does and identifies the employee. The steps after the block are
// repeated each time, so they must bear being run again.
void TForm1::FormActivate()
{
    // Tested again, because the program may have begun to end after event queued this call.
    if (ProgramAvsluttes)
        return;
    if (m_foersteAktivering) {
        const int sone = HentTidssone();
        if (sone != 1 && FastData.Kundenavn != QByteArrayLiteral("Vyx"))
            SkrivLogg({}, TekstTilLagret(QStringLiteral("Korvanta starter med tidssone GMT ") + QString::number(sone)));
        // When i or u occurs in card codes, the buttons lose those letters as shortcuts and show +
        // and - instead, the keys that Tastetrykk takes for stamping in and out.
        if (Oppsett.KortType > 0 && (ErTegnIKortkode(QLatin1Char('i')) || ErTegnIKortkode(QLatin1Char('u')))) {
            m_button1->setText(UtenAkselerator(m_button1->text()) + QStringLiteral(" (+)"));
            m_button2->setText(UtenAkselerator(m_button2->text()) + QStringLiteral(" (-)"));
        }
        m_prosjektLabel->setText(Oppsett.PROSJEKT_HOVEDVINDU_TEKST);
        m_prosjektHjelpButton->setText(Oppsett.PROSJEKT_HOVEDVINDU_TEKSTHJELP);
        m_columnCBProjectMain->view()->setFont(m_prosjektLabel->font());
        // At least 23 high, and more when the font needs it: a hint of 20 gives 23, one of 28
        // gives 28.
        m_columnCBProjectMain->setFixedHeight(qMax(23, m_columnCBProjectMain->sizeHint().height()));
        // Chosen before SorterProsjekter below, which loads the list and shows the selection by
        // these two values.
        if (Oppsett.PROSJEKT_SORTER_ETTER_NAVN) {
            m_prosjektSortering = 1;
            m_prosjektvisning = ProsjektvisningNavn;
        }
        SorterProsjekter(m_prosjektSortering);
        Vindusoppsett oppsett;
        // A stored size or place is used only when both its numbers exist; a width without a
        // height changes nothing. HoldInnenforSkjerm comes last, because it has to judge the final
        // size and place.
        if (HentVindusPosisjon(Vindusnoekkel, screen() ? screen()->availableGeometry() : QRect(), -1, -1, oppsett)) {
            if (oppsett.Bredde && oppsett.Hoyde)
                resize(*oppsett.Bredde, *oppsett.Hoyde);
            if (oppsett.PosVenstre && oppsett.PosTopp)
                move(*oppsett.PosVenstre, *oppsett.PosTopp);
            HoldInnenforSkjerm(this);
        }
        if (!Oppsett.TILLATT_ENTER_HOVEDVINDU) {
            m_noEnterButton->setFocusPolicy(Qt::TabFocus);
            m_noEnterButton->setFocus();
        } else {
            // Enter presses the focused button, as the employees are used to.
            for (QPushButton* k : m_gridPanel1->findChildren<QPushButton*>())
                k->setAutoDefault(true);
        }
        // Cleared before the identification, which opens windows of its own: an activation
        // arriving meanwhile must not run this block again.
        m_foersteAktivering = false;
        m_om->VisSomSplash();
        Identifiser();
    }

    // The buttons are given as pointers to members, so the table can be static and shared while
    // the buttons belong to this window.
    static const std::pair<char, QPushButton * TForm1::*> knapper[] = {
        {'i', &TForm1::m_button1},   {'u', &TForm1::m_button2},         {'b', &TForm1::m_buttonBetfr},
        {'v', &TForm1::m_buttonVis}, {'o', &TForm1::m_buttonStOvertid}, {'l', &TForm1::m_buttonLunsj},
        {'s', &TForm1::m_buttonSyk}, {'t', &TForm1::m_buttonSkrivUt},
    };
    // A letter found in card codes must not be a button's shortcut as well: with s in use, "&Syk"
    // becomes "Syk". On later activations the & is already gone and the text stays the same.
    for (const auto& [bokstav, knapp] : knapper) {
        if (ErTegnIKortkode(QLatin1Char(bokstav)))
            (this->*knapp)->setText(UtenAkselerator((this->*knapp)->text()));
    }
    m_timerSetProsjektFokus->start();
    // A limit of 0 means none. With a limit of 3, a count of 3 wrong codes is enough to stop.
    if (FastData.MaksFeilKode > 0 && m_form4->antFeil() >= FastData.MaksFeilKode)
        AlvorligFeil(QStringLiteral("For mange ganger feil personlig kode! Programmet avsluttes. Hendelsen vil bli "
                                    "logget."));
}

// Tries to log in without asking. With single sign-on set to AD and a version number of at least
// 250, the account name is tried as a card, then the full name. Otherwise a start code is tried,
// and a wrong one is logged and reported as a serious error. When none of this finds an employee,
// the identification window opens.
void TForm1::Identifiser()
{
    if (HentWindowsVersjon() >= 250 &&
        LesInnstilling(QStringLiteral("SINGLESIGNON")).toUpper() == QLatin1String("AD")) {
        // There is no domain here: the login name itself is the account a card string may hold.
        AnsattPtr funnet = nullptr;
        if (FinnAnsattMedKort(HentWindowsBruker(), funnet, false, true, false)) {
            m_om->settNettbruker(HentWindowsBruker());
            Innloggingsmetode = Innlogging::SamAccount;
            InitHovedVindu(funnet);
            return;
        }
        // Only an employee whose full name is exactly the user's, and nobody else's, is taken.
        m_om->settNettbruker(HentFulltNavnForBruker());
        if (AnsattPtr navngitt = FinnEntydigAnsattMedNavn(HentFulltNavnForBruker())) {
            Innloggingsmetode = Innlogging::FulltNavn;
            InitHovedVindu(navngitt);
            return;
        }
    } else if (const QString kode = HentStartkode(); !kode.isEmpty()) {
        AnsattPtr funnet = nullptr;
        if (FinnAnsattMedKode(kode, funnet, QString(), false)) {
            Innloggingsmetode = Innlogging::Kommandolinje;
            InitHovedVindu(funnet);
            return;
        }
        SkrivLogg({},
                  TekstTilLagret(QStringLiteral("Feil personlig kode benyttet i /KODE= parameter fra KVCLOCK.EXE.")));
        AlvorligFeil(QStringLiteral("Feil kode er benyttet i parameter. Programmet vil nå bli stoppet. Hendelsen vil "
                                    "bli logget!"));
    }
    m_form4->ShowModalKVHovedVindu();
}

// Logs the employee in after identification. Focus for the project goes through the timer, so that
// it comes after InitHovedVindu has given the focus to the suggested stamping button.
void TForm1::Identifisert(AnsattPtr ansatt, bool prosjektfokus)
{
    InitHovedVindu(ansatt);
    show();
    if (prosjektfokus)
        m_timerSetProsjektFokus->start();
}

void TForm1::AvsluttFraIdentifisering()
{
    // Goes through closeEvent, so on a dedicated clock the program does not end unless the rule
    // there allows it.
    close();
}

// Makes the employee the logged-in one: shows the window with his name, fills the status bar,
// starts the mailbox check and sets the actions by his rights. A null employee only empties the
// card buffer; whoever was logged in stays so.
void TForm1::InitHovedVindu(AnsattPtr ansatt)
{
    m_sisteTasterTrykket.clear();
    if (!ansatt)
        return;
    show();
    // Set before StatusbarRefresh, which reads the employee from here and not from a parameter.
    InnloggetAnsatt = ansatt;
    setWindowTitle(Hovedvindutittel + QStringLiteral(" [") + HentFulltNavn(*ansatt) + QStringLiteral("]"));
    StatusbarRefresh();
    PostkasseAnsattNr = ansatt->AnsattNr;
    // Started first; Timer3Timer(false) then shortens the period to 1 ms. The first mailbox check
    // thus comes almost at once, but only after control is back in the event loop.
    m_timer3->start();
    Timer3Timer(false);

    SettHandling(m_action[5], HarTilgang(*ansatt, BetaltFravaerTilgang));
    SettHandling(m_action[9], HarTilgang(*ansatt, SykTilgang));
    // One right covers starting imposed overtime (7), stamping out with it (13) and the button
    // that offers both.
    const bool overtid = HarTilgang(*ansatt, PaalagtOvertidTilgang);
    SettHandling(m_action[7], overtid);
    SettHandling(m_action[13], overtid);
    m_buttonStOvertid->setEnabled(overtid && ErBygget(7));
    m_buttonStOvertid->setVisible(overtid || !Oppsett.SKJUL_KNAPPERHOVEDVINDU);
    if (m_hvor)
        m_hvor->BrukerByttet();
    if (Oppsett.VIS_HVEMERHVOR_VINDU)
        Action12Execute();
}

// Sets an action by a right, but never enables one that ErBygget holds back. The number is found
// from the action's place in m_action. Without the right the action is disabled, and also hidden
// when SKJUL_KNAPPERHOVEDVINDU is set; coupled buttons follow by themselves.
void TForm1::SettHandling(QAction* handling, bool tillatt)
{
    const int n = static_cast<int>(std::find(std::begin(m_action), std::end(m_action), handling) - m_action);
    handling->setEnabled(tillatt && ErBygget(n));
    handling->setVisible(tillatt || !Oppsett.SKJUL_KNAPPERHOVEDVINDU);
}

// Logs out: stops the mailbox timer, clears the employee and what is shown about him, and opens
// the identification window. Callers that may hold a timesheet lock must use loggUt, which waits
// until the lock is let go.
void TForm1::Action1Execute()
{
    m_timer3->stop();
    // The mark must not follow over to the next employee, whose status bar would then say MELDING.
    MeldingVenter = false;
    VisFullPostKasse(false);
    InnloggetAnsatt = nullptr;
    if (m_hvor) {
        // The board goes with the user unless it is meant to stay on the screen; left open it
        // keeps no rights of his. Deleted later: a log-out may start from inside the board.
        if (Oppsett.VIS_HVEMERHVOR_VINDU) {
            m_hvor->BrukerByttet();
        } else {
            m_hvor->hide();
            m_hvor->deleteLater();
            m_hvor = nullptr;
        }
    }
    setWindowTitle(Hovedvindutittel);
    for (QLabel* p : m_panel)
        p->clear();
    // With nobody logged in, a dedicated clock shows its workstation name if it has at most 4
    // characters: "KL12" is shown as it is, "KLOKKE1" becomes UR.
    if (ErStemplingsurFlagg)
        m_panel[4]->setText(Arbeidsstasjon.size() <= 4 ? Arbeidsstasjon : QStringLiteral("UR"));
    m_form4->nullstill();
    // A log-out may come while the identification window is already up; it is then only reset, not
    // opened a second time.
    if (!m_form4->isVisible())
        m_form4->ShowModalKVHovedVindu();
}

void TForm1::StatusbarRefresh()
{
    // Reading the month may fail (a file out of reach): the refresh alone ends, with the message.
    UtfoerOperasjon([this] { FyllStatuslinje(); });
}

// Shows the employee's totals for the current month and whether he is in, and moves the focus to
// the button he is likely to need: out when he is in, in when he is out. The panels are cleared
// first, so with nobody logged in, or after a failed read, no old figures remain.
void TForm1::FyllStatuslinje()
{
    // While HovedVinduAktiv has the window disabled, the bar keeps its texts and the focus is left
    // alone.
    if (!isEnabled())
        return;
    m_trykketHjelpFlagg = false;
    for (QLabel* p : m_panel) {
        p->clear();
        p->setStyleSheet(QString());
    }
    AnsattPtr ansatt = InnloggetAnsatt;
    if (!ansatt)
        return;
    // The totals below are taken from TimelisteBuffer, so the month must be opened first.
    // LesStatus does the same service for ansatt->Status, which decides between INNE and UTE.
    AapneTimeliste(*ansatt, DagensMaaned, DagensAar);
    LesStatus(*ansatt);
    const Tider& t = TimelisteBuffer;
    // Flexitime is shown if he has it today, and also if the month's balance is not 0, so a
    // balance earned earlier in the month stays visible. Otherwise the worked hours are shown.
    if (t.FlexitidHitilMnd != 0 || HarFleksitid(*ansatt, DagensDag, DagensMaaned, DagensAar))
        m_panel[0]->setText(QStringLiteral(" Fleksitid: ") + TimerTekst(t.FlexitidHitilMnd).trimmed());
    else
        m_panel[0]->setText(QStringLiteral(" Timer: ") + TimerTekst(t.TimerHitilMnd).trimmed());
    const double overtid[] = {t.OvertidHitilMndI, t.OvertidHitilMndII, t.OvertidHitilMndIII};
    // Each rate keeps its own panel, k + 1. With hours only at the second rate, panel 1 stays
    // empty and panel 2 is filled.
    for (int k = 0; k < 3; ++k) {
        if (overtid[k] > 0)
            m_panel[k + 1]->setText(QStringLiteral(" Overtid ") +
                                    HentOvertidSatsTekst(*ansatt, DagensDag, DagensMaaned, DagensAar, k + 1) +
                                    QStringLiteral(": ") + TimerTekst(overtid[k]).trimmed());
    }
    const bool inne = ansatt->Status.Inne != 0;
    // A waiting message takes the place of INNE or UTE. eventFilter compares with this exact text
    // to choose what a double-click opens, so both must be changed together.
    if (MeldingVenter) {
        m_panel[4]->setText(QStringLiteral("MELDING"));
        m_panel[4]->setStyleSheet(QStringLiteral("color: red;"));
    } else {
        m_panel[4]->setText(inne ? QStringLiteral(" INNE") : QStringLiteral(" UTE"));
    }
    m_foreslaattKnapp = inne ? m_button2 : m_button1;
    QPushButton* annen = inne ? m_button1 : m_button2;
    // Both fonts are set each time: after a stamping the suggestion moves to the other button, and
    // the one that was bold must be set back.
    if (ErStemplingsurFlagg && Oppsett.KortType >= 1000) {
        QFont f = m_foreslaattKnapp->font();
        f.setBold(true);
        m_foreslaattKnapp->setFont(f);
        f.setBold(false);
        annen->setFont(f);
    }
    if (m_foreslaattKnapp->isVisible() && m_foreslaattKnapp->isEnabled())
        m_foreslaattKnapp->setFocus();
    // Runs last, so that the project field takes the focus from the stamping button. Prosjektnr is
    // signed; a negative one counts as 0, no project.
    if (m_prosjektMainPanel->isVisible() && HarTilgang(*ansatt, ProsjektregistreringTilgang)) {
        m_prosjektForslag = static_cast<std::uint32_t>(qMax(0, ansatt->Status.Prosjektnr));
        m_prosjektNrMainPanel->setText(QString::number(m_prosjektForslag));
        VisValgtProsjekt();
        m_columnCBProjectMain->setFocus();
    }
}

// Shuts the window off while something else has the turn, and opens it again. On the way back a
// timer with interval 0 stays off, because QTimer would fire it without pause, and Timer3 starts
// only if someone is logged in.
void TForm1::HovedVinduAktiv(bool aktiv)
{
    setEnabled(aktiv);
    for (QTimer* t : {m_timer1, m_timer2, m_timer3}) {
        if (!aktiv)
            t->stop();
        else if (t->interval() > 0 && (t != m_timer3 || InnloggetAnsatt))
            t->start();
    }
    // Disabling the window does not stop direct calls, such as the one from AapneEgenPostkasse, so
    // Forarbeid and the two window actions test this flag themselves.
    m_handlingerSuspendert = !aktiv;
}

void TForm1::Action11Execute()
{
    if (!InnloggetAnsatt || m_handlingerSuspendert)
        return;
    VisPostkasse(InnloggetAnsatt, 1);
    StatusbarRefresh();
}

// Opens the who-is-where board or brings it forward. The window is made at first use and kept, so
// later calls read fresh data into the same one until a log-out removes it.
void TForm1::Action12Execute()
{
    if (!InnloggetAnsatt || m_handlingerSuspendert)
        return;
    if (!m_hvor) {
        m_hvor = new THvor(true, this);
        m_hvor->LesVindusinnstillinger();
    }
    const QScreen* skjerm = screen();
    // On a screen at most 800 wide, or a touch screen, the board fills the screen.
    const bool maksimert = (skjerm && skjerm->geometry().width() <= 800) || Oppsett.TOUCHSCREEN;
    // show alone leaves a minimised window minimised, so its state has to be set.
    if (m_hvor->isMinimized())
        m_hvor->setWindowState(maksimert ? Qt::WindowMaximized : Qt::WindowNoState);
    else if (maksimert)
        m_hvor->setWindowState(m_hvor->windowState() | Qt::WindowMaximized);
    m_hvor->show();
    m_hvor->LesInnData();
    m_hvor->raise();
    m_hvor->activateWindow();
}

THvor* TForm1::hvor() const
{
    return m_hvor;
}

// Replaces the employees in memory, and then tells an open board, which may still show the old
// ones.
void TForm1::LesAnsattregisterPaaNytt()
{
    FrigiAlleAnsatte();
    LesAnsatte();
    AnsattfilVenter = false;
    RegisterLastet();
}

void TForm1::RegisterLastet()
{
    if (m_hvor)
        m_hvor->RegisterLastetPaaNytt();
}

void TForm1::VisFullPostKasse(bool ja)
{
    m_fullPostkasseSpeedButton->setVisible(ja);
    m_tomPostkasseSpeedButton->setVisible(!ja);
    StatusbarRefresh();
}

// Keeps the text for a click on the red light instead of stopping the employee with a message. The
// light goes out when Timer2Timer next gets the server's time or ServerUtilgjengelig finds the
// server in reach.
void TForm1::visServerfeil(const QString& tekst)
{
    RoedtLysTekst = tekst;
    m_speedButtonRoedtLys->setVisible(true);
}

// The number in the project panel as text, or an empty string when the panel is hidden or the
// number is 0 or unreadable. A hidden panel gives no project even if its label still says 1200.
QString TForm1::prosjektnummer() const
{
    if (!m_prosjektMainPanel->isVisible())
        return {};
    bool ok = false;
    const int nr = m_prosjektNrMainPanel->text().toInt(&ok);
    return ok && nr > 0 ? QString::number(nr) : QString();
}

bool TForm1::harKalender() const
{
    return OutlookTilkoblet;
}

void TForm1::Timer1Timer()
{
    // A change of the clock is found by comparing it with the monotonic count. It is remembered in
    // m_tidsendringVenter, so that one noticed during a file operation is dealt with at a later
    // tick and not lost.
    if (m_tidsendring.endret(Klokke::aktiv().naa(), Klokke::aktiv().monotoniskMs()))
        m_tidsendringVenter = true;
    if (m_tidsendringVenter && !Opptattmerke::erOpptatt()) {
        m_tidsendringVenter = false;
        WMTimeChange();
    }
    HentKlokken();
    HentDagensDato();
    QString firma = TekstFraLagret(FastData.Firmanavn);
    firma.replace(QLatin1Char('&'), QStringLiteral("&&"));
    m_panel2->setText(QStringLiteral("  ") + firma + QStringLiteral("     ") +
                      UkedagNavn(Ukedag(DagensDag, DagensMaaned, DagensAar)) + QStringLiteral(", ") +
                      QString::number(DagensDag) + QLatin1Char('/') + QString::number(DagensMaaned) + QLatin1Char('-') +
                      QString::number(DagensAar) + QStringLiteral("     Klokken: ") +
                      KlokkeslettTekst(ErFjernokt ? 5 : 1));
    // Comes after HentDagensDato, so the first tick past midnight already carries the new date.
    m_midnattssynk.tikk(QDate(DagensAar, DagensMaaned, DagensDag));
}

void TForm1::WMTimeChange()
{
    HentServertid();
}

// Checks the server and takes in changes made at other stations. A tick during another file
// operation is skipped. If the server gives no time, the red light is lit and the turn ends there,
// so the change counters are not read until it answers again.
void TForm1::Timer2Timer()
{
    if (Opptattmerke::erOpptatt())
        return;
    // Held until the method returns, so other timer work that tests the mark stays away meanwhile.
    const Opptattmerke::Vakt opptatt;
    if (!HentServertid()) {
        HentKlokken();
        RoedtLysTekst = QStringLiteral("Klokken: ") + KlokkeslettTekst(5) +
                        QStringLiteral(" Feil: Klarer ikke hente tid fra server! Server er for øyeblikket "
                                       "utilgjengelig.");
        m_speedButtonRoedtLys->setVisible(true);
        return;
    }
    m_speedButtonRoedtLys->setVisible(false);
    const Endringer endret = SjekkEndringsteller();
    if (endret.ansatte) {
        // The employees are not replaced under a logged-in one, since InnloggetAnsatt comes from
        // the loaded register. The change waits in AnsattfilVenter.
        if (!InnloggetAnsatt)
            LesAnsattregisterPaaNytt();
        else
            AnsattfilVenter = true;
    }
    if (endret.fravaerskoder) {
        AlleFravaerskoder.Done();
        AlleFravaerskoder.Init();
        AlleFravaerskoder.Lesinn();
    }
    if (endret.grupper)
        TomGruppeHurtigbuffer();
}

// Looks for new messages. The call with false, at log-in, checks nothing: it marks the next check
// as the first and lets the timer run it after 1 ms. Only the first check may open the dialog;
// later ones flash the icon, so nobody is interrupted at work.
void TForm1::Timer3Timer(bool fraTimer)
{
    if (!fraTimer) {
        m_foersteMeldingssjekk = true;
        m_timer3->setInterval(1);
        return;
    }
    if (Opptattmerke::erOpptatt()) {
        // The log-in check is tried again shortly, and stays the first.
        if (m_foersteMeldingssjekk)
            m_timer3->setInterval(1000);
        return;
    }
    const bool foerste = m_foersteMeldingssjekk;
    m_foersteMeldingssjekk = false;
    // The mailbox is polled every three times the configured number of seconds; 0 or less means
    // only the check at log-in.
    m_timer3->setInterval(Timerperiode(m_sekVedMailSjekk, 3000));
    // With interval 0 a QTimer fires each time the event loop is idle, so it must be stopped.
    if (m_timer3->interval() == 0)
        m_timer3->stop();
    if (PostkasseAnsattNr == 65535 || !InnloggetAnsatt)
        return;
    {
        // The mark covers the reading only. It must be gone before the dialog below, which can
        // wait long for an answer while Timer2Timer would skip its turns.
        const Opptattmerke::Vakt opptatt;
        SjekkNyMelding();
    }
    if (!MeldingVenter)
        return;
    if (foerste) {
        VisFullPostKasse(true);
        SpillMeldingslyd();
        if (m_nyMeldingDialogboks) {
            if (m_nyMeldingForm->visModalt() == TNyMeldingForm::Ja)
                AapneEgenPostkasse();
        } else {
            m_flashIcon->start();
        }
    } else {
        m_flashIcon->start();
        // The full mailbox button is still showing if the message was announced before; then only
        // the icon flashes, without sound. isHidden asks about the button itself, while isVisible
        // would also be false when the main window is hidden.
        if (m_fullPostkasseSpeedButton->isHidden()) {
            VisFullPostKasse(true);
            SpillMeldingslyd();
        }
    }
}

// Plays melding.wav from the program folder. The player is made at the first message, and
// m_mediaPlayer1Laget is set before the attempt: if player or file is lacking, m_meldingslyd stays
// empty and later calls are silent without trying again.
void TForm1::SpillMeldingslyd()
{
    if (!m_mediaPlayer1Laget) {
        m_mediaPlayer1Laget = true;
        m_mediaPlayer1 = Lydspiller::lag();
        const QString navn = QDir(Programkatalog).filePath(QStringLiteral("melding.wav"));
        if (m_mediaPlayer1 && QFileInfo(navn).isFile() && m_mediaPlayer1->aapne(navn))
            m_meldingslyd = navn;
    }
    if (m_mediaPlayer1 && !m_meldingslyd.isEmpty())
        m_mediaPlayer1->spill();
}

void TForm1::OmKorvanta1Click()
{
    m_om->VisMinBruker();
}

void TForm1::AapneEgenPostkasse()
{
    Action11Execute();
}

// Gives the focus to the project field if its panel is shown, to the neutral button if Enter is
// not allowed, or else to the first of stamp-in and stamp-out that can be pressed. If none fits,
// the focus stays where it is.
void TForm1::TimerSetProsjektFokusTimer()
{
    if (m_prosjektMainPanel->isVisible()) {
        m_columnCBProjectMain->setFocus();
    } else if (!Oppsett.TILLATT_ENTER_HOVEDVINDU) {
        m_noEnterButton->setFocus();
    } else if (m_button1->isVisible() && m_button1->isEnabled()) {
        m_button1->setFocus();
    } else if (m_button2->isVisible() && m_button2->isEnabled()) {
        m_button2->setFocus();
    }
}

void TForm1::StoppTimere()
{
    m_timer1->stop();
    m_timer2->stop();
    m_timer3->stop();
    m_flashIcon->stop();
}

// The checks common to the operations behind Utfoer; true lets the operation go on. A card read
// just before takes the place of the click, so that case returns false whatever it led to.
bool TForm1::Forarbeid(bool ikkeMedInfovindu)
{
    if (m_handlingerSuspendert)
        return false;
    // A visible window titled Info holds the stamping back, so that a second press does not stamp
    // while the message is up.
    if (ikkeMedInfovindu) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowTitle() == QLatin1String("Info") && w->isVisible())
                return false;
        }
    }
    // The employee's own card presses the button suggested for him. Another employee's card logs
    // that person in instead, without stamping.
    if (AnsattPtr kort = SjekkKortbuffer(m_sisteTasterTrykket)) {
        if (kort == InnloggetAnsatt) {
            // Must be emptied before the click: the click leads back into Forarbeid, which would
            // find the same card and click again without end.
            m_sisteTasterTrykket.clear();
            if (m_foreslaattKnapp)
                m_foreslaattKnapp->click();
        } else {
            Innloggingsmetode = Innlogging::KortFraHovedvindu;
            InitHovedVindu(kort);
        }
        return false;
    }
    if (!InnloggetAnsatt)
        return false;
    if (m_prosjektMainPanel->isVisible())
        m_columnCBProjectMain->setFocus();
    // Asked last, because it may reach out to the server and show a message, while the refusals
    // above are silent.
    return !ServerUtilgjengelig();
}

// Tests the server before a stamping; true means that it is out of reach and the message has been
// shown. With TREGLINJE set and the red light off, the test is skipped and the server taken as
// reachable. Once the light is lit, the test is made there too.
bool TForm1::ServerUtilgjengelig()
{
    if (!(Oppsett.TREGLINJE && !m_speedButtonRoedtLys->isVisible())) {
        if (TestFilTilgang(StatusFilnavn()) != 0) {
            Brukergrensesnitt::aktivt().melding(ServerFeiltekst);
            return true;
        }
        HentServertid();
    }
    m_speedButtonRoedtLys->setVisible(false);
    return false;
}

// Runs one stamping operation: checks, operation, refresh, in that order; a refusal by Forarbeid
// skips the other two. Calls can be nested, since Forarbeid may click a button that comes back
// here. The depth counter lets only the outermost call carry out a log-out that loggUt has put
// off.
void TForm1::Utfoer(bool ikkeMedInfovindu, const std::function<void(Stemplingsoperasjoner&)>& operasjon)
{
    ++m_operasjonsdybde;
    UtfoerOperasjon([&] {
        if (!Forarbeid(ikkeMedInfovindu))
            return;
        operasjon(Stemplingsoperasjoner::aktive());
        StatusbarRefresh();
    });
    --m_operasjonsdybde;
    // exchange reads and clears the mark in one step, so it is gone before Action1Execute opens
    // the identification window. In an inner call the first test fails and the mark stays for the
    // outer one.
    if (m_operasjonsdybde == 0 && std::exchange(m_loggUtEtterOperasjon, false))
        Action1Execute();
}

void TForm1::loggUt()
{
    // The identification window waits for the next person: his timesheet lock must be let go first,
    // or every other clock and his timesheet would refuse him until someone logs in here.
    if (HolderNoenLaas()) {
        m_loggUtEtterOperasjon = true;
        // A lock taken outside a stamping button is let go when its work returns to the event loop.
        if (m_operasjonsdybde == 0)
            QTimer::singleShot(0, this, [this] {
                // Tested again when the timer fires, because a stamping may have started in
                // between. Its Utfoer then takes the mark at its end.
                if (m_operasjonsdybde == 0 && !HolderNoenLaas() && std::exchange(m_loggUtEtterOperasjon, false))
                    UtfoerOperasjon([this] { Action1Execute(); });
            });
        return;
    }
    Action1Execute();
}

void TForm1::SorterProsjekter(int kolonne)
{
    // Remembered, so that F5 can sort the newly read list in the same way.
    m_prosjektSortering = kolonne;
    // Unsorted is the register's own order: the list is loaded afresh.
    CBColumnLesinnAlle(m_columnCBProjectMain, QString());
    if (kolonne >= 0)
        m_prosjektModell->sort(kolonne, Qt::AscendingOrder);
    // Rows have moved, so the selection is found again by project number and not by row.
    VisValgtProsjekt();
}

void TForm1::SettProsjektvisning(int visning)
{
    m_prosjektvisning = visning;
    VisValgtProsjekt();
}

// Shows the project in m_prosjektForslag in the chosen way. The model column gives the name or the
// number alone; for number and name together, the text is written over the field afterwards, such
// as "1200, Verksted".
void TForm1::VisValgtProsjekt()
{
    QComboBox* velger = m_columnCBProjectMain;
    velger->setModelColumn(m_prosjektvisning == ProsjektvisningNavn ? 1 : 0);
    if (m_prosjektForslag == 0) {
        velger->setCurrentIndex(-1);
        velger->setEditText(QString());
        return;
    }
    SetCBText(velger, m_prosjektForslag);
    // -1 means that the number has no row in the list.
    const int rad = velger->currentIndex();
    if (rad < 0) {
        // A project no longer in the register is still his last one: its number is shown.
        velger->setEditText(QString::number(m_prosjektForslag));
        return;
    }
    const QString nummer = m_prosjektModell->index(rad, 0).data().toString();
    const QString navn = m_prosjektModell->index(rad, 1).data().toString();
    if (m_prosjektvisning == ProsjektvisningNummerNavn)
        velger->setEditText(nummer + QStringLiteral(", ") + navn);
}

void TForm1::VisProsjektpanel(bool vis)
{
    m_prosjektMainPanel->setVisible(vis);
    if (vis) {
        m_columnCBProjectMain->setFocus();
        m_columnCBProjectMain->setEditText(QString());
    }
}

// Installed on the application, so events for other windows pass here too, and each branch must
// test the receiver. True stops an event; false lets it go on.
bool TForm1::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == statusBar() && hendelse->type() == QEvent::LayoutRequest) {
        // The main window counts only the status bar's own least width, not its panels': a panel
        // that a longer text widened widens the window too.
        if (const QLayout* oppsett = statusBar()->layout())
            statusBar()->setMinimumWidth(oppsett->minimumSize().width());
        return QMainWindow::eventFilter(objekt, hendelse);
    }
    // A double-click on the status bar opens the mailbox while panel 4 says MELDING, otherwise the
    // timesheet. A disabled action is not triggered, so SKJUL_TIMELISTE holds here as well.
    if (objekt == statusBar() && hendelse->type() == QEvent::MouseButtonDblClick) {
        (m_panel[4]->text() == QLatin1String("MELDING") ? m_action[11] : m_action[6])->trigger();
        return true;
    }
    if (objekt == m_prosjektLabel && hendelse->type() == QEvent::MouseButtonDblClick) {
        UtfoerOperasjon([this] { ProsjektLabelDblClick(); });
        return true;
    }
    if (hendelse->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(objekt, hendelse);
    auto* w = qobject_cast<QWidget*>(objekt);
    // A key travels up from the focused widget; it is looked at once, where it starts.
    QWidget* fokus = QApplication::focusWidget();
    // Keys for other windows, and keys while this window is disabled, pass untouched. With no
    // focus widget, the window itself is where a key starts.
    if (!w || w->window() != this || (fokus ? w != fokus : w != this) || !isEnabled())
        return QMainWindow::eventFilter(objekt, hendelse);
    // Starts as true: if Tastetrykk ends in an error, the key counts as used and does not reach
    // the focused button as well.
    bool behandlet = true;
    UtfoerOperasjon([&] { behandlet = Tastetrykk(static_cast<QKeyEvent*>(hendelse)); });
    return behandlet;
}

// Handles a key pressed in the main window; true means it is used up. Characters go into the card
// buffer first, whatever else they do. Then come the project panel keys, + and -, and after them
// Escape, F5, F1 and Enter by key code.
bool TForm1::Tastetrykk(QKeyEvent* hendelse)
{
    const QString tekst = hendelse->text();
    // Arrows and function keys type no single character and give the null character, so they are
    // recognised by key code further down.
    const QChar tegn = tekst.size() == 1 ? tekst.at(0) : QChar();
    // Card readers type their codes as keys. What is typed into an input field is the employee's
    // own text, never a card.
    if (!tegn.isNull() && tegn.isPrint() && !ErInndatafelt(QApplication::focusWidget())) {
        m_sisteTasterTrykket += tegn;
        // Only the last 17 characters are kept: the 18th pushes out the first. Old typing thus
        // falls away, and the newest card stands at the end.
        if (m_sisteTasterTrykket.size() > 17)
            m_sisteTasterTrykket.remove(0, m_sisteTasterTrykket.size() - 17);
    }

    const bool prosjektrett = InnloggetAnsatt && HarTilgang(*InnloggetAnsatt, ProsjektregistreringTilgang);
    const bool kreverProsjekt = InnloggetAnsatt && KreverProsjektnummer(*InnloggetAnsatt);
    bool spesialtast = true;
    bool svelg = true;
    // Without the null test, a panel key that is a null character would match every key that types
    // nothing.
    if (!tegn.isNull() && tegn == Oppsett.PROJECTPANELKEY_ON) {
        if (prosjektrett) {
            if (m_prosjektMainPanel->isVisible())
                m_timerSetProsjektFokus->start();
            else
                VisProsjektpanel(true);
        }
    } else if (!tegn.isNull() && tegn == Oppsett.PROJECTPANELKEY_TOGLE) {
        // Asks for the panel when it is hidden, and also when it is shown to an employee who must
        // name a project, so he cannot toggle it away.
        if (prosjektrett)
            VisProsjektpanel(!m_prosjektMainPanel->isVisible() || kreverProsjekt);
    } else if (!tegn.isNull() && tegn == Oppsett.PROJECTPANELKEY_OFF) {
        // The off key cannot hide the panel from an employee who must name a project; for him it
        // shows the panel.
        VisProsjektpanel(kreverProsjekt);
    } else if (tegn == QLatin1Char('+')) {
        // click does nothing on a disabled button, so the key opens no way past the rights.
        m_button1->click();
    } else if (tegn == QLatin1Char('-')) {
        m_button2->click();
    } else {
        spesialtast = false;
        svelg = false;
    }
    // Any of these keys marks the stamping buttons with their + and - keys; MedTillegg keeps the
    // marks from being added twice.
    if (spesialtast) {
        m_button1->setText(MedTillegg(m_button1->text(), QStringLiteral(" (+)")));
        m_button2->setText(MedTillegg(m_button2->text(), QStringLiteral(" (-)")));
        return svelg;
    }

    // Escape first closes an open project list, and logs out only when none is open. With Shift,
    // Ctrl or Alt it is not taken here.
    if (hendelse->key() == Qt::Key_Escape && hendelse->modifiers() == Qt::NoModifier) {
        if (m_columnCBProjectMain->view()->isVisible())
            m_columnCBProjectMain->hidePopup();
        else
            Action1Execute();
        return true;
    }
    if (hendelse->key() == Qt::Key_F5) {
        // The list on the screen is rebuilt only if the projects were read; otherwise the old one
        // stays.
        if (Prosjekter.Lesinn())
            SorterProsjekter(m_prosjektSortering);
        return true;
    }
    if (hendelse->key() == Qt::Key_F1 || hendelse->key() == Qt::Key_Help) {
        AppHelp();
        return true;
    }
    // Enter in the project field presses stamp-in, so project and stamping can both be done from
    // the keyboard. Elsewhere Enter is left to the focused widget.
    if ((hendelse->key() == Qt::Key_Return || hendelse->key() == Qt::Key_Enter) &&
        m_columnCBProjectMain->isAncestorOf(QApplication::focusWidget())) {
        m_button1->click();
        return true;
    }
    return false;
}

// Decides whether the program may end and then shuts down. On a dedicated clock only a logged-in
// employee with the SystemansvarligTilgang right who confirms gets through; for others the close
// turns into a log-out. No question is asked once ProgramAvsluttes is set.
void TForm1::closeEvent(QCloseEvent* hendelse)
{
    // A close arriving while the board is reading would take down shared files and lists before
    // that reading has ended.
    if (m_hvor && m_hvor->lesinndataPaagaar()) {
        hendelse->ignore();
        return;
    }
    if (!ProgramAvsluttes && ErStemplingsurFlagg) {
        const bool systemansvarlig = InnloggetAnsatt && HarTilgang(*InnloggetAnsatt, SystemansvarligTilgang);
        if (!systemansvarlig ||
            !Brukergrensesnitt::aktivt().spoer(
                {QStringLiteral("Vil du avslutte Korvanta?"), QStringLiteral("Avslutt dedikert stemplingsurmodus")})) {
            hendelse->ignore();
            Action1Execute();
            return;
        }
    }
    hendelse->accept();
    Timeglass timeglass;
    // Stopped first, so that no tick works on the status file and lists closed below.
    StoppTimere();
    Statusfil.lukk();
    AlleFravaerskoder.Done();
    FrigiGruppeHurtigbuffer();
    if (!Startkatalog.isEmpty())
        QDir::setCurrent(Startkatalog);
    m_form4->avsluttes();
    QMainWindow::closeEvent(hendelse);
}

// On a dedicated clock the exit item is open only to those with the SystemansvarligTilgang right.
// closeEvent tests the same, because Alt+F4 does not pass this menu.
void TForm1::FilMenyVises()
{
    m_action[2]->setEnabled(!ErStemplingsurFlagg ||
                            (InnloggetAnsatt && HarTilgang(*InnloggetAnsatt, SystemansvarligTilgang)));
}

void TForm1::LagreVindusInnstillingerExecute()
{
    Vindusoppsett oppsett;
    oppsett.Bredde = width();
    oppsett.Hoyde = height();
    // x and y include the window frame, as move expects, while width and height leave it out, as
    // resize expects. FormActivate uses those two calls, so the window comes back as it was.
    oppsett.PosVenstre = x();
    oppsett.PosTopp = y();
    oppsett.Maksimert = isMaximized();
    LagreVindusPosisjon(Vindusnoekkel, oppsett);
    if (m_hvor)
        m_hvor->LagreVindusinnstillinger();
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Vindusinnstillinger (Høyde, bredde, skalering og posisjonen for vinduet) er lagret, og vil "
                       "heretter bli benyttet ved hver oppstart av Korvanta."));
}

// Deletes only the stored values. Windows already on the screen keep their size and place until
// the next start.
void TForm1::GjenopprettVindusInnstillingerExecute()
{
    SlettRegisterNoekkel(Vindusnoekkel);
    THvor::SlettVindusinnstillinger();
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Standard vindusinnstillinger er gjenopprettet. Start Korvanta på nytt for å se endringen!"));
}

void TForm1::VisRoedtLys()
{
    Brukergrensesnitt::aktivt().melding(RoedtLysTekst);
}

void TForm1::AppHelp()
{
    m_trykketHjelpFlagg = true;
    QDesktopServices::openUrl(QUrl(Oppsett.HjelpKorvantaURLBase + QStringLiteral("/index.html")));
}

void TForm1::ProsjektHjelp()
{
    // Without an address in the settings the button does nothing.
    if (!Oppsett.PROSJEKT_URL.isEmpty())
        QDesktopServices::openUrl(QUrl(Oppsett.PROSJEKT_URL));
}

void TForm1::ProsjektLabelDblClick()
{
    if (!InnloggetAnsatt)
        return;
    // Read afresh, since a stamping at another clock may have changed his last project after he
    // logged in here.
    LesStatus(*InnloggetAnsatt);
    Brukergrensesnitt::aktivt().melding(QStringLiteral("Siste ") + Oppsett.PROSJEKT_GENERELL_TEKST_NR_ENTALL +
                                        QStringLiteral(" benyttet: ") +
                                        QString::number(InnloggetAnsatt->Status.Prosjektnr));
}
