/*
 * Runs the administration program's main window: an MDI area with one employee and one
 * working-time group window, and the menus, tool bar and context menus that act on them. Actions
 * are made once in byggMenyer, and OppdaterMenyer recomputes what is enabled from the rights, the
 * active child, the selections and the focus. The constructor builds the widgets, FormCreate loads
 * the data, and VentPaaInnlogging starts the log-in that sets InnloggetAnsatt. Employee pointers
 * are valid only until LesAnsatteOgFinnAdministrator frees the register, so they must be fetched
 * again after a refresh.
 */
#include "admin/TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "admin/Adminglobaler.h"
#include "admin/TAboutBox.h"
#include "admin/TAdminKode.h"
#include "admin/TLogg.h"
#include "admin/TTilganger.h"
#include "admin/employees/Ansattdetaljer.h"
#include "admin/employees/Ansattveiviser.h"
#include "admin/employees/TAnsattEgenskaperForm.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/employees/TSokForm.h"
#include "admin/groups/Gruppehoder.h"
#include "admin/groups/Gruppeplaner.h"
#include "admin/groups/TAdminDragForm.h"
#include "admin/groups/TArbeidsdagDlg.h"
#include "admin/groups/TEndreFridager.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/groups/TOversikt.h"
#include "admin/groups/TTurnusDlg.h"
#include "admin/groups/TWordEtiketterForm.h"
#include "admin/months/TAvsluttMaanedenForm.h"
#include "admin/months/TJusterTotaler.h"
#include "admin/months/TSletteMndMeny.h"
#include "admin/months/TSperrEndringPaaTimelisteForm.h"
#include "admin/registers/TAlternativer.h"
#include "admin/registers/TFKodeMeny.h"
#include "admin/registers/TMeldingTilSentralbordMeny.h"
#include "admin/wizard/Arbeidstidveiviser.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/LaasFil.h"
#include "core/data/Logg.h"
#include "core/data/Loggleser.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Servertid.h"
#include "core/data/Sistevakt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppearkiv.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/Stemplingsvinduer.h"
#include "core/engine/TLArter.h"
#include "windows/calendar/Kalendertilkobling.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Timeglass.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/print/TUtskrift.h"
// Vindusstempling.h needs the info window complete.
#include "windows/stamping/TInfo.h"
#include "windows/stamping/Vindusstempling.h"
#include "windows/timesheet/TVisetid.h"

namespace {

// Saving, restoring and deleting the window layouts share these three keys. A changed key no
// longer finds a layout stored under the old one.
const QString Hovednoekkel = QStringLiteral("KVAdminHovedVinduInnstillinger");
const QString Ansattenoekkel = QStringLiteral("KVAdminAnsatteVinduInnstillinger");
const QString Arbtidnoekkel = QStringLiteral("KVAdminArbtidVinduInnstillinger");

// Holds the installed archive chooser, as UrlAapner below holds the installed address opener. A
// local static is built on first use; while it is empty, the caller uses the ordinary Qt dialog or
// desktop service.
std::function<QString(const QString&, bool)>& Arkivvelger()
{
    static std::function<QString(const QString&, bool)> velger;
    return velger;
}

std::function<void(const QUrl&)>& UrlAapner()
{
    static std::function<void(const QUrl&)> aapner;
    return aapner;
}

void Melding(const QString& tekst)
{
    Brukergrensesnitt::aktivt().melding(tekst);
}

// QPlainTextEdit does not inherit QTextEdit, so both are tested. A null widget gives false,
// because qobject_cast passes null through.
bool ErRedigeringsfelt(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// A widget of another type, or null, counts as having no marked text.
bool HarMerketTekst(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->hasSelectedText();
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->textCursor().hasSelection();
    if (const auto* e = qobject_cast<const QTextEdit*>(w))
        return e->textCursor().hasSelection();
    return false;
}

// Reads the layout that BrukOppsett later applies. The main window passes no list, which leaves
// the list width and the column widths unset.
Vindusoppsett TaOppsett(const QWidget& vindu, const QTreeWidget* liste)
{
    Vindusoppsett o;
    o.Bredde = vindu.width();
    o.Hoyde = vindu.height();
    o.PosVenstre = vindu.x();
    o.PosTopp = vindu.y();
    o.Maksimert = vindu.isMaximized();
    if (liste) {
        o.Listebredde = liste->width();
        for (int k = 0; k < liste->columnCount(); ++k)
            o.Listekolonnebredder << liste->columnWidth(k);
    }
    return o;
}

// Applies a stored layout piece by piece. A size needs both width and height, and a position both
// coordinates; half a pair is ignored and the window keeps what it has.
void BrukOppsett(QWidget& vindu, QTreeWidget* liste, const Vindusoppsett& o)
{
    if (o.Bredde && o.Hoyde)
        vindu.resize(*o.Bredde, *o.Hoyde);
    if (o.PosVenstre && o.PosTopp)
        vindu.move(*o.PosVenstre, *o.PosTopp);
    // Maximising comes after the resize and the move, so that those set the normal geometry and do
    // not disturb a maximised window.
    if (o.Maksimert)
        vindu.showMaximized();
    if (liste) {
        // Stops at the shorter of the two: five stored widths for a list of four columns set four,
        // and three stored widths leave the fourth column alone.
        for (int k = 0; k < o.Listekolonnebredder.size() && k < liste->columnCount(); ++k)
            liste->setColumnWidth(k, o.Listekolonnebredder[k]);
    }
}

// The usable area of the primary screen, without task bars. With no screen at all it answers 1024
// by 768, so that the callers can always calculate with a real size.
QRect Skjermflate()
{
    const QScreen* skjerm = QApplication::primaryScreen();
    return skjerm ? skjerm->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// The order matters: the child windows come before byggMenyer, which connects to them, and the
// connections that pass on menu actions come after it. OppdaterMenyer may run only when the
// actions exist.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Korvanta Admin"));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdiArea);

    // Made without a parent: addSubWindow wraps the widget in a QMdiSubWindow, which then owns it.
    m_arbeidstid = new TJobbMedArbeidstidgrupper;
    m_arbeidstidVindu = m_mdiArea->addSubWindow(m_arbeidstid);
    m_ansatte = new TJobbMedAnsatte;
    m_ansatteVindu = m_mdiArea->addSubWindow(m_ansatte);
    for (QMdiSubWindow* barn : {m_arbeidstidVindu, m_ansatteVindu}) {
        // The two children stay for the whole run: closing one minimises it.
        barn->setAttribute(Qt::WA_DeleteOnClose, false);
        // The close event goes to the sub-window and not to the widget inside it, so the filter is
        // installed here; eventFilter turns the closing into minimising.
        barn->installEventFilter(this);
        // Never narrower than its contents: tiling a small area must not cut a tab or a field.
        barn->setMinimumWidth(barn->minimumSizeHint().width());
        barn->resize(qMax(640, barn->minimumWidth()), 360);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // One day editor serves weekdays, shift weeks and special days, and is lent to TEndreFridager
    // and TOversikt as well.
    m_arbeidsdagDlg = new TArbeidsdagDlg(this);

    byggMenyer();
    // The default editor for FravaerskoderExecute; settFravaerskodeRedigerer can replace it or,
    // with an empty function, take the command away.
    m_fravaerskodeRedigerer = [this] { VisFravaerskoder(); };

    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* barn) {
        OppdaterMenyer();
        // The flag set by VentPaaInnlogging is cleared before the timer is started, so that later
        // activations of the employee window do not ask for a log-in again.
        if (barn == m_ansatteVindu && m_venterPaaInnlogging) {
            m_venterPaaInnlogging = false;
            // Not inside the activation itself: the log-in window runs its own event loop.
            QTimer::singleShot(0, this, [this] { UtfoerOperasjon([this] { Innlogging(); }); });
        }
    });
    connect(m_ansatte, &TJobbMedAnsatte::valgEndret, this, [this] { OppdaterMenyer(); });
    // The employee window knows groups by number. The name is read from the first column of the
    // group list at the time of the call, and a number without a row gives an empty string.
    m_ansatte->settGruppenavn([this](int gruppeNr) {
        const int rad = m_arbeidstid->FinnListViewGruppe(gruppeNr);
        return rad < 0 ? QString() : m_arbeidstid->listViewArbtid()->topLevelItem(rad)->text(0);
    });
    connect(m_ansatte, &TJobbMedAnsatte::listeEndret, this, &TMainForm::OppdaterDublettMerknad);
    connect(m_ansatte, &TJobbMedAnsatte::slettOensket, this, [this] { UtfoerOperasjon([this] { EditDelete(); }); });
    connect(m_ansatte, &TJobbMedAnsatte::merkAlleOensket, this, [this] { MerkAnsatteExecute(); });
    connect(m_ansatte, &TJobbMedAnsatte::timelisteOensket, this,
            [this] { UtfoerOperasjon([this] { VisTimelisteExecute(); }); });
    connect(m_ansatte->listView1(), &QTreeWidget::itemDoubleClicked, this,
            [this] { UtfoerOperasjon([this] { VisTimelisteExecute(); }); });
    connect(m_arbeidstid, &TJobbMedArbeidstidgrupper::valgEndret, this, [this] { OppdaterMenyer(); });
    // A reloaded list has new groups: the last one shown is gone.
    connect(m_arbeidstid, &TJobbMedArbeidstidgrupper::listeEndret, this, [this] { SisteGruppeP = nullptr; });
    connect(m_arbeidstid, &TJobbMedArbeidstidgrupper::slettOensket, this,
            [this] { UtfoerOperasjon([this] { EditDelete(); }); });
    // The two actions are made by byggMenyer, so this hand-over cannot move above it.
    m_arbeidstid->settHandlinger(m_fileOpen1, m_editDelete1);
    // Both child windows report an attachment as two numbers, and DragNWork passes them on
    // unchanged to the one attachment dialog.
    m_arbeidstid->settTilknytning(
        [this](int vindu, int operasjon) { UtfoerOperasjon([=, this] { DragNWork(vindu, operasjon); }); });
    m_ansatte->settTilknytning(
        [this](int vindu, int operasjon) { UtfoerOperasjon([=, this] { DragNWork(vindu, operasjon); }); });
    connect(m_arbeidstid, &TJobbMedArbeidstidgrupper::endringEndret, m_fileSave1, &QAction::setEnabled);
    connect(m_fileSave1, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { FileSave(); }); });
    connect(m_fileOpen1, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { FileOpen(); }); });
    connect(m_arbeidstid, &TJobbMedArbeidstidgrupper::gaaTilAnsatt, this, [this](AnsattPtr ansatt) {
        m_ansatte->velgAnsatte({ansatt});
        // Cleared after the selection, so that the jump does not leave the employee marked as
        // edited.
        m_ansatte->AnsattEndret = false;
    });
    // The signal belongs to the application, not to this window, which is why the destructor has
    // to disconnect it separately.
    connect(qApp, &QApplication::focusChanged, this, &TMainForm::fokusEndret);
    connect(m_ansatte, &TJobbMedAnsatte::statustekst, this, [this](const QString& tekst) {
        // Only what the selection put there is cleared: the duplicate notice stays.
        const QString naa = statusBar()->currentMessage();
        if (!tekst.isEmpty())
            statusBar()->showMessage(tekst);
        else if (naa == QLatin1String("Ansatt inaktiv") || naa.startsWith(QLatin1String("Antall ansatte valgt: ")))
            statusBar()->clearMessage();
    });
    connect(m_ansatte, &TJobbMedAnsatte::oppfriskOensket, this, [this] {
        // FileRefresh reloads the list of the active child, so the employee window must be the
        // active one before the call.
        aktiverBarn(AktivtBarn::Ansatte);
        FileRefresh();
    });
    connect(m_ansatte, &TJobbMedAnsatte::gaaTilGruppe, this, [this](int gruppeNr) {
        // Brought to the front first; MarkerGruppe then reloads the list and selects the group.
        aktiverBarn(AktivtBarn::Arbeidstid);
        m_arbeidstid->MarkerGruppe(gruppeNr);
    });
    // Lets the employee window ask for a full reread, including the check that the administrator
    // still holds his rights.
    m_ansatte->settRegisterleser([this] { LesAnsatteOgFinnAdministrator(); });
    OppdaterMenyer();

    // The window's own size holds the whole tool bar and each child at its least width, as far as
    // the screen allows; Qt's default of two thirds of the screen does neither.
    const QRect skjerm = Skjermflate();
    // Both edges of the MDI frame and two pixels of slack; it is added to a child's least width
    // below.
    const int ramme = 2 * m_mdiArea->frameWidth() + 2;
    // On a screen 1500 wide two thirds is 1000. A tool bar needing 1100 raises the width to 1100,
    // and a child needing 1150 with the frame raises it to 1150.
    int bredde = qMax(m_verktoeylinje->sizeHint().width(), skjerm.width() * 2 / 3);
    for (QMdiSubWindow* barn : {m_arbeidstidVindu, m_ansatteVindu})
        bredde = qMax(bredde, barn->minimumSizeHint().width() + ramme);
    // boundedTo caps width and height separately, so a small screen wins over the needs of the
    // tool bar and the children.
    resize(QSize(bredde, skjerm.height() * 2 / 3).boundedTo(skjerm.size()));
}

TMainForm::~TMainForm()
{
    // The children outlive this part of the window while QWidget tears them down; what they
    // signal then must not reach it.
    disconnect(qApp, &QApplication::focusChanged, this, &TMainForm::fokusEndret);
    m_mdiArea->disconnect(this);
    m_ansatte->disconnect(this);
    m_arbeidstid->disconnect(this);
    // The global pointer is reset only while it still points to this window's object, which is
    // about to be freed. One installed by somebody else later is left in place.
    if (m_stemplingsvinduer && &Stemplingsvinduer::aktive() == m_stemplingsvinduer.get())
        Stemplingsvinduer::settAktive(nullptr);
}

// Makes an action owned by the window. Qt fires a shortcut only for an action that has been added
// to a widget, so the caller must still put it in a menu or tool bar, or on the window itself.
QAction* TMainForm::handling(const char* navn, const QString& tekst, const QKeySequence& tast, const QString& hint)
{
    auto* a = new QAction(tekst, this);
    a->setObjectName(QLatin1String(navn));
    if (!tast.isEmpty())
        a->setShortcut(tast);
    if (!hint.isEmpty()) {
        a->setStatusTip(hint);
        a->setToolTip(hint);
    }
    return a;
}

// Makes a menu item that stands for another action under its own caption. Triggering it triggers
// the target, so the work is connected in one place, and its enabled state follows the target's.
QAction* TMainForm::henvisning(QMenu* meny, const char* navn, const QString& tekst, QAction* maal)
{
    QString vist = tekst;
    // The key is shown as text after a tab and not set as a shortcut: two actions with the same
    // key would be ambiguous to Qt, and neither would run.
    if (!maal->shortcut().isEmpty())
        vist += QLatin1Char('\t') + maal->shortcut().toString(QKeySequence::NativeText);
    auto* a = meny->addAction(vist);
    a->setObjectName(QLatin1String(navn));
    connect(a, &QAction::triggered, maal, &QAction::trigger);
    const auto speil = [a, maal] { a->setEnabled(maal->isEnabled()); };
    // The connection has the item as its context and ends when either action is deleted, so a
    // removed menu leaves nothing behind.
    connect(maal, &QAction::changed, a, speil);
    // The changed signal reports later changes only, so the present state is copied once here.
    speil();
    return a;
}

// Builds the right-click menus of both lists. Most items are references to the shared actions;
// items with actions of their own need their state set before the menu opens.
void TMainForm::byggKontekstmeny()
{
    // The group list's own menu starts the main window's commands under its own captions.
    auto* meny = new QMenu(m_arbeidstid);
    meny->setObjectName(QStringLiteral("PopupMenu1"));
    henvisning(meny, "PopupAapne", QStringLiteral("Å&pne"), m_fileOpen1);
    henvisning(meny, "PopupNy", QStringLiteral("&Ny"), m_fileNew1);
    meny->addSeparator();
    henvisning(meny, "PopupMerkAnsatte", QStringLiteral("Merk ansatte"), m_merkAnsatte);
    meny->addSeparator();
    QAction* eksport = meny->addAction(QStringLiteral("Export"));
    eksport->setObjectName(QStringLiteral("Export"));
    connect(eksport, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { ExportExecute(); }); });
    QAction* innlesing = meny->addAction(QStringLiteral("Import"));
    innlesing->setObjectName(QStringLiteral("Import"));
    connect(innlesing, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { ImportExecute(); }); });
    meny->addSeparator();
    henvisning(meny, "PopupSlett", QStringLiteral("Slett"), m_editDelete1);
    meny->addSeparator();
    // This action belongs to the group window and is shown here as it is, so its state and handler
    // stay there.
    meny->addAction(m_arbeidstid->c_VisArbtidEgenskaper());
    QTreeWidget* liste = m_arbeidstid->listViewArbtid();
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste, &QWidget::customContextMenuRequested, this, [this, liste, meny, eksport](const QPoint& pos) {
        // The menu acts on the group window: it comes to the front first.
        aktiverBarn(AktivtBarn::Arbeidstid);
        // Export has no shared action that OppdaterMenyer governs, so its state is worked out each
        // time the menu opens.
        eksport->setEnabled(m_arbeidstid->antallValgte() > 0);
        meny->exec(liste->viewport()->mapToGlobal(pos));
    });

    // The employee list's menu.
    auto* ansattMeny = new QMenu(m_ansatte);
    ansattMeny->setObjectName(QStringLiteral("PopupMenuAnsatte"));
    henvisning(ansattMeny, "PopupAnsattAapne", QStringLiteral("Å&pne"), m_fileOpen1);
    henvisning(ansattMeny, "PopupAnsattNy", QStringLiteral("&Ny"), m_fileNew1);
    ansattMeny->addSeparator();
    henvisning(ansattMeny, "PopupSkrivUt", QStringLiteral("&Skriv ut timeliste..."), m_skrivUtTimeliste);
    henvisning(ansattMeny, "PopupJusterTotaler", QStringLiteral("Justèr totaler..."), m_justerTotaler);
    henvisning(ansattMeny, "PopupTilganger", QStringLiteral("&Tilganger..."), m_tilganger);
    ansattMeny->addSeparator();
    henvisning(ansattMeny, "PopupAvsluttMaaneden", QStringLiteral("Avslutt måneden..."), m_avsluttMaaneden);
    henvisning(ansattMeny, "PopupSperr", QStringLiteral("Godkjenn/sperr for endringer i timelisten..."),
               m_sperrTimeliste);
    // Starts disabled; OppdaterMenyer enables it for exactly one selected employee and sets the
    // check mark from that employee's Inaktiv.
    m_inaktiv = ansattMeny->addAction(QStringLiteral("Ansatt inaktiv (sluttet/permisjon)"));
    m_inaktiv->setObjectName(QStringLiteral("PopupInaktiv"));
    m_inaktiv->setCheckable(true);
    m_inaktiv->setEnabled(false);
    connect(m_inaktiv, &QAction::triggered, this, [this](bool paa) {
        UtfoerOperasjon([this, paa] {
            const AnsattPtr a = m_ansatte->valgtAnsatt();
            // Qt has already turned the check mark when the handler runs. If the change is not
            // carried out, OppdaterMenyer puts the mark back to what the employee really has.
            if (!m_ansatte->SettInaktiv(a, paa))
                OppdaterMenyer();
        });
    });
    ansattMeny->addSeparator();
    henvisning(ansattMeny, "PopupAnsattSlett", QStringLiteral("&Slett"), m_editDelete1);
    ansattMeny->addSeparator();
    henvisning(ansattMeny, "PopupEtiketter", QStringLiteral("&Lag stemplingskort/etiketter med strekkode..."),
               m_etiketter);
    m_egenskaper = ansattMeny->addAction(QStringLiteral("&Egenskaper"));
    m_egenskaper->setObjectName(QStringLiteral("AnsattEgenskaper"));
    connect(m_egenskaper, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { EgenskaperExecute(); }); });
    QTreeWidget* ansattListe = m_ansatte->listView1();
    ansattListe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ansattListe, &QWidget::customContextMenuRequested, this,
            [this, ansattListe, ansattMeny](const QPoint& pos) {
                aktiverBarn(AktivtBarn::Ansatte);
                // EgenskaperExecute needs both an administrator and a single employee, and the
                // same test is made here, before the menu shows.
                m_egenskaper->setEnabled(InnloggetAnsatt && m_ansatte->valgtAnsatt());
                ansattMeny->exec(ansattListe->viewport()->mapToGlobal(pos));
            });
}

// Opens the timesheet of exactly one selected employee. It is reached from the menu, a double
// click, the list's own signal and FileOpen, so it checks the selection itself and does not rely
// on the action being disabled.
void TMainForm::VisTimelisteExecute()
{
    const AnsattPtr ansatt = m_ansatte->valgtAnsatt();
    if (!InnloggetAnsatt || !ansatt || m_ansatte->antallValgte() != 1)
        return;
    // Today is the server's day, not this workstation's.
    HentServertid();
    // Sets the three date globals passed on in the next call, so it must come between fetching the
    // server's time and opening the timesheet.
    HentDagensDato();
    VisTimeliste(ansatt, InnloggetAnsatt, DagensDag, DagensMaaned, DagensAar);
    m_ansatte->NoDrag = true;
}

// Prints the timesheets of all selected employees as one job. Cancelling the dialog prints
// nothing.
void TMainForm::SkrivUtTimelisteExecute()
{
    const std::vector<AnsattPtr> valgte = m_ansatte->valgteAnsatte();
    if (!InnloggetAnsatt || valgte.empty())
        return;
    HentServertid();
    HentDagensDato();
    // One dialog for all of them: the first chooses, the others are printed with the same choices,
    // and everything goes out together, so a PDF file holds them all in list order.
    TUtskrift dialog(this);
    dialog.Init(valgte.front(), 0, 0);
    // Switches to collecting before the dialog is shown, so that the first employee's pages are
    // held back together with the others'.
    dialog.samleJobber();
    if (!dialog.visModalt())
        return;
    // Starts at 1 because the dialog itself has handled the first employee. With three selected,
    // the loop takes numbers two and three; if one of them fails, the method leaves before
    // skrivSamlede.
    for (std::size_t i = 1; i < valgte.size(); ++i) {
        dialog.AnsattP = valgte[i];
        if (!dialog.Button1Click())
            return;
    }
    dialog.skrivSamlede();
}

// The properties of the single selected employee; with none or several selected there is no such
// employee, and nothing happens.
void TMainForm::EgenskaperExecute()
{
    const AnsattPtr ansatt = m_ansatte->valgtAnsatt();
    if (!InnloggetAnsatt || !ansatt)
        return;
    TAnsattEgenskaperForm vindu(this);
    vindu.Oppsett(ansatt, 0);
    vindu.visModalt();
}

// Makes the shared actions first, then the menus in the order of the menu bar, then the tool bar
// and last the context menus. The later parts use the actions of the earlier ones, so a new shared
// action has to be made before the first menu that shows it.
void TMainForm::byggMenyer()
{
    // Commands whose windows are not part of the program yet are made disabled and stay so.
    const auto utenVindu = [](QAction* a) {
        a->setEnabled(false);
        return a;
    };
    // The object name is fixed in code, apart from the visible caption, and the hint is set on the
    // menu's own action because that is what the status bar reads.
    const auto meny = [this](const char* navn, const QString& tittel, const QString& hint) {
        QMenu* m = menuBar()->addMenu(tittel);
        m->setObjectName(QLatin1String(navn));
        m->menuAction()->setStatusTip(hint);
        return m;
    };

    m_fileNew1 = utenVindu(handling("FileNew1", QStringLiteral("&Ny..."), QKeySequence(Qt::CTRL | Qt::Key_N)));
    m_fileOpen1 = utenVindu(handling("FileOpen1", QStringLiteral("Å&pne..."), QKeySequence(Qt::CTRL | Qt::Key_O)));
    // OppdaterMenyer leaves this action alone. It follows the endringEndret signals of the child
    // windows, and the methods that start or drop an edit set it directly.
    m_fileSave1 = utenVindu(handling("FileSave1", QStringLiteral("La&gre"), QKeySequence(Qt::CTRL | Qt::Key_S)));
    connect(m_fileSave1, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { m_ansatte->Lagre(); }); });
    connect(m_fileNew1, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { FileNew(); }); });
    connect(m_ansatte, &TJobbMedAnsatte::endringEndret, m_fileSave1, &QAction::setEnabled);
    m_oppdater = handling("Oppdater", QStringLiteral("Oppdater"), QKeySequence(Qt::Key_F5),
                          QStringLiteral("Oppdaterer/oppfrisker dataene fra serveren"));
    m_editCut1 = handling("EditCut1", QStringLiteral("Klipp &ut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    m_editCopy1 = handling("EditCopy1", QStringLiteral("&Kopier"), QKeySequence(Qt::CTRL | Qt::Key_C));
    m_editPaste1 = handling("EditPaste1", QStringLiteral("&Lim inn"), QKeySequence(Qt::CTRL | Qt::Key_V));
    m_editDelete1 = handling("EditDelete1", QStringLiteral("&Slett"), QKeySequence(Qt::CTRL | Qt::Key_D));
    m_sok = utenVindu(handling("Sok", QStringLiteral("&Søk"), QKeySequence(Qt::CTRL | Qt::Key_F)));
    m_sokNeste = utenVindu(handling("SokNeste", QStringLiteral("Søk etter &neste"), QKeySequence(Qt::Key_F3)));
    connect(m_sok, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { SokExecute(); }); });
    connect(m_sokNeste, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { SokNesteExecute(); }); });
    m_merkAnsatte = handling("MerkAnsatte", QStringLiteral("&Merk ansatte"));
    m_hvemErHvor = handling("HvemErHvor", QStringLiteral("&Hvem er hvor"), QKeySequence(Qt::CTRL | Qt::Key_H),
                            QStringLiteral("Hvem er tilstede/fraværende"));
    m_hvemErHvor->setEnabled(false);

    connect(m_oppdater, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { FileRefresh(); }); });
    connect(m_editDelete1, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { EditDelete(); }); });
    connect(m_merkAnsatte, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { MerkAnsatteExecute(); }); });
    connect(m_hvemErHvor, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { HvemErHvorExecute(); }); });
    // The three clipboard commands look up the focus when they run, since one action serves the
    // fields of the whole window. A focus widget of another type is left untouched.
    connect(m_editCut1, &QAction::triggered, this, [] {
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            e->cut();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()))
            p->cut();
    });
    connect(m_editCopy1, &QAction::triggered, this, [] {
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            e->copy();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()))
            p->copy();
    });
    connect(m_editPaste1, &QAction::triggered, this, [] {
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            e->paste();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()))
            p->paste();
    });

    // &Fil
    m_filMeny = meny("Fil", QStringLiteral("&Fil"), QStringLiteral("Filrelaterte menyvalg"));
    m_filMeny->addAction(m_fileNew1);
    m_filMeny->addAction(m_fileOpen1);
    m_filMeny->addAction(m_fileSave1);
    m_filMeny->addAction(m_oppdater);
    m_filMeny->addSeparator();
    QAction* avslutt = m_filMeny->addAction(QStringLiteral("&Avslutt"));
    avslutt->setObjectName(QStringLiteral("FileExit1"));
    connect(avslutt, &QAction::triggered, this, &QWidget::close);

    // &Rediger
    m_redigerMeny = meny("Rediger", QStringLiteral("&Rediger"), QStringLiteral("Rediger menyvalg"));
    m_redigerMeny->addAction(m_editCut1);
    m_redigerMeny->addAction(m_editCopy1);
    m_redigerMeny->addAction(m_editPaste1);
    m_redigerMeny->addSeparator();
    m_redigerMeny->addAction(m_sok);
    m_redigerMeny->addAction(m_sokNeste);
    m_redigerMeny->addSeparator();
    m_redigerMeny->addAction(m_merkAnsatte);

    // &Ansatt
    m_ansattMeny = meny("Ansatt", QStringLiteral("&Ansatt"), QStringLiteral("Jobb med ansatte"));
    m_visTimeliste = handling("VisTimeliste", QStringLiteral("&Vise/endre timeliste..."));
    connect(m_visTimeliste, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { VisTimelisteExecute(); }); });
    m_ansattMeny->addAction(m_visTimeliste);
    m_skrivUtTimeliste =
        handling("SkrivUtTimeliste", QStringLiteral("&Skriv ut timeliste..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_skrivUtTimeliste, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { SkrivUtTimelisteExecute(); }); });
    m_ansattMeny->addAction(m_skrivUtTimeliste);
    m_justerTotaler =
        handling("JusterTotaler", QStringLiteral("Justèr totaler..."), QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(m_justerTotaler, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { JusterTotalerExecute(); }); });
    m_ansattMeny->addAction(m_justerTotaler);
    m_tilganger = handling("Tilganger", QStringLiteral("&Tilganger..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(m_tilganger, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { TilgangerExecute(); }); });
    m_ansattMeny->addAction(m_tilganger);
    QMenu* ny = m_ansattMeny->addMenu(QStringLiteral("Ny"));
    ny->setObjectName(QStringLiteral("AnsattNy"));
    // A reference to the same action as "Ny arbeidstidgruppe" in the Arbeidstid menu: FileNew
    // picks the employee or group wizard by the active child window, not by the item used.
    henvisning(ny, "NyAnsatt", QStringLiteral("&Ansatt"), m_fileNew1);
    m_nyArbeidstid = utenVindu(
        handling("NyArbeidstid", QStringLiteral("&Arbeidstid..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)));
    m_nySykemelding = utenVindu(
        handling("NySykemelding", QStringLiteral("&Sykemelding..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    connect(m_nyArbeidstid, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { DragNWork(1, 3); }); });
    connect(m_nySykemelding, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { DragNWork(11, 3); }); });
    ny->addAction(m_nyArbeidstid);
    ny->addAction(m_nySykemelding);
    m_ansattMeny->addSeparator();
    m_avsluttMaaneden = handling("AvsluttMaaneden", QStringLiteral("Avslutt måneden..."));
    connect(m_avsluttMaaneden, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { AvsluttMaanedenExecute(); }); });
    m_ansattMeny->addAction(m_avsluttMaaneden);
    m_sperrTimeliste = handling("SperrTimeliste", QStringLiteral("Godkjenn/sperr for endringer i timelisten..."));
    connect(m_sperrTimeliste, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { SperrTimelisteExecute(); }); });
    m_ansattMeny->addAction(m_sperrTimeliste);
    // Labels are made as PDF or as a text file: the item needs no template.
    m_etiketter = handling("Etiketter", QStringLiteral("&Lag stemplingskort/etiketter med strekkode..."));
    connect(m_etiketter, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { EtiketterExecute(); }); });
    m_ansattMeny->addAction(m_etiketter);

    // Arbeids&tid: seven fixed items; the rest is made each time the menu opens.
    m_arbeidstidMeny = meny("Arbeidstid", QStringLiteral("Arbeids&tid"), QStringLiteral("Jobb med arbeidstid"));
    henvisning(m_arbeidstidMeny, "NyArbeidstidgruppe", QStringLiteral("Ny arbeidstid&gruppe"), m_fileNew1);
    m_arbeidstidMeny->addSeparator();
    m_ukeplanMeny = m_arbeidstidMeny->addMenu(QStringLiteral("&Ukeplan"));
    m_ukeplanMeny->setObjectName(QStringLiteral("Ukeplan"));
    const QString ukedager[] = {QStringLiteral("&Mandag"),  QStringLiteral("&Tirsdag"), QStringLiteral("&Onsdag"),
                                QStringLiteral("To&rsdag"), QStringLiteral("&Fredag"),  QStringLiteral("&Lørdag"),
                                QStringLiteral("&Søndag")};
    for (int i = 0; i < 7; ++i) {
        QAction* dag = m_ukeplanMeny->addAction(ukedager[i]);
        dag->setObjectName(QStringLiteral("Ukedag%1").arg(i + 1));
        // The menu starts on Monday, but the day number counts Sunday as 0: Monday is (0 + 1) % 7
        // = 1, Saturday 6 and Sunday (6 + 1) % 7 = 0. The number indexes the group's Ukeplan in
        // UkedagClick.
        const int ukedag = (i + 1) % 7;
        dag->setData(ukedag);
        connect(dag, &QAction::triggered, this,
                [this, ukedag] { UtfoerOperasjon([this, ukedag] { UkedagClick(ukedag); }); });
    }
    m_ukeplanMeny->addSeparator();
    QAction* oversikt = m_ukeplanMeny->addAction(QStringLiteral("Over&sikt"));
    oversikt->setObjectName(QStringLiteral("Oversikt"));
    connect(oversikt, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { OversiktExecute(); }); });
    m_fridagerMeny = m_arbeidstidMeny->addMenu(QStringLiteral("&Fridager"));
    m_fridagerMeny->setObjectName(QStringLiteral("Fridager"));
    // Ctrl+F belongs to "&Søk"; the special-day editor has no key of its own.
    m_endreFridager = handling("EndreFridager", QStringLiteral("Fridager... (endre/slette/legge til)"));
    connect(m_endreFridager, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { EndreFridagerExecute(); }); });
    m_fridagerMeny->addAction(m_endreFridager);
    // The second and last fixed item of this submenu. ByggArbeidstidMeny deletes what stands from
    // index 2 on, so another fixed item would need that number changed too.
    m_fridagerMeny->addSeparator();
    m_arbeidstidMeny->addSeparator();
    m_nySlettTurnusuke = handling("NySlettTurnusuke", QStringLiteral("&Ny/slett turnusuke..."));
    connect(m_nySlettTurnusuke, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { NySlettTurnusuke(); }); });
    m_arbeidstidMeny->addAction(m_nySlettTurnusuke);
    // The seventh fixed item, at index 6. ByggArbeidstidMeny removes the items from index 7 on
    // each time the menu opens; an item added above without raising that number would push this
    // one out.
    m_arbeidstidMeny->addSeparator()->setEnabled(false);
    // The menu shows the selected group's special days and shift weeks, so it is rebuilt just
    // before it is seen and not at each change of selection.
    connect(m_arbeidstidMeny, &QMenu::aboutToShow, this, [this] { UtfoerOperasjon([this] { ByggArbeidstidMeny(); }); });

    // Verktø&y
    m_verktoeyMeny = meny("Verktoey", QStringLiteral("Verktø&y"), QStringLiteral("Verktøy menyvalg"));
    m_fravaerskoder = utenVindu(handling("Fravaerskoder", QStringLiteral("&Fraværskoder...")));
    connect(m_fravaerskoder, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { FravaerskoderExecute(); }); });
    m_verktoeyMeny->addAction(m_fravaerskoder);
    m_meldingTilSentralbord = handling("MeldingTilSentralbord", QStringLiteral("&Melding til sentralbord..."));
    connect(m_meldingTilSentralbord, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { MeldingTilSentralbordExecute(); }); });
    m_verktoeyMeny->addAction(m_meldingTilSentralbord);
    QAction* sletteMaaneder = handling("SletteMaaneder", QStringLiteral("Slette &tidligere måneder..."));
    connect(sletteMaaneder, &QAction::triggered, this,
            [this] { UtfoerOperasjon([this] { SletteMaanederExecute(); }); });
    m_verktoeyMeny->addAction(sletteMaaneder);
    QAction* systemlogg = handling("Systemlogg", QStringLiteral("&Systemlogg..."));
    connect(systemlogg, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { SystemloggExecute(); }); });
    m_verktoeyMeny->addAction(systemlogg);
    QAction* alternativer = handling("Alternativer", QStringLiteral("&Alternativer..."));
    connect(alternativer, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { AlternativerExecute(); }); });
    m_verktoeyMeny->addAction(alternativer);

    // Ra&pporter: filled from the report files of the program folder.
    m_rapporterMeny = meny("Rapporter", QStringLiteral("Ra&pporter"), QStringLiteral("Diverse rapporter"));

    // &Vindu
    m_vinduMeny = meny("Vindu", QStringLiteral("&Vindu"), QStringLiteral("Vindusrelaterte kommandoer"));
    QAction* overlapp = handling("WindowCascade1", QStringLiteral("&Overlappet"));
    QAction* vannrett = handling("WindowTileHorizontal1", QStringLiteral("Side ved side &vannrett"));
    QAction* loddrett = handling("WindowTileVertical1", QStringLiteral("Side ved side &loddrett"));
    QAction* minimer = handling("WindowMinimizeAll1", QStringLiteral("&Minimer"));
    connect(overlapp, &QAction::triggered, m_mdiArea, &QMdiArea::cascadeSubWindows);
    connect(vannrett, &QAction::triggered, this, [this] { FlisLegg(Qt::Horizontal); });
    connect(loddrett, &QAction::triggered, this, [this] { FlisLegg(Qt::Vertical); });
    // Includes both children; they come back through the window list at the end of this menu.
    connect(minimer, &QAction::triggered, this, [this] {
        for (QMdiSubWindow* barn : m_mdiArea->subWindowList())
            barn->showMinimized();
    });
    m_vinduMeny->addAction(overlapp);
    m_vinduMeny->addAction(vannrett);
    m_vinduMeny->addAction(loddrett);
    m_vinduMeny->addAction(minimer);
    m_vinduMeny->addSeparator();
    QAction* lagre = m_vinduMeny->addAction(QStringLiteral("Lagre vindusinnstillinger"));
    lagre->setObjectName(QStringLiteral("LagreVindusinnstillinger"));
    connect(lagre, &QAction::triggered, this, &TMainForm::LagreVindusInnstillinger);
    QAction* gjenopprett = m_vinduMeny->addAction(QStringLiteral("Gjenopprett vindusinnstillinger"));
    gjenopprett->setObjectName(QStringLiteral("GjenopprettVindusinnstillinger"));
    connect(gjenopprett, &QAction::triggered, this, &TMainForm::GjenopprettVindusInnstillinger);
    // VinduMenyVises adds its numbered window list below this separator, so fixed items belong
    // above it.
    m_vinduMeny->addSeparator();
    connect(m_vinduMeny, &QMenu::aboutToShow, this, &TMainForm::VinduMenyVises);

    // &Hjelp
    m_hjelpMeny = meny("Hjelp", QStringLiteral("&Hjelp"), QStringLiteral("Helpe emner"));
    QAction* veiledning = m_hjelpMeny->addAction(QStringLiteral("Korvanta Admin brukerveiledning"));
    veiledning->setObjectName(QStringLiteral("HelpContents1"));
    connect(veiledning, &QAction::triggered, this, &TMainForm::HjelpInnhold);
    QAction* om = handling("HelpAbout1", QStringLiteral("&Om..."));
    connect(om, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { OmExecute(); }); });
    m_hjelpMeny->addAction(om);
    // The help key reaches the same pages from anywhere in the program.
    QAction* hjelpetast = handling("Hjelpetast", QString(), QKeySequence(QKeySequence::HelpContents));
    hjelpetast->setShortcutContext(Qt::ApplicationShortcut);
    connect(hjelpetast, &QAction::triggered, this, &TMainForm::HjelpInnhold);
    // The action stands in no menu, and without being added to the window its shortcut would not
    // work.
    addAction(hjelpetast);

    m_verktoeylinje = addToolBar(QStringLiteral("Verktøylinje"));
    m_verktoeylinje->setObjectName(QStringLiteral("ToolBar1"));
    m_verktoeylinje->setMovable(false);
    // The actions are given no icons, so the buttons show their captions.
    m_verktoeylinje->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* a : {m_fileNew1, m_fileOpen1, m_fileSave1})
        m_verktoeylinje->addAction(a);
    m_verktoeylinje->addSeparator();
    for (QAction* a : {m_editCut1, m_editCopy1, m_editPaste1})
        m_verktoeylinje->addAction(a);
    m_verktoeylinje->addSeparator();
    for (QAction* a : {m_sok, m_sokNeste})
        m_verktoeylinje->addAction(a);
    m_verktoeylinje->addSeparator();
    for (QAction* a : {overlapp, vannrett, loddrett, m_editDelete1})
        m_verktoeylinje->addAction(a);
    m_verktoeylinje->addSeparator();
    m_verktoeylinje->addAction(m_hvemErHvor);
    m_hvemErHvor->setIconText(QStringLiteral("Hvem er hvor"));
    // Comes last, because the references copy caption keys and state from actions that must exist
    // by now.
    byggKontekstmeny();
}

// Prepares the program before the log-in: resets the shared state, reads the settings and
// registers, builds the report menu and loads the groups. The employee list stays empty until
// SettInnloggetAdministrator fills it.
void TMainForm::FormCreate()
{
    if (!m_stemplingsvinduer)
        m_stemplingsvinduer = std::make_unique<Vindusstempling>();
    // Installs this window's object as the active one; a second FormCreate reuses it. The window
    // keeps ownership, and the destructor takes the pointer back.
    Stemplingsvinduer::settAktive(m_stemplingsvinduer.get());
    // The size before any stored layout is applied. changeEvent compares with it when the window
    // comes back from being minimised.
    OpprinneligScreenWidth = width();
    OpprinneligScreenHeight = height();
    AnsattveiviserPlass = {};
    GruppeveiviserPlass = {};
    SisteGruppeP = nullptr;
    InnloggetAnsatt = nullptr;
    // Minus one means nobody is logged in; LesAnsatteOgFinnAdministrator then skips the check of
    // the administrator.
    m_innloggetNr = -1;
    m_innloggetNavn.clear();

    HentDagensDato();
    Systemkontroll.Inne = false;
    ListeDrevet = true;
    // Asks OppdaterMenyer to tile the children once, the first time it runs with an administrator
    // logged in.
    FlisVedFoersteTomgang = true;

    LesFastData();
    // The version tested is one of the values LesFastData has just read, so the two calls cannot
    // change places.
    SjekkDatabaseVersjon(FastData.DatabaseVersjon);

    // The registers first: loading the employees reads SYSTEM.CTL's counters.
    KlargjoerRegistreVedOppstart(Systemkontroll);
    LesAnsatte();
    AlleFravaerskoder.Lesinn();

    m_fileSave1->setEnabled(false);
    KladdAnsatt = NyAnsatt();
    ByggRapportmeny();

    OutlookTilkoblet = KobleTilKalender(QStringLiteral("Klarer ikke koble til Outlook. Verifisèr at Outlook er "
                                                       "installert korrekt mot en Microsoft Exchange server."));

    // The group window is made after the main window and loads its list on creation.
    m_arbeidstid->FormCreate();
    // The register is loaded, but its employees are not shown before somebody has logged in.
    m_ansatte->toemListe();
    OppdaterMenyer();
}

// Fills the menu from the report files. The position in m_rapporter links a menu item to its
// report, so the list and the menu are always rebuilt together.
void TMainForm::ByggRapportmeny()
{
    m_rapporterMeny->clear();
    m_rapporter = LesRapportfiler();
    for (int n = 0; n < m_rapporter.size(); ++n) {
        QAction* a = m_rapporterMeny->addAction(TekstFraLagret(m_rapporter[n].Tekst));
        a->setObjectName(QStringLiteral("Rapport%1").arg(n + 1));
        // An entry whose file could not be read has nothing to start.
        a->setEnabled(m_rapporter[n].lest);
        // The handler keeps the index and not a reference, because rebuilding the menu replaces
        // the list. RapporterClick checks the index against the list it finds.
        connect(a, &QAction::triggered, this, [this, n] { UtfoerOperasjon([this, n] { RapporterClick(n); }); });
    }
}

// Starts a report on behalf of the administrator. An index outside the list, or nobody logged in,
// does nothing.
void TMainForm::RapporterClick(int n)
{
    if (!InnloggetAnsatt || n < 0 || n >= m_rapporter.size())
        return;
    const Rapportstart start = LagRapportstart(m_rapporter[n], *InnloggetAnsatt);
    // The program is started only if the preparation reported no error; the short circuit keeps
    // StartRapportProgram from running on a failed one.
    if (start.feil.isEmpty() && StartRapportProgram(start))
        return;
    // Two failures meet here: a preparation error brings its own text, while a program that would
    // not start gets the general text with its name.
    const QString tekst = start.feil.isEmpty()
                              ? QStringLiteral("Klarer ikke å starte rapportprogrammet ") + start.navn + u'.'
                              : start.feil;
    // Logged under the administrator's name before the message is shown, so the log entry does not
    // wait for the user to close the message.
    SkrivLogg(TekstTilLagret(HentFulltNavn(*InnloggetAnsatt)), TekstTilLagret(tekst));
    Melding(tekst);
}

// Changes who is logged in and shows everything that depends on him. Null logs out: the number
// becomes -1 and the name empty.
void TMainForm::SettInnloggetAdministrator(AnsattPtr administrator)
{
    InnloggetAnsatt = administrator;
    // Number and name are copied because the employee object is freed at every reread of the
    // register. With them LesAnsatteOgFinnAdministrator finds him again and sees whether the
    // number now belongs to someone else.
    m_innloggetNr = administrator ? administrator->AnsattNr : -1;
    m_innloggetNavn = administrator ? HentFulltNavn(*administrator) : QString();
    m_ansatte->lesinndataAnsatte();
    m_ansatte->SettAvdelingsfelter();
    // The group name and comment are editable for those who may change groups.
    m_arbeidstid->ListViewArbtidSelectItem();
    OppdaterMenyer();
}

// Finishes the log-in once the lists are filled. The layout comes first; selecting the first row
// waits until ListeDrevet is off and the edit flag has been cleared.
void TMainForm::EtterInnlogging()
{
    GjenopprettVindusoppsett();
    m_ansatte->listView1()->setFocus();
    m_ansatte->AnsattEndret = false;
    ListeDrevet = false;
    m_ansatte->velgRad(0);
}

// Asks for the log-in as soon as the employee window is active. The normal way is through the
// activation signal, which the constructor has connected.
void TMainForm::VentPaaInnlogging()
{
    m_venterPaaInnlogging = true;
    // If the employee window is already the current one, no new activation will come, so the
    // log-in is started from here. The zero timer lets the caller finish first, since the log-in
    // dialog runs its own event loop.
    if (m_mdiArea->currentSubWindow() == m_ansatteVindu) {
        m_venterPaaInnlogging = false;
        QTimer::singleShot(0, this, [this] { UtfoerOperasjon([this] { Innlogging(); }); });
    }
}

// Asks for the administrator and takes the program into use with his rights. Cancelling ends the
// program, and the return keeps the rest from running without an administrator.
void TMainForm::Innlogging()
{
    TAdminKode dialog(this);
    if (dialog.visModalt() != QDialog::Accepted) {
        AvsluttProgram(0);
        return;
    }
    const AnsattPtr administrator = dialog.administrator();
    HentDagensDato();
    setWindowTitle(QStringLiteral("Korvanta Admin  [") + HentFulltNavn(*administrator) + u']');
    // Must come before EtterInnlogging, which restores column widths and selects the first row of
    // the list filled here.
    SettInnloggetAdministrator(administrator);
    // When the current month has no file yet, opening the administrator's own timesheet for that
    // month comes before the rest of the program is used. An existing file is left alone.
    if (!FilFinnes(HentMaanedsfilnavn(DagensMaaned, DagensAar)))
        AapneTimeliste(*administrator, DagensMaaned, DagensAar);
    // Stores what was typed in the dialog, and only after an accepted log-in, so a cancelled
    // attempt does not change the remembered user.
    TAdminKode::LagreSisteBruker(dialog.edit1()->text());
    EtterInnlogging();
}

// Tells which child the shared commands act on. currentSubWindow is used because activeSubWindow
// can be null while the application itself is not active, for instance behind another program.
AktivtBarn TMainForm::aktivtBarn() const
{
    const QMdiSubWindow* barn = m_mdiArea->currentSubWindow();
    if (barn == m_ansatteVindu)
        return AktivtBarn::Ansatte;
    if (barn == m_arbeidstidVindu)
        return AktivtBarn::Arbeidstid;
    return AktivtBarn::Ingen;
}

// Brings a child to the front, also from being minimised, and updates the menus. Any value other
// than Ansatte means the group window, so Ingen does as well.
void TMainForm::aktiverBarn(AktivtBarn barn)
{
    QMdiSubWindow* vindu = barn == AktivtBarn::Ansatte ? m_ansatteVindu : m_arbeidstidVindu;
    if (vindu->isMinimized())
        vindu->showNormal();
    m_mdiArea->setActiveSubWindow(vindu);
    OppdaterMenyer();
}

// Collects the state of the screen and lets BeregnMenyvalg turn it into what is allowed. No widget
// is changed here, so it may be called at any time after the children exist.
Menyvalg TMainForm::menyvalg() const
{
    Skjermtilstand t;
    t.aktivt = aktivtBarn();
    t.valgteAnsatte = m_ansatte->antallValgte();
    t.valgteGrupper = m_arbeidstid->antallValgte();
    const QWidget* fokus = QApplication::focusWidget();
    // Focus in another top-level window, such as a dialog, does not count: cut, copy and delete
    // here apply to fields inside the main window.
    t.redigeringsfelt = fokus && isAncestorOf(fokus) && ErRedigeringsfelt(fokus);
    t.merketTekst = t.redigeringsfelt && HarMerketTekst(fokus);
    return BeregnMenyvalg(InnloggetAnsatt, t);
}

// Sets the enabled state of the commands from one fresh Menyvalg. It runs after each change of
// selection, focus, child window or log-in, so new code should change the conditions here and not
// enable single actions elsewhere.
void TMainForm::OppdaterMenyer()
{
    const Menyvalg v = menyvalg();
    m_verktoeyMeny->menuAction()->setEnabled(v.verktoey);
    m_rapporterMeny->menuAction()->setEnabled(v.rapporter);
    m_arbeidstidMeny->menuAction()->setEnabled(v.arbeidstid);
    m_ansattMeny->menuAction()->setEnabled(v.ansatt);
    m_editDelete1->setEnabled(v.slett);
    m_nySlettTurnusuke->setEnabled(v.endreArbeidstidgrupper);
    m_fileNew1->setEnabled(InnloggetAnsatt != nullptr);
    m_nyArbeidstid->setEnabled(v.ansatt && m_ansatte->antallValgte() > 0);
    m_nySykemelding->setEnabled(v.ansatt && m_ansatte->antallValgte() > 0);
    m_endreFridager->setEnabled(v.endreArbeidstidgrupper);
    // Opening means the timesheet or the group overview, depending on the child. With the employee
    // window active and two employees selected it is disabled; with the group window active it
    // follows the right to the Arbeidstid menu.
    m_fileOpen1->setEnabled(InnloggetAnsatt &&
                            (aktivtBarn() == AktivtBarn::Ansatte ? m_ansatte->antallValgte() == 1 : v.arbeidstid));
    m_sok->setEnabled(InnloggetAnsatt != nullptr);
    m_visTimeliste->setEnabled(InnloggetAnsatt && m_ansatte->antallValgte() == 1);
    m_skrivUtTimeliste->setEnabled(InnloggetAnsatt && m_ansatte->antallValgte() > 0);
    if (m_inaktiv) {
        const AnsattPtr valgt = m_ansatte->valgtAnsatt();
        m_inaktiv->setEnabled(InnloggetAnsatt && m_ansatte->antallValgte() == 1);
        // setChecked emits toggled but not triggered, so showing the employee's state here does
        // not run the handler that changes it.
        m_inaktiv->setChecked(valgt && valgt->Inaktiv != 0);
    }
    m_sokNeste->setEnabled(InnloggetAnsatt != nullptr);
    m_tilganger->setEnabled(v.ansatt);
    m_sperrTimeliste->setEnabled(v.ansatt && m_ansatte->antallValgte() > 0);
    m_avsluttMaaneden->setEnabled(v.ansatt && m_ansatte->antallValgte() > 0);
    m_justerTotaler->setEnabled(v.ansatt && m_ansatte->antallValgte() > 0);
    m_merkAnsatte->setEnabled(v.merkAnsatte);
    m_editCut1->setEnabled(v.klippUt);
    m_editCopy1->setEnabled(v.kopier);
    m_editPaste1->setEnabled(v.limInn);
    // The commands that open a window of their own follow the rights only once the window exists.
    m_fravaerskoder->setEnabled(v.verktoey && static_cast<bool>(m_fravaerskodeRedigerer));
    m_meldingTilSentralbord->setEnabled(v.verktoey);
    // Stays disabled until settHvemErHvor has installed a board to show.
    m_hvemErHvor->setEnabled(InnloggetAnsatt && static_cast<bool>(m_hvemErHvorTavle));
    if (InnloggetAnsatt && FlisVedFoersteTomgang) {
        // Cleared before the tiling, so that a menu update caused by the tiling does not tile once
        // more.
        FlisVedFoersteTomgang = false;
        FlisLegg(Qt::Horizontal);
    }
}

// Writes a notice in the status bar when FinnDublett finds a repeated name among those shown.
// Before the log-in nothing is written, and without a duplicate the present text stays.
void TMainForm::OppdaterDublettMerknad()
{
    if (!InnloggetAnsatt)
        return;
    const QString navn = FinnDublett(m_ansatte->navnIVisning());
    if (!navn.isEmpty())
        statusBar()->showMessage(DublettMerknad(navn));
}

// Follows the focus, because the clipboard commands depend on the field and its marked text. A
// field gets its selection signal connected the first time it receives focus.
void TMainForm::fokusEndret(QWidget*, QWidget* ny)
{
    if (auto* e = qobject_cast<QLineEdit*>(ny))
        connect(e, &QLineEdit::selectionChanged, this, &TMainForm::OppdaterMenyer, Qt::UniqueConnection);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(ny))
        connect(p, &QPlainTextEdit::selectionChanged, this, &TMainForm::OppdaterMenyer, Qt::UniqueConnection);
    OppdaterMenyer();
}

// Rereads the active child's data and keeps the selection when it can. Anything but the employee
// window counts as the group window.
void TMainForm::FileRefresh()
{
    if (aktivtBarn() != AktivtBarn::Ansatte) {
        if (m_arbeidstid->antallRader() == 0)
            return;
        const ListPtr valgt = m_arbeidstid->valgtGruppe();
        if (valgt) {
            // MarkerGruppe reloads the list itself before selecting. Without a single selected
            // group the list is reloaded here and the first row is chosen.
            m_arbeidstid->MarkerGruppe(valgt->GruppeNr);
        } else {
            m_arbeidstid->lesinndata();
            m_arbeidstid->velgRad(0);
        }
        return;
    }
    const AnsattPtr valgt = m_ansatte->valgtAnsatt();
    // The code is copied out of the employee before the register is freed; the pointer above must
    // not be used after the next call.
    const QByteArray kode = valgt ? valgt->Kode : QByteArray();
    LesAnsatteOgFinnAdministrator();
    m_ansatte->lesinndataAnsatte();
    // The first row is chosen when nothing was selected before, or when the employee with that
    // code is gone after the reread.
    if (kode.isEmpty() || !m_ansatte->MarkerAnsattMedDenneKoden(kode))
        m_ansatte->velgRad(0);
}

// Replaces the whole employee register and finds the logged-in administrator in the new one. Views
// that point into the register must be emptied before it is freed and filled after it is read, so
// a new view of that kind belongs in this sequence. The caller refills the employee list.
void TMainForm::LesAnsatteOgFinnAdministrator()
{
    // The rows point into the register that is about to be freed.
    m_ansatte->toemListe();
    FrigiAlleAnsatte();
    LesAnsatte();
    // The members tree points into the register as well.
    m_arbeidstid->LesInnDataMedlemmer();
    // The old pointer went with the old register, so he is looked up again by number; a missing
    // number gives null and fails the test below.
    InnloggetAnsatt = m_innloggetNr >= 0 ? FinnAnsatt(m_innloggetNr) : nullptr;
    if (m_innloggetNr < 0)
        return;
    // Another workstation may have deleted him, made him inactive, taken his rights or given his
    // number to someone else; the program must not go on with rights nobody holds.
    const AnsattPtr a = InnloggetAnsatt;
    // He must still exist, be active, hold at least one of the two administrator rights and bear
    // the name he logged in with. Case is ignored in the name, so a changed capital letter alone
    // does not end the program.
    const bool gyldig = a && a->Inaktiv == 0 &&
                        (HarTilgang(*a, SystemansvarligTilgang) || HarTilgang(*a, AvdelingsansvarligTilgang)) &&
                        HentFulltNavn(*a).compare(m_innloggetNavn, Qt::CaseInsensitive) == 0;
    if (!gyldig)
        AlvorligFeil(QStringLiteral("Administratoren som er logget på finnes ikke lenger i ansattregisteret. "
                                    "Korvanta Admin avsluttes."));
}

// One command deletes text, memberships, periods, employees or groups, depending on the focus and
// the active child. The tests run from the narrowest target to the widest, so that a key press in
// a field or a sublist does not reach the records behind it.
void TMainForm::EditDelete()
{
    if (!InnloggetAnsatt)
        return;
    QWidget* fokus = QApplication::focusWidget();
    if (fokus && isAncestorOf(fokus) && ErRedigeringsfelt(fokus)) {
        if (auto* e = qobject_cast<QLineEdit*>(fokus))
            e->del();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(fokus))
            p->textCursor().removeSelectedText();
        // An editing field has taken the command, whether or not there was anything to delete in
        // it.
        return;
    }
    if (aktivtBarn() == AktivtBarn::Arbeidstid && m_arbeidstid->treetHarFokus()) {
        if (m_arbeidstid->FjernValgteMedlemskap())
            statusBar()->clearMessage();
        // The members tree keeps the command too, even if no membership was removed; otherwise the
        // selected group would be next in line for deletion.
        return;
    }
    // A list in the employee window other than the main one is taken as a list of periods. Without
    // this test the command would go on to delete the selected employee.
    auto* periodeliste = qobject_cast<QTreeWidget*>(fokus);
    if (aktivtBarn() == AktivtBarn::Ansatte && periodeliste && periodeliste != m_ansatte->listView1() &&
        m_ansatte->isAncestorOf(periodeliste)) {
        // The refresh rereads the register after a deletion; if nothing was deleted, the view
        // stays as it is.
        if (m_ansatte->SlettPerioder(periodeliste))
            FileRefresh();
    } else if (aktivtBarn() == AktivtBarn::Ansatte && m_ansatte->antallValgte() > 0)
        SlettAnsatte();
    else if (aktivtBarn() == AktivtBarn::Arbeidstid && m_arbeidstid->antallValgte() > 0)
        SlettGrupper();
}

// Needs exactly one selected group, and hands its number to the dialog instead of the loaded
// group.
void TMainForm::NySlettTurnusuke()
{
    const ListPtr gruppe = m_arbeidstid->valgtGruppe();
    if (!gruppe)
        return;
    TTurnusDlg dialog(this);
    dialog.init(gruppe->GruppeNr);
    dialog.visModalt();
}

// Starts the wizard that fits the active child. An unfinished edit is settled first, and a
// cancelled question or a failed save stops the command with the edit still there.
void TMainForm::FileNew()
{
    if (!InnloggetAnsatt)
        return;
    if (aktivtBarn() == AktivtBarn::Ansatte) {
        // The detail pages are left as when the focus leaves them: the edits are saved or dropped.
        if (m_ansatte->AnsattEndret && !m_ansatte->SpoerOmLagring())
            return;
        // The flag is tested again because the question above may have settled the edit. An
        // unsaved one is saved now, and a failed save leaves the user on the page.
        if (m_ansatte->AnsattEndret && m_fileSave1->isEnabled() && !m_ansatte->Lagre())
            return;
        m_fileSave1->setEnabled(false);
        m_ansatte->AnsattEndret = false;
        AnsatteWizzard();
        return;
    }
    // Here and in ImportExecute the right is tested when the command runs, because the action
    // itself is enabled for anyone who is logged in.
    if (!KanEndreArbeidstidgrupper(*InnloggetAnsatt)) {
        PipOgMeld(QStringLiteral("Du har ikke adgang til å opprette eller endre arbeidstidgrupper. Ta kontakt med "
                                 "Korvanta systemansvarlig."));
        return;
    }
    // Without a single selected group the number -1 is looked up, which gives no row, and the save
    // below is skipped.
    const int rad =
        m_arbeidstid->FinnListViewGruppe(m_arbeidstid->valgtGruppe() ? m_arbeidstid->valgtGruppe()->GruppeNr : -1);
    // A name in the edit field that differs from the one in the list has not been saved yet; it is
    // saved before the wizard takes over.
    if (rad >= 0 && m_arbeidstid->listViewArbtid()->topLevelItem(rad)->text(0) != m_arbeidstid->edit1()->text())
        FileSave();
    m_fileSave1->setEnabled(false);
    ArbeidstidWizzard(1);
}

Arbeidstidveiviser* TMainForm::gruppeveiviser()
{
    // The pages are made once and remember their choices from one run to the next.
    if (!m_gruppeveiviser) {
        m_gruppeveiviser = std::make_unique<Arbeidstidveiviser>(*m_arbeidstid, this);
        // The name is fetched when the wizard asks and not when it is made, because the wizard
        // lives on while InnloggetAnsatt is replaced at each refresh.
        m_gruppeveiviser->innloggetNavn = [] {
            return InnloggetAnsatt ? TekstTilLagret(HentFulltNavn(*InnloggetAnsatt)) : QByteArray();
        };
    }
    return m_gruppeveiviser.get();
}

Ansattveiviser* TMainForm::ansattveiviser()
{
    // The pages are made once and show their previous entries when the user goes back.
    if (!m_ansattveiviser) {
        m_ansattveiviser = std::make_unique<Ansattveiviser>(*m_ansatte, this);
        // The wizard gets names and numbers read from the list at each call, so a group made
        // during the wizard's run is included the next time it asks.
        m_ansattveiviser->grupper = [this] {
            std::vector<Ansattveiviser::Gruppevalg> grupper;
            QTreeWidget* liste = m_arbeidstid->listViewArbtid();
            for (int i = 0; i < m_arbeidstid->antallRader(); ++i)
                if (const ListPtr g = m_arbeidstid->gruppeIRad(i))
                    grupper.push_back({liste->topLevelItem(i)->text(0), g->GruppeNr});
            return grupper;
        };
        // Lets the employee wizard start the group wizard on its page 2 and returns that wizard's
        // answer. A given position is stored as y first and then x, the reverse of the QPoint
        // order.
        m_ansattveiviser->lagGruppe = [this](std::optional<QPoint> plass) {
            if (plass)
                GruppeveiviserPlass = {plass->y(), plass->x()};
            return ArbeidstidWizzard(2);
        };
        m_ansattveiviser->kjonnExit = [this](QLineEdit* felt) { return KjonnExit(felt); };
        // New or changed memberships show in the group window's tree as well, which has to be read
        // again.
        m_ansattveiviser->medlemmerEndret = [this] { m_arbeidstid->LesInnDataMedlemmer(); };
    }
    return m_ansattveiviser.get();
}

// Only the outcome Tomt needs work here: the detail pages are blanked for manual entry. The
// selection is dropped first, so that the blank page does not stand for an existing employee.
void TMainForm::AnsatteWizzard()
{
    if (ansattveiviser()->AnsatteWizzard() != Ansattveiviser::Utfall::Tomt)
        return;
    m_ansatte->velgIngen();
    m_ansatte->BlankSkjerm();
    m_fileSave1->setEnabled(true);
    statusBar()->showMessage(QStringLiteral("Fyll inn ansattopplysninger. Trykk på Lagre knappen når du er ferdig."));
    m_ansatte->fornavnfelt()->setFocus();
}

// The dialog is made on first use and kept. It works directly on both child windows and writes its
// messages in the status bar through the function set here, where an empty text clears the line.
TAdminDragForm* TMainForm::tilknytningsdialog()
{
    if (!m_dragForm) {
        m_dragForm = std::make_unique<TAdminDragForm>(*m_arbeidstid, *m_ansatte, this);
        m_dragForm->statuslinje = [this](const QString& tekst) {
            if (tekst.isEmpty())
                statusBar()->clearMessage();
            else
                statusBar()->showMessage(tekst);
        };
    }
    return m_dragForm.get();
}

// Answers false before the log-in; otherwise the answer is the dialog's own.
bool TMainForm::DragNWork(int vindu, int operasjon)
{
    if (!InnloggetAnsatt)
        return false;
    return tilknytningsdialog()->DragNWork(vindu, operasjon);
}

QString TMainForm::ArbeidstidWizzard(int startside)
{
    return gruppeveiviser()->ArbeidstidWizzard(startside);
}

// Edits one weekday of the selected group. The day is 0 for Sunday and 1 to 6 for Monday to
// Saturday, and is used directly as an index into Ukeplan.
void TMainForm::UkedagClick(int ukedag)
{
    const ListPtr gruppe = m_arbeidstid->valgtGruppe();
    if (!gruppe)
        return;
    // Reread just before the edit, because LagreUkeplan is given the whole group: a plan loaded
    // earlier could carry old values for the other days.
    LesUkeplanPaaNytt(*gruppe);
    if (m_arbeidsdagDlg->VisUkedag(gruppe->Ukeplan[static_cast<std::size_t>(ukedag)], ukedag,
                                   TArbeidsdagDlg::UkedagTidsrom(ukedag))) {
        // Written only when the day editor reports a change to keep, and GrupperEndret is told
        // after the file has been saved.
        LagreUkeplan(*gruppe);
        GrupperEndret();
    }
}

// The same edit for one week of a shift plan. Weeks count from 1, and d is a weekday from 0 to 6,
// or 7 for the overview item.
void TMainForm::TurnusukeClick(int uke, int d)
{
    const ListPtr gruppe = m_arbeidstid->valgtGruppe();
    if (!gruppe || uke < 1)
        return;
    // Variants count from 0, so week 3 is variant 2. It is set before the reread and stays on the
    // group, so the day editor, the saving and the overview below work with the same week.
    gruppe->Variant = static_cast<std::uint8_t>(uke - 1);
    LesUkeplanPaaNytt(*gruppe);
    // Leaves before d is used as an index: 7 is the overview item, and a negative number is
    // treated alike.
    if (d == 7 || d < 0) {
        OversiktExecute();
        return;
    }
    if (m_arbeidsdagDlg->VisUkedag(gruppe->Ukeplan[static_cast<std::size_t>(d)], d,
                                   TArbeidsdagDlg::UkedagTidsrom(d) + QStringLiteral(" i uke ") +
                                       QString::number(uke))) {
        LagreUkeplan(*gruppe);
        GrupperEndret();
    }
}

// Edits one special day from the Fridager menu. The number k counts from 1 in the order
// ByggArbeidstidMeny listed the days.
void TMainForm::VisFridagVindu(int k)
{
    const ListPtr gruppe = m_arbeidstid->valgtGruppe();
    if (!gruppe)
        return;
    // The list may have become shorter since the menu was built; a number without a day gives null
    // and nothing is opened.
    const FriDagPtr fridag = HentFridag(*gruppe, k);
    if (!fridag)
        return;
    if (m_arbeidsdagDlg->VisFridag(*gruppe, *fridag, Klokke::aktiv().naa().date().year())) {
        LagreFridager(*gruppe);
        GrupperEndret();
    }
}

// Opens the editor of the group's special days. It borrows the shared day editor, which outlives
// this window because the main window owns it.
void TMainForm::EndreFridagerExecute()
{
    const ListPtr gruppe = m_arbeidstid->valgtGruppe();
    if (!gruppe)
        return;
    TEndreFridager vindu(*m_arbeidsdagDlg, this);
    vindu.init(*gruppe);
    vindu.visModalt();
}

// Shows the selected group's week. For a shift plan it is the week whose variant TurnusukeClick
// has set on the group.
void TMainForm::OversiktExecute()
{
    const ListPtr gruppe = m_arbeidstid->valgtGruppe();
    if (!gruppe)
        return;
    TOversikt oversikt(*m_arbeidsdagDlg, this);
    // The overview window gets its commands as functions, so it can open the special days and the
    // agreement without knowing the main window. They are set before it is shown.
    oversikt.settFridager([this] { EndreFridagerExecute(); });
    oversikt.settAvtale([this] { m_arbeidstid->c_AvtaleExecute(); });
    oversikt.FormCreate(gruppe);
    oversikt.visModalt();
}

// A double meaning of one command: the timesheet for the employee window, the overview for
// everything else.
void TMainForm::FileOpen()
{
    if (aktivtBarn() == AktivtBarn::Ansatte)
        VisTimelisteExecute();
    else
        OversiktExecute();
}

void TMainForm::FileSave()
{
    // Saving an employee belongs to the employee window's detail pages.
    if (aktivtBarn() == AktivtBarn::Ansatte)
        return;
    m_arbeidstid->Lagre();
}

// Deletes the selected employees after a question. Employees who may not be deleted are skipped
// with a message each, and the rest are still handled.
void TMainForm::SlettAnsatte()
{
    if (!Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du slette de(n) valgte ansatte?"),
                                           QStringLiteral("SLETTE ANSATTE"), false))
        return;
    {
        Timeglass timeglass;
        // A copy of the selection, since the loop removes rows from the list it was taken from.
        const std::vector<AnsattPtr> valgte = m_ansatte->valgteAnsatte();
        for (const AnsattPtr a : valgte) {
            // Compared by pointer, which holds because InnloggetAnsatt points into the same
            // register as the rows.
            if (a == InnloggetAnsatt) {
                PipOgMeld(QStringLiteral("Feil! Du kan ikke slette deg selv."));
                continue;
            }
            if (!KanForvalte(*a, InnloggetAnsatt)) {
                PipOgMeld(BeskyttetAnsattTekst(*a));
                continue;
            }
            // Its row goes first: the refresh below reads the selected rows.
            m_ansatte->fjernAnsatt(a);
            SlettAnsatt(a);
        }
    }
    // Outside the block, so that the Timeglass has ended first. The register is then read again,
    // also when everybody was skipped.
    FileRefresh();
}

// Deletes the selected groups after checking the right and asking. InnloggetAnsatt is dereferenced
// without a test here: EditDelete, which calls this, has made it.
void TMainForm::SlettGrupper()
{
    if (!HarTilgang(*InnloggetAnsatt, SystemansvarligTilgang)) {
        PipOgMeld(QStringLiteral("Du har ikke adgang til å slette arbeidstidgrupper. Ta kontakt med Korvanta "
                                 "systemansvarlig/Korvanta administrator."));
        return;
    }
    if (!Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du slette de(n) valgte arbeidstidgruppen(e)?"),
                                           QStringLiteral("SLETTE ARBEIDSTID"), false))
        return;
    // Used on both ways out. The selection is dropped before the reload, because it refers to rows
    // whose groups may no longer exist.
    const auto oppfrisk = [this] {
        m_arbeidstid->velgIngen();
        m_arbeidstid->lesinndata();
    };
    try {
        slettValgteGrupper();
    } catch (...) {
        // Groups deleted before the error are gone: the list must not show them.
        oppfrisk();
        throw;
    }
    oppfrisk();
}

// Deletes the files of each selected group that nothing refers to. A group in use is reported and
// passed over, so the others are still deleted.
void TMainForm::slettValgteGrupper()
{
    // The rows own the groups behind these pointers, so the list must not be reloaded inside the
    // loop; SlettGrupper does it afterwards.
    for (const ListPtr g : m_arbeidstid->valgteGrupper()) {
        if (GruppeErIBruk(g->GruppeNr)) {
            PipOgMeld(QStringLiteral("Feil. Ansatte er medlemmer av denne gruppen. Du må fjerne alle ansatte fra "
                                     "arbeidstidgruppen \"") +
                      TekstFraLagret(g->Navn) + QStringLiteral("\" før den kan slettes."));
            continue;
        }
        // An unreadable wage-type file ends the run here: groups deleted before it stay deleted.
        if (LArter().DenneArbeidtidgruppenEriBrukAvKVIntegrasjon(g->GruppeNr)) {
            PipOgMeld(QStringLiteral("Feil. Denne gruppen er det referert til i Korvanta Integrasjon. Start opp "
                                     "Korvanta Integrasjon. Benytt funksjonen Vis Totaler/lønnsarter og fjern alle "
                                     "referanser til denne gruppen herfra. Gjelder arbeidstidgruppe: \"") +
                      TekstFraLagret(g->Navn) + QStringLiteral("\" "));
            continue;
        }
        SlettGruppeFiler(g->GruppeNr);
    }
}

// Selects employees. In the employee window it marks them all; otherwise it marks the active ones
// who use at least one of the selected groups, and moves to the employee window.
void TMainForm::MerkAnsatteExecute()
{
    if (aktivtBarn() == AktivtBarn::Ansatte) {
        m_ansatte->velgAlle();
        return;
    }
    const std::vector<ListPtr> grupper = m_arbeidstid->valgteGrupper();
    std::vector<AnsattPtr> merket;
    {
        Timeglass timeglass;
        for (const ListPtr g : grupper) {
            for (int i = 0; i < m_ansatte->antallRader(); ++i) {
                const AnsattPtr a = m_ansatte->ansattIRad(i);
                // An employee who uses two of the selected groups is met twice but added once, so
                // the number in the status bar counts people and not memberships. Inactive
                // employees are left out.
                if (a->Inaktiv == 0 && BrukerGruppe(*a, g->GruppeNr) &&
                    std::find(merket.begin(), merket.end(), a) == merket.end())
                    merket.push_back(a);
            }
        }
        m_ansatte->velgAnsatte(merket);
    }
    aktiverBarn(AktivtBarn::Ansatte);
    // Written last, because the new selection can put a text of its own in the status bar through
    // the statustekst signal.
    statusBar()->showMessage(QString::number(merket.size()) + QStringLiteral(" ansatt(e) valgt fra ") +
                             QString::number(grupper.size()) + QStringLiteral(" gruppe(r)"));
}

// Accepts M, K, a single blank or nothing. The test uses an upper-case copy, so "k" passes and the
// field keeps it as typed. Anything else is cleared, the focus goes back to the field, and false
// tells the caller to stay.
bool TMainForm::KjonnExit(QLineEdit* felt)
{
    const QString t = felt->text().toUpper();
    if (t.isEmpty() || t == QLatin1String("M") || t == QLatin1String("K") || t == QLatin1String(" "))
        return true;
    PipOgMeld(QStringLiteral("Ukjent kjønn. Må være \"M\",\"K\" eller blankt!"));
    felt->clear();
    felt->setFocus();
    return false;
}

// Opens the absence code editor under a lock, so that two workstations do not edit the code file
// at the same time.
void TMainForm::FravaerskoderExecute()
{
    // The two texts go both ways: they identify this user and station when the lock is taken, and
    // name the present holder in the message when it is not.
    QByteArray navn = TekstTilLagret(HentNavn(InnloggetAnsatt));
    QByteArray stasjon = TekstTilLagret(Arbeidsstasjon);
    if (!TaLaas(0, navn, 1, stasjon)) {
        PipOgMeld(QStringLiteral("Fraværskodefilen er i bruk av ") + TekstFraLagret(navn) +
                  QStringLiteral(" på arbeidsstasjon: ") + TekstFraLagret(stasjon));
        return;
    }
    // Releases the lock when the method is left, also by an exception from the editor. It is
    // declared after the lock was taken, so a refused lock is not released.
    struct Frigi {
        ~Frigi() { FrigiLaas(0, 1); }
    } frigi;
    if (m_fravaerskodeRedigerer)
        m_fravaerskodeRedigerer();
}

// The window is made once and kept; init prepares it again before each showing. It runs inside the
// lock when reached through FravaerskoderExecute.
void TMainForm::VisFravaerskoder()
{
    if (!m_fkodeMeny)
        m_fkodeMeny = new TFKodeMeny(this);
    m_fkodeMeny->init();
    m_fkodeMeny->visModalt();
}

void TMainForm::MeldingTilSentralbordExecute()
{
    if (!m_sentralbordMeny)
        m_sentralbordMeny = new TMeldingTilSentralbordMeny(this);
    m_sentralbordMeny->init();
    m_sentralbordMeny->visModalt();
}

// Tests access to the status file before the board is opened; a result other than 0 ends with a
// message.
void TMainForm::HvemErHvorExecute()
{
    if (TestFilTilgang(DataFilNavn(QStringLiteral("STATUS3.DTA"))) != 0) {
        Melding(QStringLiteral("Får ikke tilgang til timelisten på serveren. Kontakt IT-avdelingen!"));
        return;
    }
    // The board is told whether the screen is narrow: 800 pixels or less gives true, 801 gives
    // false.
    if (m_hvemErHvorTavle)
        m_hvemErHvorTavle(Skjermflate().width() <= 800);
}

// Rebuilds the changing part of the Arbeidstid menu for the selected group: its special days, and
// one submenu for each week of a shift plan. The old items are removed first, so with no single
// group selected only the fixed ones remain.
void TMainForm::ByggArbeidstidMeny()
{
    const QList<QAction*> fridager = m_fridagerMeny->actions();
    // The loop runs over a copy of the action list, so removing items does not shift the index.
    // Items 0 and 1 are the editor and the separator made in byggMenyer.
    for (qsizetype i = 2; i < fridager.size(); ++i) {
        m_fridagerMeny->removeAction(fridager[i]);
        delete fridager[i];
    }
    const QList<QAction*> faste = m_arbeidstidMeny->actions();
    for (qsizetype i = 7; i < faste.size(); ++i) {
        m_arbeidstidMeny->removeAction(faste[i]);
        // A submenu owns the action that represents it, so the menu is deleted and takes the
        // action along; a plain item is deleted itself.
        if (QMenu* under = faste[i]->menu())
            under->deleteLater();
        else
            delete faste[i];
    }
    const ListPtr gruppe = m_arbeidstid->valgtGruppe();
    if (!gruppe)
        return;
    SisteGruppeP = gruppe;

    LesFridagerPaaNytt(*gruppe);
    bool skilt = false;
    int k = 1;
    for (const Fridag& f : gruppe->Fridager) {
        // One separator is put before the first day whose FraMnd is 13 or more. For months 1, 5,
        // 13 and 14 it stands between the second and third day, and the flag keeps it from coming
        // again.
        if (!skilt && f.FraMnd >= 13) {
            m_fridagerMeny->addSeparator();
            skilt = true;
        }
        QAction* a = m_fridagerMeny->addAction(TekstFraLagret(f.Navn));
        a->setObjectName(QStringLiteral("F%1").arg(k));
        connect(a, &QAction::triggered, this, [this, k] { UtfoerOperasjon([this, k] { VisFridagVindu(k); }); });
        // Counts days and not menu items, so the separator does not disturb the number HentFridag
        // gets later.
        ++k;
    }

    const int n = AntallTurnusUker(gruppe->GruppeNr);
    // One week is no shift plan: the ordinary Ukeplan menu is used and no week submenus are made.
    if (n < 2) {
        m_ukeplanMeny->menuAction()->setEnabled(true);
        return;
    }
    for (int uke = 1; uke <= n; ++uke) {
        QMenu* turnus = m_arbeidstidMeny->addMenu(QStringLiteral("Turnusuke ") + QString::number(uke));
        turnus->setObjectName(QStringLiteral("Turnusuke%1").arg(uke));
        // Monday first and Sunday, day 0, last. The object names follow the numbers, so Sunday in
        // week 2 is T2_0 and that week's overview T2_7.
        for (const int d : {1, 2, 3, 4, 5, 6, 0}) {
            QAction* dag = turnus->addAction(UkedagNavn(d));
            dag->setObjectName(QStringLiteral("T%1_%2").arg(uke).arg(d));
            connect(dag, &QAction::triggered, this,
                    [this, uke, d] { UtfoerOperasjon([this, uke, d] { TurnusukeClick(uke, d); }); });
        }
        turnus->addSeparator();
        QAction* oversikt = turnus->addAction(QStringLiteral("Oversikt"));
        oversikt->setObjectName(QStringLiteral("T%1_7").arg(uke));
        connect(oversikt, &QAction::triggered, this,
                [this, uke] { UtfoerOperasjon([this, uke] { TurnusukeClick(uke, 7); }); });
    }
    // With two weeks or more the days are edited through the week submenus, where the week is
    // known, so the plain week menu is closed.
    m_ukeplanMeny->menuAction()->setEnabled(false);
}

// Tiles the visible children over the whole area, in the order of the sub-window list. Hidden and
// minimised ones take no part, and with none left nothing happens.
void TMainForm::FlisLegg(Qt::Orientation retning)
{
    QList<QMdiSubWindow*> barn;
    for (QMdiSubWindow* b : m_mdiArea->subWindowList()) {
        if (!b->isHidden() && !b->isMinimized())
            barn << b;
    }
    if (barn.isEmpty())
        return;
    const QRect flate = m_mdiArea->viewport()->rect();
    const int n = static_cast<int>(barn.size());
    for (int i = 0; i < n; ++i) {
        QRect r;
        if (retning == Qt::Horizontal) {
            // Horizontal tiles lie one above the other, each as wide as the area.
            const int h = flate.height() / n;
            // The last tile takes what the division leaves over: an area 301 high with two
            // children gives 150 and 301 - 150 = 151, so no strip stays uncovered.
            r = QRect(0, i * h, flate.width(), i == n - 1 ? flate.height() - i * h : h);
        } else {
            const int w = flate.width() / n;
            r = QRect(i * w, 0, i == n - 1 ? flate.width() - i * w : w, flate.height());
        }
        // A maximised child is brought back to normal first, as a tile is a normal geometry.
        if (barn[i]->isMaximized())
            barn[i]->showNormal();
        barn[i]->setGeometry(r);
    }
}

// Makes the window list anew each time the menu opens, so titles and the check mark are current.
// m_vindusliste remembers which items are this method's own; the fixed items are not touched.
void TMainForm::VinduMenyVises()
{
    for (QAction* a : m_vindusliste) {
        m_vinduMeny->removeAction(a);
        delete a;
    }
    m_vindusliste.clear();
    int nr = 1;
    for (QMdiSubWindow* barn : m_mdiArea->subWindowList()) {
        // The number after the ampersand is the access key: the first two windows become "&1 " and
        // "&2 " followed by the title.
        QAction* a = m_vinduMeny->addAction(QStringLiteral("&%1 ").arg(nr++) + barn->widget()->windowTitle());
        a->setCheckable(true);
        a->setChecked(barn == m_mdiArea->currentSubWindow());
        connect(a, &QAction::triggered, this, [this, barn] {
            if (barn->isMinimized())
                barn->showNormal();
            m_mdiArea->setActiveSubWindow(barn);
        });
        m_vindusliste << a;
    }
}

// Stores size, position and maximised state for the main window and both children, and the column
// widths for the two lists. GjenopprettVindusoppsett uses them after the next log-in.
void TMainForm::LagreVindusInnstillinger()
{
    LagreVindusPosisjon(Hovednoekkel, TaOppsett(*this, nullptr));
    LagreVindusPosisjon(Ansattenoekkel, TaOppsett(*m_ansatteVindu, m_ansatte->listView1()));
    LagreVindusPosisjon(Arbtidnoekkel, TaOppsett(*m_arbeidstidVindu, m_arbeidstid->listViewArbtid()));
    statusBar()->showMessage(QStringLiteral("Vindusinnstillinger (Høyde, bredde, skalering og posisjonen for "
                                            "vinduet) er lagret, og vil heretter bli benyttet ved hver oppstart av "
                                            "Korvanta Admin."));
}

// Deletes the stored layouts and leaves the windows as they are. The next log-in finds none and
// falls back to a maximised, tiled window.
void TMainForm::GjenopprettVindusInnstillinger()
{
    for (const QString& noekkel : {Hovednoekkel, Ansattenoekkel, Arbtidnoekkel})
        SlettRegisterNoekkel(noekkel);
    statusBar()->showMessage(QStringLiteral("Standard vindusinnstillinger er gjenopprettet. Start Korvanta Admin på "
                                            "nytt for å se endringene."));
}

// Applies the stored layout after the log-in, or maximises and tiles if there is none for the main
// window. The children's layouts count only together with the main window's.
void TMainForm::GjenopprettVindusoppsett()
{
    const QRect skjerm = Skjermflate();
    Vindusoppsett hoved;
    if (HentVindusPosisjon(Hovednoekkel, skjerm, -1, -1, hoved)) {
        BrukOppsett(*this, nullptr, hoved);
        // Read after the main window has its stored size, because the children's positions are
        // checked against the area they will lie in.
        const QRect flate = m_mdiArea->viewport()->rect();
        Vindusoppsett barn;
        if (HentVindusPosisjon(Ansattenoekkel, flate, -1, AntallAnsattKolonner, barn))
            BrukOppsett(*m_ansatteVindu, m_ansatte->listView1(), barn);
        // Emptied in between, so that values from the employee window cannot end up in the group
        // window.
        barn = {};
        if (HentVindusPosisjon(Arbtidnoekkel, flate, -1, AntallGruppeKolonner, barn))
            BrukOppsett(*m_arbeidstidVindu, m_arbeidstid->listViewArbtid(), barn);
        // The children now have their places, and the tiling that OppdaterMenyer does once would
        // undo them.
        FlisVedFoersteTomgang = false;
        return;
    }
    showMaximized();
    // The events are handled first, so the area has its maximised size when the tiles are
    // measured. The second round catches a size that changed during the first.
    for (int gang = 0; gang < 2; ++gang) {
        QApplication::processEvents();
        FlisLegg(Qt::Horizontal);
    }
}

// Opens the first help page, in the browser or through the function set by settUrlAapner.
void TMainForm::HjelpInnhold()
{
    QString base = Oppsett.HjelpAdminURLBase;
    // One slash at the end of the base is dropped, so a base written with or without it gives the
    // same address and not a double slash.
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl adresse(base + QStringLiteral("/index.html"));
    if (UrlAapner())
        UrlAapner()(adresse);
    else
        QDesktopServices::openUrl(adresse);
}

// The window is made at the first use and kept by the main window; Init fills it anew before each
// showing.
void TMainForm::AlternativerExecute()
{
    if (!m_alternativer)
        m_alternativer = new TAlternativer(this);
    m_alternativer->Init();
    m_alternativer->visModalt();
}

void TMainForm::EtiketterExecute()
{
    if (!InnloggetAnsatt)
        return;
    const std::vector<AnsattPtr> valgte = m_ansatte->valgteAnsatte();
    // The form takes pointers to constant employees, so the selection is copied into a vector of
    // that type.
    TWordEtiketterForm dialog(std::vector<const Ansatt*>(valgte.begin(), valgte.end()), this);
    dialog.exec();
}

// Edits the rights of the selected employees. Leaving the dialog without accepting changes nothing
// in the list.
void TMainForm::TilgangerExecute()
{
    const std::vector<AnsattPtr> valgte = m_ansatte->valgteAnsatte();
    if (!InnloggetAnsatt || valgte.empty())
        return;
    TTilganger dialog(this);
    dialog.Oppsett(valgte, InnloggetAnsatt);
    if (dialog.visModalt() != QDialog::Accepted)
        return;
    // The rights column shows what was saved.
    m_ansatte->lesinndataAnsatte();
    // Filling the list again drops the selection, so it is set back. The pointers still hold,
    // because only the rows and not the register were renewed.
    m_ansatte->velgAnsatte(valgte);
}

void TMainForm::OmExecute()
{
    TAboutBox boks(this);
    boks.visModalt();
    if (boks.hurtigbufferTomt()) {
        // The emptied cache freed its groups: whatever the main window remembered of one goes too,
        // and the next use reads it again by number.
        SisteGruppeP = nullptr;
    }
    // Takes away a text left in the status bar while the box was open, also when the cache was not
    // emptied.
    statusBar()->clearMessage();
}

void TMainForm::SletteMaanederExecute()
{
    // Today's month is the server's.
    HentServertid();
    TSletteMndMeny vindu(this);
    // Lets the deletion window mark employees in the list behind it. The answer is the number
    // actually selected afterwards, which can differ from the number asked for.
    vindu.settMerker([this](const std::vector<AnsattPtr>& ansatte) {
        m_ansatte->velgAnsatte(ansatte);
        return m_ansatte->antallValgte();
    });
    vindu.init();
    vindu.visModalt();
}

// The date comes first, because the year chooses which log file is shown.
void TMainForm::SystemloggExecute()
{
    HentDagensDato();
    TLogg vindu(this);
    vindu.Init(LoggfilNavn(LoggKatalog, DagensAar));
    vindu.visModalt();
}

// Hands the selected employees and the administrator to the dialog, which does the rest; without
// either of them it is not opened.
void TMainForm::AvsluttMaanedenExecute()
{
    const std::vector<AnsattPtr> valgte = m_ansatte->valgteAnsatte();
    if (!InnloggetAnsatt || valgte.empty())
        return;
    TAvsluttMaanedenForm dialog(this);
    dialog.Init(valgte, InnloggetAnsatt);
    dialog.visModalt();
}

void TMainForm::JusterTotalerExecute()
{
    const std::vector<AnsattPtr> valgte = m_ansatte->valgteAnsatte();
    if (!InnloggetAnsatt || valgte.empty())
        return;
    // valgtAnsatt gives the single selection. With several selected the first of them is shown
    // first, and the whole selection goes along.
    AnsattPtr ansatt = m_ansatte->valgtAnsatt();
    if (!ansatt)
        ansatt = valgte.front();
    // The current month is the server's.
    HentServertid();
    HentDagensDato();
    TJusterTotaler vindu(this);
    vindu.Init(ansatt, valgte, InnloggetAnsatt, DagensMaaned, DagensAar);
    vindu.visModalt();
}

void TMainForm::SperrTimelisteExecute()
{
    const std::vector<AnsattPtr> valgte = m_ansatte->valgteAnsatte();
    if (!InnloggetAnsatt || valgte.empty())
        return;
    // The names are taken from the first column of the selected rows, so the dialog shows them as
    // the list does.
    QStringList navn;
    for (int i = 0; i < m_ansatte->listView1()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* rad = m_ansatte->listView1()->topLevelItem(i);
        if (rad->isSelected())
            navn << rad->text(0);
    }
    TSperrEndringPaaTimelisteForm dialog(this);
    dialog.Oppsett(valgte, navn, InnloggetAnsatt);
    dialog.settStatusmelder([this](const QString& tekst) { statusBar()->showMessage(tekst); });
    dialog.visModalt();
}

namespace {
// Stops a search while the employee has unsaved edits, because a hit would move the selection away
// from the page being edited.
bool AnsattErEndret(const TJobbMedAnsatte& ansatte)
{
    if (!ansatte.AnsattEndret)
        return false;
    PipOgMeld(QStringLiteral("Ansatt er endret. Du må først lagre endringer før du kan benytte denne funksjonen."));
    return true;
}
} // namespace

// Points the search at the list of the active child and answers whether that is the employee list.
// With no active child the employee list is searched.
bool TMainForm::KlargjoerSok()
{
    // One search window for the program's life, so that it remembers the texts and the count.
    if (!m_sokForm)
        m_sokForm = new TSokForm(this);
    const bool ansatteAktivt = aktivtBarn() != AktivtBarn::Arbeidstid;
    m_sokForm->AnsatteVinduAktivt = ansatteAktivt;
    // Set at each call, since the user may have changed windows since the last search.
    m_sokForm->settListe(ansatteAktivt ? m_ansatte->listView1() : m_arbeidstid->listViewArbtid());
    m_sokForm->settStatuslinje([this](const QString& tekst) { statusBar()->showMessage(tekst); });
    return ansatteAktivt;
}

void TMainForm::SokExecute()
{
    if (!InnloggetAnsatt || AnsattErEndret(*m_ansatte))
        return;
    const bool ansatteAktivt = KlargjoerSok();
    m_sokForm->setWindowTitle(ansatteAktivt ? QStringLiteral("Søk i Ansatte vinduet")
                                            : QStringLiteral("Søk i Arbeidstid vinduet"));
    m_sokForm->visModalt();
    OppdaterMenyer();
}

// Repeats the last search without showing the window. It goes through KlargjoerSok as well, so it
// works when no search has been opened yet.
void TMainForm::SokNesteExecute()
{
    if (!InnloggetAnsatt || AnsattErEndret(*m_ansatte))
        return;
    KlargjoerSok();
    m_sokForm->SokNeste();
    OppdaterMenyer();
}

// An empty function is allowed and makes the command disabled; the menus are updated at once so
// that it shows.
void TMainForm::settFravaerskodeRedigerer(std::function<void()> redigerer)
{
    m_fravaerskodeRedigerer = std::move(redigerer);
    OppdaterMenyer();
}

void TMainForm::settHvemErHvor(std::function<void(bool)> tavle)
{
    m_hvemErHvorTavle = std::move(tavle);
    OppdaterMenyer();
}

void TMainForm::settArkivvelger(std::function<QString(const QString&, bool)> velger)
{
    Arkivvelger() = std::move(velger);
}

// Asks for an archive file, through the installed function or the Qt dialog. An empty string means
// that nothing was chosen.
QString TMainForm::velgArkiv(const QString& tittel, bool lagre)
{
    if (Arkivvelger())
        return Arkivvelger()(tittel, lagre);
    QFileDialog dialog(this, tittel, QDir::homePath(), QStringLiteral("Korvanta Arkiv (*.zip *.ZIP *.Zip)"));
    dialog.setAcceptMode(lagre ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, while opening requires an existing file.
    dialog.setFileMode(lagre ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("zip"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

// Writes the selected groups to one archive. With nothing selected or no file name it ends without
// a message.
void TMainForm::ExportExecute()
{
    std::vector<int> grupper;
    for (const ListPtr& g : m_arbeidstid->valgteGrupper())
        grupper.push_back(g->GruppeNr);
    if (grupper.empty())
        return;
    QString navn = velgArkiv(QStringLiteral("Exporter arbeidstidgruppe(r)"), true);
    if (navn.isEmpty())
        return;
    // An installed chooser does not add the suffix as the dialog does, so it is added here:
    // "grupper" becomes "grupper.zip", while "grupper.old" already has one and is kept.
    if (QFileInfo(navn).suffix().isEmpty())
        navn += QStringLiteral(".zip");
    bool skrevet = false;
    {
        Timeglass timeglass;
        skrevet = Gruppearkiv::Eksporter(navn, grupper);
    }
    if (!skrevet) {
        PipOgMeld(QStringLiteral("Klarer ikke skrive til filen ") + navn +
                  QStringLiteral(". Sjekk at filen ikke er i bruk av andre applikasjoner."));
        return;
    }
    Brukergrensesnitt::aktivt().melding(QStringLiteral("Arbeidstidgrupper er exportert til ") + navn);
}

// Reads groups from an archive after checking the right and asking. Single invalid groups are
// reported and do not stop the others; an unreadable file ends the import with nothing taken in.
void TMainForm::ImportExecute()
{
    if (!InnloggetAnsatt)
        return;
    if (!KanEndreArbeidstidgrupper(*InnloggetAnsatt)) {
        PipOgMeld(QStringLiteral("Du har ikke adgang til å opprette eller endre arbeidstidgrupper. Ta kontakt med "
                                 "Korvanta systemansvarlig."));
        return;
    }
    Brukergrensesnitt& ui = Brukergrensesnitt::aktivt();
    if (!ui.spoer({QStringLiteral("Denne funksjonen vil importere arbeidstidgrupper inn i Korvanta fra angitt fil. "
                                  "Dersom navnet finnes fra før må du selv endre navnet etter at gruppene er "
                                  "importert. Ønsker du å fortsette?"),
                   QStringLiteral("IMPORTER ARBEIDSTIDGRUPPER")}))
        return;
    const QString navn = velgArkiv(QStringLiteral("Importer arbeidstidgruppe(r)"), false);
    if (navn.isEmpty())
        return;
    Gruppearkiv::Importresultat r;
    {
        Timeglass timeglass;
        statusBar()->showMessage(QStringLiteral("Pakker ut ..."));
        // Called with the new number of a group as it is imported, so the status bar follows the
        // progress.
        r = Gruppearkiv::Importer(navn, [this](int ny) {
            statusBar()->showMessage(QStringLiteral("Arbeidstidgruppe ") + HentGruppeNavn(ny) +
                                     QStringLiteral(" er importert!"));
        });
    }
    if (r.ulesbar) {
        PipOgMeld(QStringLiteral("Filen ") + navn +
                  QStringLiteral(" er skadet eller kan ikke leses. Ingen arbeidstidgrupper er importert."));
        return;
    }
    for (const QString& ugyldig : r.ugyldige)
        ui.melding(QStringLiteral("Arbeidstidgruppen i ") + ugyldig +
                   QStringLiteral(" er ugyldig og ble ikke importert."));
    // Reported before the test for an empty result, so a file stopped by the limit at once gives
    // both messages.
    if (r.grenseNaadd)
        ui.melding(QStringLiteral("Max 250 arbeidstidgrupper kan benyttes!"));
    if (r.nummer.isEmpty()) {
        ui.melding(QStringLiteral("Beklager, men fant ingen arbeidstidgrupper i filen ") + navn);
        return;
    }
    // The list is loaded again only when at least one group came in; the old selection is dropped
    // first.
    m_arbeidstid->velgIngen();
    m_arbeidstid->lesinndata();
    ui.melding(QStringLiteral("Følgende arbeidstidgruppe(r) ble velykket importert: ") + r.navn.join(QLatin1Char(' ')) +
               QLatin1Char(' '));
}

void TMainForm::settUrlAapner(std::function<void(const QUrl&)> aapner)
{
    UrlAapner() = std::move(aapner);
}

// Turns the closing of a child window into minimising. Other events, and those of other objects,
// go on to QMainWindow.
bool TMainForm::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (hendelse->type() == QEvent::Close && (objekt == m_ansatteVindu || objekt == m_arbeidstidVindu)) {
        hendelse->ignore();
        static_cast<QMdiSubWindow*>(objekt)->showMinimized();
        // True ends the handling here, so the sub-window never sees the close event and is not
        // hidden.
        return true;
    }
    return QMainWindow::eventFilter(objekt, hendelse);
}

// Asks before unsaved changes to an employee are lost. The question is skipped when the program is
// already ending, as nobody could hold it back then; any answer but yes keeps the window open.
void TMainForm::closeEvent(QCloseEvent* hendelse)
{
    if (m_ansatte->AnsattEndret && !ProgramAvsluttes &&
        !Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du avslutte Korvanta Admin uten å lagre siste endring?"),
                                           QStringLiteral("Endring på ansatt ikke lagret"), false)) {
        hendelse->ignore();
        return;
    }
    hendelse->accept();
}

// Maximises the window when it comes back from being minimised with exactly the size FormCreate
// recorded. If 1000 by 600 was recorded, a return at that size is maximised, while 1001 by 600 is
// kept.
void TMainForm::changeEvent(QEvent* hendelse)
{
    QMainWindow::changeEvent(hendelse);
    if (hendelse->type() != QEvent::WindowStateChange)
        return;
    const auto* endring = static_cast<QWindowStateChangeEvent*>(hendelse);
    if ((endring->oldState() & Qt::WindowMinimized) && !isMinimized() && !isMaximized() &&
        width() == OpprinneligScreenWidth && height() == OpprinneligScreenHeight)
        showMaximized();
}
