/*
 * Shows an employee his messages and lets him leave a message with a return time, a timesheet
 * remark and an absence code for the next working day. VisPostkasse runs the whole course: it
 * builds the window, fills it through Init, shows it modally and releases the mailbox with Done.
 * OK goes through Button1Click, which either stores the fields piece by piece or, when the caller
 * owns the data, only puts them in the record and month in memory. Accepting, cancelling and
 * skipping end in done(), where FormClose may clear the new-message flag. The date globals and
 * TimelisteBuffer are shared with the rest of the program, so code that opens another month has to
 * bring today's back.
 */
#include "windows/mailbox/TForm8.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokkevinduskroker.h"
#include "core/data/Sistevakt.h"
#include "core/data/StandardMeldingListe.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Postkasse.h"
#include "core/engine/Statusendring.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "windows/common/Meldingsvinduer.h"
#include "windows/common/Paaskjermtastatur.h"
#include "windows/common/TForm3.h"
#include "windows/common/Vindusplassering.h"

namespace {

// The grid has this many rows however few messages there are, so a clicked row need not hold a
// message; Action1Execute checks the row number before it deletes.
constexpr int Meldingsrader = 500;
// Marks appointments in the suggestion list only. ListBox1Click takes the text from m_avtaler
// instead of the row, so the prefix stays out of the message.
const QString OutlookForstavelse = QStringLiteral("OUTLOOK: ");
const QString EndretMeldingTekst =
    QStringLiteral("En melding er endret av avsenderen etter at den ble vist. Les den på nytt og trykk OK.");

// The messages of the mailbox as the grid shows them: one header row and 500 data rows, each cell
// the mailbox's own text of it.
class Meldingsmodell final : public QAbstractTableModel {
public:
    explicit Meldingsmodell(QObject* eier) : QAbstractTableModel(eier) {}

    // The model borrows the pointer and does not own the mailbox. It has to be given nullptr
    // before the mailbox is destroyed, as Done does, or the next repaint would read freed memory.
    void settPostkasse(const Postkasse* postkasse)
    {
        beginResetModel();
        m_postkasse = postkasse;
        endResetModel();
    }
    // The mailbox sends no signals of its own, so this is called after its contents change. The
    // reset also drops the selection and the current row, so after a deletion a row must be picked
    // again before the next one.
    void oppdater()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& forelder = {}) const override { return forelder.isValid() ? 0 : Meldingsrader; }
    int columnCount(const QModelIndex& forelder = {}) const override { return forelder.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& indeks, int rolle) const override
    {
        if (rolle != Qt::DisplayRole || !m_postkasse)
            return {};
        // The mailbox text is asked for with rows counted from 1, while the view counts from 0:
        // the top data row is asked for as row 1.
        const QString tekst = m_postkasse->MeldingFeltTekst(indeks.column(), indeks.row() + 1);
        return tekst.isEmpty() ? QVariant() : QVariant(tekst);
    }
    QVariant headerData(int del, Qt::Orientation retning, int rolle) const override
    {
        static const QStringList Overskrifter = {QStringLiteral("Fra"), QStringLiteral("Dato"),
                                                 QStringLiteral("Klokken"), QStringLiteral("Melding"),
                                                 QStringLiteral("Status")};
        if (rolle != Qt::DisplayRole)
            return {};
        if (retning == Qt::Horizontal)
            return del >= 0 && del < Overskrifter.size() ? QVariant(Overskrifter[del]) : QVariant();
        return QVariant(del + 1);
    }

private:
    const Postkasse* m_postkasse = nullptr;
};

// The minutes of a return time: the arrows offer 0, 15, 30 and 45, while a time taken from an
// appointment keeps its own minute.
class KvarterSpinBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // Steps to the nearest quarter in the direction of the arrow, also from a minute between two
    // quarters. From 20, up gives 20 / 15 = 1, plus 1, so 30; down gives (20 + 14) / 15 = 2, minus
    // 1, so 15. The clamp stops at 0 and 45 and does not carry into the hour.
    void stepBy(int steg) override
    {
        const int v = value();
        const int kvarter = steg > 0 ? v / 15 : (v + 14) / 15;
        setValue(std::clamp((kvarter + steg) * 15, 0, 45));
    }
};

// A null widget matches none of the fields, so fokusEndret can pass on a lost focus without
// testing for it first.
bool ErGrunnfelt(QWidget* w, std::initializer_list<QWidget*> felt)
{
    return std::find(felt.begin(), felt.end(), w) != felt.end();
}

// The employee's unread messages on file now, including any that arrived while the window was open.
bool HarUlesteMeldinger(AnsattPtr ansatt)
{
    // Builds a second mailbox instead of asking the window's own, which holds what was read at
    // Init and would miss later arrivals.
    const Postkasse fersk(ansatt, false);
    return fersk.AntallUleste() > 0;
}

} // namespace

// Searches from the end, so brackets inside the description do no harm: "Syk (barn) (SB)" gives
// "SB". A line without a closing bracket, or without an opening one before it, gives an empty
// string.
QString KortnavnFraMenylinje(const QString& linje)
{
    const qsizetype slutt = linje.lastIndexOf(u')');
    if (slutt < 0)
        return {};
    const qsizetype start = linje.lastIndexOf(u'(', slutt);
    if (start < 0)
        return {};
    return linje.mid(start + 1, slutt - start - 1);
}

// Grid row, counted from 1, to scroll to the top so that the last four messages come into view.
// Ten messages give row 7, showing 7 to 10; four or fewer give row 1.
int ToppradForMeldinger(int antall)
{
    return antall > 4 ? antall - 3 : 1;
}

// Builds the widgets and fills the suggestion list, but knows no employee yet: Init must follow
// before the window is of use.
TForm8::TForm8(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Postkasse"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_verktoy = new QToolBar(this);
    m_verktoy->setObjectName(QStringLiteral("ToolBar1"));
    m_action1 = new QAction(QStringLiteral("Slett"), this);
    m_action1->setObjectName(QStringLiteral("Action1"));
    m_action1->setToolTip(QStringLiteral("Slett melding"));
    m_action1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m_action1->setShortcutContext(Qt::WindowShortcut);
    m_verktoy->addAction(m_action1);
    // The action belongs to the dialog as well as the toolbar, so Ctrl+D works anywhere in the
    // window and does not depend on the toolbar being shown.
    addAction(m_action1);
    connect(m_action1, &QAction::triggered, this, &TForm8::Action1Execute);

    auto* innboks = new QGroupBox(QStringLiteral("&Innboks"), this);
    innboks->setToolTip(QStringLiteral("Innboksen viser meldinger andre har sendt til deg."));
    m_grid = new QTableView(innboks);
    m_grid->setObjectName(QStringLiteral("DrawGrid1"));
    m_modell = new Meldingsmodell(m_grid);
    m_grid->setModel(m_modell);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Tab passes the grid by; it gets the focus from a click, and Action1Execute goes by the focus
    // when it decides what to delete.
    m_grid->setFocusPolicy(Qt::ClickFocus);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->setMinimumHeight(160);
    const int bredder[] = {159, 58, 64, 321, 64};
    // Large fonts widen each column by the same 28 pixels, so the first goes from 159 to 187.
    const int tillegg = BrukStoreFonter(logicalDpiY()) ? 28 : 0;
    for (int k = 0; k < 5; ++k)
        m_grid->setColumnWidth(k, bredder[k] + tillegg);
    // The filter gives fokusEndret's companion, eventFilter, the Delete key and the loss of focus
    // on the grid.
    m_grid->installEventFilter(this);
    auto* innboksOppsett = new QVBoxLayout(innboks);
    innboksOppsett->addWidget(m_grid);

    auto* sentralbord = new QGroupBox(QStringLiteral("&Melding til sentralbord"), this);
    const QString tilbakeHint = QStringLiteral("Når forventer du å komme tilbake?");
    m_tilbake = new QCheckBox(QStringLiteral("Tilbake:"), sentralbord);
    m_tilbake->setObjectName(QStringLiteral("DateTimePicker1Sjekk"));
    m_tilbake->setToolTip(tilbakeHint);
    m_dato = new QDateEdit(sentralbord);
    m_dato->setObjectName(QStringLiteral("DateTimePicker1"));
    m_dato->setCalendarPopup(true);
    m_dato->setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    m_dato->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_dato->setToolTip(tilbakeHint);
    // Set by hand because the box starts unticked, and setting it to false again emits no toggled
    // signal that would disable the date.
    m_dato->setEnabled(false);
    connect(m_tilbake, &QCheckBox::toggled, m_dato, &QWidget::setEnabled);
    m_spinEdit1 = new QSpinBox(sentralbord);
    m_spinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // 24 is allowed as the end of the day. QTime has no such hour, so Button1Click turns it into
    // midnight of the following day for the calendar.
    m_spinEdit1->setRange(0, 24);
    m_spinEdit1->setToolTip(tilbakeHint);
    m_spinEdit2 = new KvarterSpinBox(sentralbord);
    m_spinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    m_spinEdit2->setRange(0, 59);
    m_spinEdit2->setSingleStep(15);
    m_spinEdit2->setToolTip(tilbakeHint);
    m_listBox1 = new QListWidget(sentralbord);
    m_listBox1->setObjectName(QStringLiteral("ListBox1"));
    m_listBox1->setToolTip(QStringLiteral("Klikk på en av linjene for velge en standard melding."));
    m_edit1 = new QLineEdit(sentralbord);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setMaxLength(80);
    m_edit1->setToolTip(QStringLiteral("Skriv inn melding til sentralbordet (Hvem er hvor)."));
    auto* forslagEtikett = new QLabel(QStringLiteral("Forslag til melding:"), sentralbord);
    forslagEtikett->setBuddy(m_listBox1);
    auto* meldingEtikett = new QLabel(QStringLiteral("Melding:"), sentralbord);
    meldingEtikett->setBuddy(m_edit1);
    auto* klokkeEtikett = new QLabel(QStringLiteral("Klokken:"), sentralbord);
    klokkeEtikett->setBuddy(m_spinEdit1);
    auto* tid = new QHBoxLayout;
    tid->addWidget(m_tilbake);
    tid->addWidget(m_dato);
    tid->addSpacing(12);
    tid->addWidget(klokkeEtikett);
    tid->addWidget(m_spinEdit1);
    tid->addWidget(new QLabel(QStringLiteral("Timer"), sentralbord));
    tid->addWidget(m_spinEdit2);
    tid->addWidget(new QLabel(QStringLiteral("Min"), sentralbord));
    tid->addStretch(1);
    auto* sentralbordOppsett = new QVBoxLayout(sentralbord);
    sentralbordOppsett->addLayout(tid);
    sentralbordOppsett->addWidget(forslagEtikett);
    sentralbordOppsett->addWidget(m_listBox1);
    sentralbordOppsett->addWidget(meldingEtikett);
    sentralbordOppsett->addWidget(m_edit1);

    auto* kommentar = new QGroupBox(QStringLiteral("&Kommentar til timelisten"), this);
    m_edit2 = new QLineEdit(kommentar);
    m_edit2->setObjectName(QStringLiteral("Edit2"));
    m_edit2->setToolTip(QStringLiteral("Legg inn en kommentar på timelisten på dagens dato."));
    auto* kommentarOppsett = new QVBoxLayout(kommentar);
    kommentarOppsett->addWidget(m_edit2);

    m_frNesteDag = new QGroupBox(QStringLiteral("&Fravær neste arbeidsdag"), this);
    m_frNesteDag->setObjectName(QStringLiteral("FrNesteDagGB_IngenEndringFlagg"));
    m_combobox1 = new QComboBox(m_frNesteDag);
    m_combobox1->setObjectName(QStringLiteral("Combobox1"));
    m_combobox1->setToolTip(QStringLiteral("La Korvanta og andre vite om ditt planlagte fravær."));
    auto* nesteDagOppsett = new QVBoxLayout(m_frNesteDag);
    nesteDagOppsett->addWidget(m_combobox1);

    m_outLook = new QCheckBox(QStringLiteral("Oppdater kalender i Microsoft OutLook"), this);
    m_outLook->setObjectName(QStringLiteral("OutLookCheckBox"));
    m_outLook->hide();

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setDefault(true);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    m_hoppOver = new QPushButton(QStringLiteral("&Hopp over"), this);
    m_hoppOver->setObjectName(QStringLiteral("HoppOverKnapp"));
    m_hoppOver->setToolTip(QStringLiteral("Hopp over beskjed om eget fravær og fortsett med utstempling"));
    m_hjelp = new QPushButton(QStringLiteral("H&jelp"), this);
    connect(m_ok, &QPushButton::clicked, this, &TForm8::Button1Click);
    connect(m_avbryt, &QPushButton::clicked, this, &TForm8::reject);
    // Leaves without Button1Click, so nothing typed is stored, yet still passes through done() and
    // FormClose.
    connect(m_hoppOver, &QPushButton::clicked, this, [this] { done(HoppOverResultat); });
    connect(m_hjelp, &QPushButton::clicked, this, &TForm8::Button3Click);

    m_tastatur = new Paaskjermtastatur(m_edit1, this, true);
    m_tastatur->setObjectName(QStringLiteral("AdvPopupTouchKeyBoard1"));
    m_tastatur->hide();

    // Fires for text set by code too. Init and FormActivate therefore put the flag back to false,
    // while a suggestion picked from the list counts as a change.
    connect(m_edit1, &QLineEdit::textChanged, this, [this] { m_meldingEndret = true; });
    connect(m_listBox1, &QListWidget::itemClicked, this, &TForm8::ListBox1Click);
    connect(m_listBox1, &QListWidget::itemDoubleClicked, this, &TForm8::ListBox1DblClick);
    // The signal covers the whole application, so fokusEndret has to sort out focus moves that do
    // not concern this window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ny) { fokusEndret(ny); });

    auto* knapper = new QHBoxLayout;
    knapper->addWidget(m_outLook);
    knapper->addStretch(1);
    for (QPushButton* k : {m_ok, m_avbryt, m_hoppOver, m_hjelp})
        knapper->addWidget(k);

    auto* hoyre = new QVBoxLayout;
    hoyre->addWidget(kommentar);
    hoyre->addWidget(m_frNesteDag);
    hoyre->addStretch(1);
    auto* midt = new QHBoxLayout;
    midt->addWidget(sentralbord, 3);
    midt->addLayout(hoyre, 2);

    auto* oppsett = new QVBoxLayout(this);
    // A plain dialog has no toolbar area; the layout's menu bar slot places the toolbar across the
    // top.
    oppsett->setMenuBar(m_verktoy);
    oppsett->addWidget(innboks, 2);
    oppsett->addLayout(midt, 2);
    oppsett->addWidget(m_tastatur);
    oppsett->addLayout(knapper);

    // Creation: the calendar's coming appointments, then the standard messages in order.
    Kalender& kalender = Kalender::aktiv();
    if (kalender.tilkoblet()) {
        m_outLook->show();
        m_outLook->setChecked(!m_edit1->text().isEmpty());
        const QDate idag = ServerNaa().date();
        // From midnight today to midnight three days on: today, tomorrow and the day after.
        m_avtaler = kalender.avtaler(QDateTime(idag, QTime(0, 0)), QDateTime(idag.addDays(3), QTime(0, 0)), 30);
        for (int i = 0; i < m_avtaler.size(); ++i) {
            auto* linje = new QListWidgetItem(OutlookForstavelse + m_avtaler[i].Tekst, m_listBox1);
            // The row carries its index in m_avtaler, and standard messages carry -1. Both click
            // handlers tell the two kinds apart by this number, so m_avtaler must not be reordered
            // while the list stands.
            linje->setData(Qt::UserRole, i);
        }
    }
    QStringList standard;
    StandardMeldinger.StdMeldingTekster(standard);
    // Norwegian collation puts æ, ø and å after z, which a plain comparison of character codes
    // does not do in that order. Only the standard messages are sorted; the appointments stay
    // above them in the order the calendar gave.
    QCollator sortering{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    std::sort(standard.begin(), standard.end(), [&](const QString& a, const QString& b) { return sortering(a, b); });
    for (const QString& tekst : std::as_const(standard)) {
        auto* linje = new QListWidgetItem(tekst, m_listBox1);
        linje->setData(Qt::UserRole, -1);
    }
    m_dato->setDate(ServerNaa().date());
    m_tilbake->setChecked(false);
    resize(760, 620);
}

TForm8::~TForm8()
{
    // The focus moves as the widgets go: the keyboard's follower must not answer it any more.
    disconnect(qApp, nullptr, this, nullptr);
}

// With lesInnNyeData the status and the month are read anew. Without it the window shows the
// record and the TimelisteBuffer the caller already holds, and OK writes back to those. A null
// employee leaves m_ansatt null, which Button1Click and FormClose test for.
void TForm8::Init(AnsattPtr ap, bool lesInnNyeData)
{
    m_ansatt = ap;
    m_lesInnNyeData = lesInnNyeData;
    m_loggUt = false;
    if (!ap)
        return;
    // Must come first: the month to open and the index of today's entry below are taken from the
    // globals it sets.
    HentDagensDato();
    Ansatt& ansatt = *ap;
    if (lesInnNyeData) {
        LesStatus(ansatt);
        AapneTimeliste(ansatt, DagensMaaned, DagensAar);
    }
    const AnsattStatus& s = ansatt.Status;
    setWindowTitle(QStringLiteral("Postkasse for ") + HentFulltNavn(ansatt));
    m_edit1->setText(TekstFraLagret(s.Melding));
    // Kept for lagreMerknad, which writes only when the field differs from it. Days count from 1
    // and the array from 0, so the 1st is element 0.
    m_merknadVedInit = TekstFraLagret(TimelisteBuffer.Dato[static_cast<std::size_t>(DagensDag - 1)].merknad);
    m_edit2->setText(m_merknadVedInit);
    // The record has day and month but no year. A zero in either, or a date this year lacks, such
    // as 29 February in a common year, leaves the box unticked and the date as it was.
    const QDate tilbake(DagensAar, s.TilbakeMnd, s.TilbakeDag);
    if (s.TilbakeDag != 0 && s.TilbakeMnd != 0 && tilbake.isValid()) {
        m_tilbake->setChecked(true);
        m_dato->setDate(tilbake);
    } else {
        m_tilbake->setChecked(false);
    }
    // The last two characters are the minutes and what stands before them the hours, so "1330"
    // gives 13 and 30.
    const QString hhmm = TimerTekstMedSkille(s.TilbakeKl, QString());
    m_spinEdit1->setValue(hhmm.left(hhmm.size() - 2).toInt());
    m_spinEdit2->setValue(hhmm.right(2).toInt());

    m_minPostkasse = std::make_unique<Postkasse>(ap, lesInnNyeData);
    static_cast<Meldingsmodell*>(m_modell)->settPostkasse(m_minPostkasse.get());

    // Today's code is the fallback. It is replaced by the code on the next working day when such a
    // day is found and its month has a timesheet.
    m_nesteDagKode = s.DagensFravaerskode;
    m_frNesteDag->setVisible(lesInnNyeData);
    if (lesInnNyeData) {
        int d = DagensDag;
        int m = DagensMaaned;
        int a = DagensAar;
        if (FinnNesteArbeidsdag(ansatt, d, m, a) && HarTimeliste(ansatt, m, a))
            m_nesteDagKode = TimelisteBuffer.Dato[static_cast<std::size_t>(d - 1)].DagsStatus;
        // The search may have moved into another month, as from 31 January to 3 February.
        // TimelisteBuffer must hold today's month again, since today's remark is looked up there
        // by day number alone.
        if (m != DagensMaaned || a != DagensAar)
            AapneTimeliste(ansatt, DagensMaaned, DagensAar);
    }
    // Only remembered here; the scrolling waits for showEvent, when the grid has its size.
    m_toppRad = ToppradForMeldinger(m_minPostkasse->Antall());

    QStringList koder;
    const bool alle = HarTilgang(ansatt, SentralbordTilgang) || HarTilgang(ansatt, SystemansvarligTilgang);
    AlleFravaerskoder.LagMenyliste(koder, alle, 1);
    m_combobox1->clear();
    m_combobox1->addItems(koder);
    // Built in the form of the menu lines, description and then short name in brackets, so it can
    // be found by plain comparison. A code not on the list gives index -1: the box stays empty,
    // and OK then leaves the absence code alone.
    const QString valgt = AlleFravaerskoder.HentBeskrivelse(m_nesteDagKode) + QStringLiteral(" (") +
                          AlleFravaerskoder.HentVisningstekst(m_nesteDagKode) + QLatin1Char(')');
    m_combobox1->setCurrentIndex(koder.indexOf(valgt));
    m_meldingEndret = false;
}

// The model lets go of the mailbox before it is destroyed. Call this after the window has closed,
// because FormClose needs the mailbox and does nothing without it.
void TForm8::Done()
{
    static_cast<Meldingsmodell*>(m_modell)->settPostkasse(nullptr);
    m_minPostkasse.reset();
}

int TForm8::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// Counted from 1 like m_toppRad; 0 means that no row lies at the top of the view.
int TForm8::toppRad() const
{
    return m_grid->rowAt(0) + 1;
}

void TForm8::settToppRad()
{
    m_grid->scrollTo(m_modell->index(m_toppRad - 1, 0), QAbstractItemView::PositionAtTop);
}

void TForm8::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    SentrerPaaForelder(this);
    // A window that would fill or exceed the usable screen in either direction is maximised, so
    // that the buttons at the bottom stay within reach.
    if (const QScreen* skjerm = screen()) {
        const QRect flate = skjerm->availableGeometry();
        if (height() >= flate.height() || width() >= flate.width())
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    settToppRad();
    // A window can be shown more than once; the starting focus and the cleared selection belong to
    // the first time only.
    if (!m_aktivert) {
        m_aktivert = true;
        FormActivate();
    }
}

// With no current row, Delete has no message to act on until he picks one. On a touch screen with
// the on-screen keyboard, focus in the message field makes fokusEndret bring the keyboard up;
// without it, the focus goes to the tick box.
void TForm8::FormActivate()
{
    m_grid->clearSelection();
    m_grid->setCurrentIndex(QModelIndex());
    m_meldingEndret = false;
    if (Oppsett.TOUCHSCREEN) {
        if (Oppsett.TOUCHSCREEN_TASTATUR)
            m_edit1->setFocus();
        else
            m_tilbake->setFocus();
    }
}

void TForm8::fokusEndret(QWidget* ny)
{
    // Focus also moves while the window is being built or closed, and those moves are ignored.
    if (!isVisible())
        return;
    if (ny == m_grid->viewport() || ny == m_grid)
        return;
    if (ny && ny->window() == this && !m_grid->isAncestorOf(ny))
        m_grid->clearSelection();
    // The focus may land on a part inside a spin box. It is traced back to the spin box itself, so
    // that the comparison, the selection and the keyboard deal with the whole field.
    QWidget* felt = ny;
    if (ny && (ny == m_spinEdit1 || m_spinEdit1->isAncestorOf(ny)))
        felt = m_spinEdit1;
    else if (ny && (ny == m_spinEdit2 || m_spinEdit2->isAncestorOf(ny)))
        felt = m_spinEdit2;
    const bool tekstfelt = ErGrunnfelt(felt, {m_edit1, m_edit2, m_spinEdit1, m_spinEdit2});
    if (!tekstfelt) {
        // Keys of the on-screen keyboard take no focus, so a click on one never hides it.
        if (ny && ny->window() == this)
            m_tastatur->hide();
        // Focus that leaves the application comes as null and focus in another window fails the
        // test above; in both cases the keyboard stays as it is.
        return;
    }
    // Entering an empty remark field proposes the first 45 characters of the message. The remark
    // then differs from the one at Init, so OK stores it even if he types nothing more.
    if (felt == m_edit2 && m_edit2->text().isEmpty() && !m_edit1->text().isEmpty())
        m_edit2->setText(m_edit1->text().left(45));
    if (felt == m_edit2)
        m_edit2->selectAll();
    else if (felt == m_spinEdit1 || felt == m_spinEdit2)
        static_cast<QSpinBox*>(felt)->selectAll();
    if (Oppsett.TOUCHSCREEN_TASTATUR) {
        m_tastatur->settFelt(felt);
        m_tastatur->show();
    }
}

// Delete in the grid takes the same way as the toolbar action and is consumed here, so the table
// does not handle it as well. The loss of focus is only observed and goes on to the grid.
bool TForm8::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_grid && hendelse->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(hendelse)->key() == Qt::Key_Delete) {
        Action1Execute();
        return true;
    }
    if (objekt == m_grid && hendelse->type() == QEvent::FocusOut)
        m_grid->clearSelection();
    return QDialog::eventFilter(objekt, hendelse);
}

void TForm8::ListBox1Click()
{
    QListWidgetItem* linje = m_listBox1->currentItem();
    if (!linje)
        return;
    const int i = linje->data(Qt::UserRole).toInt();
    if (i >= 0 && i < m_avtaler.size()) {
        const TMineOutlookAvtaler& avtale = m_avtaler[i];
        m_edit1->setText(avtale.Tekst);
        m_dato->setDate(avtale.Til.date());
        m_tilbake->setChecked(true);
        // Minutes are taken as they are: an appointment ending at 14:20 sets 14 and 20, not the
        // nearest quarter.
        m_spinEdit1->setValue(avtale.Til.time().hour());
        m_spinEdit2->setValue(avtale.Til.time().minute());
        // The appointment is in the calendar already.
        m_outLook->setChecked(false);
    } else {
        m_edit1->setText(linje->text());
        m_tilbake->setChecked(false);
        m_spinEdit1->setValue(0);
        m_spinEdit2->setValue(0);
        // Ticked even while the box is hidden, so Button1Click also asks whether the calendar is
        // connected.
        m_outLook->setChecked(true);
    }
}

void TForm8::ListBox1DblClick()
{
    QListWidgetItem* linje = m_listBox1->currentItem();
    if (!linje)
        return;
    const int i = linje->data(Qt::UserRole).toInt();
    if (i >= 0 && i < m_avtaler.size()) {
        // An empty result leaves the row as it was. A changed appointment goes back to the same
        // index, so the number stored on the row still fits, and ListBox1Click then fills the
        // fields from it.
        if (const std::optional<TMineOutlookAvtaler> endret =
                Kalender::aktiv().visAvtale(m_avtaler[i].AvtalensEntryID)) {
            m_avtaler[i] = *endret;
            linje->setText(OutlookForstavelse + endret->Tekst);
        }
    }
    ListBox1Click();
}

// One command for the whole window: it clears the field that has the focus, and deletes a message
// only when none of the fields has it.
void TForm8::Action1Execute()
{
    // The window's own focus: a shortcut or a tool button leaves it where it was.
    QWidget* fokus = focusWidget();
    const auto i = [fokus](QWidget* w) { return fokus && (fokus == w || w->isAncestorOf(fokus)); };
    if (i(m_spinEdit1)) {
        m_spinEdit1->setValue(0);
    } else if (i(m_spinEdit2)) {
        m_spinEdit2->setValue(0);
    } else if (i(m_dato) || i(m_tilbake)) {
        m_tilbake->setChecked(false);
    } else if (i(m_combobox1)) {
        // Index -1 means no choice, so OK stores no absence code; it does not remove one already
        // stored.
        m_combobox1->setCurrentIndex(-1);
    } else if (i(m_edit1)) {
        m_edit1->clear();
    } else if (i(m_edit2)) {
        m_edit2->clear();
    } else if (m_minPostkasse) {
        const QModelIndex gjeldende = m_grid->currentIndex();
        const int rad = gjeldende.isValid() ? gjeldende.row() + 1 : 0;
        // Rows below the last message are ignored. With three messages, the third row gives rad 3
        // and deletes index 2, as SlettMelding counts from 0; the eighth row does nothing.
        if (rad >= 1 && rad <= m_minPostkasse->Antall()) {
            UtfoerOperasjon([this, rad] { m_minPostkasse->SlettMelding(rad - 1); });
            static_cast<Meldingsmodell*>(m_modell)->oppdater();
        }
    }
}

void TForm8::Button3Click()
{
    QDesktopServices::openUrl(QUrl(Oppsett.HjelpKorvantaURLBase + QStringLiteral("/index.html")));
}

// An unchanged remark takes no lock and writes nothing. If the lock is refused, the remark is
// dropped with a notice, and Button1Click still goes on to store the status.
void TForm8::lagreMerknad()
{
    if (m_edit2->text() == m_merknadVedInit)
        return;
    Ansatt& ansatt = *m_ansatt;
    // A save made in the timesheet meanwhile stays: only today's remark changes, in the month as it
    // now stands.
    const StemplingsLaas laas(ansatt.AnsattNr, StemplingsNavn(ansatt));
    if (!laas.holdt()) {
        Brukergrensesnitt::aktivt().melding(laas.avvisningstekst());
        return;
    }
    // The lock lasts until the function returns, so reading, changing and writing the month happen
    // under it. Reading before the lock was held could overwrite another save.
    LesAnsattTimeliste(ansatt, DagensMaaned, DagensAar);
    TimelisteBuffer.Dato[static_cast<std::size_t>(DagensDag - 1)].merknad = TekstTilLagret(m_edit2->text()).left(255);
    SkrivAnsattTimeliste(ansatt, DagensMaaned, DagensAar);
}

// Changes only these six fields, so the rest of the record, such as NyMelding and
// DagensFravaerskode, is left alone. Button1Click copies the same six for the case where the
// caller stores; a new field must go in both places.
void TForm8::lagreStatus(const AnsattStatus& ny)
{
    EndreStatus(*m_ansatt, [ny](AnsattStatus& s) {
        s.Melding = ny.Melding;
        s.MeldingDato = ny.MeldingDato;
        s.MeldingKl = ny.MeldingKl;
        s.TilbakeDag = ny.TilbakeDag;
        s.TilbakeMnd = ny.TilbakeMnd;
        s.TilbakeKl = ny.TilbakeKl;
    });
}

void TForm8::Button1Click()
{
    if (!m_ansatt || !m_minPostkasse)
        return;
    // An error ends what is left of OK and closes the window as OK does: what is stored stays stored.
    UtfoerOperasjon([this] {
        Ansatt& ansatt = *m_ansatt;
        HentDagensDato();
        HentKlokken();
        if (m_minPostkasse->MerkAlleLest() > 0) {
            // He was shown a text its sender has since replaced: the new one is shown, unread, and
            // OK is his to press again once he has read it.
            static_cast<Meldingsmodell*>(m_modell)->oppdater();
            Brukergrensesnitt::aktivt().melding(EndretMeldingTekst);
            // The return below leaves only the lambda. This flag tells the code after it to keep
            // the window open instead of accepting.
            m_visesPaaNytt = true;
            return;
        }
        // A message that arrived while the window was open keeps its notice.
        const bool ulesteIgjen = HarUlesteMeldinger(m_ansatt);
        if (ulesteIgjen)
            SettNyMelding(ansatt, true);
        // MeldingVenter concerns the program's own user, so it is raised only when the mailbox is
        // his and not when someone opens a colleague's.
        MeldingVenter = ulesteIgjen && m_minPostkasse->ErEgen();
        if (m_lesInnNyeData && !ulesteIgjen)
            Klokkevinduskroker::aktive().visPostkasseIkon(false);

        AnsattStatus ny;
        ny.Melding = TekstTilLagret(m_edit1->text()).left(80);
        ny.MeldingDato = static_cast<std::uint16_t>(DagNr(DagensDag, DagensMaaned, DagensAar));
        // Times are stored as decimal hours: 13:45 becomes 13 + 45 / 60 = 13.75.
        ny.MeldingKl = KlokkeTime + KlokkeMinutt / 60.0;
        // Zero for day and month stands for no return date; Init reads it back as an unticked box.
        ny.TilbakeDag = m_tilbake->isChecked() ? static_cast<std::uint16_t>(m_dato->date().day()) : 0;
        ny.TilbakeMnd = m_tilbake->isChecked() ? static_cast<std::uint16_t>(m_dato->date().month()) : 0;
        ny.TilbakeKl = m_spinEdit1->value() + m_spinEdit2->value() / 60.0;

        // VisPostkasse passes modus 3 and lesInnNyeData false together. Nothing is written to file
        // here, and the absence code and the calendar are left out.
        if (!m_lesInnNyeData || m_modus == 3) {
            // The caller stores the record and the month it holds.
            AnsattStatus& s = ansatt.Status;
            s.Melding = ny.Melding;
            s.MeldingDato = ny.MeldingDato;
            s.MeldingKl = ny.MeldingKl;
            s.TilbakeDag = ny.TilbakeDag;
            s.TilbakeMnd = ny.TilbakeMnd;
            s.TilbakeKl = ny.TilbakeKl;
            TimelisteBuffer.Dato[static_cast<std::size_t>(DagensDag - 1)].merknad =
                TekstTilLagret(m_edit2->text()).left(255);
            return;
        }

        lagreMerknad();
        lagreStatus(ny);
        if (m_combobox1->currentIndex() >= 0) {
            const QByteArray kort = TekstTilLagret(KortnavnFraMenylinje(m_combobox1->currentText()));
            // The status record gets the code only where the right and the lock let it be stored.
            if (SettFravaerNesteArbeidsdag(ansatt, kort, m_loggUt)) {
                const char kode = AlleFravaerskoder.HentKode(kort);
                // SettFravaerNesteArbeidsdag also returns true when the day already had this code,
                // and then it does not touch the status record. Writing it here brings the record
                // into line in that case as well.
                EndreStatus(ansatt, [kode](AnsattStatus& s) { s.DagensFravaerskode = kode; });
            }
            // The next working day may lie in another month; the program's timesheet goes back to today's.
            AapneTimeliste(ansatt, DagensMaaned, DagensAar);
        }
        if (m_meldingEndret) {
            AnsattStatus naa;
            // Inne is read from the record as it is now, so a stamping made while the window stood
            // open is counted.
            LesStatusRecord(ansatt.AnsattNr, naa);
            OppdaterSystemKontroll(Systemkontroll, ansatt.AnsattNr, naa.Inne != 0, true);
        }
        Kalender& kalender = Kalender::aktiv();
        if (kalender.tilkoblet() && m_outLook->isChecked()) {
            const QDate slutt = m_dato->date();
            const int t = m_spinEdit1->value();
            // Hour 24 on 5 March becomes 6 March 00:00, and the minutes are then ignored.
            // QTime(24, 0) would be invalid.
            const QDateTime til = t >= 24 ? QDateTime(slutt.addDays(1), QTime(0, 0))
                                          : QDateTime(slutt, QTime(t, std::min(m_spinEdit2->value(), 59)));
            const Kalender::Lagring lagring =
                kalender.lagFravaer(HentFulltNavn(ansatt) + QLatin1Char(':') + m_edit1->text(),
                                    QStringLiteral("Fraværsmarkering utført av Korvanta (TM)"), ServerNaa(), til);
            // The rest has been stored by now, so a failed calendar entry is only reported and the
            // window still closes.
            if (!lagring.lagret)
                Brukergrensesnitt::aktivt().melding(lagring.melding);
        }
    });
    if (m_visesPaaNytt) {
        m_visesPaaNytt = false;
        return;
    }
    accept();
}

// QDialog's accept() and reject() end here too, so FormClose runs for OK, Avbryt and Hopp over
// alike, before the modal loop ends.
void TForm8::done(int resultat)
{
    FormClose();
    QDialog::done(resultat);
}

void TForm8::FormClose()
{
    if (!m_ansatt || !m_minPostkasse)
        return;
    UtfoerOperasjon([this] {
        // The flag goes only when no message of his waits on file, one that came meanwhile included.
        if (m_minPostkasse->AntallUleste() != 0 || HarUlesteMeldinger(m_ansatt))
            return;
        // Read before SettNyMelding clears it. The icon and MeldingVenter are touched only if the
        // flag was set.
        const bool varSatt = m_ansatt->Status.NyMelding != 0;
        SettNyMelding(*m_ansatt, false);
        if (varSatt) {
            if (m_minPostkasse->ErEgen())
                MeldingVenter = false;
            Klokkevinduskroker::aktive().visPostkasseIkon(false);
        }
    });
}

// Returns true when the code is in place and false when it was refused. loggUt is written only
// when the right is missing; otherwise the caller's value stands. TimelisteBuffer may be left
// holding the next working day's month, so the caller must reopen its own.
bool SettFravaerNesteArbeidsdag(Ansatt& ansatt, const QByteArray& kortnavn, bool& loggUt)
{
    // The outcome is carried out of the locked block and shown afterwards, so the timesheet is not
    // kept locked while a message waits for an answer.
    enum class Utfall { Lagret, IkkeAdgang, IngenArbeidsdag };
    Utfall utfall = Utfall::Lagret;
    {
        // Under his timesheet lock (the stamping's own when one is under way), on a freshly read month.
        const StemplingsLaas laas(ansatt.AnsattNr, StemplingsNavn(ansatt));
        if (!laas.holdt()) {
            Brukergrensesnitt::aktivt().melding(laas.avvisningstekst());
            return false;
        }
        const char kode = AlleFravaerskoder.HentKode(kortnavn);
        HentDagensDato();
        int d = DagensDag;
        int m = DagensMaaned;
        int a = DagensAar;
        if (!HarTilgang(ansatt, FravaerNesteArbeidsdagTilgang)) {
            utfall = Utfall::IkkeAdgang;
        } else if (!HarHovedarbeidstid(ansatt)) {
            // Without main working hours there is no next working day to look up in a timesheet,
            // so the code goes into the status record alone.
            EndreStatus(ansatt, [kode](AnsattStatus& s) { s.DagensFravaerskode = kode; });
        } else if (!FinnNesteArbeidsdag(ansatt, d, m, a)) {
            utfall = Utfall::IngenArbeidsdag;
        } else {
            // A nonzero result sends it on to create the month files that are missing and read
            // again, so that the day below is taken from the right month.
            if (LesAnsattTimeliste(ansatt, m, a)) {
                OpprettManglendeMaanedsfiler(m, a);
                LesAnsattTimeliste(ansatt, m, a);
            }
            DagTider& dag = TimelisteBuffer.Dato[static_cast<std::size_t>(d - 1)];
            // An unchanged code writes nothing, and the outcome still counts as stored.
            if (dag.DagsStatus != kode) {
                dag.DagsStatus = kode;
                SkrivAnsattTimeliste(ansatt, m, a);
                EndreStatus(ansatt, [kode](AnsattStatus& s) { s.DagensFravaerskode = kode; });
            }
        }
    }
    // The refusals are shown with the lock let go: one may log him out.
    switch (utfall) {
    case Utfall::Lagret:
        return true;
    case Utfall::IkkeAdgang: {
        const int svar = MeldIkkeAdgang(LoggUtVedFeil());
        // Logging out takes both: LoggUtVedFeil() is on, and the window was closed by its timer or
        // with Avslutt. Any other answer only refuses the code.
        loggUt = LoggUtVedFeil() && (svar == TForm3::ResultatLukketAvTimer || svar == TForm3::ResultatAvslutt);
        return false;
    }
    case Utfall::IngenArbeidsdag:
        VisMeldingsvindu(QStringLiteral("Finner ingen normale arbeidsdager for å sette"),
                         QStringLiteral("fraværskode. Kontakt systemansvarlig."), QString(), false, 10000);
        return false;
    }
    return false;
}

// Modus 1 hides Hopp over, 2 shows it, and 3 works on the data the caller holds and stores nothing
// on file. False means no employee, a failed load or a cancelled window.
bool VisPostkasse(AnsattPtr ansatt, int modus, bool* loggUt)
{
    if (!ansatt)
        return false;
    int resultat = QDialog::Rejected;
    bool loggUtNaa = false;
    {
        // Covers the calendar and file reading. Override cursors stack, so each way out must
        // restore this one exactly once, including the early return below.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TForm8 vindu(QApplication::activeWindow());
        vindu.settModus(modus);
        if (!UtfoerOperasjon([&] { vindu.Init(ansatt, modus != 3); })) {
            QApplication::restoreOverrideCursor();
            return false;
        }
        if (modus == 1)
            vindu.hoppOverKnapp()->hide();
        else if (modus == 2)
            vindu.hoppOverKnapp()->show();
        QApplication::restoreOverrideCursor();
        resultat = vindu.visModalt();
        // Comes after the modal run, because FormClose still uses the mailbox on the way out.
        vindu.Done();
        loggUtNaa = vindu.loggUtEtterpaa();
    }
    // A caller that passes a pointer decides about logging out itself; otherwise it is done here.
    // By now the block has ended and the window is destroyed, so the logout does not run beneath
    // an open mailbox.
    if (loggUt)
        *loggUt = loggUtNaa;
    else if (loggUtNaa)
        Klokkevinduskroker::aktive().loggUt();
    return resultat != QDialog::Rejected;
}
