/*
 * Shows one employee's month as an editable grid of days and clock slots with totals below, and
 * saves it. Edits go straight into the global TimelisteBuffer, while m_OrgTider holds the selected
 * row as it was on entry. Leaving a row checks it and books the difference between the two in the
 * totals. TimeListeLukkOk does the saving, and changing month or closing asks it first.
 * m_velgerIgjen silences the selection handler while the code itself moves the current cell. Init
 * must run before the window is shown.
 */
#include "windows/timesheet/TVisetid.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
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
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/data/Aarstotaler.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Logg.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Systemposter.h"
#include "core/data/TProsjekt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tekstverktoy.h"
#include "core/data/Timelistefil.h"
#include "core/data/Totaloverforing.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Dagvalidering.h"
#include "core/engine/PaalagtOvertid.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Stempling.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Paaskjermtastatur.h"
#include "windows/common/TForm11.h"
#include "windows/common/Tekstrom.h"
#include "windows/common/Timeglass.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/common/Vindusplassering.h"
#include "windows/stamping/Prosjektvelger.h"
#include "windows/timesheet/Korreksjonslinjer.h"
#include "windows/timesheet/Korreksjonspanel.h"
#include "windows/timesheet/Lagrespoersmaal.h"
#include "windows/timesheet/Maanedsliste.h"
#include "windows/timesheet/TForm14.h"
#include "windows/timesheet/TInnveksleForm.h"
#include "windows/timesheet/TSettInn.h"
#include "windows/timesheet/TimelisteLaasVakt.h"
#include "windows/timesheet/Timelistegrid.h"
#include "windows/timesheet/Timelisteinnsetting.h"
#include "windows/timesheet/Timelistelagring.h"
#include "windows/timesheet/Timelistemodell.h"
#include "windows/timesheet/Timelistenavigasjon.h"
#include "windows/timesheet/Timelisteoppsett.h"
#include "windows/timesheet/Timelisteredigering.h"
#include "windows/timesheet/Timelistespor.h"
#include "windows/timesheet/Timelistetegner.h"
#include "windows/timesheet/Undervinduer.h"

namespace {

constexpr int Merknadsbredde = 240;
constexpr int Slotbredde = 64; // the grid's default column width
constexpr int Radhoeyde = 20;
// Names of two dynamic properties on the actions. The first tells whether there is anything behind
// the action, the second whether the present state wants it on. settTilgjengelig enables an action
// only when both hold.
const char* const Bygget = "bygget";
const char* const Oensket = "oensket";

// Makes the lookup key for an action from its menu text: "&Lim inn" and "Lim inn" both become "Lim
// inn". Inner blanks are kept and must match.
QString Navn(QString tekst)
{
    return tekst.remove(u'&').trimmed();
}

// One text shared by the whole program, created at first use. It is returned by reference so that
// SettHjelpebase can write to it.
QString& Hjelpebase()
{
    static QString base;
    return base;
}

// A colour setting as the settings file gives it: 0x00BBGGRR.
QColor Innstillingsfarge(int verdi)
{
    // Red lies in the lowest byte: 0x000080FF gives red 255, green 128 and blue 0.
    return QColor(verdi & 0xFF, (verdi >> 8) & 0xFF, (verdi >> 16) & 0xFF);
}

// The header views are hidden, and row 0 and column 0 are ordinary cells with the button colour as
// background. Every cell gets its item here, which oppdaterTotaler relies on when it writes to
// item(r, k) without a null test.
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
    // The size to begin with is the sum of the cells plus 2 pixels: 5 columns give 5 * 78 + 2 =
    // 392. LagScrollBox reads the height from this, so it must be set before the grid is put in
    // its box.
    g->setFixedSize(kolonner * 78 + 2, rader * 18 + 2);
    // A heading or total wider than its column widens the column, whenever the text is written.
    QObject::connect(g->model(), &QAbstractItemModel::dataChanged, g,
                     [g] { g->setFixedWidth(GiKolonnerTekstrom(g) + 2); });
    for (int r = 0; r < rader; ++r) {
        for (int k = 0; k < kolonner; ++k) {
            auto* celle = new QTableWidgetItem;
            celle->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (r == 0 || k == 0)
                celle->setBackground(g->palette().color(QPalette::Button));
            g->setItem(r, k, celle);
        }
    }
    return g;
}

// The scroll area takes over innhold, which is why the totals grids can be made without a parent.
// The fixed height has room for the horizontal scroll bar, so the bar does not cover the last row
// when it appears.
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

// The order counts. OppdaterAngre and the toolbar look up actions that lagHandlinger makes, and
// layout() exists only after lagOppsett. The on-screen keyboard is added after everything else and
// so lies at the bottom. No employee is set yet, and Init has to follow before the window is used.
TVisetid::TVisetid(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Visetid"));
    setWindowTitle(QStringLiteral("Vise/endre timeliste"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    lagHandlinger();
    OppdaterAngre();
    m_tastatur = new Paaskjermtastatur(nullptr, this, true);
    m_tastatur->setObjectName(QStringLiteral("TouchKeyboard"));
    m_tastatur->hide();
    lagOppsett();
    layout()->addWidget(m_tastatur);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { OppdaterUtklipp(); });
    resize(1012, 746);
}

TVisetid::~TVisetid() = default;

// Creates the actions, registers them in m_handlinger and connects them. The rest of the class
// finds an action by its menu text, so a text changed here must be changed in the lookups as well,
// or handling returns null there.
void TVisetid::lagHandlinger()
{
    m_menyer = new QMenuBar(this);
    // With bygget false the item starts switched off, and koble at the end of this method may turn
    // it on. Without a menu the action is added to the window itself, which keeps its shortcut
    // working. Two actions with the same text would share one key, and the later would replace the
    // earlier in the map.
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
    connect(lag(fil, QStringLiteral("Lagre timelisten"), {K(ctrl | Qt::Key_S)}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { TimeListeLukkOk(false); }); });
    connect(lag(fil, QStringLiteral("Send til godkjenning/lønn"), {}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { SendTilGodkjActionExecute(); }); });
    // Saves the month even when nothing changed, and reads it back.
    auto* lagreOgLes = new QAction(this);
    lagreOgLes->setShortcut(QKeySequence(ctrl | shift | Qt::Key_S));
    addAction(lagreOgLes);
    connect(lagreOgLes, &QAction::triggered, this, [this] {
        Utfoer([this] {
            // Raising the flag gets past the early return in TimeListeLukkOk, which would
            // otherwise answer true without writing. The month is read back only after a
            // successful save, since reading replaces the buffer with what the file holds.
            m_TimelisteEndret = true;
            if (TimeListeLukkOk(false))
                visMaaned(m_M, m_Aa, m_D, m_Sisterad);
        });
    });
    lag(fil, QStringLiteral("&Skriv ut..."), {K(ctrl | Qt::Key_P)}, false);
    fil->addSeparator();
    connect(lag(fil, QStringLiteral("Lagre vindusinnstillinger"), {}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { LagreVindusinnstillinger(); }); });
    connect(lag(fil, QStringLiteral("Gjenopprett vindusinnstillinger"), {}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { GjenopprettVindusinnstillinger(); }); });
    fil->addSeparator();
    QAction* lukk = lag(fil, QStringLiteral("Lukk timelisten"), {}, true);
    lukk->setToolTip(QStringLiteral("Lukk timelisten (Esc)"));
    connect(lukk, &QAction::triggered, this, [this] { reject(); });

    QMenu* rediger = m_menyer->addMenu(QStringLiteral("&Rediger"));
    connect(lag(rediger, QStringLiteral("Klipp &ut"), {K(ctrl | Qt::Key_X), K(shift | Qt::Key_Delete)}, true),
            &QAction::triggered, this, [this] { Utfoer([this] { KlippUtExecute(); }); });
    connect(lag(rediger, QStringLiteral("&Kopier"), {K(ctrl | Qt::Key_C), K(ctrl | Qt::Key_Insert)}, true),
            &QAction::triggered, this, [this] { Utfoer([this] { KopierExecute(); }); });
    connect(lag(rediger, QStringLiteral("&Lim inn"), {K(ctrl | Qt::Key_V), K(shift | Qt::Key_Insert)}, true),
            &QAction::triggered, this, [this] { Utfoer([this] { LimInnExecute(); }); });
    connect(lag(rediger, QStringLiteral("Slett registrering"), {K(ctrl | Qt::Key_D)}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { SlettRegistrering(true); }); });
    connect(lag(rediger, QStringLiteral("Angre"), {K(ctrl | Qt::Key_Z)}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { AngreExecute(); }); });

    QMenu* vis = m_menyer->addMenu(QStringLiteral("&Vis"));
    lag(vis, QStringLiteral("Vis arbeidstid..."), {K(ctrl | Qt::Key_T)}, false);
    lag(vis, QStringLiteral("Vis &fraværsoversikt for hele året..."), {K(ctrl | Qt::Key_F)}, false);
    QAction* prosjekttimer = lag(vis, Oppsett.PROSJEKT_TIMELISTE_TEKSTVIS_MENY, {K(ctrl | alt | Qt::Key_P)}, false);
    // The text of this item comes from the settings, so it is registered a second time under a
    // fixed key. Init uses that key to refresh the text.
    m_handlinger.insert(QStringLiteral("prosjekttimer"), prosjekttimer);
    lag(vis, QStringLiteral("Vis statisti&kk"), {K(ctrl | Qt::Key_K)}, false);
    QAction* korrigeringer = lag(vis, QStringLiteral("Vis &manuelle korrigeringer"), {}, true);
    korrigeringer->setCheckable(true);
    connect(korrigeringer, &QAction::triggered, this, [this] {
        Utfoer([this] {
            if (m_panelManuelleEndringer->isVisible())
                SkjulManuelleKorrigeringer();
            else
                VisManuelleKorrigeringer();
        });
        // The tick follows the panel, also when hiding it was refused.
        handling(QStringLiteral("Vis manuelle korrigeringer"))->setChecked(m_panelManuelleEndringer->isVisible());
    });
    connect(lag(vis, QStringLiteral("Zoom inn/ut"), {K(alt | Qt::Key_Return), K(alt | Qt::Key_Enter)}, true),
            &QAction::triggered, this, [this] { Utfoer([this] { ZoomInnUt(); }); });

    m_gaaTil = m_menyer->addMenu(QStringLiteral("&Gå til"));
    connect(lag(m_gaaTil, QStringLiteral("Neste måned"), {K(ctrl | Qt::Key_PageDown)}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { NesteMaaned(); }); });
    connect(lag(m_gaaTil, QStringLiteral("Forrige måned"), {K(ctrl | Qt::Key_PageUp)}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { ForrigeMaaned(); }); });
    m_gaaTil->addSeparator();

    m_settInn = m_menyer->addMenu(QStringLiteral("&Sett inn"));
    connect(lag(m_settInn, QStringLiteral("blanke           (INS)"), {K(Qt::Key_Insert)}, true), &QAction::triggered,
            this, [this] { Utfoer([this] { SettInnBlanke(); }); });
    handling(QStringLiteral("blanke           (INS)"))
        ->setToolTip(QStringLiteral("Setter inn blanke celler (0.00) til venstre for markør"));
    connect(lag(m_settInn, QStringLiteral("&Betalt fravær..."), {}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { SettInnBetaltFravaer(); }); });
    connect(lag(m_settInn, QStringLiteral("Pålagt &overtid..."), {}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { SettInnPaalagtOvertid(); }); });
    connect(lag(m_settInn, QStringLiteral("&Vakt..."), {}, true), &QAction::triggered, this,
            [this] { Utfoer([this] { SettInnVakt(); }); });
    lag(m_settInn, QStringLiteral("&Utkalling..."), {}, false);
    lag(m_settInn, QStringLiteral("&Framtidig ferie og fravær"), {}, false);

    QMenu* hjelp = m_menyer->addMenu(QStringLiteral("&Hjelp"));
    lag(hjelp, QStringLiteral("Bruk av timelisten"), {K(Qt::Key_F1)}, true);
    lag(hjelp, QStringLiteral("Vis mulige fargekoder for dato kolonnen"), {}, true);

    // This action stands in no menu. It is reached by its shortcut and by the toolbar button that
    // lagOppsett makes for it.
    QAction* settInnVakt = lag(nullptr, QStringLiteral("Sett inn vakt"), {K(ctrl | alt | Qt::Key_V)}, true);
    connect(settInnVakt, &QAction::triggered, this, [this] { Utfoer([this] { SettInnVaktAutomatisk(); }); });
    // On only for an employee with an on-call scheme, which Init finds.
    settTilgjengelig(handling(QStringLiteral("Vakt...")), false);
    settTilgjengelig(settInnVakt, false);
    settInnVakt->setToolTip(QStringLiteral("Setter inn tidlig- og senvakt"));

    // Pop-up menus of the date column and the two totals areas.
    m_datoMeny = new QMenu(this);
    m_datoMeny->addAction(handling(QStringLiteral("Vis mulige fargekoder for dato kolonnen")));
    lag(m_datoMeny, QStringLiteral("Vis gjeldende &arbeidstid"), {}, false);
    m_timetotalMeny = new QMenu(this);
    QAction* overfoer = lag(m_timetotalMeny, QStringLiteral("&Overføre fra overtid til fleksitid"), {}, true);
    connect(overfoer, &QAction::triggered, this, [this] { Utfoer([this] { OverfoerFraOvertidTilFleksitid(); }); });
    // Off until the employee and his month decide.
    settTilgjengelig(overfoer, false);
    m_timetotalMeny->addSeparator();
    // An action group is exclusive by default, so choosing one format clears the other.
    // oppdaterTotaler therefore needs to look at m_visDesimal alone.
    auto* format = new QActionGroup(this);
    m_visTimerMin = lag(m_timetotalMeny, QStringLiteral("Vis som timer og minutter (t.mm)"), {}, true);
    m_visDesimal = lag(m_timetotalMeny, QStringLiteral("Vis som desimaltid (timer,hundredels timer)"), {}, true);
    for (QAction* h : {m_visTimerMin, m_visDesimal}) {
        h->setCheckable(true);
        format->addAction(h);
        connect(h, &QAction::triggered, this, [this] { Utfoer([this] { oppdaterTotaler(); }); });
    }
    m_visTimerMin->setChecked(true);
    m_dagtotalMeny = new QMenu(this);
    lag(m_dagtotalMeny, QStringLiteral("Vis detaljer"), {}, false);

    // Every sub-window opens through the hand-over; an item whose window no one has installed stays off.
    const auto koble = [this](QAction* h, Undervinduer::Vindu vindu, bool bygget) {
        // Replaces the mark that lag set, while the wish stored in the other property is
        // respected: an item already unwanted stays off even when its window is installed.
        h->setProperty(Bygget, bygget);
        h->setEnabled(OenskerPaa(h) && bygget);
        connect(h, &QAction::triggered, this, [this, vindu] { Utfoer([this, vindu] { AapneUndervindu(vindu); }); });
    };
    for (const Undervinduer::Vindu vindu : Undervinduer::AlleVinduer) {
        // The colour codes and the help page are opened by this class, see AapneUndervindu, so
        // these two are on without an installed window.
        const bool egen = vindu == Undervinduer::Vindu::Fargekoder || vindu == Undervinduer::Vindu::Hjelp;
        koble(handling(Undervinduer::RadFor(vindu).handling), vindu, egen || Undervinduer::HarVindu(vindu));
    }
    koble(handling(QStringLiteral("Vis gjeldende arbeidstid")), Undervinduer::Vindu::Arbeidstid,
          Undervinduer::HarVindu(Undervinduer::Vindu::Arbeidstid));
    koble(handling(QStringLiteral("Vis detaljer")), Undervinduer::Vindu::Fravaersoversikt,
          Undervinduer::HarVindu(Undervinduer::Vindu::Fravaersoversikt));
}

// Gathers what a sub-window needs in two bundles. The Vert holds callbacks into this window, for
// saving, refusing, rereading and redrawing, and the Overlevering holds the employee, day, month
// and role. Undervinduer::Aapne gets both with the row that describes the window. The callbacks
// capture this, so they must not be kept longer than the timesheet lives.
void TVisetid::AapneUndervindu(Undervinduer::Vindu vindu)
{
    if (!m_AnsattP)
        return;
    Undervinduer::Aapner aapner = Undervinduer::VinduFor(vindu);
    // The two windows this class handles itself replace whatever opener was looked up above.
    if (vindu == Undervinduer::Vindu::Fargekoder)
        aapner = [this](const Undervinduer::Overlevering&) { VisFargekoder(); };
    else if (vindu == Undervinduer::Vindu::Hjelp)
        aapner = [](const Undervinduer::Overlevering&) { QDesktopServices::openUrl(HjelpeAdresse()); };

    Undervinduer::Vert vert;
    vert.timeListeLukkOk = [this](bool spoer) { return TimeListeLukkOk(spoer); };
    vert.syk100 = [this] { return HentSykeprosent(*m_AnsattP, m_Sisterad, m_M, m_Aa) >= 100.0; };
    vert.avvis = [](const QString& tekst) { PipOgMeld(tekst); };
    vert.timeglassPaa = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    vert.timeglassAv = [] { QApplication::restoreOverrideCursor(); };
    vert.lesInnMaaned = [this] { LesInnMaanedIgjen(); };
    vert.tegnOmDager = [this] { m_drawGrid1->viewport()->update(); };

    Undervinduer::Overlevering o;
    o.eier = this;
    o.ansatt = m_AnsattP;
    o.dag = m_Sisterad;
    o.mnd = m_M;
    o.aar = m_Aa;
    o.administrator = m_Systemansvarlig;
    Undervinduer::Aapne(Undervinduer::RadFor(vindu), vert, o, aapner);
}

// Reads the month into the shared buffer again and returns to the same day and column.
// LesInnMaaned drops unsaved edits, so they must have been saved before the call. The copy in
// m_OrgTider is taken after the reading; taken earlier it would hold the old values, and the next
// check of the row would book a wrong difference.
void TVisetid::LesInnMaanedIgjen()
{
    const QModelIndex naa = m_drawGrid1->currentIndex();
    const int kolonne = naa.isValid() ? naa.column() : 2;
    // Undo entries belong to the month as it was before the window read other months.
    m_angre.Toem();
    OppdaterAngre();
    LesInnMaaned();
    const int r = std::clamp(m_Sisterad, 1, m_modell->antallDager());
    m_Sisterad = r;
    m_OrgTider = TimelisteBuffer.Dato[static_cast<std::size_t>(r - 1)];
    // The selection handler is silenced while the cell is set, and DrawGrid1SelectCell is called
    // directly afterwards. It then runs also when the current cell is the same as before and no
    // signal would come.
    m_velgerIgjen = true;
    m_drawGrid1->setCurrentIndex(m_modell->index(r - 1, kolonne));
    m_velgerIgjen = false;
    DrawGrid1SelectCell(m_drawGrid1->currentIndex());
}

// Builds the window from the top: menu bar, toolbar, a splitter with the day grid over the totals,
// and the status bar. It needs the actions from lagHandlinger. The selection handler is connected
// at the end, and must come after setModel, which creates the selection model it listens to.
void TVisetid::lagOppsett()
{
    auto* hoved = new QVBoxLayout(this);
    hoved->setContentsMargins(0, 0, 0, 0);
    hoved->setSpacing(0);
    hoved->setMenuBar(m_menyer);

    m_toolBar1 = new QToolBar(this);
    m_toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    QStyle* s = style();
    // The toolbar shows the same action as the menu, so a change of state or text reaches both
    // places. The name must belong to a registered action, since the result is used without a null
    // test.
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
    // addWidget returns the toolbar's own action for the button. Visibility is set on that action,
    // because the toolbar controls the widget through it. Init shows it for an employee with an
    // on-call scheme.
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
    m_drawGrid1 = new Timelistegrid(topp);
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
    m_drawGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    // Decides whether the editor may open. The answer starts as false and stays false if the check
    // ends in a TimelisteFeil, which Utfoer catches, so an error keeps the cell closed.
    m_drawGrid1->foerRedigering = [this](const QModelIndex& celle) {
        bool aapnes = false;
        Utfoer([&] { aapnes = DrawGrid1GetEditText(celle); });
        return aapnes;
    };
    // Month changes come back when the editor closes, whatever it wrote.
    m_drawGrid1->etterRedigering = [this] {
        m_tastatur->hide();
        GodtaMndSkifte();
    };
    connect(m_modell, &Timelistemodell::tekstRedigert, this, [this](const QModelIndex& celle, const QString& tekst) {
        Utfoer([&] { DrawGrid1SetEditText(celle, tekst); });
    });
    m_drawGrid1->setTabKeyNavigation(true);
    m_drawGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    m_drawGrid1->setMouseTracking(true);
    // Mouse events reach the viewport and key presses the grid itself, so eventFilter has to be
    // installed on both.
    m_drawGrid1->viewport()->installEventFilter(this);
    m_drawGrid1->installEventFilter(this);
    m_drawGrid1->setColumnWidth(0, 60);
    m_drawGrid1->setColumnWidth(1, 43);
    m_drawGrid1->setColumnWidth(2, Merknadsbredde);
    GiOverskrifteneTekstrom();
    m_alltidVisEditor =
        LesInnstilling(QStringLiteral("TimelisteRedigerModus")).compare(u"JA", Qt::CaseInsensitive) == 0;
    // With the setting on JA, in upper or lower case, a cell opens its editor as soon as it
    // becomes current. With another value, or none, the editor waits for a key or a double click.
    if (m_alltidVisEditor)
        m_drawGrid1->setEditTriggers(m_drawGrid1->editTriggers() | QAbstractItemView::CurrentChanged);
    // The corrections panel lies under the day grid, sized by the splitter between them.
    m_splitter2 = new QSplitter(Qt::Vertical, topp);
    m_splitter2->setObjectName(QStringLiteral("Splitter2"));
    m_splitter2->setChildrenCollapsible(false);
    m_splitter2->addWidget(m_drawGrid1);
    toppOppsett->addWidget(m_splitter2, 1);
    connect(m_drawGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        Utfoer([&] { VisPopup(m_drawGrid1->indexAt(p), m_drawGrid1->viewport()->mapToGlobal(p), false); });
    });

    // The manual-corrections panel stays hidden until asked for; the project panel is kept hidden.
    m_panelManuelleEndringer = new Korreksjonspanel(m_splitter2);
    m_manuelleKorrigeringerLabel = m_panelManuelleEndringer->overskrift();
    m_splitter2->addWidget(m_panelManuelleEndringer);
    m_splitter2->setStretchFactor(0, 3);
    m_splitter2->setStretchFactor(1, 1);
    m_panelManuelleEndringer->hide();
    // The corrections panel reaches this window through these callbacks. The user is the one in
    // m_redigerer, or the employee himself when that pointer is null. The date is fetched at each
    // call, so a window left open past midnight gives the new day.
    Korreksjonspanel::Vert vert;
    vert.forlatRad = [this] { return ForlatRad(); };
    vert.bruker = [this] { return HentFulltNavn(m_redigerer ? *m_redigerer : *m_AnsattP); };
    vert.idag = [] {
        HentDagensDato();
        return DagNrTilTekst(DagNr(DagensDag, DagensMaaned, DagensAar), 1);
    };
    vert.lagre = [this] { return LagreManuelleKorrigeringer(); };
    vert.endret = [this] { m_ManuelleKorrigeringerEndret = true; };
    vert.utfoer = [this](const std::function<void()>& arbeid) { Utfoer(arbeid); };
    m_panelManuelleEndringer->SettVert(vert);

    m_prosjektPanel = new QWidget(topp);
    m_prosjektPanel->setObjectName(QStringLiteral("ProsjektPanel"));
    auto* prosjekt = new QHBoxLayout(m_prosjektPanel);
    m_prosjektLabel = new QLabel(m_prosjektPanel);
    m_columnCBProjectMain = new QComboBox(m_prosjektPanel);
    m_columnCBProjectMain->setObjectName(QStringLiteral("ColumnCBProjectMain"));
    m_columnCBProjectMain->setEditable(true);
    m_columnCBProjectMain->setFixedHeight(25);
    m_varighetLabel = new QLabel(QStringLiteral("Varighet"), m_prosjektPanel);
    m_varighetLabel->setObjectName(QStringLiteral("VarighetLabel"));
    m_startLabel = new QLabel(QStringLiteral("Start "), m_prosjektPanel);
    m_startLabel->setObjectName(QStringLiteral("StartLabel"));
    prosjekt->addWidget(m_prosjektLabel);
    prosjekt->addWidget(new QLabel(m_prosjektPanel));
    prosjekt->addWidget(m_columnCBProjectMain);
    prosjekt->addWidget(m_varighetLabel);
    prosjekt->addWidget(m_startLabel);
    // activated comes only when the user picks an entry. DrawGrid1SelectCell can therefore set the
    // selector for each new cell without the timesheet being marked as changed.
    connect(m_columnCBProjectMain, &QComboBox::activated, this, [this] {
        Utfoer([this] {
            FlyttProsjektInniCelle(false);
            m_TimelisteEndret = true;
        });
    });
    m_columnCBProjectMain->installEventFilter(this);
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
    m_drawGrid2->viewport()->installEventFilter(this);
    connect(m_drawGrid3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_dagtotalMeny->popup(m_drawGrid3->mapToGlobal(p)); });
    m_drawGrid3->viewport()->installEventFilter(this);
    // Extra height goes to the day grid, and the totals keep theirs.
    m_splitter1->setStretchFactor(0, 1);
    m_splitter1->setStretchFactor(1, 0);

    m_statusBar1 = new QStatusBar(this);
    m_statusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar1->setSizeGripEnabled(false);
    hoved->addWidget(m_statusBar1);

    // A hidden text that serves as a running log of the months read and the undo entries made.
    // UtfoerLagring writes it to the trace file when tracing is on.
    m_memo1 = new QPlainTextEdit(this);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->hide();

    // When this signal comes, the current cell has already moved. DrawGrid1Click(true) checks the
    // row that was left and may move the selection back to it, so DrawGrid1SelectCell is given the
    // grid's current cell and not ny, which may be outdated by then.
    connect(m_drawGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& ny, const QModelIndex&) {
                if (!ny.isValid() || m_velgerIgjen || !m_AnsattP)
                    return;
                Utfoer([this, ny] {
                    if (!DrawGrid1Click(true))
                        return;
                    DrawGrid1SelectCell(m_drawGrid1->currentIndex());
                });
            });
}

QTableView* TVisetid::drawGrid1() const
{
    return m_drawGrid1;
}

// Gives null for a text that no action is registered under. The months of the go-to menu are found
// here too, under their object names.
QAction* TVisetid::handling(const QString& navn) const
{
    return m_handlinger.value(Navn(navn), nullptr);
}

bool TVisetid::OenskerPaa(const QAction* handling)
{
    return handling->property(Oensket).toBool();
}

// Stores the wish and applies it together with the built mark, so wanting an item that has nothing
// behind it still leaves it off. Code that switches an action off for a moment calls setEnabled
// directly, so the stored wish survives and GodtaMndSkifte can restore the state from it.
void TVisetid::settTilgjengelig(QAction* h, bool paa)
{
    h->setProperty(Oensket, paa);
    h->setEnabled(paa && h->property(Bygget).toBool());
}

// An administrator passes every test; anyone else needs the right on the employee record. The
// record is dereferenced, so m_AnsattP must be set.
bool TVisetid::HarRett(int rett) const
{
    return m_Systemansvarlig || HarTilgang(*m_AnsattP, rett);
}

// True means that the caller may go on, not that anything was written: an unchanged month and the
// answer No both give true. After No the buffer still holds the edits and the flag stays up, so
// the caller should go on to read a month or close. False means that the row could not be left,
// the user cancelled or the save was refused, and the month must stay open.
bool TVisetid::TimeListeLukkOk(bool SpoerOmLagring)
{
    if (!m_TimelisteEndret)
        return true;
    // The row has to be left first, because leaving it is what checks the day and books its hours.
    // Saving without it would write a day that the totals do not yet include.
    if (!ForlatRad()) {
        Pip();
        m_statusBar1->showMessage(QStringLiteral("Du må avslutte endringen før du kan lagre timelisten."));
        return false;
    }
    if (SpoerOmLagring) {
        const int svar = Lagrespoersmaal::Spoer(this);
        if (svar == QMessageBox::Cancel)
            return false;
        if (svar == QMessageBox::No)
            return true;
    }
    return UtfoerLagring();
}

// Saves in a fixed order: compare the lock status with the file, set the status fields, add the
// approval marks, write the files as one group and renew the copies that the next save compares
// with. The refusal comes before anything is changed, so the edits are still in the buffer
// afterwards.
bool TVisetid::UtfoerLagring()
{
    Ansatt& a = *m_AnsattP;
    AnsattStatus& s = a.Status;
    HentDagensDato();
    // Locked or approved by someone else while the window was open: the month is theirs now.
    const auto filStatus = static_cast<std::uint16_t>(HentPayxferStatus(a, m_M, m_Aa));
    // Sperret stops the save. TaFilens logs the change and takes over the status from the file, so
    // that the older status in memory is not written back over the newer one. Uendret goes
    // straight on.
    switch (Timelistelagring::SammenlignPayxfer(TimelisteBuffer.PayxferStatus, filStatus)) {
    case Timelistelagring::Statusutfall::Sperret:
        PipOgMeld(
            QStringLiteral("Timelisten er blitt sperret eller godkjent mens den var åpen. Endringene er ikke lagret."));
        return false;
    case Timelistelagring::Statusutfall::TaFilens:
        SkrivLogg(StemplingsNavn(a), TekstTilLagret(QStringLiteral(
                                         "Endring foretatt på timelisten etter at den var blitt sperret/godkjent.")));
        TimelisteBuffer.PayxferStatus = filStatus;
        break;
    case Timelistelagring::Statusutfall::Uendret:
        break;
    }

    // The status fields describe the present day, so a save of another month leaves them alone.
    const bool denneMaaned = m_M == DagensMaaned && m_Aa == DagensAar;
    if (denneMaaned) {
        // The days are stored from index 0: on the 15th, today is index 14 and tomorrow index 15.
        // On the last day of the month there is no tomorrow in this buffer, and a null pointer
        // says so.
        const DagTider& idag = TimelisteBuffer.Dato[static_cast<std::size_t>(DagensDag - 1)];
        const DagTider* imorgen =
            DagensDag < DagerIMnd(m_M, m_Aa) ? &TimelisteBuffer.Dato[static_cast<std::size_t>(DagensDag)] : nullptr;
        const Timelistelagring::Tavlefelter t = Timelistelagring::Tavle(idag, imorgen);
        s.Inne = t.inne ? 1 : 0;
        if (t.endreProsjekt)
            s.Prosjektnr = t.prosjektnr;
        s.Statustegn = t.statustegn;
        s.DagensFravaerskode = t.fravaerskode;
        if (t.oppdaterSystemKontroll)
            OppdaterSystemKontroll(Systemkontroll, a.AnsattNr, t.inne, false);
    }
    // SendTilGodkjActionExecute raises these two flags just before it saves, so the approval mark
    // and the month are written together.
    TimelisteBuffer.PayxferStatus = Timelistelagring::MedGodkjenning(
        TimelisteBuffer.PayxferStatus, m_flag_BrukerSendtTilGodkjenning, m_flag_LederAttestert);

    // Time off in lieu can change while days are edited, and the old and the new value are logged.
    // m_OrgAvspasering is renewed afterwards, so the next save logs only a further change. An
    // administrator's surname is added to the name in the log line.
    if (s.Avspasering != m_OrgAvspasering) {
        QString navn = HentNavn(&a);
        if (m_Systemansvarlig && m_redigerer)
            navn += QStringLiteral(" Adm: ") + TekstFraLagret(m_redigerer->Etternavn);
        SkrivLogg(TekstTilLagret(navn),
                  TekstTilLagret(QStringLiteral("Avspasering endret fra ") + TimerTekst(m_OrgAvspasering) +
                                 QStringLiteral(" til ") + TimerTekst(s.Avspasering) +
                                 QStringLiteral(" under endring av timeliste for ") + MaanedNavn(m_M).toLower() + u' ' +
                                 QString::number(m_Aa)));
        m_OrgAvspasering = s.Avspasering;
    }

    // Everything the save writes — the month, its year totals, the status fields, a recount and the
    // flexitime carried into later months — is one group: a program killed inside the save leaves
    // either what was there before or all of it. Reads inside the group see what it has written.
    QString kategori;
    bool rekalkulert = false;
    {
        Skrivejournal journal(a.AnsattNr);
        // The automatic recount runs only for the current month, with the setting on and when
        // TrengerRekalkulering finds a deviation; that call also fills in kategori for the message
        // below. The recalculated month is saved before the year is read and summed, since the sum
        // is built from the saved months.
        if (Oppsett.AUTOREKALK_VED_TIMELISTEENDRING && m_TimelisteEndret && denneMaaned &&
            TrengerRekalkulering(a, m_M, m_Aa, kategori)) {
            RekalkulerMaaned(a, m_M, m_Aa, TimelisteBuffer);
            LagreTimeliste(a, m_M, m_Aa);
            LesAnsattAarstotal(a, m_Aa);
            SummerAarstotal(a, m_Aa, AarstotalBuffer);
            rekalkulert = true;
        }

        // Month and year totals first, then the fields of the status record this window changed.
        LagreStempling(a, m_M, m_Aa);
        // Must come after LagreStempling. The carrying opens later months in the same
        // TimelisteBuffer, so edits of this month that were not yet written would be lost.
        if (TimelisteBuffer.FlexitidHitilMnd != m_OrgFlexitid)
            OverfoerFleksitidTilSenereMaaneder();
        journal.fullfoer();
    }
    // Lowered only after the group is complete. If a write ends in an exception, the timesheet is
    // still marked as changed and can be saved again.
    m_TimelisteEndret = false;
    if (rekalkulert)
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Auto rekalkulering er skrudd på for denne timelisten: Endringene i timelisten ble lagret, "
                           "og måned/år ble rekalkulert. Justert: ") +
            kategori + u'.');

    // The year is passed as 0 here. In OverfoerFraOvertidTilFleksitid the real year is passed, and
    // there the change is kept as a correction as well.
    if (FastData.UtvidetLogging)
        LoggTimelisteEndringer(a.AnsattNr, m_OrgStemplingsdata, TimelisteBuffer, m_M, 0, m_Systemansvarlig,
                               TekstTilLagret(HentFulltNavn(m_redigerer ? *m_redigerer : a)));
    // What is saved is the base of the next save's change log.
    m_OrgStemplingsdata = TimelisteBuffer;

    // The file is truncated and the whole hidden log written again, so after each save it covers
    // everything this window has logged so far.
    if (Timelistespor::Aktiv()) {
        const QString katalog = Timelistespor::Katalog();
        QFile spor(katalog + u'/' + Timelistespor::Filnavn(a.AnsattNr, 1));
        if (!katalog.isEmpty() && spor.open(QIODevice::WriteOnly | QIODevice::Truncate))
            spor.write(m_memo1->toPlainText().toUtf8());
    }

    m_modell->Oppdater(a, m_M, m_Aa, DagensDag, DagensMaaned, DagensAar);
    oppdaterTotaler();
    return true;
}

void TVisetid::SendTilGodkjActionExecute()
{
    Ansatt& a = *m_AnsattP;
    // MndNr turns month and year into one number that can be compared. With the last stamping in
    // May, May and later months are refused, while April and earlier can be sent.
    if (MndNr(m_M, m_Aa) >= MndNr(a.Status.SisteStemplingMnd, a.Status.SisteStemplingAar)) {
        PipOgMeld(QStringLiteral(
            "Feil. Denne måneden er ikke avsluttet ennå. (En måned blir automatisk avsluttet når en gyldig "
            "innstempling "
            "er foretatt i måneden etter. I en avsluttet måned er alle dager i timelisten krysset av med en grønn "
            "hake.)"));
        return;
    }
    // No is the default: the month cannot be changed afterwards.
    if (!Vindusgrensesnitt::spoerMedTittel(
            QStringLiteral("Ønsker du å sende denne timelisten til godkjenning? Timelisten vil deretter kunne bli "
                           "attestert av leder. Timelisten kan ikke lenger endres etter at den er sendt til "
                           "godkjenning."),
            QStringLiteral("SEND TIL GODKJENNING/LØNN"), false))
        return;
    // Marks the month as changed so that the save below runs even when no cell was edited. Without
    // this TimeListeLukkOk would answer true at once and the approval mark would not be written.
    m_TimelisteEndret = true;
    // Only someone else who manages him attests; the employee himself always sends.
    const Ansatt* bruker = m_redigerer ? m_redigerer : m_AnsattP;
    if (bruker->AnsattNr != a.AnsattNr && ErLederFor(a, bruker)) {
        SkrivLogg(StemplingsNavn(a), TekstTilLagret(QStringLiteral("Timelisten ble attestert av leder:")));
        m_flag_LederAttestert = true;
    } else {
        SkrivLogg(StemplingsNavn(a), TekstTilLagret(QStringLiteral("Timelisten ble sendt til godkjenning/lønn.")));
        m_flag_BrukerSendtTilGodkjenning = true;
    }
    if (!TimeListeLukkOk(false))
        return;
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Timelisten er nå sendt til godkjenning. Senere endringer på timelisten må avtales med leder."));
    m_modell->Oppdater(a, m_M, m_Aa, DagensDag, DagensMaaned, DagensAar);
    settTilgjengelig(handling(QStringLiteral("Send til godkjenning/lønn")), false);
}

// Carries a changed flexitime balance forward, month by month, up to the month of the last
// stamping. The new and the old balance are both held within the transfer limits before the
// difference is taken, so only what can be carried moves on. With a maximum of 20, an old balance
// of 18 and a new one of 25, the new becomes 20 and the difference 2; a next month standing at 30
// becomes 32.
void TVisetid::OverfoerFleksitidTilSenereMaaneder()
{
    Ansatt& a = *m_AnsattP;
    int m = m_M;
    int aar = m_Aa;
    double ny = TimelisteBuffer.FlexitidHitilMnd;
    double org = m_OrgFlexitid;
    bool flyttet = false;
    // The loop ends at the month of the last stamping. If that is the month shown, nothing is
    // opened, and only m_OrgFlexitid is renewed below.
    while (MndNr(m, aar) < MndNr(a.Status.SisteStemplingMnd, a.Status.SisteStemplingAar)) {
        const double maks = HentMaksFleksitidOverfoering(a, DagerIMnd(m, aar), m, aar);
        const double min = HentMinFleksitidOverfoering(a, DagerIMnd(m, aar), m, aar);
        ny = std::max(std::min(ny, maks), min);
        org = std::min(org, maks);
        if (org < min) {
            org = min;
            SkrivLogg(TekstTilLagret(TekstFraLagret(a.Fornavn) + u' ' + TekstFraLagret(a.Etternavn)),
                      TekstTilLagret(QStringLiteral("Fleksitid overført er mindre enn tillatt verdi.")));
        }
        const double diff = ny - org;
        NesteMnd(m, aar);
        AapneTimeliste(a, m, aar);
        flyttet = true;
        // The next month's own balance is read before it is changed and again after. These two
        // values are the old and the new balance of the next round, where that month's limits
        // apply.
        org = TimelisteBuffer.FlexitidHitilMnd;
        TimelisteBuffer.FlexitidHitilMnd = org + diff;
        ny = TimelisteBuffer.FlexitidHitilMnd;
        LagreTimeliste(a, m, aar);
    }
    // The shared buffer now holds a later month. The month on screen is opened again, so that code
    // after this call works on the right days.
    if (flyttet)
        AapneTimeliste(a, m_M, m_Aa);
    m_OrgFlexitid = TimelisteBuffer.FlexitidHitilMnd;
}

// Passing false makes the row be checked although the current cell has not moved, as is the case
// when a menu action starts while a changed row is still selected. True means that the row is
// checked and no change in it waits.
bool TVisetid::ForlatRad()
{
    return DrawGrid1Click(false) && !m_RadEndret;
}

// Prepares a fresh window: settings, month, start cell, then the menus that depend on the
// employee's rights. AP is kept as a pointer and must stay valid for as long as the window lives.
// The steps after LesInnMaaned use the buffer that it fills.
void TVisetid::Init(AnsattPtr AP, int DD, int MM, int AAAA, bool KorvantaAnsvarlig)
{
    lesVindusinnstillinger();
    m_angre.Nullstill();
    OppdaterAngre();
    m_M = MM;
    m_Aa = AAAA;
    m_D = Timelistenavigasjon::BegrensDag(DD, MM, AAAA);
    m_AnsattP = AP;
    m_Systemansvarlig = KorvantaAnsvarlig;
    HentDagensDato();

    const Ansatt& a = *m_AnsattP;
    QString tittel = QStringLiteral("Timeliste for ") + TekstFraLagret(a.Fornavn) + u' ' + TekstFraLagret(a.Etternavn);
    if (!a.Avdeling.isEmpty())
        tittel += QStringLiteral("  Avdeling: ") + TekstFraLagret(a.Avdeling) + u' ' + TekstFraLagret(a.Seksjon);
    setWindowTitle(tittel);

    // Read as a stamping reads it, so that a stamp-in made here writes only what it changed.
    LesStemplingsstatus(*m_AnsattP);
    // Taken after the status has been read afresh, so that UtfoerLagring compares with the stored
    // value and not with an older one in memory.
    m_OrgAvspasering = m_AnsattP->Status.Avspasering;
    LesInnMaaned();

    if (Timelistespor::Aktiv())
        Timelistespor::Roter(a.AnsattNr);

    plasserIGrid();
    m_Feilmelding.clear();
    byggGaaTil();
    FKPopupInit();
    InnUtPopupInit();

    settTilgjengelig(handling(QStringLiteral("Vakt...")), false);
    settTilgjengelig(handling(QStringLiteral("Utkalling...")), false);
    settTilgjengelig(handling(QStringLiteral("Pålagt overtid...")), HarTilgang(a, PaalagtOvertidTilgang));
    const int vakt = HentVaktordning(a, m_D, m_M, m_Aa);
    QAction* settInnVakt = handling(QStringLiteral("Sett inn vakt"));
    settTilgjengelig(settInnVakt, vakt > 0);
    if (vakt > 0) {
        settTilgjengelig(handling(QStringLiteral("Vakt...")), true);
        m_vaktButton->setVisible(true);
        // The toolbar's action for the button is not the action the button runs. It is found by
        // asking which action carries the button as its widget.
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
    // Column 0 of the selector holds the project number and column 1 the text sorted on here. The
    // sort moves whole rows, so the number follows its text, and FlyttProsjektInniCelle can still
    // read it from column 0.
    if (Oppsett.PROSJEKT_SORTER_ETTER_NAVN) {
        if (auto* modell = qobject_cast<QStandardItemModel*>(m_columnCBProjectMain->model()))
            modell->sort(1);
        m_columnCBProjectMain->setModelColumn(1);
    }
}

void TVisetid::GiOverskrifteneTekstrom()
{
    // Widths given, or saved with another font, never cut a heading or a date; the remark column is
    // cut to its width by design.
    QHeaderView* hode = m_drawGrid1->horizontalHeader();
    for (int k = 0; k < m_modell->columnCount(QModelIndex()); ++k)
        if (m_drawGrid1->columnWidth(k) < hode->sectionSizeHint(k))
            m_drawGrid1->setColumnWidth(k, hode->sectionSizeHint(k));
    m_drawGrid1->setColumnWidth(
        0, qMax(m_drawGrid1->columnWidth(0), Timelistetegner::Datokolonnebredde(m_drawGrid1->fontMetrics())));
}

// The window is first centred in its default size, and that stands when no settings can be read.
// Stored values are then laid over it: size and position count only as complete pairs. The window
// is held within the screen once more at the end, because the stored values may not suit the
// present one. If no screen is known, 1024 by 768 is assumed.
void TVisetid::lesVindusinnstillinger()
{
    Timelisteoppsett oppsett;
    const QScreen* skjerm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect flate = skjerm ? skjerm->availableGeometry() : QRect(0, 0, 1024, 768);
    HoldInnenforSkjerm(this);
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
    GiOverskrifteneTekstrom();
    m_visManuelleEndringerVedStart = oppsett.VisManuelleEndringer;
    HoldInnenforSkjerm(this);
}

// Reads the month in m_M and m_Aa from file and resets everything that tells what has changed: the
// copies that later saves compare with, and the flags. Unsaved edits in the buffer are lost, so
// callers save or ask first. The undo list is not touched here; callers empty it themselves.
void TVisetid::LesInnMaaned()
{
    m_memo1->appendPlainText(QStringLiteral("Timeliste: ") + QString::number(m_M) + u'-' + QString::number(m_Aa));
    const Ansatt& a = *m_AnsattP;
    AapneTimeliste(a, m_M, m_Aa);
    m_OrgStemplingsdata = TimelisteBuffer;
    m_OrgFlexitid = TimelisteBuffer.FlexitidHitilMnd;

    m_avvikskategori.clear();
    m_feilkalkulert = TrengerRekalkulering(a, m_M, m_Aa, m_avvikskategori);
    // The headings are green when the totals agree. When they do not, the colour comes from the
    // settings, and a negative setting means that green is kept.
    const int farge = Oppsett.TIMELISTE_OVERSKRIFTERFARGE_IKKEREKALK;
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
    // The transfer of overtime is offered in the current month, and only where there is flexitime.
    // Sending is offered in the other months, as long as bit 5 of PayxferStatus (value 32) is
    // clear.
    if (m_M == DagensMaaned && m_Aa == DagensAar) {
        settTilgjengelig(overfoer, TimelisteBuffer.FlexitidHitilMnd != 0.0 || HarFleksitid(a, 1, m_M, m_Aa) ||
                                       HarFleksitid(a, 4, m_M, m_Aa));
        settTilgjengelig(send, false);
    } else {
        settTilgjengelig(overfoer, false);
        settTilgjengelig(send, !(TimelisteBuffer.PayxferStatus & (1u << 5)));
    }
    // Stands after the choice above because it can only take the transfer away, never give it.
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

// Works out both totals grids from the buffers and stores nothing, so it can be called after any
// change. Before the grid has a current cell, the day from Init or from the month change is used
// in its place.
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
    // A column without a heading (no travel, on-call or shift allowance, no sum) has nothing to show.
    for (int k = 1; k < Timelistetotaler::Timekolonner; ++k)
        m_drawGrid2->setColumnHidden(k, timer[0][static_cast<std::size_t>(k)].isEmpty());
    // Measured again because hiding columns changes the width needed. The adjustment that follows
    // each written text has already run by then, with the earlier set of visible columns.
    m_drawGrid2->setFixedWidth(GiKolonnerTekstrom(m_drawGrid2) + 2);
    const auto dager = Timelistetotaler::Heledager();
    for (int r = 0; r < Timelistetotaler::Dagrader; ++r)
        for (int k = 0; k < Timelistetotaler::Dagkolonner; ++k)
            m_drawGrid3->item(r, k)->setText(dager[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
}

// m_Sisterad and m_OrgTider are set before the cell is selected. The selection handler then finds
// the same row, returns at once from DrawGrid1Click and checks nothing. When the day number is
// today's, the cursor goes to column 2; for other days the number of stampings decides the column.
void TVisetid::plasserIGrid()
{
    const int rad = m_D;
    int kolonne = 2;
    if (m_D != DagensDag)
        kolonne = Timelistenavigasjon::StartKolonne(
            AntallStemplinger(TimelisteBuffer.Dato[static_cast<std::size_t>(m_D - 1)]));
    m_Sisterad = rad;
    m_OrgTider = TimelisteBuffer.Dato[static_cast<std::size_t>(rad - 1)];
    m_drawGrid1->setCurrentIndex(m_modell->index(rad - 1, kolonne));
    DrawGrid1SelectCell(m_drawGrid1->currentIndex());
}

void TVisetid::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // The start position is set once. A show event that comes before Init is passed over and does
    // not use up the first time.
    if (!m_foersteVisning || !m_AnsattP)
        return;
    m_foersteVisning = false;
    // Delayed a little so that the window gets its size first, since VisManuelleKorrigeringer
    // shares out the splitter's heights. The visibility test covers a panel that the user has
    // opened in the meantime.
    if (m_visManuelleEndringerVedStart)
        QTimer::singleShot(50, this, [this] {
            if (!m_panelManuelleEndringer->isVisible())
                Utfoer([this] { VisManuelleKorrigeringer(); });
        });
    // Today is scrolled to the bottom, with the days before it above. Another day after the 7th
    // gets two days above it: for day 20 the top row is index 17, which is day 18. Earlier days
    // need no scrolling.
    if (m_D == DagensDag)
        m_drawGrid1->scrollTo(m_modell->index(m_D - 1, 0), QAbstractItemView::PositionAtBottom);
    else if (m_D > 7)
        m_drawGrid1->scrollTo(m_modell->index(m_D - 3, 0), QAbstractItemView::PositionAtTop);
    m_drawGrid1->setFocus();
}

void TVisetid::byggGaaTil()
{
    const QList<QAction*> gamle = m_gaaTil->actions();
    // The first three entries are next month, previous month and the separator, and they stay. The
    // rest is rebuilt. The removed actions are deleted once control is back in the event loop,
    // since one of them may be the action now running.
    for (int i = 3; i < gamle.size(); ++i) {
        m_gaaTil->removeAction(gamle[i]);
        gamle[i]->deleteLater();
    }
    const Ansatt& a = *m_AnsattP;
    const auto punkter =
        Maanedsliste::Bygg(m_M, m_Aa, [&a](int m, int aar) { return Maanedsliste::ErValgbar(a, m, aar); });
    // The object name identifies the month: VelgMaaned gets it as text and reads month and year
    // back from it through TolkNavn. The name is captured by value because p does not outlive the
    // call.
    auto leggTil = [this](QMenu* meny, const Maanedspunkt& p) {
        QAction* h = meny->addAction(p.tekst);
        h->setObjectName(p.navn);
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

// Switches the window to a month. Callers must have left the row and settled the question of
// saving, since the buffer is replaced. dag becomes the day of the window and rad the row to
// select; the two may differ. The column of the current cell is kept.
void TVisetid::visMaaned(int mnd, int aar, int dag, int rad)
{
    const QModelIndex naa = m_drawGrid1->currentIndex();
    const int kolonne = naa.isValid() ? naa.column() : 2;
    // An open corrections panel is filled again for the month now shown.
    const bool korrigeringer = m_panelManuelleEndringer->isVisible();
    // The panel is closed before m_M and m_Aa change. Closing may save waiting corrections, and
    // these belong to the month that is still set. If that save fails, the month is not changed.
    if (korrigeringer && !SkjulManuelleKorrigeringer())
        return;
    m_M = mnd;
    m_Aa = aar;
    m_D = dag;
    // An undo entry names a day and a column but no month, so an old one would be applied to the
    // wrong month.
    m_angre.Toem();
    OppdaterAngre();
    LesInnMaaned();
    // A day that the new month does not have becomes its last: row 31 becomes 30 in a month of 30
    // days.
    const int r = std::clamp(rad, 1, m_modell->antallDager());
    m_Sisterad = r;
    m_OrgTider = TimelisteBuffer.Dato[static_cast<std::size_t>(r - 1)];
    m_velgerIgjen = true;
    m_drawGrid1->setCurrentIndex(m_modell->index(r - 1, kolonne));
    m_velgerIgjen = false;
    m_drawGrid1->scrollTo(m_drawGrid1->currentIndex());
    DrawGrid1SelectCell(m_drawGrid1->currentIndex());
    if (korrigeringer)
        VisManuelleKorrigeringer();
}

void TVisetid::ForrigeMaaned()
{
    // Three conditions in a fixed order, where the first refusal stops the rest: the row must be
    // in order, the month saved or given up, and waiting corrections saved. A month that is not
    // found gives a beep and the present month stays.
    if (!ForlatRad() || !TimeListeLukkOk(true) || !KorreksjonerLagretFoerMndSkifte())
        return;
    m_angre.Toem();
    OppdaterAngre();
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
    if (!ForlatRad() || !TimeListeLukkOk(true) || !KorreksjonerLagretFoerMndSkifte())
        return;
    m_angre.Toem();
    OppdaterAngre();
    HentDagensDato();
    const auto neste =
        Timelistenavigasjon::NesteMaaned(m_M, m_Aa, DagensDag, DagensMaaned, DagensAar,
                                         [](int m, int a) { return FilFinnes(HentMaanedsfilnavn(m, a)); });
    // A month that cannot be reached gives a beep. One that may be created is created only after a
    // Yes, and before visMaaned tries to open it. In the other cases the present month stays on
    // screen.
    if (neste.mangler) {
        Pip();
        return;
    }
    if (neste.maaOpprettes) {
        if (!Brukergrensesnitt::aktivt().spoer(
                {QStringLiteral("Timelisten for denne måneden er ikke generert ennå. Ønsker du å gjøre dette nå?"),
                 QStringLiteral("Korvanta")}))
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
    if (!Maanedsliste::TolkNavn(navn, mnd, aar) || !ForlatRad() || !TimeListeLukkOk(true) ||
        !KorreksjonerLagretFoerMndSkifte())
        return;
    if (Maanedsliste::ErValgbar(*m_AnsattP, mnd, aar)) {
        visMaaned(mnd, aar, Timelistenavigasjon::BegrensDag(m_D, mnd, aar),
                  Timelistenavigasjon::BegrensDag(m_D, mnd, aar));
        return;
    }
    // The month cannot be chosen after all, so the present one is read again. This also brings the
    // grid back to what the file holds if the user has just answered No to saving.
    visMaaned(m_M, m_Aa, m_D, m_Sisterad);
    Pip();
}

// The menu item, Esc and the window's close button all come here, and a plain return keeps the
// window open. The month is dealt with first, then corrections that are still waiting in the
// panel.
void TVisetid::reject()
{
    if (!TimeListeLukkOk(true))
        return;
    if (m_panelManuelleEndringer->isVisible() && m_panelManuelleEndringer->LagreAktiv()) {
        const int svar = Lagrespoersmaal::SpoerKorreksjoner(this);
        // Starts as false only for the answer Yes. If the save then ends in a TimelisteFeil,
        // Utfoer catches it, the value stays false and the window remains open with the
        // corrections in it. No goes on without saving.
        bool lagret = svar != QMessageBox::Yes;
        if (svar == QMessageBox::Cancel)
            return;
        if (svar == QMessageBox::Yes)
            Utfoer([&] { lagret = LagreManuelleKorrigeringer(); });
        if (!lagret)
            return;
    }
    QDialog::reject();
}

int TVisetid::VisModalt()
{
    // The callback calls the base class directly and so passes by the questions that the
    // overridden reject asks.
    return visModaltEllerSkript(*this, [this] { QDialog::reject(); });
}

// Called before a cell editor opens. Changing month, saving, closing and printing are held back
// while a typed text has not yet reached the buffer. The actions are disabled directly, so the
// wish stored on each stays as it was for GodtaMndSkifte.
void TVisetid::ForhindreMndSkifte()
{
    for (const char* navn : {"Forrige måned", "Neste måned", "Lukk timelisten", "Lagre timelisten", "Skriv ut..."})
        handling(QString::fromUtf8(navn))->setEnabled(false);
    m_gaaTil->menuAction()->setEnabled(false);
    m_settInn->menuAction()->setEnabled(false);
    // The open editor does its own copying, cutting and pasting.
    for (const char* navn : {"&Kopier", "Klipp &ut", "&Lim inn"})
        settTilgjengelig(handling(QString::fromUtf8(navn)), true);
}

// Undoes ForhindreMndSkifte from the two marks on each action, so an item that was off for another
// reason is not turned on. It also runs at every cell selection, when nothing was held back, and
// so must bear being repeated.
void TVisetid::GodtaMndSkifte()
{
    for (const char* navn : {"Forrige måned", "Neste måned", "Lukk timelisten", "Lagre timelisten", "Skriv ut..."}) {
        QAction* h = handling(QString::fromUtf8(navn));
        h->setEnabled(OenskerPaa(h) && h->property(Bygget).toBool());
    }
    m_gaaTil->menuAction()->setEnabled(true);
    m_settInn->menuAction()->setEnabled(m_AnsattP && HarRett(KlokkeslettTilgang));
    OppdaterUtklipp();
}

// Full screen hides the totals and the status bar and narrows the columns, so that more slots fit
// beside each other. The width of the remark column is remembered for the way back; the slot
// columns return to the default width.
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

// Recognises the two project keys: the star on the numeric keypad and Ctrl+Shift+P. The keypad
// flag keeps an ordinary star usable as text. True means that the key is used up, also when
// nothing came of it.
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

void TVisetid::keyPressEvent(QKeyEvent* hendelse)
{
    // Esc together with another key is swallowed here. Plain Esc goes on to QDialog, which calls
    // reject, and there the user is asked about saving.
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
    // The grid's own keys are taken only while no editor is open. With one open, Delete and Insert
    // belong to the text being typed and must not clear or move the whole cell.
    if (objekt == m_drawGrid1 && hendelse->type() == QEvent::KeyPress && !m_drawGrid1->iRedigering()) {
        bool brukt = false;
        Utfoer([&] { brukt = DrawGrid1KeyDown(static_cast<QKeyEvent*>(hendelse)); });
        if (brukt)
            return true;
    }
    if (objekt == m_drawGrid1->viewport() && hendelse->type() == QEvent::MouseButtonDblClick && Oppsett.TOUCHSCREEN) {
        // On a touch screen a double tap opens the pop-up menus, as a right click does.
        const QPoint p = static_cast<QMouseEvent*>(hendelse)->position().toPoint();
        Utfoer([&] { VisPopup(m_drawGrid1->indexAt(p), m_drawGrid1->viewport()->mapToGlobal(p), false); });
        return true;
    }
    // The totals grids are tested for null because the filter is already active on the day grid
    // before lagOppsett has made them.
    if (m_drawGrid2 && objekt == m_drawGrid2->viewport() && hendelse->type() == QEvent::MouseButtonDblClick &&
        Oppsett.TOUCHSCREEN) {
        // On a touch screen a double tap on the hour totals is the transfer of their pop-up.
        QAction* overfoer = handling(QStringLiteral("Overføre fra overtid til fleksitid"));
        if (overfoer->isEnabled())
            overfoer->trigger();
        return true;
    }
    if (m_drawGrid3 && objekt == m_drawGrid3->viewport() && hendelse->type() == QEvent::MouseButtonDblClick) {
        // A double click on the whole-day totals is their pop-up's "Vis detaljer".
        QAction* detaljer = handling(QStringLiteral("Vis detaljer"));
        if (detaljer->isEnabled())
            detaljer->trigger();
        return true;
    }
    if (objekt == m_columnCBProjectMain && hendelse->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(hendelse)->key() == Qt::Key_Delete) {
        Utfoer([this] { ProsjektSlettetIVelger(); });
        return true;
    }
    // Notices starting with MERK are left standing. Sjekk_og_OppdaterOk uses that word when a
    // day's hours are not counted until the next stamping in, and a mere movement of the pointer
    // should not remove it.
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
    // A maximised window has its earlier size in normalGeometry. Saving that keeps a sensible size
    // for when the window is no longer maximised; the present geometry is used if there is none.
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

// Made at first use and reused later, as a child of this window. It is shown without blocking, so
// the timesheet can be used beside it. The size is adjusted before the move, because the centring
// uses it.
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

// A base set with SettHjelpebase goes before the one in the settings. The page is added with its
// own slash, so the base should not end in one.
QUrl TVisetid::HjelpeAdresse()
{
    const QString base = Hjelpebase().isEmpty() ? Oppsett.HjelpKorvantaURLBase : Hjelpebase();
    return QUrl(base + QStringLiteral("/timeliste.html"));
}

void TVisetid::SettHjelpebase(const QString& base)
{
    Hjelpebase() = base;
}

// Runs an action and turns a TimelisteFeil into a message; other exceptions pass on. What the
// action did before the error is not undone. A result that the action sets from inside keeps its
// first value after an error, so callers start it at the refusing answer.
void TVisetid::Utfoer(const std::function<void()>& operasjon)
{
    try {
        operasjon();
    } catch (const TimelisteFeil& feil) {
        Brukergrensesnitt::aktivt().melding(feil.tekst());
    }
}

// ---- Editing of the day grid ----

Timelisteredigering::Dagssituasjon TVisetid::Dagssituasjon(int dag) const
{
    // Collects what the editing rules need to know about one day. The dates become day numbers, so
    // they compare correctly across months and years. Today comes from the global date fields,
    // which the methods that open a cell refresh with HentDagensDato just before.
    const Ansatt& a = *m_AnsattP;
    Timelisteredigering::Dagssituasjon s;
    s.sperregrunn = HentSperreGrunn(dag, m_M, m_Aa);
    if (s.sperregrunn > 0)
        HentSperreTekst(s.sperregrunn, s.sperretekst);
    s.syk100 = HentSykeprosent(a, dag, m_M, m_Aa) >= 100.0;
    s.dagensdato = DagNr(DagensDag, DagensMaaned, DagensAar);
    s.endredato = DagNr(dag, m_M, m_Aa);
    s.statusdato = DagNr(a.Status.SisteStemplingDag, a.Status.SisteStemplingMnd, a.Status.SisteStemplingAar);
    s.administrator = m_Systemansvarlig;
    s.kode = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)].DagsStatus;
    s.kodeLaastForAnsatt = AlleFravaerskoder.ErLaastForAnsatt(s.kode);
    return s;
}

void TVisetid::VisDag(int dag)
{
    m_modell->OppdaterDag(*m_AnsattP, dag, DagensDag, DagensMaaned, DagensAar);
}

void TVisetid::AvsluttRedigering()
{
    m_drawGrid1->avsluttRedigering();
}

void TVisetid::VisBeroeringstastatur()
{
    // Asked before the editor exists; it is there once the event that opens it has been handled.
    QTimer::singleShot(0, this, [this] {
        if (QLineEdit* e = aapenEditor()) {
            m_tastatur->settFelt(e);
            m_tastatur->show();
        }
    });
}

// An empty text does nothing. One particular text is not a message but a marker that asks for the
// offer to stamp in. Anything else is shown with a beep.
void TVisetid::VisAvslag(const QString& avslag)
{
    if (avslag.isEmpty())
        return;
    if (avslag == Timelisteredigering::TilbyInnstemplingMarkoer) {
        TilbyInnstempling();
        return;
    }
    PipOgMeld(avslag);
}

// Adapts the window to the cell that is now current: which column may be edited, the totals of the
// day and the project fields. It checks no stamped times; DrawGrid1Click has done that for the row
// that was left before the selection handler calls this.
void TVisetid::DrawGrid1SelectCell(const QModelIndex& celle)
{
    GodtaMndSkifte();
    if (!celle.isValid())
        return;
    const Ansatt& a = *m_AnsattP;
    const int dag = celle.row() + 1;
    const int k = celle.column();
    bool redigerbar = false;
    if (k == Timelisteceller::Fravaerskolonne)
        redigerbar = HarEndringstilgang(a, m_Systemansvarlig, FravaerskodeTilgang, dag, m_M, m_Aa);
    else if (k == Timelisteceller::Merknadskolonne)
        redigerbar = true;
    else if (Timelisteredigering::Slot(k) > 0)
        redigerbar = HarRett(KlokkeslettTilgang);
    // Only the column of the current cell is marked as open for editing, and -1 marks none. The
    // right is found anew for each cell, since for absence codes it depends on the day.
    m_modell->SettRedigerbarKolonne(redigerbar ? k : -1);
    oppdaterTotaler();

    const int slot = Timelisteredigering::Slot(k);
    if (slot == 0) {
        CBColumnLesinnAlle(m_columnCBProjectMain, QString());
        m_columnCBProjectMain->setCurrentIndex(-1);
        return;
    }
    const DagTider& d = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    const auto i = static_cast<std::size_t>(slot - 1);
    const std::int32_t prosjekt = d.Prosjektnr[i];
    if (prosjekt != 0) {
        SetCBText(m_columnCBProjectMain, prosjekt);
        m_varighetLabel->setText(QStringLiteral("Varighet ") +
                                 TimerTekstBred(SummerProsjektTimer(a, d, prosjekt, dag, m_M, m_Aa)));
        const double start = TProsjekt::StartPaaProsjektetIdag(d, prosjekt);
        m_startLabel->setText(start > 0.0 ? QStringLiteral("Start ") + TimerTekst(start) : QStringLiteral("Start "));
    } else {
        // An empty slot from number 3 on is shown with the project two slots back: slot 5 (index
        // 4) takes it from slot 3 (index 2). This is only a suggestion in the selector, and the
        // day is not changed until the user picks something.
        m_columnCBProjectMain->setCurrentIndex(-1);
        if (slot >= 3 && d.Stemplingstider[i] == 0.0)
            SetCBText(m_columnCBProjectMain, d.Prosjektnr[i - 2]);
        m_varighetLabel->setText(QStringLiteral("Varighet"));
    }
}

// The gate before a cell editor opens; false keeps the cell closed. The month actions are blocked
// first. A refusal frees them here, while after an accepted edit they are freed when the editor
// closes.
bool TVisetid::DrawGrid1GetEditText(const QModelIndex& celle)
{
    if (Oppsett.TOUCHSCREEN_TASTATUR)
        VisBeroeringstastatur();
    ForhindreMndSkifte();
    HentDagensDato();
    const int dag = celle.row() + 1;
    const int k = celle.column();
    m_Feilmelding = Timelisteredigering::Redigeringsavslag(k, Dagssituasjon(dag));
    if (!m_Feilmelding.isEmpty()) {
        GodtaMndSkifte();
        const QString avslag = m_Feilmelding;
        m_Feilmelding.clear();
        if (avslag != Timelisteredigering::TilbyInnstemplingMarkoer)
            VisAvslag(avslag);
        else {
            Pip();
            TilbyInnstempling();
        }
        return false;
    }
    const Timelisteceller celler(*m_AnsattP, m_M, m_Aa);
    QString tekst;
    if (k == Timelisteceller::Fravaerskolonne) {
        tekst = celler.CelletekstFravaerskode(dag);
    } else if (k == Timelisteceller::Merknadskolonne) {
        tekst = celler.CelletekstMerknad(dag, -1);
        // A remark text starting with @ is treated as no remark, here and also when copying,
        // deleting and undoing.
        if (tekst.startsWith(u'@'))
            tekst.clear();
    } else {
        tekst = celler.CelletekstStempling(dag, k);
        // Remembered so that SettStemplingFraTekst has the earlier time to put back when the typed
        // text is not a valid one.
        m_OrgStemplingTilCelle = tekst;
    }
    m_modell->SettRedigeringstekst(tekst);
    return true;
}

// The common way into the month for typed and pasted text. The undo text is fetched before the day
// is changed. m_RadEndret makes the row be checked and booked when it is left, and
// m_TimelisteEndret makes the month be saved.
void TVisetid::DrawGrid1SetEditText(const QModelIndex& celle, const QString& tekst, bool medAngre)
{
    const int dag = celle.row() + 1;
    const int k = celle.column();
    if (medAngre)
        AngreFIFOLeggTil(k, dag, OrgCelletekst(dag, k));
    DagTider& d = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    m_TimelisteEndret = true;
    m_RadEndret = true;
    if (k == Timelisteceller::Fravaerskolonne) {
        const Ansatt& a = *m_AnsattP;
        const bool etterSiste = DagNr(dag, m_M, m_Aa) > DagNr(a.Status.SisteStemplingDag, a.Status.SisteStemplingMnd,
                                                              a.Status.SisteStemplingAar);
        const QString feil = Timelisteredigering::SettFravaerskodeFraTekst(
            d, tekst, etterSiste, HarRett(FravaerNesteArbeidsdagTilgang), m_Systemansvarlig);
        VisDag(dag);
        if (!feil.isEmpty()) {
            PipOgMeld(feil);
        }
        return;
    }
    if (k == Timelisteceller::Merknadskolonne)
        Timelisteredigering::SettMerknadFraTekst(d, tekst);
    else if (Timelisteredigering::SettStemplingFraTekst(d, tekst, k, m_OrgStemplingTilCelle,
                                                        m_columnCBProjectMain->currentIndex() >= 0) == 0.0)
        m_prosjektPanel->hide();
    VisDag(dag);
}

// Checks the row that is being left, which is m_Sisterad and not necessarily the current one. From
// the grid, a move within the same row needs no check; other callers pass false and have the row
// checked where it stands. False means that the user keeps the faulty values to correct them, and
// the action that wanted to leave must stop.
bool TVisetid::DrawGrid1Click(bool fraGrid)
{
    const QModelIndex naa = m_drawGrid1->currentIndex();
    const int rad = naa.isValid() ? naa.row() + 1 : m_Sisterad;
    if (fraGrid && rad == m_Sisterad)
        return true;
    if (m_RadEndret) {
        DagTider& dag = TimelisteBuffer.Dato[static_cast<std::size_t>(m_Sisterad - 1)];
        const double natt = HentNattskiftTimer(*m_AnsattP, m_Sisterad, m_M, m_Aa);
        if (Sjekk_og_OppdaterOk(m_OrgTider, dag, natt, m_Sisterad, m_M, m_Aa)) {
            oppdaterTotaler();
        } else {
            // The selection goes back to the faulty row without starting this check again. If the
            // user chose the original values, m_RadEndret is already lowered and the method goes
            // on. The cell then stays on the old row although the answer is true, so callers that
            // asked for another cell compare the current one afterwards.
            m_velgerIgjen = true;
            m_drawGrid1->setCurrentIndex(m_modell->index(m_Sisterad - 1, naa.isValid() ? naa.column() : 2));
            m_velgerIgjen = false;
            VisDag(m_Sisterad);
            if (m_RadEndret)
                return false;
        }
    }
    // The row now current becomes the new starting point. Its values are copied before any edit,
    // and the next check books changes against this copy.
    const QModelIndex valgt = m_drawGrid1->currentIndex();
    m_Sisterad = valgt.isValid() ? valgt.row() + 1 : m_Sisterad;
    m_OrgTider = TimelisteBuffer.Dato[static_cast<std::size_t>(m_Sisterad - 1)];
    m_RadEndret = false;
    return true;
}

// Checks a day and books the difference between gammel and endret in the month and year totals.
// gammel must be the values the totals already include; with anything else, hours would be counted
// twice or lost. With false, nothing has been booked.
bool TVisetid::Sjekk_og_OppdaterOk(const DagTider& gammel, DagTider& endret, double nattTimer, int d, int m, int a)
{
    Ansatt& ansatt = *m_AnsattP;
    const Ansatt* bruker = m_redigerer ? m_redigerer : m_AnsattP;
    const Dagsjekk sjekk = SjekkDagsStemplinger(ansatt, endret, d, m, a, nattTimer, bruker);
    if (sjekk.godkjent) {
        const AnsattStatus& s = ansatt.Status;
        // A day after the last stamping is accepted but not booked. Its hours are added at the
        // next stamping in, and booking them here as well would count them twice.
        if (DagNr(d, m, a) > DagNr(s.SisteStemplingDag, s.SisteStemplingMnd, s.SisteStemplingAar)) {
            m_statusBar1->showMessage(QStringLiteral("MERK: Akkumulering av timetotaler/saldo for ") +
                                      UkedagNavn(Ukedag(d, m, a)).toLower() + u' ' + DagMndTekst(d, m) +
                                      QStringLiteral(" vil først skje ved neste innstempling."));
            return true;
        }
        m_statusBar1->clearMessage();
        OppdaterDagTotaler(ansatt, gammel, endret, false, d, m, a, TimelisteBuffer, AarstotalBuffer);
        if (TimelisteBuffer.OvertidHitilMndI < 0.0 || TimelisteBuffer.OvertidHitilMndII < 0.0 ||
            TimelisteBuffer.OvertidHitilMndIII < 0.0)
            SkrivLogg(StemplingsNavn(ansatt),
                      TekstTilLagret(QStringLiteral("Overtidstotal er negativ. Mulig programfeil. Notèr feilen. "
                                                    "Timelisten må rekalkuleres.")));
        VisDag(d);
        oppdaterTotaler();
        return true;
    }
    Pip();
    const QString spoersmaal =
        sjekk.melding + QStringLiteral("\n\r\n\rVil du sette tilbake til de opprinnelige verdiene?");
    if (Brukergrensesnitt::aktivt().spoer({spoersmaal, QStringLiteral("SJEKK AV KLOKKESLETT OG INN- UTKODER")})) {
        // endret refers to the day in the shared buffer, so this restores the month itself. The
        // lowered flag tells DrawGrid1Click that the row is in order again, although the answer
        // here is still false.
        endret = gammel;
        m_RadEndret = false;
    }
    return false;
}

// Tells whether the times of the row m_Sisterad may be changed. Besides yes or no, the rules
// decide whether a message goes to the status bar or a box and whether an open editor is closed.
// If stamping in is needed first, the outcome of that offer becomes the answer.
bool TVisetid::DagOkForEndring()
{
    HentDagensDato();
    const auto svar = Timelisteredigering::DagOkForEndring(HarRett(KlokkeslettTilgang), Dagssituasjon(m_Sisterad));
    if (!svar.melding.isEmpty()) {
        Pip();
        if (svar.iStatuslinjen)
            m_statusBar1->showMessage(svar.melding);
        else
            Brukergrensesnitt::aktivt().melding(svar.melding);
    }
    if (svar.avsluttRedigering)
        AvsluttRedigering();
    if (svar.utfall == Timelisteredigering::Endringssvar::TilbyInnstemping)
        return TilbyInnstempling();
    return svar.utfall == Timelisteredigering::Endringssvar::Ja;
}

// Offers to stamp the employee in from the timesheet and returns true only when the new day was
// started. The order is to copy the state, clear the day's code, leave the row, save if needed and
// then stamp. If the stamping fails, month, year and status are put back from the copies.
bool TVisetid::TilbyInnstempling()
{
    if (!Brukergrensesnitt::aktivt().spoer(
            {QStringLiteral("Du må først stemple deg inn før du kan endre på dagens inn-/utstemplinger. Vil du stemple "
                            "deg inn nå?"),
             QStringLiteral("Stemple inn")}))
        return false;
    Ansatt& a = *m_AnsattP;
    // What a failed stamp-in puts back, so that edits of other days are never lost to it.
    const Tider maanedFoer = TimelisteBuffer;
    const AarsTotal aarFoer = AarstotalBuffer;
    const AnsattStatus statusFoer = a.Status;
    TimelisteBuffer.Dato[static_cast<std::size_t>(m_Sisterad - 1)].DagsStatus = ' ';
    m_TimelisteEndret = true;
    if (!ForlatRad())
        return false;
    // The stamping changes the month without going through the undo list, so older entries would
    // no longer fit the days they name.
    m_angre.Toem();
    OppdaterAngre();
    // When the last stamping lies in another month than today's, the timesheet is saved both
    // before and after the new day is started. Within the same month the change waits for the
    // ordinary save.
    const bool annenMaaned = a.Status.SisteStemplingMnd != DagensMaaned || a.Status.SisteStemplingAar != DagensAar;
    if (annenMaaned && !UtfoerLagring())
        return false;
    HentKlokken();
    const double t = AvrundKlokkeslett(KlokkeTime, KlokkeMinutt, HentAvrundingsmodus(a));
    bool gjort = false;
    if (StartNyDag(a, FraTimelisten, t)) {
        OppdaterSystemKontroll(Systemkontroll, a.AnsattNr, true, false);
        m_TimelisteEndret = true;
        if (annenMaaned)
            UtfoerLagring();
        gjort = true;
    } else {
        TimelisteBuffer = maanedFoer;
        AarstotalBuffer = aarFoer;
        a.Status = statusFoer;
    }
    m_modell->Oppdater(a, m_M, m_Aa, DagensDag, DagensMaaned, DagensAar);
    m_OrgTider = TimelisteBuffer.Dato[static_cast<std::size_t>(m_Sisterad - 1)];
    m_RadEndret = false;
    oppdaterTotaler();
    return gjort;
}

// Chooses the pop-up by column: the date column has its own, and absence codes and clock times
// have one each. Remarks and empty slots have none. Those cases and the date column return before
// the cell is made current, so they do not cause the present row to be left.
void TVisetid::VisPopup(const QModelIndex& celle, const QPoint& klikk, bool avTastatur)
{
    if (!celle.isValid())
        return;
    const int k = celle.column();
    QPoint sted = klikk + QPoint(20, 0);
    // The keyboard gives no pointer position, so the menu is placed at the top middle of the cell.
    if (avTastatur) {
        const QRect r = m_drawGrid1->visualRect(celle);
        sted = m_drawGrid1->viewport()->mapToGlobal(QPoint(r.center().x(), r.top()));
    }
    if (k == Timelisteceller::Datokolonne) {
        m_datoMeny->popup(avTastatur ? sted : QPoint(geometry().left() + 5, klikk.y() - 18));
        return;
    }
    const int dag = celle.row() + 1;
    const int slot = Timelisteredigering::Slot(k);
    if (slot > 0 &&
        TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)].Stemplingstider[std::size_t(slot - 1)] == 0.0)
        return;
    if (k == Timelisteceller::Merknadskolonne)
        return;
    m_drawGrid1->setCurrentIndex(celle);
    if (m_drawGrid1->currentIndex() != celle)
        return; // the row could not be left
    // The menu returns at once and its handlers run later, so the cell they are to work on is kept
    // here.
    m_popupRad = dag;
    m_popupKolonne = k;
    if (k == Timelisteceller::Fravaerskolonne) {
        m_fkPopup->popup(sted);
        return;
    }
    const Ansatt& a = *m_AnsattP;
    // Without this right the items keep the state from InnUtPopupInit, which made them disabled.
    if (HarRett(KlokkeslettTilgang)) {
        Timelisteredigering::InnUtRettigheter r;
        r.rett0 = HarRett(BetaltFravaerTilgang);
        r.rett2 = HarRett(PaalagtOvertidTilgang);
        r.rett4 = true;
        r.reisebokstav = Koder.ReiseKode != ' ' && Koder.ReiseKode != '\0';
        int aarsak = 0;
        // Ordered overtime can start only at an even slot. For an odd one the engine is not asked
        // at all.
        r.kanSyk = slot % 2 == 0 && KanStartePaalagtOvertid(a, TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)],
                                                            slot, dag, m_M, m_Aa, aarsak);
        r.vaktordning = HentVaktordning(a, dag, m_M, m_Aa);
        // The two on-call items exist only for an employee with a matching scheme, so the lookup
        // may give null. They then count as off, and sett passes over them below.
        Timelisteredigering::InnUtValg foer;
        auto hent = [this](const QString& navn) { return m_innUtPopup->findChild<QAction*>(navn); };
        auto bokstavnavn = [](char c) { return QString(QChar::fromLatin1(c)); };
        QAction* vakt = hent(bokstavnavn(Koder.VaktKode));
        QAction* utkalling = hent(bokstavnavn(Koder.UtkallingKode));
        foer.vakt = vakt && vakt->isEnabled();
        foer.utkalling = utkalling && utkalling->isEnabled();
        const auto v = Timelisteredigering::InnUtTilgjengelig(slot, r, foer);
        const auto sett = [](QAction* h, bool paa) {
            if (h)
                h->setEnabled(paa);
        };
        sett(hent(bokstavnavn(Koder.BetaltFravaerKode)), v.betaltFravaer);
        sett(hent(QStringLiteral("RTid") + bokstavnavn(Koder.ReiseKode)), v.reisetid);
        sett(hent(bokstavnavn(Koder.SykKode)), v.syk);
        sett(hent(bokstavnavn(Koder.LunsjKode)), v.lunsj);
        sett(hent(bokstavnavn(Koder.PaalagtOvertidKode)), v.startOvertid);
        sett(vakt, v.vakt);
        sett(utkalling, v.utkalling);
    }
    m_innUtPopup->popup(sted);
}

// Returns true when the key is used up, also where nothing is done. Delete without the needed
// right and Insert outside the clock slots are swallowed, so that the grid does not handle them in
// some other way. Other keys go on to the grid.
bool TVisetid::DrawGrid1KeyDown(QKeyEvent* hendelse)
{
    const QModelIndex celle = m_drawGrid1->currentIndex();
    if (hendelse->key() == Qt::Key_Menu ||
        (hendelse->key() == Qt::Key_F10 && hendelse->modifiers() == Qt::ShiftModifier)) {
        VisPopup(celle, QPoint(), true);
        return true;
    }
    if (celle.isValid() && hendelse->key() == Qt::Key_Insert && hendelse->modifiers() == Qt::NoModifier) {
        if (Timelisteredigering::Slot(celle.column()) > 0)
            SettInnBlanke();
        return true;
    }
    if (!celle.isValid() || hendelse->key() != Qt::Key_Delete || hendelse->modifiers() != Qt::NoModifier)
        return false;
    const int k = celle.column();
    if (k == Timelisteceller::Fravaerskolonne &&
        !HarEndringstilgang(*m_AnsattP, m_Systemansvarlig, FravaerskodeTilgang, celle.row() + 1, m_M, m_Aa))
        return true;
    if (Timelisteredigering::Slot(k) > 0 && !HarRett(KlokkeslettTilgang))
        return true;
    SlettRegistrering(true);
    return true;
}

void TVisetid::FKPopupInit()
{
    m_fkPopup = new QMenu(this);
    m_fkPopup->setObjectName(QStringLiteral("FKPopup"));
    QStringList liste;
    AlleFravaerskoder.LagMenyliste(liste, HarRett(SentralbordTilgang) || HarRett(SystemansvarligTilgang), 0);
    // The menu has room for 98 codes.
    for (const QString& tekst : liste.mid(0, 98)) {
        QAction* h = m_fkPopup->addAction(tekst);
        connect(h, &QAction::triggered, this, [this, h] { Utfoer([this, h] { FKPopupHandler(h); }); });
    }
    m_fkPopup->addSeparator();
    QAction* slett = m_fkPopup->addAction(QStringLiteral("Slett fraværskode"));
    slett->setObjectName(QStringLiteral("FRSLETT"));
    connect(slett, &QAction::triggered, this, [this] { Utfoer([this] { SlettRegistrering(true); }); });
}

// The lock and the right are tested here because VisPopup opens this menu without asking for
// either. A locked day gives its reason. If only the right is missing, the text is empty and
// VisAvslag stays silent.
void TVisetid::FKPopupHandler(const QAction* valg)
{
    const int dag = m_popupRad;
    const int grunn = HentSperreGrunn(dag, m_M, m_Aa);
    if (grunn > 0 || !HarEndringstilgang(*m_AnsattP, m_Systemansvarlig, FravaerskodeTilgang, dag, m_M, m_Aa)) {
        QString tekst;
        if (grunn > 0)
            HentSperreTekst(grunn, tekst);
        VisAvslag(tekst);
        return;
    }
    AvsluttRedigering();
    const QString tekst = valg->text();
    // The short name of the code stands in the last parentheses of the menu text. Searching from
    // the end means that "Kurs (eksternt) (K)" gives "K". A text without parentheses gives an
    // empty name.
    const qsizetype fra = tekst.lastIndexOf(u'(');
    const qsizetype til = tekst.lastIndexOf(u')');
    const QString kortnavn = fra >= 0 && til > fra ? tekst.mid(fra + 1, til - fra - 1) : QString();
    DagTider& d = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    const Ansatt& a = *m_AnsattP;
    const bool etterSiste = DagNr(dag, m_M, m_Aa) >
                            DagNr(a.Status.SisteStemplingDag, a.Status.SisteStemplingMnd, a.Status.SisteStemplingAar);
    const QString feil = Timelisteredigering::SettFravaerskodeFraTekst(
        d, kortnavn, etterSiste, HarRett(FravaerNesteArbeidsdagTilgang), m_Systemansvarlig);
    VisDag(dag);
    m_TimelisteEndret = true;
    m_RadEndret = true;
    if (!feil.isEmpty()) {
        PipOgMeld(feil);
    }
}

// Each item has its code letter as object name, with "RTid" in front for travel time, and VisPopup
// finds the items by these names. The letters come from the settings, so both places must build
// the names alike. The on-call item is made only with a scheme, and the call-out item only with
// scheme 1.
void TVisetid::InnUtPopupInit()
{
    m_innUtPopup = new QMenu(this);
    m_innUtPopup->setObjectName(QStringLiteral("InnUtPopup"));
    const bool rett4 = HarRett(KlokkeslettTilgang);
    auto punkt = [this, rett4](const QString& tekst, const QString& navn, char bokstav) {
        QAction* h = m_innUtPopup->addAction(tekst);
        h->setObjectName(navn);
        h->setEnabled(rett4);
        connect(h, &QAction::triggered, this,
                [this, bokstav] { Utfoer([this, bokstav] { InnUtPopupHandler(bokstav); }); });
        return h;
    };
    auto b = [](char c) { return QString(QChar::fromLatin1(c)); };
    const bool reise = Koder.ReiseKode != ' ' && Koder.ReiseKode != '\0';
    punkt(QStringLiteral("Betalt fravær (") + b(Koder.BetaltFravaerKode) + u')', b(Koder.BetaltFravaerKode),
          Koder.BetaltFravaerKode);
    punkt(reise ? QStringLiteral("Reisetid (") + b(Koder.ReiseKode) + u')' : QStringLiteral("-"),
          QStringLiteral("RTid") + b(Koder.ReiseKode), Koder.ReiseKode);
    punkt(QStringLiteral("Syk (") + b(Koder.SykKode) + u')', b(Koder.SykKode), Koder.SykKode);
    punkt(QStringLiteral("Lunsj (") + b(Koder.LunsjKode) + u')', b(Koder.LunsjKode), Koder.LunsjKode);
    punkt(QStringLiteral("Start overtid (") + b(Koder.PaalagtOvertidKode) + u')', b(Koder.PaalagtOvertidKode),
          Koder.PaalagtOvertidKode);
    m_innUtPopup->addSeparator();
    QAction* slett =
        m_innUtPopup->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Slett klokkeslett"));
    slett->setObjectName(QStringLiteral("SLETT"));
    connect(slett, &QAction::triggered, this, [this] { Utfoer([this] { SlettRegistrering(true); }); });
    const int vakt = HentVaktordning(*m_AnsattP, m_D, m_M, m_Aa);
    if (vakt > 0) {
        m_innUtPopup->addSeparator();
        punkt(QStringLiteral("Vakt (") + b(Koder.VaktKode) + u')', b(Koder.VaktKode), Koder.VaktKode);
        if (vakt == 1)
            punkt(QStringLiteral("Utkalling (") + b(Koder.UtkallingKode) + u')', b(Koder.UtkallingKode),
                  Koder.UtkallingKode);
    }
}

// Changes only the status code of the slot; the clock time stays. The lock is tested before any
// flag is raised, so a refused choice does not leave the month marked as changed.
void TVisetid::InnUtPopupHandler(char bokstav)
{
    const int dag = m_popupRad;
    m_drawGrid1->setCurrentIndex(m_modell->index(dag - 1, m_popupKolonne));
    const int grunn = HentSperreGrunn(dag, m_M, m_Aa);
    if (grunn > 0) {
        QString tekst;
        HentSperreTekst(grunn, tekst);
        VisAvslag(tekst);
        return;
    }
    m_TimelisteEndret = true;
    m_RadEndret = true;
    AvsluttRedigering();
    const int slot = Timelisteredigering::Slot(m_popupKolonne);
    TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)].Statuskoder[static_cast<std::size_t>(slot - 1)] =
        MerkSomEndret(bokstav);
    VisDag(dag);
}

// Works in three steps: find out whether the cell may be emptied and what to ask, ask, and then
// store the undo entry and empty the cell. avBruker is false when cutting, which skips the
// question but not the tests.
void TVisetid::SlettRegistrering(bool avBruker)
{
    const QModelIndex celle = m_drawGrid1->currentIndex();
    if (!celle.isValid())
        return;
    const int dag = celle.row() + 1;
    const int k = celle.column();
    DagTider& d = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    const Timelisteredigering::Dagssituasjon s = Dagssituasjon(dag);
    QString spoersmaal;
    if (k == Timelisteceller::Fravaerskolonne || k == Timelisteceller::Merknadskolonne) {
        // Deleting obeys the day's lock as typing does.
        if (s.sperregrunn > 0) {
            VisAvslag(s.sperretekst);
            return;
        }
    }
    if (k == Timelisteceller::Fravaerskolonne) {
        // These values count as no code, so there is nothing to ask or undo. The editor is closed
        // and the day drawn again.
        if (d.DagsStatus == ' ' || d.DagsStatus == '\0' || d.DagsStatus == 'e') {
            AvsluttRedigering();
            VisDag(dag);
            return;
        }
        if (!HarEndringstilgang(*m_AnsattP, m_Systemansvarlig, FravaerskodeTilgang, dag, m_M, m_Aa))
            return;
        if (s.syk100) {
            VisAvslag(QStringLiteral("Du kan ikke slette fraværskode når du er 100% sykemeldt."));
            return;
        }
        spoersmaal = QStringLiteral("Vil du slette denne fraværskoden?");
    } else if (k == Timelisteceller::Merknadskolonne) {
        if (d.merknad.isEmpty())
            return;
        spoersmaal = QStringLiteral("Vil du slette denne merknaden?");
    } else if (Timelisteredigering::Slot(k) > 0) {
        if (!HarRett(KlokkeslettTilgang) || !DagOkForEndring() ||
            Timelisteceller(*m_AnsattP, m_M, m_Aa).CelletekstStempling(dag, k).isEmpty())
            return;
        spoersmaal = QStringLiteral("Vil du slette dette klokkeslettet?");
    } else {
        return;
    }
    if (avBruker) {
        Pip();
        if (!Brukergrensesnitt::aktivt().spoer({spoersmaal, QStringLiteral("Korvanta")}))
            return;
    }
    QString tekst;
    if (k == Timelisteceller::Fravaerskolonne) {
        tekst = OrgCelletekst(dag, k);
    } else {
        const Timelisteceller celler(*m_AnsattP, m_M, m_Aa);
        tekst = k == Timelisteceller::Merknadskolonne ? celler.CelletekstMerknad(dag, -1)
                                                      : celler.CelletekstStempling(dag, k);
        if (tekst.startsWith(u'@'))
            tekst.clear();
    }
    // The undo entry is stored before the field is emptied, with the text fetched above. Taken
    // afterwards it would hold an empty text and undo would bring nothing back.
    AngreFIFOLeggTil(k, dag, tekst);
    AvsluttRedigering();
    m_TimelisteEndret = true;
    m_RadEndret = true;
    if (k == Timelisteceller::Fravaerskolonne)
        d.DagsStatus = ' ';
    else if (k == Timelisteceller::Merknadskolonne)
        d.merknad.clear();
    else
        Timelisteredigering::SlettSlot(d, Timelisteredigering::Slot(k));
    VisDag(dag);
}

// Gives the text the cell had when its row was entered. A copy exists only for the row m_Sisterad,
// so other rows give an empty text. The day is swapped in the shared buffer for the reading, so no
// return may be added before it is put back.
QString TVisetid::OrgCelletekst(int dag, int kolonne)
{
    DagTider& d = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    if (dag != m_Sisterad)
        return {};
    // The cell texts are read from the month, so the row's entry copy stands in for a moment.
    const DagTider naa = d;
    d = m_OrgTider;
    const Timelisteceller celler(*m_AnsattP, m_M, m_Aa);
    QString tekst;
    if (kolonne == Timelisteceller::Fravaerskolonne)
        tekst = celler.CelletekstFravaerskode(dag);
    else if (kolonne == Timelisteceller::Merknadskolonne)
        tekst = celler.CelletekstMerknad(dag, -1);
    else
        tekst = celler.CelletekstStempling(dag, kolonne);
    d = naa;
    return tekst.startsWith(u'@') ? QString() : tekst;
}

void TVisetid::AngreFIFOLeggTil(int kolonne, int rad, const QString& tekst)
{
    // When the list answers true, the last line of the hidden log is removed, so the new entry's
    // line takes its place instead of being added after it.
    if (m_angre.LeggTil(kolonne, rad, tekst)) {
        QStringList linjer = m_memo1->toPlainText().split(u'\n');
        if (!linjer.isEmpty())
            linjer.removeLast();
        m_memo1->setPlainText(linjer.join(u'\n'));
    }
    m_memo1->appendPlainText(m_angre.linjer().last());
    OppdaterAngre();
}

// Stores the whole day as it stands, so call it before the day is changed. A row outside the month
// is ignored.
void TVisetid::AngreFIFOLeggTilDag(int Rad, const QString& S)
{
    if (Rad < 1 || Rad > m_modell->antallDager())
        return;
    m_angre.LeggTilDag(Rad, TimelisteBuffer.Dato[static_cast<std::size_t>(Rad - 1)], S);
    m_memo1->appendPlainText(m_angre.linjer().last());
    OppdaterAngre();
}

// Only the visible text changes. The action stays registered under "Angre", so the lookup works
// also while it reads "Kan ikke angre".
void TVisetid::OppdaterAngre()
{
    QAction* angre = handling(QStringLiteral("Angre"));
    angre->setText(m_angre.tom() ? QStringLiteral("Kan ikke angre") : QStringLiteral("Angre"));
    settTilgjengelig(angre, !m_angre.tom());
}

// Takes back the latest entry. An entry with a column from FoersteDag upwards holds a whole day
// and is copied back as it is; a lower one holds the text of one cell and is set through the same
// rules as typed text.
void TVisetid::AngreExecute()
{
    if (m_angre.tom())
        return;
    const Angreliste::Oppfoering e = m_angre.Siste();
    // An entry for a day the month does not have cannot be used. It is dropped, so that it does
    // not block the ones before it.
    if (e.rad < 1 || e.rad > m_modell->antallDager()) {
        m_angre.FjernSiste();
        OppdaterAngre();
        return;
    }
    const QModelIndex naa = m_drawGrid1->currentIndex();
    // Whole-day entries have no real grid column, so the cursor keeps the column it has.
    const int kolonne = e.kolonne < Angreliste::FoersteDag ? e.kolonne : (naa.isValid() ? naa.column() : 2);
    m_drawGrid1->setCurrentIndex(m_modell->index(e.rad - 1, kolonne));
    // Selecting the cell may have been refused by the check of the row being left. The entry is
    // still in the list at this point, so undo can be tried again afterwards.
    if (m_drawGrid1->currentIndex().row() != e.rad - 1)
        return; // the row that was being edited could not be left
    AvsluttRedigering();
    DagTider& d = TimelisteBuffer.Dato[static_cast<std::size_t>(e.rad - 1)];
    // An undo is a change like any other: the row is checked and booked when it is left, and the
    // month is saved.
    m_TimelisteEndret = true;
    m_RadEndret = true;
    QString feil;
    if (e.kolonne >= Angreliste::FoersteDag) {
        d = e.dag;
        m_memo1->appendPlainText(QStringLiteral("Angre Sett inn foretatt."));
    } else {
        if (e.kolonne == Timelisteceller::Fravaerskolonne) {
            const Ansatt& a = *m_AnsattP;
            const bool etterSiste =
                DagNr(e.rad, m_M, m_Aa) >
                DagNr(a.Status.SisteStemplingDag, a.Status.SisteStemplingMnd, a.Status.SisteStemplingAar);
            feil = Timelisteredigering::SettFravaerskodeFraTekst(
                d, e.tekst, etterSiste, HarRett(FravaerNesteArbeidsdagTilgang), m_Systemansvarlig);
        } else if (e.kolonne == Timelisteceller::Merknadskolonne) {
            Timelisteredigering::SettMerknadFraTekst(d, e.tekst);
        } else {
            Timelisteredigering::SettStemplingFraAngretekst(d, e.tekst, e.kolonne);
        }
        m_memo1->appendPlainText(QStringLiteral("Angre foretatt."));
    }
    m_angre.FjernSiste();
    OppdaterAngre();
    VisDag(e.rad);
    if (!feil.isEmpty()) {
        PipOgMeld(feil);
    }
}

// Writes the chosen project number to the current slot, or 0 for none. The number is read from
// column 0 of the selector, also when names are shown. m_TimelisteEndret is left to the callers,
// which both raise it.
void TVisetid::FlyttProsjektInniCelle(bool SlettProsjekt)
{
    const QModelIndex celle = m_drawGrid1->currentIndex();
    const int slot = celle.isValid() ? Timelisteredigering::Slot(celle.column()) : 0;
    if (slot == 0)
        return;
    std::int32_t nummer = 0;
    const int valgt = m_columnCBProjectMain->currentIndex();
    if (!SlettProsjekt && valgt >= 0)
        nummer = m_columnCBProjectMain->model()->index(valgt, 0).data().toString().toInt();
    TimelisteBuffer.Dato[static_cast<std::size_t>(celle.row())].Prosjektnr[static_cast<std::size_t>(slot - 1)] = nummer;
    m_RadEndret = true;
}

void TVisetid::ProsjektSlettetIVelger()
{
    const QModelIndex celle = m_drawGrid1->currentIndex();
    // Nothing happens without the right to change clock times, on a locked day, or for an employee
    // who must have a project number.
    if (!celle.isValid() || !HarRett(KlokkeslettTilgang) || HentSperreGrunn(celle.row() + 1, m_M, m_Aa) > 0 ||
        KreverProsjektnummer(*m_AnsattP))
        return;
    // The message is made before the selector is emptied, since it uses the text shown there.
    m_statusBar1->showMessage(QStringLiteral("Registrering på ") + m_columnCBProjectMain->currentText() +
                              QStringLiteral(" fjernet."));
    m_columnCBProjectMain->setCurrentIndex(-1);
    m_columnCBProjectMain->setEditText(QString());
    FlyttProsjektInniCelle(true);
    m_TimelisteEndret = true;
}

// Opens the timesheet of an employee; redigerer is null when he opens it himself. The lock is
// taken before the window is made and lives until this function returns, so it also covers the
// saving on the way out. If someone else holds it, a message is shown and no window opens.
void VisTimeliste(AnsattPtr AP, const Ansatt* redigerer, int DD, int MM, int AAAA)
{
    const bool administrator = redigerer != nullptr;
    TimelisteLaasVakt laas(AP->AnsattNr, HentFulltNavn(administrator ? *redigerer : *AP));
    if (!laas.holdt()) {
        Brukergrensesnitt::aktivt().melding(laas.avvisningstekst());
        return;
    }
    try {
        TVisetid vindu(QApplication::activeWindow());
        vindu.SettRedigerer(redigerer);
        {
            // The block ends the wait cursor before the window is shown. Without it the cursor
            // would stay for as long as the window is open.
            Timeglass peker;
            vindu.Init(AP, DD, MM, AAAA, administrator);
        }
        vindu.VisModalt();
    } catch (const TimelisteFeil& feil) {
        Brukergrensesnitt::aktivt().melding(feil.tekst());
    }
}

// indexWidget also returns the editor that a delegate has opened in the cell. A result other than
// null therefore means that the current cell is being edited.
QLineEdit* TVisetid::aapenEditor() const
{
    const QModelIndex celle = m_drawGrid1->currentIndex();
    if (!celle.isValid())
        return nullptr;
    return qobject_cast<QLineEdit*>(m_drawGrid1->indexWidget(celle));
}

QString TVisetid::Utklippstekst(int dag, int kolonne) const
{
    const Timelisteceller celler(*m_AnsattP, m_M, m_Aa);
    if (kolonne == Timelisteceller::Fravaerskolonne)
        return celler.CelletekstFravaerskode(dag);
    if (kolonne == Timelisteceller::Merknadskolonne) {
        const QString tekst = celler.CelletekstMerknad(dag, -1);
        return tekst.startsWith(u'@') ? QString() : tekst;
    }
    if (Timelisteredigering::Slot(kolonne) > 0)
        return celler.CelletekstStempling(dag, kolonne);
    return {};
}

// The same gate as for typing, used by cut and paste, which change a cell without opening its
// editor. Missing rights refuse in silence, while a blocked day gives its reason. If stamping in
// is offered and accepted, the answer is still false, so the user has to repeat the action.
bool TVisetid::KanSkriveICelle(const QModelIndex& celle)
{
    const int dag = celle.row() + 1;
    const int k = celle.column();
    if (k == Timelisteceller::Fravaerskolonne &&
        !HarEndringstilgang(*m_AnsattP, m_Systemansvarlig, FravaerskodeTilgang, dag, m_M, m_Aa))
        return false;
    if (Timelisteredigering::Slot(k) > 0 && !HarRett(KlokkeslettTilgang))
        return false;
    if (k != Timelisteceller::Fravaerskolonne && k != Timelisteceller::Merknadskolonne &&
        Timelisteredigering::Slot(k) == 0)
        return false;
    HentDagensDato();
    const QString avslag = Timelisteredigering::Redigeringsavslag(k, Dagssituasjon(dag));
    if (avslag.isEmpty())
        return true;
    if (avslag == Timelisteredigering::TilbyInnstemplingMarkoer)
        Pip();
    VisAvslag(avslag);
    return false;
}

void TVisetid::KopierExecute()
{
    if (QLineEdit* e = aapenEditor()) {
        e->copy();
        return;
    }
    const QModelIndex celle = m_drawGrid1->currentIndex();
    if (!celle.isValid() || !m_AnsattP)
        return;
    QGuiApplication::clipboard()->setText(Utklippstekst(celle.row() + 1, celle.column()));
}

void TVisetid::KlippUtExecute()
{
    if (QLineEdit* e = aapenEditor()) {
        e->cut();
        return;
    }
    const QModelIndex celle = m_drawGrid1->currentIndex();
    if (!celle.isValid() || !m_AnsattP)
        return;
    // The copy is made before the test, so the text reaches the clipboard also where cutting is
    // refused.
    KopierExecute();
    // Cutting empties the cell, so it passes the same gate as typing into it.
    if (!KanSkriveICelle(celle))
        return;
    SlettRegistrering(false);
    OppdaterAngre();
}

void TVisetid::LimInnExecute()
{
    if (QLineEdit* e = aapenEditor()) {
        e->paste();
        return;
    }
    const QModelIndex celle = m_drawGrid1->currentIndex();
    const QString tekst = QGuiApplication::clipboard()->text();
    if (!celle.isValid() || !m_AnsattP || tekst.isEmpty())
        return;
    if (!KanSkriveICelle(celle))
        return;
    const int dag = celle.row() + 1;
    const int k = celle.column();
    // An invalid clock time in the clipboard brings the cell's own text back.
    if (Timelisteredigering::Slot(k) > 0)
        m_OrgStemplingTilCelle = Timelisteceller(*m_AnsattP, m_M, m_Aa).CelletekstStempling(dag, k);
    // The last argument keeps the pasted text out of the undo list. In other respects it is
    // treated as if it had been typed.
    DrawGrid1SetEditText(celle, tekst, false);
    OppdaterAngre();
}

// Runs when the clipboard changes, also from another program, and each time GodtaMndSkifte is
// called. With an editor open it returns at once and leaves the three actions on, as
// ForhindreMndSkifte set them. Pasting needs both an open cell and a text on the clipboard.
void TVisetid::OppdaterUtklipp()
{
    if (!m_AnsattP || aapenEditor())
        return;
    const QModelIndex celle = m_drawGrid1->currentIndex();
    const int k = celle.isValid() ? celle.column() : -1;
    bool endres = celle.isValid();
    if (Timelisteredigering::Slot(k) > 0)
        endres = HarRett(KlokkeslettTilgang);
    else if (k == Timelisteceller::Fravaerskolonne)
        endres = HarEndringstilgang(*m_AnsattP, m_Systemansvarlig, FravaerskodeTilgang, celle.row() + 1, m_M, m_Aa);
    else if (k != Timelisteceller::Merknadskolonne)
        endres = false;
    settTilgjengelig(handling(QStringLiteral("&Kopier")), true);
    settTilgjengelig(handling(QStringLiteral("Klipp &ut")), endres);
    settTilgjengelig(handling(QStringLiteral("&Lim inn")), endres && !QGuiApplication::clipboard()->text().isEmpty());
}

// ---- The insert actions ----

TSettInn* TVisetid::settInnDialog()
{
    // Made at first use and reused afterwards. SpoerIntervall sets the label and both fields each
    // time, so nothing shows from the previous use.
    if (!m_settInnDialog)
        m_settInnDialog = new TSettInn(this);
    return m_settInnDialog;
}

// True means that both times are valid and in order. The caller then reads them from the same
// dialog, before it is used again.
bool TVisetid::SpoerIntervall(const QString& ledetekst, const QString& fra, const QString& til)
{
    TSettInn* d = settInnDialog();
    d->label1()->setText(ledetekst);
    d->edit1()->setText(fra);
    d->edit2()->setText(til);
    return d->visModalt() == QDialog::Accepted;
}

// Puts a finished insertion into the month. The insert methods work on a copy, ny, so the old day
// is still in the buffer here and can go into the undo list before it is replaced. skrevet and
// avslag are handled separately, so an insertion may be written and still give a message.
void TVisetid::FullfoerInnsetting(int dag, const DagTider& ny, const QString& angretekst, bool skrevet,
                                  const QString& avslag)
{
    if (skrevet) {
        DagTider& d = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
        if (m_angre.LeggTilDag(dag, d, angretekst))
            m_memo1->clear();
        m_memo1->appendPlainText(m_angre.linjer().last());
        OppdaterAngre();
        d = ny;
        m_RadEndret = true;
        m_TimelisteEndret = true;
        VisDag(dag);
    }
    if (!avslag.isEmpty()) {
        PipOgMeld(avslag);
    }
}

void TVisetid::SettInnBlanke()
{
    const QModelIndex celle = m_drawGrid1->currentIndex();
    const int slot = celle.isValid() ? Timelisteredigering::Slot(celle.column()) : 0;
    // Inside the cell editor the key belongs to the editor.
    if (slot == 0 || aapenEditor() || !DagOkForEndring())
        return;
    const int dag = m_Sisterad;
    DagTider ny = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    // The blanks go into a copy, so a refusal leaves the day as it was and gives only a beep.
    if (!Timelisteinnsetting::SettInnBlanke(ny, slot)) {
        Pip();
        return;
    }
    DagTider& d = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    if (m_angre.LeggTilDag(dag, d,
                           QStringLiteral("Sett inn blanke benyttet fra kolonne: ") + QString::number(celle.column())))
        m_memo1->clear();
    m_memo1->appendPlainText(m_angre.linjer().last());
    OppdaterAngre();
    d = ny;
    // The month counts as changed once a blank is filled in.
    m_RadEndret = true;
    VisDag(dag);
}

// Shows the steps that the insert actions share: test the day, copy it, make a proposal, ask for
// the interval, insert into the copy and finish through FullfoerInnsetting. Cancelling the dialog
// just drops the copy. The normal hours are used both for the proposal and for the insertion.
void TVisetid::SettInnBetaltFravaer()
{
    if (!DagOkForEndring())
        return;
    const Ansatt& a = *m_AnsattP;
    const int dag = m_Sisterad;
    const double ns = HentNormaltidStart(a, dag, m_M, m_Aa);
    const double ne = HentNormaltidSlutt(a, dag, m_M, m_Aa);
    DagTider ny = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    const auto forslag = Timelisteinnsetting::ForslagBetaltFravaer(ny, ns, ne);
    if (!SpoerIntervall(Timelisteinnsetting::BetaltFravaerLedetekst, forslag.fra, forslag.til))
        return;
    const TSettInn* d = settInnDialog();
    const auto u = Timelisteinnsetting::SettInnBetaltFravaer(ny, d->fraTid(), d->tilTid(), ns, ne);
    FullfoerInnsetting(dag, ny,
                       QStringLiteral("Sett inn bet. fr. benyttet fra: ") + d->edit1()->text() +
                           QStringLiteral(" og til: ") + d->edit2()->text(),
                       u.skrevet, u.avslag);
}

void TVisetid::SettInnPaalagtOvertid()
{
    if (!DagOkForEndring())
        return;
    const Ansatt& a = *m_AnsattP;
    const int dag = m_Sisterad;
    DagTider ny = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    const QModelIndex celle = m_drawGrid1->currentIndex();
    // 0 tells the proposal that the cursor does not stand in a clock slot.
    const int markoer = celle.isValid() ? Timelisteredigering::Slot(celle.column()) : 0;
    const double natt = HentNattskiftTimer(a, dag, m_M, m_Aa);
    const int m = m_M;
    const int aar = m_Aa;
    const auto svar = Timelisteinnsetting::ForslagPaalagtOvertid(
        ny, markoer, HentNormaltidStart(a, dag, m, aar), HentNormaltidSlutt(a, dag, m, aar),
        HentNormaltid(a, dag, m, aar), BrukPaalagtOvertidVedUtstempling(a, dag, m, aar),
        [&](const DagTider& kopi, int slot, int& aarsak) {
            // The engine answers from when the overtime may count; the slot is accepted once its time
            // has reached that, so the search stops where the normal hours are done.
            double sluttid = 0;
            // The two times are compared as text, which needs the same width for all hours:
            // "09.30" sorts before "10.00", while "9.30" would not.
            return SjekkPaalagtOvertid(a, kopi, slot, natt, dag, m, aar, sluttid, aarsak) &&
                   Timelisteinnsetting::Tekst(kopi.Stemplingstider[static_cast<std::size_t>(slot - 1)]) >=
                       Timelisteinnsetting::Tekst(sluttid);
        });
    if (!svar.melding.isEmpty()) {
        PipOgMeld(svar.melding);
        return;
    }
    if (!SpoerIntervall(Timelisteinnsetting::PaalagtOvertidLedetekst, svar.forslag.fra, svar.forslag.til))
        return;
    const TSettInn* d = settInnDialog();
    const auto u = Timelisteinnsetting::SettInnPaalagtOvertid(ny, d->fraTid(), d->tilTid());
    FullfoerInnsetting(dag, ny,
                       QStringLiteral("Sett inn pålagt overtid benyttet fra: ") + d->edit1()->text() +
                           QStringLiteral(" og til: ") + d->edit2()->text(),
                       u.skrevet, u.avslag);
}

void TVisetid::SettInnVakt()
{
    if (!DagOkForEndring())
        return;
    SettInnVaktMedDialog();
}

// Separate from SettInnVakt because SettInnVaktAutomatisk also ends here after passing
// DagOkForEndring itself, and a second test could show its message twice.
void TVisetid::SettInnVaktMedDialog()
{
    const int dag = m_Sisterad;
    DagTider ny = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    const QModelIndex celle = m_drawGrid1->currentIndex();
    const auto forslag = Timelisteinnsetting::ForslagVakt(ny, celle.isValid() ? celle.column() : 0,
                                                          HentVaktintervaller(*m_AnsattP, dag, m_M, m_Aa));
    if (!SpoerIntervall(Timelisteinnsetting::VaktLedetekst, forslag.fra, forslag.til))
        return;
    const TSettInn* d = settInnDialog();
    const auto u = Timelisteinnsetting::SettInnVakt(ny, d->fraTid(), d->tilTid());
    FullfoerInnsetting(dag, ny,
                       QStringLiteral("Sett inn vakt benyttet fra: ") + d->edit1()->text() +
                           QStringLiteral(" og til: ") + d->edit2()->text(),
                       u.skrevet, u.avslag);
}

void TVisetid::SettInnVaktAutomatisk()
{
    if (!DagOkForEndring())
        return;
    const int dag = m_Sisterad;
    DagTider ny = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)];
    const auto svar = Timelisteinnsetting::SettInnVaktAutomatisk(ny, HentVaktintervaller(*m_AnsattP, dag, m_M, m_Aa));
    // When the insertion cannot be settled without the user, the dialog takes over. It starts from
    // a new copy of the day, and what was done to ny here is dropped.
    if (svar.visDialog) {
        SettInnVaktMedDialog();
        return;
    }
    FullfoerInnsetting(dag, ny, QStringLiteral("Sett inn vakt"), svar.skrevet, svar.avslag);
}

// ---- Overtime to flexitime ----

int TVisetid::SperreGrunnIFilen(int dag) const
{
    // Locked or approved since the month was read counts too: the file has the last word.
    const auto iFilen = static_cast<std::uint16_t>(HentPayxferStatus(*m_AnsattP, m_M, m_Aa));
    const std::uint16_t iMinnet = TimelisteBuffer.PayxferStatus;
    // HentSperreGrunn reads the status from the shared buffer, so the lock bits of the file are
    // added for this one call and removed again. Only the bits in SperreBiter are taken from the
    // file. The status in memory is the same after the call as before it.
    TimelisteBuffer.PayxferStatus = static_cast<std::uint16_t>(iMinnet | (iFilen & Timelistelagring::SperreBiter));
    const int grunn = HentSperreGrunn(dag, m_M, m_Aa);
    TimelisteBuffer.PayxferStatus = iMinnet;
    return grunn;
}

// Moves overtime to the flexitime balance through a dialog. The row is left first, so that the
// balances include its latest edits. The lock is checked against the file before the dialog opens,
// and a dialog closed without changes ends the method with nothing written.
void TVisetid::OverfoerFraOvertidTilFleksitid()
{
    if (!ForlatRad())
        return;
    if (m_panelManuelleEndringer->isVisible()) {
        PipOgMeld(QStringLiteral(
            "Kan ikke utføre overføring fra overtid til fleksitid når funksjonen \"Manuelle korrigeringer\" er i "
            "bruk. Trykk på \"Vis Manuelle korrigeringer\" fra menyen for lukke denne delen av timelisten."));
        return;
    }
    Ansatt& a = *m_AnsattP;
    const QModelIndex valgt = m_drawGrid1->currentIndex();
    const int dag = valgt.isValid() ? valgt.row() + 1 : m_Sisterad;
    // The month is refused before anything is written, as editing, the corrections and the totals
    // adjustment refuse it.
    if (const int grunn = SperreGrunnIFilen(dag); grunn > 0) {
        QString tekst;
        HentSperreTekst(grunn, tekst);
        PipOgMeld(tekst);
        return;
    }

    PeriodeTotaler gammel;
    NullstillTotaler(gammel);
    gammel.Fleksitid = TimelisteBuffer.FlexitidHitilMnd;
    gammel.OvertidI = TimelisteBuffer.OvertidHitilMndI;
    gammel.OvertidII = TimelisteBuffer.OvertidHitilMndII;
    gammel.OvertidIII = TimelisteBuffer.OvertidHitilMndIII;
    // ny starts as a copy of gammel, and the fields that are not set were cleared. Totals that the
    // dialog does not handle therefore have a difference of zero and stay as they are.
    PeriodeTotaler ny = gammel;

    Innvekslingsverdier verdier;
    verdier.ProsentI = HentOvertidProsent1(a, dag, m_M, m_Aa);
    verdier.ProsentII = HentOvertidProsent2(a, dag, m_M, m_Aa);
    verdier.ProsentIII = HentOvertidProsent3(a, dag, m_M, m_Aa);
    verdier.Fleksitid = gammel.Fleksitid;
    verdier.OvertidI = gammel.OvertidI;
    verdier.OvertidII = gammel.OvertidII;
    verdier.OvertidIII = gammel.OvertidIII;
    // The form is one shared object, so the values must be set before each use or those from an
    // earlier transfer would be shown.
    TInnveksleForm& form = TInnveksleForm::instans();
    form.Init(verdier);
    if (!form.visModalt() || !form.Endret)
        return;

    // Kept for LoggTimelisteEndringer, which compares the month before and after. It must be taken
    // before the totals are adjusted.
    const Tider foer = TimelisteBuffer;
    const Innveksling& resultat = form.innveksling();
    ny.Fleksitid = resultat.NyFleksitid();
    ny.OvertidI = resultat.NyOvertid(0);
    ny.OvertidII = resultat.NyOvertid(1);
    ny.OvertidIII = resultat.NyOvertid(2);
    JusterTotalerMedDifferanse(ny, gammel, TimelisteBuffer, a.Status, AarstotalBuffer);
    // With the year the log line of the transfer is written and the change kept as a correction,
    // so that a later recalculation of the month keeps it.
    LoggTimelisteEndringer(a.AnsattNr, foer, TimelisteBuffer, m_M, m_Aa, m_Systemansvarlig,
                           TekstTilLagret(HentFulltNavn(m_redigerer ? *m_redigerer : a)));
    m_TimelisteEndret = true;
    // Saved at once without asking, so the transfer and the correction kept for it do not wait for
    // a later save.
    TimeListeLukkOk(false);
    oppdaterTotaler();
}

// ---- The manual-corrections panel ----

void TVisetid::VisManuelleKorrigeringer()
{
    Korreksjonspanel* p = m_panelManuelleEndringer;
    const bool sperret = HentSperreGrunn(m_Sisterad, m_M, m_Aa) > 0;
    p->SettTilgang(HarRett(SystemansvarligTilgang), sperret);
    if (sperret)
        m_statusBar1->showMessage(QStringLiteral("Timelisten er sperret for endringer."));
    handling(QStringLiteral("Vis manuelle korrigeringer"))->setChecked(true);
    p->show();
    // A panel shown again after being hidden would otherwise come back without height.
    const QList<int> hoeyder = m_splitter2->sizes();
    const int totalt = hoeyder.value(0) + hoeyder.value(1);
    if (hoeyder.value(1) < p->minimumSizeHint().height() && totalt > 0) {
        // The panel gets a third of the height but at most 160 pixels. With 400 in all it gets 133
        // and the grid 267; with 600 it gets 160 and the grid 440.
        const int panel = std::min(totalt / 3, 160);
        m_splitter2->setSizes({totalt - panel, panel});
    }
    p->SettLagreAktiv(false);
    QList<QStringList> linjer;
    for (const Korreksjon& k : HentKorreksjoner(m_AnsattP->AnsattNr, m_M, m_Aa))
        linjer << Korreksjonslinjer::Linje(k);
    p->Fyll(linjer);
}

// False means that waiting corrections could not be saved. The panel then stays open with them,
// and the caller must not go on to another month.
bool TVisetid::SkjulManuelleKorrigeringer()
{
    if (m_panelManuelleEndringer->LagreAktiv() && !LagreManuelleKorrigeringer())
        return false;
    handling(QStringLiteral("Vis manuelle korrigeringer"))->setChecked(false);
    m_panelManuelleEndringer->hide();
    return true;
}

// Lets a month change go on when there is nothing to lose: the panel is hidden, nothing in it
// waits to be saved, or the save succeeds. The hidden case is tested first.
bool TVisetid::KorreksjonerLagretFoerMndSkifte()
{
    return !m_panelManuelleEndringer->isVisible() || !m_panelManuelleEndringer->LagreAktiv() ||
           LagreManuelleKorrigeringer();
}

// Replaces the month's corrections with the lines of the panel, recalculates the month and saves
// it. The row is left first, because the recalculation works on the buffer and must see a checked
// day. False leaves the panel as it is, with its lines still unsaved.
bool TVisetid::LagreManuelleKorrigeringer()
{
    if (!ForlatRad())
        return false;
    Ansatt& a = *m_AnsattP;
    HentDagensDato();
    const int idag = DagNr(DagensDag, DagensMaaned, DagensAar);
    // Every line is read before anything is written, so a bad line leaves the file as it was.
    QList<Korreksjon> poster;
    for (const QStringList& linje : m_panelManuelleEndringer->Linjer()) {
        const auto lest = Korreksjonslinjer::Post(linje, a.AnsattNr, idag, m_M, m_Aa, HentFulltNavn(a));
        if (!lest.feil.isEmpty()) {
            PipOgMeld(lest.feil);
            return false;
        }
        poster << lest.post;
    }
    {
        // The corrections, the recalculated month, the save and the recount of the year are one
        // group: a program killed in the middle leaves the old corrections with the old totals, or
        // the new with the new.
        Skrivejournal journal(a.AnsattNr);
        // The corrections are stored before the recalculation, so that the new totals are built
        // with them. The flag raised afterwards is needed for TimeListeLukkOk to write the month.
        // UtfoerLagring opens a journal of its own inside this one, so the journal must allow
        // nesting.
        ErstattKorreksjoner(a.AnsattNr, poster, m_M, m_Aa);
        RekalkulerMaaned(a, m_M, m_Aa, TimelisteBuffer);
        m_TimelisteEndret = true;
        TimeListeLukkOk(false);
        // Administrators change year totals directly, so they are summed afresh from the saved months.
        LesAnsattAarstotal(a, m_Aa);
        // Summed into a copy: the sum reads the other months through a guard that puts the
        // year-totals buffer back as it found it.
        AarsTotal aar = AarstotalBuffer;
        SummerAarstotal(a, m_Aa, aar);
        AarstotalBuffer = aar;
        SkrivAnsattAarstotal(a, m_Aa);
        journal.fullfoer();
    }
    m_ManuelleKorrigeringerEndret = false;
    m_panelManuelleEndringer->SettLagreAktiv(false);
    oppdaterTotaler();
    return true;
}
