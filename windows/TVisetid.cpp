/*
 * Shows one employee's month as a day grid with totals below it and lets the user move between
 * months. VisTimeliste takes the lock, builds the window, calls Init and runs it modally. Init and
 * the month changes go through LesInnMaaned, which opens the month, copies the program-wide
 * TimelisteBuffer and refreshes the model, the action states and the totals; the buffer is
 * expected to hold the month in m_M and m_Aa. Utfoer wraps menu operations and turns a
 * TimelisteFeil into a message. Actions are found by their visible text, so menu, toolbar and
 * permission code depend on the same names.
 */
#include "windows/TVisetid.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/data/Aarstotaler.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tekstverktoy.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/PaalagtOvertid.h"
#include "core/engine/Rekalkulering.h"
#include "windows/Lydsignal.h"
#include "windows/Maanedsliste.h"
#include "windows/Prosjektvelger.h"
#include "windows/TForm11.h"
#include "windows/TForm14.h"
#include "windows/TimelisteLaasVakt.h"
#include "windows/Timelistemodell.h"
#include "windows/Timelistenavigasjon.h"
#include "windows/Timelisteoppsett.h"
#include "windows/Timelistespor.h"
#include "windows/Timelistetegner.h"

namespace {

constexpr int Merknadsbredde = 240;
constexpr int Slotbredde = 64; // the grid's default column width
constexpr int Radhoeyde = 20;
// Property names on the actions that lag makes. The first says that the window has a handler for
// the action, the second whether the action is wanted at the moment; both must hold before it is
// enabled.
const char* const Bygget = "bygget";
const char* const Oensket = "oensket";

// The key of an action is its text without the shortcut marker and outer blanks: Klipp &ut is
// stored and found as Klipp ut.
QString Navn(QString tekst)
{
    return tekst.remove(u'&').trimmed();
}

// The wait cursor for as long as the window is being filled, also when that fails.
class Ventepeker {
public:
    Ventepeker() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ventepeker() { QApplication::restoreOverrideCursor(); }
    Ventepeker(const Ventepeker&) = delete;
    Ventepeker& operator=(const Ventepeker&) = delete;
};

// The help base set by SettHjelpebase; while it is empty, HjelpeAdresse uses the one from the
// settings.
QString& Hjelpebase()
{
    static QString base;
    return base;
}

// A colour setting as the settings file gives it: 0x00BBGGRR.
QColor Innstillingsfarge(int verdi)
{
    // Red is the lowest byte: 255 gives pure red, and 0x8000 gives green with value 128.
    return QColor(verdi & 0xFF, (verdi >> 8) & 0xFF, (verdi >> 16) & 0xFF);
}

// Row 0 and column 0 play the headers, since the real ones are hidden. With both scroll bars off,
// the fixed size must cover all the cells: five columns of 78 give 392 pixels with the two extra.
QTableWidget* LagTotalgrid(int rader, int kolonner, QWidget* parent)
{
    auto* g = new QTableWidget(rader, kolonner, parent);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setDefaultSectionSize(78);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    g->setTextElideMode(Qt::ElideNone);
    g->setWordWrap(false);
    g->setFixedSize(kolonner * 78 + 2, rader * 18 + 2);
    for (int r = 0; r < rader; ++r) {
        for (int k = 0; k < kolonner; ++k) {
            // A new table widget has no items, and oppdaterTotaler sets text through item()
            // without a test, so each cell gets its item here.
            auto* celle = new QTableWidgetItem;
            celle->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (r == 0 || k == 0)
                celle->setBackground(g->palette().color(QPalette::Button));
            g->setItem(r, k, celle);
        }
    }
    return g;
}

// The content must already have its final height, since the height of the box is computed from it.
// Room for the horizontal scroll bar is added so that the bar does not cover the last row when it
// appears. The scroll area takes ownership of the content.
QScrollArea* LagScrollBox(QWidget* innhold, QWidget* parent)
{
    auto* s = new QScrollArea(parent);
    s->setWidget(innhold);
    s->setWidgetResizable(false);
    s->setFrameShape(QFrame::NoFrame);
    s->setFixedHeight(innhold->height() + s->horizontalScrollBar()->sizeHint().height() + 2);
    return s;
}

} // namespace

// The actions must exist before the layout, because the toolbar picks them out by name and the
// menu bar is placed there. The window has no employee yet; Init must run before it is shown to a
// user.
TVisetid::TVisetid(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Visetid"));
    setWindowTitle(QStringLiteral("Vise/endre timeliste"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    lagHandlinger();
    lagOppsett();
    resize(1012, 746);
}

TVisetid::~TVisetid() = default;

void TVisetid::lagHandlinger()
{
    m_menyer = new QMenuBar(this);
    // Makes an action, registers it under its cleaned text and returns it. One without a handler
    // starts disabled and stays so, whatever settTilgjengelig is told later. Without a menu the
    // action is added to the window itself, so that its shortcut belongs to the window.
    auto lag = [this](QMenu* meny, const QString& tekst, const QList<QKeySequence>& taster, bool bygget) {
        auto* h = new QAction(tekst, this);
        h->setShortcuts(taster);
        h->setProperty(Bygget, bygget);
        h->setProperty(Oensket, true);
        h->setEnabled(bygget);
        if (meny)
            meny->addAction(h);
        else
            addAction(h);
        m_handlinger.insert(Navn(tekst), h);
        return h;
    };
    using K = QKeySequence;
    const int ctrl = Qt::CTRL;
    const int shift = Qt::SHIFT;
    const int alt = Qt::ALT;

    QMenu* fil = m_menyer->addMenu(QStringLiteral("&Fil"));
    lag(fil, QStringLiteral("Lagre timelisten"), {K(ctrl | Qt::Key_S)}, false);
    lag(fil, QStringLiteral("Send til godkjenning/lønn"), {}, false);
    lag(fil, QStringLiteral("&Skriv ut..."), {K(ctrl | Qt::Key_P)}, false);
    fil->addSeparator();
    connect(lag(fil, QStringLiteral("Lagre vindusinnstillinger"), {}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { LagreVindusinnstillinger(); }); });
    connect(lag(fil, QStringLiteral("Gjenopprett vindusinnstillinger"), {}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { GjenopprettVindusinnstillinger(); }); });
    fil->addSeparator();
    QAction* lukk = lag(fil, QStringLiteral("Lukk timelisten"), {}, true);
    // Esc is not a shortcut of this action: QDialog handles the key and calls reject, the same
    // method the action uses.
    lukk->setToolTip(QStringLiteral("Lukk timelisten (Esc)"));
    connect(lukk, &QAction::triggered, this, [this] { reject(); });

    QMenu* rediger = m_menyer->addMenu(QStringLiteral("&Rediger"));
    lag(rediger, QStringLiteral("Klipp &ut"), {K(ctrl | Qt::Key_X), K(shift | Qt::Key_Delete)}, false);
    lag(rediger, QStringLiteral("&Kopier"), {K(ctrl | Qt::Key_C), K(ctrl | Qt::Key_Insert)}, false);
    lag(rediger, QStringLiteral("&Lim inn"), {K(ctrl | Qt::Key_V), K(shift | Qt::Key_Insert)}, false);
    lag(rediger, QStringLiteral("Slett registrering"), {K(ctrl | Qt::Key_D)}, false);
    lag(rediger, QStringLiteral("Angre"), {K(ctrl | Qt::Key_Z)}, false);

    QMenu* vis = m_menyer->addMenu(QStringLiteral("&Vis"));
    lag(vis, QStringLiteral("Vis arbeidstid..."), {K(ctrl | Qt::Key_T)}, false);
    lag(vis, QStringLiteral("Vis &fraværsoversikt for hele året..."), {K(ctrl | Qt::Key_F)}, false);
    QAction* prosjekttimer = lag(vis, Oppsett.PROSJEKT_TIMELISTE_TEKSTVIS_MENY, {K(ctrl | alt | Qt::Key_P)}, false);
    // The text comes from the settings and is set again by Init, so a fixed name is needed to find
    // this action later.
    m_handlinger.insert(QStringLiteral("prosjekttimer"), prosjekttimer);
    lag(vis, QStringLiteral("Vis statisti&kk"), {K(ctrl | Qt::Key_K)}, false);
    lag(vis, QStringLiteral("Vis &manuelle korrigeringer"), {}, false);
    connect(lag(vis, QStringLiteral("Zoom inn/ut"), {K(alt | Qt::Key_Return), K(alt | Qt::Key_Enter)}, true),
            &QAction::triggered, this, [this] { Utfoer([this] { ZoomInnUt(); }); });

    m_gaaTil = m_menyer->addMenu(QStringLiteral("&Gå til"));
    connect(lag(m_gaaTil, QStringLiteral("Neste måned"), {K(ctrl | Qt::Key_PageDown)}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { NesteMaaned(); }); });
    connect(lag(m_gaaTil, QStringLiteral("Forrige måned"), {K(ctrl | Qt::Key_PageUp)}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { ForrigeMaaned(); }); });
    // Two actions and this separator are the fixed part of the menu; byggGaaTil keeps the first
    // three entries and rebuilds what follows.
    m_gaaTil->addSeparator();

    m_settInn = m_menyer->addMenu(QStringLiteral("&Sett inn"));
    lag(m_settInn, QStringLiteral("blanke           (INS)"), {K(Qt::Key_Insert)}, false);
    lag(m_settInn, QStringLiteral("&Betalt fravær..."), {}, false);
    lag(m_settInn, QStringLiteral("Pålagt &overtid..."), {}, false);
    lag(m_settInn, QStringLiteral("&Vakt..."), {}, false);
    lag(m_settInn, QStringLiteral("&Utkalling..."), {}, false);
    lag(m_settInn, QStringLiteral("&Framtidig ferie og fravær"), {}, false);

    QMenu* hjelp = m_menyer->addMenu(QStringLiteral("&Hjelp"));
    connect(lag(hjelp, QStringLiteral("Bruk av timelisten"), {K(Qt::Key_F1)}, true), &QAction::triggered, this,
            [] { QDesktopServices::openUrl(HjelpeAdresse()); });
    connect(lag(hjelp, QStringLiteral("Vis mulige fargekoder for dato kolonnen"), {}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { VisFargekoder(); }); });

    QAction* settInnVakt = lag(nullptr, QStringLiteral("Sett inn vakt"), {K(ctrl | alt | Qt::Key_V)}, false);
    settInnVakt->setToolTip(QStringLiteral("Setter inn tidlig- og senvakt"));

    // Pop-up menus of the date column and the two totals areas.
    m_datoMeny = new QMenu(this);
    // The same action as in the help menu, so it must already have been made there; both places
    // share its state and its handler.
    m_datoMeny->addAction(handling(QStringLiteral("Vis mulige fargekoder for dato kolonnen")));
    lag(m_datoMeny, QStringLiteral("Vis gjeldende &arbeidstid"), {}, false);
    m_timetotalMeny = new QMenu(this);
    lag(m_timetotalMeny, QStringLiteral("&Overføre fra overtid til fleksitid"), {}, false);
    m_timetotalMeny->addSeparator();
    auto* format = new QActionGroup(this);
    m_visTimerMin = lag(m_timetotalMeny, QStringLiteral("Vis som timer og minutter (t.mm)"), {}, true);
    m_visDesimal = lag(m_timetotalMeny, QStringLiteral("Vis som desimaltid (timer,hundredels timer)"), {}, true);
    for (QAction* h : {m_visTimerMin, m_visDesimal}) {
        h->setCheckable(true);
        format->addAction(h);
        connect(h, &QAction::triggered, this, [this] { Utfoer([this] { oppdaterTotaler(); }); });
    }
    // setChecked does not emit triggered, so no totals are asked for while the window has no
    // employee.
    m_visTimerMin->setChecked(true);
    m_dagtotalMeny = new QMenu(this);
    lag(m_dagtotalMeny, QStringLiteral("Vis detaljer"), {}, false);
}

void TVisetid::lagOppsett()
{
    auto* hoved = new QVBoxLayout(this);
    hoved->setContentsMargins(0, 0, 0, 0);
    hoved->setSpacing(0);
    hoved->setMenuBar(m_menyer);

    m_toolBar1 = new QToolBar(this);
    m_toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    QStyle* s = style();
    // handling gives nullptr for an unknown name and the result is used at once, so each name here
    // must equal a menu text after Navn has cleaned it.
    auto knapp = [this, s](const QString& navn, QStyle::StandardPixmap bilde) {
        QAction* h = handling(navn);
        h->setIcon(s->standardIcon(bilde));
        m_toolBar1->addAction(h);
        return h;
    };
    knapp(QStringLiteral("Forrige måned"), QStyle::SP_ArrowLeft);
    knapp(QStringLiteral("Neste måned"), QStyle::SP_ArrowRight);
    m_toolBar1->addSeparator();
    knapp(QStringLiteral("Klipp ut"), QStyle::SP_DialogDiscardButton);
    knapp(QStringLiteral("Kopier"), QStyle::SP_FileDialogNewFolder);
    knapp(QStringLiteral("Lim inn"), QStyle::SP_DialogApplyButton);
    knapp(QStringLiteral("Angre"), QStyle::SP_BrowserReload);
    knapp(QStringLiteral("Slett registrering"), QStyle::SP_TrashIcon);
    m_toolBar1->addSeparator();
    knapp(QStringLiteral("Lukk timelisten"), QStyle::SP_DialogCloseButton);
    m_toolBar1->addSeparator();
    knapp(QStringLiteral("Lagre timelisten"), QStyle::SP_DialogSaveButton);
    knapp(QStringLiteral("Skriv ut..."), QStyle::SP_FileIcon);
    knapp(QStringLiteral("Vis arbeidstid..."), QStyle::SP_FileDialogDetailedView);
    knapp(QStringLiteral("Vis fraværsoversikt for hele året..."), QStyle::SP_FileDialogListView);
    QAction* vakt = handling(QStringLiteral("Sett inn vakt"));
    vakt->setIcon(s->standardIcon(QStyle::SP_ComputerIcon));
    m_vaktButton = new QToolButton(m_toolBar1);
    m_vaktButton->setObjectName(QStringLiteral("VaktButton"));
    m_vaktButton->setDefaultAction(vakt);
    // A widget on a toolbar is shown and hidden through the action addWidget returns; Init finds
    // that action again when HentVaktordning gives more than 0.
    m_toolBar1->addWidget(m_vaktButton)->setVisible(false);
    m_toolBar1->addSeparator();
    knapp(QStringLiteral("Zoom inn/ut"), QStyle::SP_TitleBarMaxButton);
    hoved->addWidget(m_toolBar1);

    m_splitter1 = new QSplitter(Qt::Vertical, this);
    m_splitter1->setObjectName(QStringLiteral("Splitter1"));
    hoved->addWidget(m_splitter1, 1);

    auto* topp = new QWidget(m_splitter1);
    auto* toppOppsett = new QHBoxLayout(topp);
    toppOppsett->setContentsMargins(0, 0, 0, 0);
    m_modell = new Timelistemodell(this);
    m_drawGrid1 = new QTableView(topp);
    m_drawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    m_drawGrid1->setModel(m_modell);
    m_drawGrid1->setItemDelegate(new Timelistetegner(*m_modell, m_drawGrid1));
    m_drawGrid1->verticalHeader()->hide();
    m_drawGrid1->verticalHeader()->setDefaultSectionSize(Radhoeyde);
    m_drawGrid1->horizontalHeader()->setDefaultSectionSize(Slotbredde);
    m_drawGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_drawGrid1->horizontalHeader()->setHighlightSections(false);
    m_drawGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_drawGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_drawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_drawGrid1->setTabKeyNavigation(true);
    m_drawGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Without tracking, mouse moves arrive only while a button is held, and eventFilter needs them
    // to clear the status bar.
    m_drawGrid1->setMouseTracking(true);
    // Mouse moves go to the viewport and keys to the grid itself, so the filter is set on both.
    m_drawGrid1->viewport()->installEventFilter(this);
    m_drawGrid1->installEventFilter(this);
    m_drawGrid1->setColumnWidth(0, 60);
    m_drawGrid1->setColumnWidth(1, 43);
    m_drawGrid1->setColumnWidth(2, Merknadsbredde);
    m_alltidVisEditor =
        LesInnstilling(QStringLiteral("TimelisteRedigerModus")).compare(u"JA", Qt::CaseInsensitive) == 0;
    toppOppsett->addWidget(m_drawGrid1, 1);
    connect(m_drawGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = m_drawGrid1->indexAt(p);
        if (i.isValid() && i.column() == 0)
            m_datoMeny->popup(m_drawGrid1->viewport()->mapToGlobal(p));
    });

    // The manual-corrections panel and the project panel are kept hidden here.
    m_splitter2 = new QSplitter(Qt::Horizontal, topp);
    m_splitter2->setObjectName(QStringLiteral("Splitter2"));
    m_splitter2->hide();
    m_panelManuelleEndringer = new QWidget(topp);
    m_panelManuelleEndringer->setObjectName(QStringLiteral("PanelManuelleEndringer"));
    m_manuelleKorrigeringerLabel = new QLabel(QStringLiteral("Manuelle korrigeringer"), m_panelManuelleEndringer);
    m_panelManuelleEndringer->hide();
    toppOppsett->addWidget(m_splitter2);
    toppOppsett->addWidget(m_panelManuelleEndringer);

    m_prosjektPanel = new QWidget(topp);
    m_prosjektPanel->setObjectName(QStringLiteral("ProsjektPanel"));
    auto* prosjekt = new QHBoxLayout(m_prosjektPanel);
    m_prosjektLabel = new QLabel(m_prosjektPanel);
    m_columnCBProjectMain = new QComboBox(m_prosjektPanel);
    m_columnCBProjectMain->setObjectName(QStringLiteral("ColumnCBProjectMain"));
    m_columnCBProjectMain->setEditable(true);
    m_columnCBProjectMain->setFixedHeight(25);
    prosjekt->addWidget(m_prosjektLabel);
    prosjekt->addWidget(new QLabel(m_prosjektPanel));
    prosjekt->addWidget(m_columnCBProjectMain);
    prosjekt->addWidget(new QLabel(m_prosjektPanel));
    prosjekt->addWidget(new QLabel(m_prosjektPanel));
    m_prosjektPanel->hide();
    toppOppsett->addWidget(m_prosjektPanel);

    m_panel2 = new QWidget(m_splitter1);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    auto* totaler = new QVBoxLayout(m_panel2);
    totaler->setContentsMargins(4, 2, 4, 2);
    m_timeTotalerLabel = new QLabel(QStringLiteral("Timetotaler :"), m_panel2);
    m_drawGrid2 = LagTotalgrid(Timelistetotaler::Timerader, Timelistetotaler::Timekolonner, nullptr);
    m_drawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    m_scrollBox2 = LagScrollBox(m_drawGrid2, m_panel2);
    m_saldoFravaerHeleDagerLabel = new QLabel(QStringLiteral("Saldo/fravær hele dager :"), m_panel2);
    m_drawGrid3 = LagTotalgrid(Timelistetotaler::Dagrader, Timelistetotaler::Dagkolonner, nullptr);
    m_drawGrid3->setObjectName(QStringLiteral("DrawGrid3"));
    m_scrollBox3 = LagScrollBox(m_drawGrid3, m_panel2);
    totaler->addWidget(m_timeTotalerLabel);
    totaler->addWidget(m_scrollBox2);
    totaler->addWidget(m_saldoFravaerHeleDagerLabel);
    totaler->addWidget(m_scrollBox3);
    totaler->addStretch();
    connect(m_drawGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_timetotalMeny->popup(m_drawGrid2->mapToGlobal(p)); });
    connect(m_drawGrid3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_dagtotalMeny->popup(m_drawGrid3->mapToGlobal(p)); });
    m_splitter1->setStretchFactor(0, 1);
    m_splitter1->setStretchFactor(1, 0);

    m_statusBar1 = new QStatusBar(this);
    m_statusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar1->setSizeGripEnabled(false);
    hoved->addWidget(m_statusBar1);

    m_memo1 = new QPlainTextEdit(this);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->hide();

    // The selection model exists only after setModel, and a new model would need a new connection.
    // Moves within a row are ignored. On a new row the handler first asks ForlatRad, then stores
    // the row as a day number: row 0 is day 1.
    connect(m_drawGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& ny, const QModelIndex& gammel) {
                if (!ny.isValid() || ny.row() == gammel.row())
                    return;
                Utfoer([this, ny] {
                    if (!ForlatRad())
                        return;
                    m_Sisterad = ny.row() + 1;
                    oppdaterTotaler();
                });
            });
}

// Gives nullptr for an unknown name. Callers in this window use the answer without a test, so a
// changed menu text must be changed in each lookup too.
QAction* TVisetid::handling(const QString& navn) const
{
    return m_handlinger.value(Navn(navn), nullptr);
}

bool TVisetid::OenskerPaa(const QAction* handling)
{
    return handling->property(Oensket).toBool();
}

// The wish is recorded even when the action has no handler. Send til godkjenning/lønn is made
// without one and stays grey even with paa true, while its wish is kept.
void TVisetid::settTilgjengelig(QAction* h, bool paa)
{
    h->setProperty(Oensket, paa);
    h->setEnabled(paa && h->property(Bygget).toBool());
}

// A person with system responsibility passes every test here; others are judged by the rights of
// the employee whose timesheet is shown.
bool TVisetid::HarRett(int rett) const
{
    return m_Systemansvarlig || HarTilgang(*m_AnsattP, rett);
}

bool TVisetid::TimeListeLukkOk(bool /*SpoerOmLagring*/)
{
    // Until the month can be edited there is never anything to save.
    return true;
}

// While a row is marked as changed the answer is false: ForrigeMaaned and NesteMaaned stop, and
// the row handler leaves m_Sisterad and the totals alone.
bool TVisetid::ForlatRad()
{
    return !m_RadEndret;
}

// Prepares the window for one employee and a start date. The order matters: HentDagensDato comes
// before the code that compares with today, LesStatus before the status is copied, and
// LesInnMaaned before plasserIGrid, which needs the model and TimelisteBuffer for the month.
void TVisetid::Init(AnsattPtr AP, int DD, int MM, int AAAA, bool KorvantaAnsvarlig)
{
    lesVindusinnstillinger();
    m_AngreFIFO.clear();
    m_FIFODagArrayIndex = 49;
    m_M = MM;
    m_Aa = AAAA;
    // m_D later serves as a row and, less one, as an index into the days of TimelisteBuffer, so it
    // has to be a day the month has.
    m_D = Timelistenavigasjon::BegrensDag(DD, MM, AAAA);
    m_AnsattP = AP;
    m_Systemansvarlig = KorvantaAnsvarlig;
    HentDagensDato();

    const Ansatt& a = *m_AnsattP;
    QString tittel = QStringLiteral("Timeliste for ") + TekstFraLagret(a.Fornavn) + u' ' + TekstFraLagret(a.Etternavn);
    if (!a.Avdeling.isEmpty())
        tittel += QStringLiteral("  Avdeling: ") + TekstFraLagret(a.Avdeling) + u' ' + TekstFraLagret(a.Seksjon);
    setWindowTitle(tittel);

    LesStatus(*m_AnsattP);
    m_OrgAvspasering = m_AnsattP->Status.Avspasering;
    LesInnMaaned();

    if (Timelistespor::Aktiv())
        Timelistespor::Roter(a.AnsattNr);

    plasserIGrid();
    m_Feilmelding.clear();
    byggGaaTil();

    settTilgjengelig(handling(QStringLiteral("Vakt...")), false);
    settTilgjengelig(handling(QStringLiteral("Utkalling...")), false);
    settTilgjengelig(handling(QStringLiteral("Pålagt overtid...")), HarTilgang(a, PaalagtOvertidTilgang));
    const int vakt = HentVaktordning(a, m_D, m_M, m_Aa);
    QAction* settInnVakt = handling(QStringLiteral("Sett inn vakt"));
    settTilgjengelig(settInnVakt, vakt > 0);
    if (vakt > 0) {
        settTilgjengelig(handling(QStringLiteral("Vakt...")), true);
        m_vaktButton->setVisible(true);
        for (QAction* h : m_toolBar1->actions())
            if (m_toolBar1->widgetForAction(h) == m_vaktButton)
                h->setVisible(true);
        settInnVakt->setToolTip(QStringLiteral("Sett inn vakt   (Vaktordning ") + RomerTall(vakt) + u')');
    }
    m_settInn->menuAction()->setEnabled(HarRett(KlokkeslettTilgang));
    settTilgjengelig(handling(QStringLiteral("Framtidig ferie og fravær")), a.Status.SisteStemplingAar != 0);
    QAction* overfoer = handling(QStringLiteral("Overføre fra overtid til fleksitid"));
    settTilgjengelig(overfoer, HarRett(KlokkeslettTilgang) && HarOvertidsprosent(a, 15, m_M, m_Aa));

    m_prosjektLabel->setText(Oppsett.PROSJEKT_TIMELISTE_TEKST);
    handling(QStringLiteral("prosjekttimer"))->setText(Oppsett.PROSJEKT_TIMELISTE_TEKSTVIS_MENY);
    CBColumnLesinnAlle(m_columnCBProjectMain, QString());
    if (Oppsett.PROSJEKT_SORTER_ETTER_NAVN) {
        if (auto* modell = qobject_cast<QStandardItemModel*>(m_columnCBProjectMain->model()))
            modell->sort(1);
        m_columnCBProjectMain->setModelColumn(1);
    }
}

void TVisetid::lesVindusinnstillinger()
{
    Timelisteoppsett oppsett;
    const QScreen* skjerm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect flate = skjerm ? skjerm->availableGeometry() : QRect(0, 0, 1024, 768);
    // Centred first, so that this position remains when nothing is saved. On the fallback area of
    // 1024 by 768, the default window of 1012 by 746 lands at 6, 11.
    move(flate.center() - rect().center());
    if (!oppsett.Les(flate))
        return;
    if (oppsett.Bredde && oppsett.Hoyde)
        resize(*oppsett.Bredde, *oppsett.Hoyde);
    if (oppsett.PosVenstre && oppsett.PosTopp)
        move(*oppsett.PosVenstre, *oppsett.PosTopp);
    if (oppsett.Maksimert)
        setWindowState(windowState() | Qt::WindowMaximized);
    for (auto it = oppsett.Kolonnebredder.cbegin(); it != oppsett.Kolonnebredder.cend(); ++it)
        m_drawGrid1->setColumnWidth(it.key(), it.value());
    // The corrections panel would open here once it exists.
    m_visManuelleEndringerVedStart = oppsett.VisManuelleEndringer;
}

// Opens the month in m_M and m_Aa and brings the window up to date with it. Callers set both
// fields first and place the grid's current row afterwards.
void TVisetid::LesInnMaaned()
{
    m_memo1->appendPlainText(QStringLiteral("Timeliste: ") + QString::number(m_M) + u'-' + QString::number(m_Aa));
    const Ansatt& a = *m_AnsattP;
    AapneTimeliste(a, m_M, m_Aa);
    m_OrgStemplingsdata = TimelisteBuffer;
    m_OrgFlexitid = TimelisteBuffer.FlexitidHitilMnd;

    m_avvikskategori.clear();
    m_feilkalkulert = TrengerRekalkulering(a, m_M, m_Aa, m_avvikskategori);
    const int farge = Oppsett.TIMELISTE_OVERSKRIFTERFARGE_IKKEREKALK;
    // The configured colour is used when the month needs recalculation and the setting is not
    // negative; 255 then gives red labels. With -1 such a month gets the same green as one that
    // needs nothing.
    settOverskriftsfarge(m_feilkalkulert && farge >= 0 ? Innstillingsfarge(farge) : QColor(0, 0x80, 0));

    m_FleksitidDefinertDenneMnd = HarFleksitidIMaaned(a, m_M, m_Aa);
    m_modell->Oppdater(a, m_M, m_Aa, DagensDag, DagensMaaned, DagensAar);
    m_TimelisteEndret = false;
    m_RadEndret = false;
    m_ManuelleKorrigeringerEndret = false;
    m_flag_OverFoeringAvOvertid = false;
    m_flag_BrukerSendtTilGodkjenning = false;
    m_flag_LederAttestert = false;

    QAction* overfoer = handling(QStringLiteral("Overføre fra overtid til fleksitid"));
    QAction* send = handling(QStringLiteral("Send til godkjenning/lønn"));
    // This method wants the overtime transfer only in the current month, and sending only in other
    // months, as long as bit 5 of PayxferStatus is clear: 31 leaves sending wanted, 32 does not.
    if (m_M == DagensMaaned && m_Aa == DagensAar) {
        settTilgjengelig(overfoer, TimelisteBuffer.FlexitidHitilMnd != 0.0 || HarFleksitid(a, 1, m_M, m_Aa) ||
                                       HarFleksitid(a, 4, m_M, m_Aa));
        settTilgjengelig(send, false);
    } else {
        settTilgjengelig(overfoer, false);
        settTilgjengelig(send, !(TimelisteBuffer.PayxferStatus & (1u << 5)));
    }
    if (!HarOvertidsprosent(a, 15, m_M, m_Aa))
        settTilgjengelig(overfoer, false);
    oppdaterTotaler();
}

void TVisetid::settOverskriftsfarge(const QColor& farge)
{
    for (QLabel* l : {m_timeTotalerLabel, m_saldoFravaerHeleDagerLabel, m_manuelleKorrigeringerLabel}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, farge);
        l->setPalette(p);
    }
}

// Fills both totals tables for the selected day, or for m_D when the grid has no current cell.
// Heledager is given no employee or month, so the program-wide data must already belong to those
// shown. The loops rely on the items LagTotalgrid made.
void TVisetid::oppdaterTotaler()
{
    if (!m_AnsattP)
        return;
    Timelistetotaler::Valg v;
    v.mnd = m_M;
    v.aar = m_Aa;
    v.valgtDag = m_drawGrid1->currentIndex().isValid() ? m_drawGrid1->currentIndex().row() + 1 : m_D;
    v.vinduDag = m_D;
    v.desimal = m_visDesimal->isChecked();
    v.fleksitidDefinert = m_FleksitidDefinertDenneMnd;
    const auto timer = Timelistetotaler::Timetotaler(*m_AnsattP, v);
    for (int r = 0; r < Timelistetotaler::Timerader; ++r)
        for (int k = 0; k < Timelistetotaler::Timekolonner; ++k)
            m_drawGrid2->item(r, k)->setText(timer[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
    const auto dager = Timelistetotaler::Heledager();
    for (int r = 0; r < Timelistetotaler::Dagrader; ++r)
        for (int k = 0; k < Timelistetotaler::Dagkolonner; ++k)
            m_drawGrid3->item(r, k)->setText(dager[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
}

// Places the cursor on m_D; row and array both count from 0, so day 1 is row 0 and Dato[0]. On a
// day other than DagensDag the column depends on the number of stampings.
void TVisetid::plasserIGrid()
{
    const int rad = m_D;
    int kolonne = 2;
    if (m_D != DagensDag)
        kolonne = Timelistenavigasjon::StartKolonne(
            AntallStemplinger(TimelisteBuffer.Dato[static_cast<std::size_t>(m_D - 1)]));
    m_drawGrid1->setCurrentIndex(m_modell->index(rad - 1, kolonne));
    m_Sisterad = rad;
    oppdaterTotaler();
}

void TVisetid::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    if (!m_foersteVisning || !m_AnsattP)
        return;
    // Scrolling belongs to the first showing with an employee, when the grid gets its real size;
    // later showings keep the user's position.
    m_foersteVisning = false;
    // A day equal to DagensDag is put at the bottom, with the days before it in view. Otherwise
    // day 20 gives row 17, so day 18 is at the top, and days up to 7 need no scrolling.
    if (m_D == DagensDag)
        m_drawGrid1->scrollTo(m_modell->index(m_D - 1, 0), QAbstractItemView::PositionAtBottom);
    else if (m_D > 7)
        m_drawGrid1->scrollTo(m_modell->index(m_D - 3, 0), QAbstractItemView::PositionAtTop);
    m_drawGrid1->setFocus();
}

void TVisetid::byggGaaTil()
{
    const QList<QAction*> gamle = m_gaaTil->actions();
    for (int i = 3; i < gamle.size(); ++i) {
        m_gaaTil->removeAction(gamle[i]);
        gamle[i]->deleteLater();
    }
    const Ansatt& a = *m_AnsattP;
    const auto punkter =
        Maanedsliste::Bygg(m_M, m_Aa, [&a](int m, int aar) { return Maanedsliste::ErValgbar(a, m, aar); });
    auto leggTil = [this](QMenu* meny, const Maanedspunkt& p) {
        QAction* h = meny->addAction(p.tekst);
        h->setObjectName(p.navn);
        // The handler gets its own copy of the name, because punkter is gone when the menu is
        // used.
        const QString navn = p.navn;
        connect(h, &QAction::triggered, this, [this, navn] { Utfoer([this, navn] { VelgMaaned(navn); }); });
        m_handlinger.insert(navn, h);
    };
    for (const Maanedspunkt& p : punkter) {
        if (p.under.isEmpty()) {
            leggTil(m_gaaTil, p);
            continue;
        }
        QMenu* aar = m_gaaTil->addMenu(p.tekst);
        aar->menuAction()->setObjectName(p.navn);
        for (const Maanedspunkt& u : p.under)
            leggTil(aar, u);
    }
}

// Moves the window to another month, keeping the column. The fields are set before LesInnMaaned
// reads them, and the row is limited afterwards, when the model knows the new month: row 31
// becomes 30 in a month of 30 days.
void TVisetid::visMaaned(int mnd, int aar, int dag, int rad)
{
    const QModelIndex naa = m_drawGrid1->currentIndex();
    const int kolonne = naa.isValid() ? naa.column() : 2;
    m_M = mnd;
    m_Aa = aar;
    m_D = dag;
    LesInnMaaned();
    const int r = std::clamp(rad, 1, m_modell->antallDager());
    m_drawGrid1->setCurrentIndex(m_modell->index(r - 1, kolonne));
    m_drawGrid1->scrollTo(m_drawGrid1->currentIndex());
    m_Sisterad = r;
    // LesInnMaaned made the totals while the old cell was still current, so they are made again
    // for the new one.
    oppdaterTotaler();
}

void TVisetid::ForrigeMaaned()
{
    if (!ForlatRad() || !TimeListeLukkOk(true))
        return;
    m_AngreFIFO.clear();
    // Forrige is given a test for existing month files. An empty answer gives a beep and leaves
    // the month shown.
    const auto maal = Timelistenavigasjon::Forrige(*m_AnsattP, m_M, m_Aa, m_D,
                                                   [](int m, int a) { return FilFinnes(HentMaanedsfilnavn(m, a)); });
    if (!maal) {
        Pip();
        return;
    }
    visMaaned(maal->mnd, maal->aar, maal->dag, maal->rad);
}

void TVisetid::NesteMaaned()
{
    if (!ForlatRad() || !TimeListeLukkOk(true))
        return;
    m_AngreFIFO.clear();
    // Read again because the window may have stayed open past midnight, and the search for the
    // next month depends on today's date.
    HentDagensDato();
    const auto neste =
        Timelistenavigasjon::NesteMaaned(m_M, m_Aa, DagensDag, DagensMaaned, DagensAar,
                                         [](int m, int a) { return FilFinnes(HentMaanedsfilnavn(m, a)); });
    if (neste.mangler) {
        Pip();
        return;
    }
    // A month that has to be created is made only after a yes; a no leaves the current month on
    // show. The files must be there before visMaaned opens the month.
    if (neste.maaOpprettes) {
        if (!Brukergrensesnitt::aktivt().spoersmaal(
                QStringLiteral("Timelisten for denne måneden er ikke generert ennå. Ønsker du å gjøre dette nå?")))
            return;
        OpprettManglendeMaanedsfiler(neste.maal.mnd, neste.maal.aar);
    }
    const auto& m = neste.maal;
    visMaaned(m.mnd, m.aar, m.dag, m.rad);
}

void TVisetid::VelgMaaned(const QString& navn)
{
    int mnd = 0;
    int aar = 0;
    if (!Maanedsliste::TolkNavn(navn, mnd, aar) || !TimeListeLukkOk(true))
        return;
    // Asked again, because the menu was built when the window opened. If the month is no longer
    // selectable, the current one is read anew on the row last visited, with a beep.
    if (Maanedsliste::ErValgbar(*m_AnsattP, mnd, aar)) {
        visMaaned(mnd, aar, Timelistenavigasjon::BegrensDag(m_D, mnd, aar),
                  Timelistenavigasjon::BegrensDag(m_D, mnd, aar));
        return;
    }
    visMaaned(m_M, m_Aa, m_D, m_Sisterad);
    Pip();
}

// Esc, the window's close button and the menu action all come here, so the test before closing has
// one place.
void TVisetid::reject()
{
    if (!TimeListeLukkOk(true))
        return;
    QDialog::reject();
}

int TVisetid::VisModalt()
{
    // The script's way out calls QDialog::reject directly, so a dialog the script left open closes
    // without asking TimeListeLukkOk.
    return visModaltEllerSkript(*this, [this] { QDialog::reject(); });
}

// Switches the actions off without touching their recorded wish, which GodtaMndSkifte needs to
// bring the right state back. Both methods must name the same actions.
void TVisetid::ForhindreMndSkifte()
{
    for (const char* navn : {"Forrige måned", "Neste måned", "Lukk timelisten", "Lagre timelisten", "Skriv ut..."})
        handling(QString::fromUtf8(navn))->setEnabled(false);
    m_gaaTil->menuAction()->setEnabled(false);
    m_settInn->menuAction()->setEnabled(false);
}

void TVisetid::GodtaMndSkifte()
{
    for (const char* navn : {"Forrige måned", "Neste måned", "Lukk timelisten", "Lagre timelisten", "Skriv ut..."}) {
        QAction* h = handling(QString::fromUtf8(navn));
        // An action comes back only when it is wanted and has a handler, so Lagre timelisten, made
        // without one, stays grey here too.
        h->setEnabled(OenskerPaa(h) && h->property(Bygget).toBool());
    }
    m_gaaTil->menuAction()->setEnabled(true);
    m_settInn->menuAction()->setEnabled(m_AnsattP && HarRett(KlokkeslettTilgang));
}

// Switches between a maximized window without totals and the normal one. Only the width of column
// 2 is remembered; columns from 3 on go to 45 pixels and back to Slotbredde, and columns 0 and 1
// are not touched.
void TVisetid::ZoomInnUt()
{
    if (!m_TimelisteFullSkjerm) {
        m_TimelisteFullSkjerm = true;
        m_panel2->hide();
        m_statusBar1->hide();
        m_ZoomHuskKommentarL = m_drawGrid1->columnWidth(2);
        showMaximized();
        m_drawGrid1->setColumnWidth(2, 150);
        for (int k = 3; k < Timelisteceller::Kolonner; ++k)
            m_drawGrid1->setColumnWidth(k, 45);
        m_drawGrid1->verticalHeader()->setDefaultSectionSize(Radhoeyde);
    } else {
        m_TimelisteFullSkjerm = false;
        m_panel2->show();
        m_statusBar1->show();
        showNormal();
        m_drawGrid1->setColumnWidth(2, m_ZoomHuskKommentarL);
        for (int k = 3; k < Timelisteceller::Kolonner; ++k)
            m_drawGrid1->setColumnWidth(k, Slotbredde);
        m_drawGrid1->verticalHeader()->setDefaultSectionSize(Radhoeyde);
    }
}

void TVisetid::resizeEvent(QResizeEvent* hendelse)
{
    QDialog::resizeEvent(hendelse);
    for (QScrollArea* s : {m_scrollBox2, m_scrollBox3}) {
        // A ceiling rather than a fixed width, so that the boxes never hold the window wide.
        s->setMaximumWidth(std::max(0, width() - 45));
        s->horizontalScrollBar()->setValue(0);
    }
}

// True means the key is used up, also when the panel is hidden, so the callers must not pass it
// on. With the panel in view, the key moves the focus between the grid and the project box.
bool TVisetid::Prosjekttast(QKeyEvent* hendelse)
{
    const bool stjerne = hendelse->key() == Qt::Key_Asterisk && (hendelse->modifiers() & Qt::KeypadModifier);
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const bool ctrlShiftP = hendelse->key() == Qt::Key_P && (hendelse->modifiers() & ctrlShift) == ctrlShift;
    if (!stjerne && !ctrlShiftP)
        return false;
    // The key belongs to the project panel; with the panel hidden it does nothing else.
    if (m_prosjektPanel->isVisible()) {
        if (m_columnCBProjectMain->hasFocus())
            m_drawGrid1->setFocus();
        else
            m_columnCBProjectMain->setFocus();
    }
    return true;
}

// Escape with a modifier is swallowed here; plain Escape goes on to QDialog, which calls reject.
void TVisetid::keyPressEvent(QKeyEvent* hendelse)
{
    if (Prosjekttast(hendelse) || (hendelse->key() == Qt::Key_Escape && hendelse->modifiers() != Qt::NoModifier)) {
        hendelse->accept();
        return;
    }
    QDialog::keyPressEvent(hendelse);
}

bool TVisetid::eventFilter(QObject* objekt, QEvent* hendelse)
{
    // The window sees these keys before the grid, which would take "*" as a search.
    if (objekt == m_drawGrid1 && hendelse->type() == QEvent::KeyPress &&
        Prosjekttast(static_cast<QKeyEvent*>(hendelse)))
        return true;
    // A message that begins with MERK stays; others are cleared as soon as the mouse moves over
    // the rows.
    if (objekt == m_drawGrid1->viewport() && hendelse->type() == QEvent::MouseMove) {
        // Over the day rows the hints are off, and a passing notice goes away.
        if (!m_statusBar1->currentMessage().startsWith(QStringLiteral("MERK")))
            m_statusBar1->clearMessage();
    }
    return QDialog::eventFilter(objekt, hendelse);
}

void TVisetid::LagreVindusinnstillinger()
{
    Timelisteoppsett o;
    // For a maximized window geometry() would give the screen-filling size; normalGeometry gives
    // the one to return to.
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    o.Bredde = g.width();
    o.Hoyde = g.height();
    o.PosVenstre = g.x();
    o.PosTopp = g.y();
    o.Maksimert = isMaximized();
    o.VisManuelleEndringer = m_panelManuelleEndringer->isVisible();
    for (int k = 0; k < Timelisteceller::Kolonner; ++k)
        o.Kolonnebredder[k] = m_drawGrid1->columnWidth(k);
    o.Lagre();
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Vindusinnstillinger (Høyde, bredde, kolonnebredder og posisjonen for vinduet) er lagret, og "
                       "vil heretter bli benyttet ved visning av timelisten."));
}

void TVisetid::GjenopprettVindusinnstillinger()
{
    Timelisteoppsett::Slett();
    Brukergrensesnitt::aktivt().melding(QStringLiteral(
        "Standard vindusinnstillinger for timelisten er gjenopprettet. Åpne timelisten på nytt for å se endringen!"));
}

void TVisetid::VisFargekoder()
{
    if (!m_form14)
        m_form14 = new TForm14(this);
    m_form14->adjustSize();
    // Centred on the program's main window, which the timesheet is opened over.
    const QWidget* hoved = parentWidget() ? parentWidget()->window() : this;
    m_form14->move(hoved->geometry().center() - m_form14->rect().center());
    m_form14->show();
    m_form14->raise();
}

QUrl TVisetid::HjelpeAdresse()
{
    const QString base = Hjelpebase().isEmpty() ? Oppsett.HjelpKorvantaURLBase : Hjelpebase();
    return QUrl(base + QStringLiteral("/timeliste.html"));
}

// Lasts for the rest of the run and for every window; an empty text gives the settings their say
// again.
void TVisetid::SettHjelpebase(const QString& base)
{
    Hjelpebase() = base;
}

// Runs a menu or grid operation and shows a TimelisteFeil as a message, so that it does not leave
// through Qt's signal code. Other exceptions pass on, and what the operation changed before the
// error stays changed.
void TVisetid::Utfoer(const std::function<void()>& operasjon)
{
    try {
        operasjon();
    } catch (const TimelisteFeil& feil) {
        Brukergrensesnitt::aktivt().melding(feil.tekst());
    }
}

// Opens the timesheet of AP for the employee, or for an administrator when redigerer is given;
// only the latter gets every right through m_Systemansvarlig. The call returns when the window is
// closed or when the lock is refused.
void VisTimeliste(AnsattPtr AP, const Ansatt* redigerer, int DD, int MM, int AAAA)
{
    const bool administrator = redigerer != nullptr;
    // The lock carries the name of the person editing. It is declared before the window, so it
    // outlives the window, also when an error is thrown.
    TimelisteLaasVakt laas(AP->AnsattNr, HentFulltNavn(administrator ? *redigerer : *AP));
    if (!laas.holdt()) {
        Brukergrensesnitt::aktivt().melding(laas.avvisningstekst());
        return;
    }
    try {
        TVisetid vindu(QApplication::activeWindow());
        {
            // The inner block ends the wait cursor before the user takes over; the destructor also
            // does so when Init throws.
            Ventepeker peker;
            vindu.Init(AP, DD, MM, AAAA, administrator);
        }
        vindu.VisModalt();
    } catch (const TimelisteFeil& feil) {
        Brukergrensesnitt::aktivt().melding(feil.tekst());
    }
}
