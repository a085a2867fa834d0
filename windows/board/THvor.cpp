/*
 * Shows the who-is-where board as a dialog with a grid, a search, actions and a timer. m_rader
 * holds the rows and the grid paints them, row r of the one being row r of the other; LesInnData
 * rebuilds both from the files, and sorting reorders m_rader and repaints. Two flags keep events
 * apart: m_lesinndataPaagaar stops a refill inside a refill, and m_fyller marks cell writes by the
 * program so that cellenEndret does not store them. The switchboard right decides what can be
 * edited; m_sentralbord remembers it for painting, and it is asked anew where a change is stored.
 */
#include "windows/board/THvor.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Opptattmerke.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Sistevakt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "widgets/Fremdriftsmaler.h"
#include "widgets/Hendelsesloekke.h"
#include "windows/calendar/NesteGangLedig.h"
#include "windows/calendar/TNesteGangLedigForm.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/TForm11.h"
#include "windows/common/Tekstrom.h"
#include "windows/mailbox/Annenpostkasse.h"
#include "windows/mailbox/TForm10.h"
#include "windows/mailbox/TForm8.h"
#include "windows/mailbox/TForm9.h"
#include "windows/mailbox/TKortMelding.h"
#include "windows/print/Rutenettutskrift.h"

namespace {

// Two separate places: the layout is written when LagreVindusinnstillinger is called, the chosen
// department each time the board is destroyed.
const QString Vindusnoekkel = QStringLiteral("HvemErHvorVinduinnstillinger");
const QString AvdelingNoekkel = QStringLiteral("HvemErHvorAvd");
// Widths in the order of Hvorregler::Overskrifter; the constructor adds 21 to each when large
// fonts are in use.
constexpr int Bredder[Hvorregler::AntallKolonner] = {134, 105, 58, 35, 34, 68, 62, 70, 330};

// The editors of the switchboard's cells keep to what the status record holds.
class Celleredigering final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* forelder, const QStyleOptionViewItem& valg, const QModelIndex& indeks) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(forelder, valg, indeks);
        if (auto* linje = qobject_cast<QLineEdit*>(editor)) {
            const int k = indeks.column();
            // Four characters for the telephone, five for a date or time such as "24/12" or
            // "08.30", and 80 for the message, which matches the 80 bytes LagreCelle keeps.
            linje->setMaxLength(k == 2 ? 4 : k == 5 || k == 6 ? 5 : 80);
            // Qt declares createEditor const, but a filter object must be non-const, hence the
            // cast. The filter is needed for the beep below.
            linje->installEventFilter(const_cast<Celleredigering*>(this));
        }
        return editor;
    }

protected:
    // A full cell answers a further character with a beep.
    bool eventFilter(QObject* objekt, QEvent* hendelse) override
    {
        auto* linje = qobject_cast<QLineEdit*>(objekt);
        if (linje && hendelse->type() == QEvent::KeyPress) {
            const QString tekst = static_cast<QKeyEvent*>(hendelse)->text();
            const QChar c = tekst.size() == 1 ? tekst.at(0) : QChar();
            // Counts letters, digits and spaces, so arrows and Backspace stay silent. With text
            // selected the key replaces it and there is room after all.
            if ((c == u' ' || c.isLetterOrNumber()) && linje->text().size() >= linje->maxLength() &&
                !linje->hasSelectedText())
                Pip();
        }
        // The key goes on to the base class, which handles Enter, Tab and Esc for the editor;
        // swallowing it here would leave the cell open.
        return QStyledItemDelegate::eventFilter(objekt, hendelse);
    }
};

} // namespace

// lastRegister decides whether Ac_Oppdater reloads the employee register or just refills the
// board. The order of the body matters: the actions, grid, search boxes and code menu must exist
// before BrukerByttet, which uses them and does the first fill.
THvor::THvor(bool lastRegister, QWidget* parent) : QDialog(parent), m_lastRegister(lastRegister)
{
    setObjectName(QStringLiteral("Hvor"));
    setWindowTitle(QStringLiteral("Hvem er hvor?"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setSizeGripEnabled(true);

    m_verktoy = new QToolBar(this);
    const auto ingen = QKeySequence();
    QAction* postkasse =
        lagHandling("Ac_VisPostkasse", QStringLiteral("Vis postkasse"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                    QStringLiteral("Åpne postkassen for den valgte ansatte"));
    // Return and the Enter of the number pad are different keys to Qt. This replaces the single
    // shortcut that lagHandling set.
    postkasse->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    QAction* telefon =
        lagHandling("Ac_VisTelefonVindu", QStringLiteral("Endre telefonnr"), QKeySequence(Qt::CTRL | Qt::Key_T),
                    QStringLiteral("Vise/endre telefonnummer for den valgte ansatte"));
    QAction* ledig =
        lagHandling("Ac_NesteGangLedig", QStringLiteral("Kalender/Finn Ledig Tid"), QKeySequence(Qt::CTRL | Qt::Key_L),
                    QStringLiteral("Finn forventet arbeidstid eller neste ledige tidspunkt"));
    QAction* inneUte = lagHandling("Ac_InneUteStatus", QStringLiteral("&Endre INNE/UTE status"), ingen,
                                   QStringLiteral("Benytt denne hvis vedkommende har glemt å stemple ut/inn."));
    QAction* synk = lagHandling("Ac_SynkroniserMotTimeliste", QStringLiteral("Synkroniser mot timelistene"),
                                QKeySequence(Qt::CTRL | Qt::Key_F5),
                                QStringLiteral("Henter INN/UTE status og fraværskode direkte fra timelistene "));
    QAction* oppdater =
        lagHandling("Ac_Oppdater", QStringLiteral("Oppfrisker data i vinduet"), QKeySequence(Qt::Key_F5),
                    QStringLiteral("Oppfrisker data i vinduet og henter evt endringer fra ansattregisteret"));
    QAction* skrivUt = lagHandling("Ac_SkrivUt", QStringLiteral("Skriv ut"), QKeySequence(Qt::CTRL | Qt::Key_P),
                                   QStringLiteral("Skriv ut \"Hvem er Hvor\" oversikten"));
    QAction* slettKode = lagHandling("Ac_SlettFrKode", QStringLiteral("Slett fraværskode"), ingen, QString());
    QAction* merkAlle = lagHandling("Ac_MerkAlle", QString(), QKeySequence(Qt::CTRL | Qt::Key_A), QString());
    // The other actions have no button: they are reached by their keys or from the menus.
    for (QAction* a : {postkasse, telefon, ledig, oppdater, skrivUt})
        m_verktoy->addAction(a);
    // Grid_AnsattP can throw, and Qt does not support exceptions that leave a slot, so these
    // handlers run through UtfoerOperasjon instead of being connected directly.
    connect(postkasse, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Ac_VisPostkasse(); }); });
    connect(telefon, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Ac_VisTelefonVindu(); }); });
    connect(ledig, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Ac_NesteGangLedig(); }); });
    connect(inneUte, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Ac_InneUteStatus(); }); });
    connect(synk, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Ac_SynkroniserMotTimeliste(); }); });
    connect(oppdater, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Ac_Oppdater(); }); });
    connect(slettKode, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Ac_SlettFrKode(); }); });
    connect(merkAlle, &QAction::triggered, this, &THvor::Ac_MerkAlle);
    connect(skrivUt, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Ac_SkrivUt(); }); });

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setColumnCount(Hvorregler::AntallKolonner);
    m_grid->setHorizontalHeaderLabels(Hvorregler::Overskrifter(false));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    // The grid does not take ownership of a delegate; the parent given here is what deletes it.
    m_grid->setItemDelegate(new Celleredigering(m_grid));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    const int tillegg = BrukStoreFonter(logicalDpiY()) ? 21 : 0;
    for (int k = 0; k < Hvorregler::AntallKolonner; ++k)
        m_grid->setColumnWidth(k, Bredder[k] + tillegg);
    GiKolonnerTekstrom(m_grid);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &THvor::SorterKolonne);
    connect(m_grid, &QTableWidget::itemChanged, this, &THvor::cellenEndret);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &THvor::dobbeltklikk);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &THvor::visKontekstmeny);
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &THvor::oppdaterValg);
    // Lets eventFilter see Enter in the grid before the grid itself does.
    m_grid->installEventFilter(this);

    auto* soek = new QGroupBox(QStringLiteral("Søk etter ansatt"), this);
    m_edit1 = new QLineEdit(soek);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setToolTip(QStringLiteral("Skriv inn de første bokstavene i etternavnet for å søke."));
    m_combobox1 = new QComboBox(soek);
    m_combobox1->setObjectName(QStringLiteral("Combobox1"));
    m_combobox1->setEditable(true);
    m_combobox1->setInsertPolicy(QComboBox::NoInsert);
    m_combobox1->setToolTip(QStringLiteral("Velg en avdeling for å begrense søket."));
    auto* navnEtikett = new QLabel(QStringLiteral("&Navn:"), soek);
    navnEtikett->setBuddy(m_edit1);
    auto* avdEtikett = new QLabel(QStringLiteral("&Avdeling:"), soek);
    avdEtikett->setBuddy(m_combobox1);
    auto* soekOppsett = new QHBoxLayout(soek);
    soekOppsett->addWidget(navnEtikett);
    soekOppsett->addWidget(m_edit1, 1);
    soekOppsett->addWidget(avdEtikett);
    soekOppsett->addWidget(m_combobox1, 1);

    m_lukk = new QPushButton(QStringLiteral("&Lukk"), this);
    m_lukk->setObjectName(QStringLiteral("BitBtn2"));
    // In a dialog Enter presses an auto-default button, so without this Enter in the search field
    // would close the board.
    m_lukk->setAutoDefault(false);
    connect(m_lukk, &QPushButton::clicked, this, &QDialog::reject);
    m_statuslinje = new QLabel(this);
    m_statuslinje->setObjectName(QStringLiteral("StatusBar1"));

    auto* bunn = new QHBoxLayout;
    bunn->addWidget(soek, 1);
    bunn->addWidget(m_lukk, 0, Qt::AlignBottom);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->setMenuBar(m_verktoy);
    oppsett->addWidget(m_grid, 1);
    oppsett->addLayout(bunn);
    oppsett->addWidget(m_statuslinje);

    // The first reading of SYSTEM.CTL must be in place before the timer can ask for changes.
    m_sjekk.start();
    const int sek = LesInnstillingTall(QStringLiteral("HVEMERHVOR_SEK"), 0);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // The setting is in seconds: 30 gives 30000 ms. Zero, a negative number or no setting gives
    // one minute.
    m_timer1->setInterval(sek > 0 ? sek * 1000 : 60000);
    connect(m_timer1, &QTimer::timeout, this, [this] { UtfoerOperasjon([this] { Timer1Timer(); }); });
    m_timer1->start();

    QStringList avdelinger;
    HentAvdelinger(avdelinger);
    // The double click in eventFilter chooses index 0 and so counts on this entry sorting first.
    // Its opening parenthesis puts it ahead of names that begin with a letter.
    avdelinger << Hvorregler::AlleAvdelinger;
    avdelinger.removeDuplicates();
    QCollator sortering{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    sortering.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(avdelinger.begin(), avdelinger.end(),
              [&](const QString& a, const QString& b) { return sortering.compare(a, b) < 0; });
    m_combobox1->addItems(avdelinger);
    const QString lagret = LesRegisterTekst(AvdelingNoekkel).trimmed();
    // The box is editable, so a saved department that is no longer in the list is still set as
    // text, and the board then shows whoever matches it.
    m_combobox1->setCurrentText(lagret.isEmpty() ? Hvorregler::AlleAvdelinger : lagret);
    // Connected after the list and the saved choice are in place; otherwise each of those steps
    // would start a refill of a half-built window.
    connect(m_edit1, &QLineEdit::textChanged, this, [this] { UtfoerOperasjon([this] { LesInnData(); }); });
    connect(m_combobox1, &QComboBox::currentTextChanged, this, [this] { UtfoerOperasjon([this] { LesInnData(); }); });
    m_combobox1->lineEdit()->installEventFilter(this);
    // An empty box would keep just the employees without a department, since AvdelingPasser
    // compares the text as it stands. Leaving the field empty therefore brings back the choice of
    // everyone.
    connect(m_combobox1->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (m_combobox1->currentText().trimmed().isEmpty())
            m_combobox1->setCurrentText(Hvorregler::AlleAvdelinger);
    });

    m_fkMeny = new QMenu(this);
    m_fkMeny->setObjectName(QStringLiteral("FKPopUpMenu"));
    // Sets the rights, builds the code menu and fills the grid, so it must come after everything
    // those steps touch.
    BrukerByttet();
    resize(1000, 600);
}

bool THvor::sentralbordNaa() const
{
    // Asked live, while m_sentralbord keeps the answer from the last BrukerByttet. A true answer
    // also guarantees that InnloggetAnsatt is set, which callers use before they dereference it.
    // With ErStemplingsurFlagg set nobody has the right here.
    return InnloggetAnsatt && HarTilgang(*InnloggetAnsatt, SentralbordTilgang) && !ErStemplingsurFlagg;
}

void THvor::BrukerByttet()
{
    // Must be set first: the code menu, the cell flags and the rows built below all read it.
    m_sentralbord = sentralbordNaa();
    if (m_sentralbord) {
        // The switchboard works on single cells, so cells are selected one by one; for others a
        // row stands for an employee and nothing can be typed.
        m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
        m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    } else {
        m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    handling(QStringLiteral("Ac_SynkroniserMotTimeliste"))->setEnabled(m_sentralbord);
    byggFravaerskodemeny();
    LesInnData();
}

THvor::~THvor()
{
    // Widgets going away lose their focus: nothing of the board may answer that any more.
    m_combobox1->disconnect(this);
    m_combobox1->lineEdit()->disconnect(this);
    m_edit1->disconnect(this);
    m_grid->disconnect(this);
    // The box still exists here, since Qt deletes child widgets after this body has run.
    SkrivRegisterTekst(AvdelingNoekkel, m_combobox1->currentText());
}

QAction* THvor::lagHandling(const char* navn, const QString& tekst, const QKeySequence& tast, const QString& hint)
{
    auto* a = new QAction(tekst, this);
    a->setObjectName(QLatin1String(navn));
    if (!tast.isEmpty())
        a->setShortcut(tast);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    // Adding the action to the dialog itself makes its shortcut work even when it is on neither
    // tool bar nor menu. The list beside it serves handling().
    addAction(a);
    m_handlinger << a;
    return a;
}

QAction* THvor::handling(const QString& navn) const
{
    // An unknown name gives nullptr, and the callers here use the result without a test, so their
    // names must match those given to lagHandling in the constructor.
    for (QAction* a : m_handlinger)
        if (a->objectName() == navn)
            return a;
    return nullptr;
}

void THvor::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // Starting again begins a whole new interval, so the first check comes one interval after the
    // board is shown.
    m_timer1->start();
}

void THvor::hideEvent(QHideEvent* hendelse)
{
    // A hidden board does not look for changes. m_sjekk keeps its last reading, so a notice that
    // came meanwhile is found at the first tick after the board is shown again.
    m_timer1->stop();
    QDialog::hideEvent(hendelse);
}

bool THvor::eventFilter(QObject* objekt, QEvent* hendelse)
{
    // A double click in the department box goes back to every department.
    if (objekt == m_combobox1->lineEdit() && hendelse->type() == QEvent::MouseButtonDblClick) {
        // The change of text starts the refill through currentTextChanged. Returning true keeps
        // the line edit from also selecting the word clicked.
        m_combobox1->setCurrentIndex(0);
        return true;
    }
    // An open cell editor takes its own keys; the grid sees only those of a cell not being edited.
    if (objekt == m_grid && hendelse->type() == QEvent::KeyPress) {
        const auto* tast = static_cast<QKeyEvent*>(hendelse);
        const bool enter = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter;
        // For the switchboard Enter opens the mailbox from the name column alone, since its other
        // cells may be meant for editing. Ctrl+Enter belongs to the shortcut of Ac_VisPostkasse
        // and is not taken here.
        if (enter && tast->modifiers() == Qt::NoModifier && (!m_sentralbord || m_grid->currentColumn() == 0)) {
            dobbeltklikk(m_grid->currentRow(), m_grid->currentColumn());
            return true;
        }
    }
    return QDialog::eventFilter(objekt, hendelse);
}

void THvor::TomGrid()
{
    // Set while the cells are emptied, so that no signal from the grid is taken for a user's edit.
    m_fyller = true;
    m_rader.clear();
    m_grid->clearContents();
    // These empty rows stand until fyllGrid sets the real number.
    m_grid->setRowCount(5000);
    m_fyller = false;
}

void THvor::LesInnData()
{
    // A tick or a keystroke while a refill runs waits for the next turn.
    if (m_lesinndataPaagaar)
        return;
    m_lesinndataPaagaar = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Cleans up in its destructor, so an exception during the refill cannot leave the wait cursor
    // on or the flag set; a flag left set would block later refills.
    struct Slutt {
        THvor* v;
        ~Slutt()
        {
            QApplication::restoreOverrideCursor();
            v->m_lesinndataPaagaar = false;
        }
    } slutt{this};
    TomGrid();
    // Employee numbers are unsigned, so -1 matches none and no row counts as the user's own when
    // nobody is logged in.
    const int innlogget = InnloggetAnsatt ? InnloggetAnsatt->AnsattNr : -1;
    m_rader = Hvorregler::LesRader(m_edit1->text(), m_combobox1->currentText(), m_sentralbord, innlogget);
    // Must come before fyllGrid: it overwrites the last cell of each row in m_rader, and fyllGrid
    // paints what it finds there.
    if (m_nesteGangLedig)
        fyllNesteGangLedig();
    fyllGrid();
    // Callers that want a text in the status line must set it after this call, as Timer1Timer and
    // Ac_Oppdater do.
    m_statuslinje->clear();
}

void THvor::fyllGrid()
{
    m_fyller = true;
    m_grid->clearContents();
    // An empty result leaves one blank row in a disabled grid. The actions test isEnabled for this
    // reason, since that row has no employee.
    m_grid->setRowCount(m_rader.isEmpty() ? 1 : static_cast<int>(m_rader.size()));
    m_grid->setEnabled(!m_rader.isEmpty());
    const bool meldinger = !m_nesteGangLedig;
    for (int r = 0; r < m_rader.size(); ++r) {
        for (int k = 0; k < Hvorregler::AntallKolonner; ++k) {
            auto* celle = new QTableWidgetItem(m_rader[r].Celler.value(k));
            // Column 8 may be edited only while it shows messages; otherwise the text about the
            // next free time could be stored as the employee's message.
            const bool redigerbar = m_sentralbord && (k == 2 || k == 5 || k == 6 || (k == 8 && meldinger));
            celle->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled |
                            (redigerbar ? Qt::ItemIsEditable : Qt::NoItemFlags));
            // The grid takes over the item and deletes it at the next clearing, so no pointer to
            // an item may be kept across a refill.
            m_grid->setItem(r, k, celle);
        }
    }
    GiKolonnerTekstrom(m_grid);
    m_fyller = false;
}

AnsattPtr THvor::Grid_AnsattP(int rad) const
{
    // The employee is looked up by number at each call, as the register may have been reloaded
    // since the row was made. The row is tested before it is used as an index. A miss throws, so
    // callers may dereference the result.
    AnsattPtr a = gyldigRad(rad) ? FinnAnsatt(m_rader[rad].AnsattNr) : nullptr;
    if (!a)
        throw TimelisteFeil(QStringLiteral("Programmeringsfeil modul HvorUnit. Kontakt leverandør."));
    return a;
}

Hvorregler::Endring THvor::SjekkEndring()
{
    // A non-empty parameter makes each tick count as a change, as long as SYSTEM.CTL exists.
    return m_sjekk.SjekkEndring(!HentKommandolinjeParameter(QStringLiteral("HVEMERHVOR_FULLOPPDAT")).isEmpty());
}

void THvor::fyllNesteGangLedig()
{
    // One search for the whole refill; each employee starts it afresh.
    NesteGangLedig soek;
    // The status line names the employee in hand on the beat; nothing here runs the event loop, so
    // the refill may come from any handler (the pop-up menu's among them).
    Fremdriftsmaler maler;
    for (Hvorrad& rad : m_rader) {
        // Makes sure that the last cell exists before it is indexed below.
        while (rad.Celler.size() < Hvorregler::AntallKolonner)
            rad.Celler.append(QString());
        // Cleared before anything can fail, so that the employee's message does not remain under
        // the heading for the next free time.
        rad.Celler[8].clear();
        const AnsattPtr a = FinnAnsatt(rad.AnsattNr);
        if (!a)
            continue;
        maler.settTekst(m_statuslinje, QStringLiteral("Behandler ") + HentFulltNavn(*a) + QStringLiteral(" ...."));
        maler.takt();
        try {
            // The status is read from file first, so that the search starts from the present
            // record and not from what the employee object last held.
            LesStatus(*a);
            soek.init(a);
            rad.Celler[8] = soek.Celletekst();
        } catch (const std::exception&) {
            // A calendar that fails for one employee leaves his cell empty; the others go on.
        }
        // Runs after a failure too, since the same search object goes on to the next employee.
        soek.CleanUp();
    }
}

void THvor::VisNesteGangLedigKolonne(bool nesteGangLedig)
{
    // Must be set before LesInnData, which reads it to decide what column 8 holds. While it is on,
    // each refill searches anew for the employees shown, refills from the timer included.
    m_nesteGangLedig = nesteGangLedig;
    m_grid->setHorizontalHeaderLabels(Hvorregler::Overskrifter(nesteGangLedig));
    LesInnData();
}

void THvor::Ac_NesteGangLedig()
{
    const int rad = m_grid->currentRow();
    // A disabled grid still has a current row, the blank one, so both tests are needed.
    if (!m_grid->isEnabled() || !gyldigRad(rad))
        return;
    const AnsattPtr a = Grid_AnsattP(rad);
    LesStatus(*a);
    TNesteGangLedigForm vindu(this);
    vindu.init(a);
    vindu.exec();
}

void THvor::Timer1Timer()
{
    // A file operation under way (a retry wait) or a refill keeps its turn.
    if (Opptattmerke::erOpptatt() || m_lesinndataPaagaar)
        return;
    // Comes after the test for being busy, because SjekkEndring takes the new reading as its
    // basis. Asked earlier, it would use up a change that this tick does not show.
    const Hvorregler::Endring endring = SjekkEndring();
    if (!endring.endret) {
        // The next check is reckoned from the server's clock: 12.00.00 with an interval of 60000
        // ms gives 12.01.00.
        m_statuslinje->setText(Hvorregler::IngenEndringTekst(ServerNaa().time().addMSecs(m_timer1->interval())));
        return;
    }
    LesInnData();
    // Set after the refill, which clears the status line.
    m_statuslinje->setText(Hvorregler::EndringTekst(endring));
}

void THvor::Ac_Oppdater()
{
    if (!m_grid->isEnabled())
        return;
    if (m_lastRegister) {
        // The reload replaces the employee objects, so the user is remembered by number and looked
        // up again. Keeping the old InnloggetAnsatt would leave the board with an object outside
        // the new register.
        const int nr = InnloggetAnsatt ? InnloggetAnsatt->AnsattNr : -1;
        FrigiAlleAnsatte();
        LesAnsatte();
        InnloggetAnsatt = nr >= 0 ? FinnAnsatt(nr) : nullptr;
        // A user who is no longer in the register has no rights to go on with, so this is treated
        // as fatal.
        if (nr >= 0 && !InnloggetAnsatt)
            AlvorligFeil(QStringLiteral("Systemansvarlig har slettet deg fra KORVANTA!"));
    }
    LesInnData();
    m_statuslinje->setText(QStringLiteral("Oppfriskning av bildet utført."));
}

void THvor::Ac_SynkroniserMotTimeliste()
{
    if (!m_sentralbord || !sentralbordNaa())
        return;
    bool ok = false;
    {
        // Keeps the timer and the search fields from refilling the board from a half-finished
        // synchronisation. It must be off again before LesInnData, which otherwise returns at
        // once.
        m_lesinndataPaagaar = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ok = SynkroniserStatusMotTimelister();
        QApplication::restoreOverrideCursor();
        m_lesinndataPaagaar = false;
    }
    LesInnData();
    m_statuslinje->setText(ok ? QStringLiteral("Synkronisering mot timelister utført.")
                              : QStringLiteral("Synkronisering mot timelister feilet. Ingen status er endret."));
}

QList<int> THvor::valgteRader() const
{
    QList<int> valgte;
    // The selection is a list of cells, so a row with several marked cells turns up more than
    // once. Cells in rows 3, 3 and 1 give 1, 3.
    for (const QModelIndex& i : m_grid->selectionModel()->selectedIndexes())
        if (gyldigRad(i.row()) && !valgte.contains(i.row()))
            valgte << i.row();
    std::sort(valgte.begin(), valgte.end());
    return valgte;
}

void THvor::Ac_VisPostkasse()
{
    const int rad = m_grid->currentRow();
    if (!m_grid->isEnabled() || !gyldigRad(rad) || !InnloggetAnsatt)
        return;
    const QList<int> valgte = valgteRader();
    // Several rows mean one short message to all of them; after Ac_MerkAlle that is everyone the
    // search shows. A single row opens a mailbox instead.
    if (valgte.size() > 1) {
        sendKortMelding(valgte);
        return;
    }
    AnsattPtr ansatt = Grid_AnsattP(rad);
    // Objects are compared, not numbers. The user's own row opens his own mailbox, and the board
    // is refilled afterwards.
    if (ansatt != InnloggetAnsatt) {
        VisAnnenPostkasse(ansatt, this);
        return;
    }
    VisPostkasse(ansatt, 1);
    LesInnData();
}

void THvor::sendKortMelding(const QList<int>& valgte)
{
    QStringList navn;
    // Recipients are kept by number, so the list does not depend on employee objects or rows while
    // the message window is open.
    QList<Annenpostkasse::Mottaker> mottakere;
    for (int r : valgte) {
        AnsattPtr a = Grid_AnsattP(r);
        navn << HentFulltNavn(*a);
        // Rows count from 1 below the header, as the progress bar reckons them.
        mottakere << Annenpostkasse::Mottaker{r + 1, a->AnsattNr};
    }
    TKortMelding& kort = TKortMelding::instans();
    // The window is a shared instance that may hold an earlier message, so sender and names are
    // set each time before it is shown.
    kort.Forbered(HentFulltNavn(*InnloggetAnsatt), navn);
    if (!kort.visModalt())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window and the cursor go back to normal however the sending ends.
    struct Markoer {
        ~Markoer() { QApplication::restoreOverrideCursor(); }
    } markoer;
    TForm11 vent(this);
    vent.setWindowModality(Qt::ApplicationModal);
    vent.settOverskrift(QStringLiteral("Vennligst vent. Sender meldinger..."));
    vent.label2()->clear();
    // Shown without exec, because the sending runs in this very call and reports its progress
    // through the function given below.
    Fremdriftsmaler::visOgMal(&vent);
    Fremdriftsmaler maler;
    Annenpostkasse::SendKortMelding(mottakere, kort.meldingstekst(), *InnloggetAnsatt,
                                    [&](const QString& mottaker, int prosent) {
                                        maler.settTekst(vent.label2(), mottaker);
                                        maler.settVerdi(vent.progressBar1(), prosent);
                                        maler.takt();
                                    });
    maler.malNaa();
}

void THvor::Ac_VisTelefonVindu()
{
    const int rad = m_grid->currentRow();
    if (!m_grid->isEnabled() || !gyldigRad(rad) || !InnloggetAnsatt)
        return;
    AnsattPtr ansatt = Grid_AnsattP(rad);
    // Kept because the pointer and the row may both be out of date when the dialog closes.
    const int nr = ansatt->AnsattNr;
    // Anyone may change his own numbers, the switchboard those of others too; the rest can just
    // look.
    const bool kanEndre = m_sentralbord || ansatt == InnloggetAnsatt;
    TForm10 vindu(this);
    // Fills ansatt->Status, which the two fields below are set from.
    LesStatus(*ansatt);
    vindu.setWindowTitle(QStringLiteral("Telefonnummer for ") + HentFulltNavn(*ansatt));
    vindu.edit1()->setText(Annenpostkasse::TelefonTekst(ansatt->Status.TelefonNr1));
    vindu.edit2()->setText(Annenpostkasse::TelefonTekst(ansatt->Status.TelefonNr2));
    vindu.settRedigerbar(kanEndre);
    vindu.visModalt();
    if (!vindu.godkjent())
        return;
    // The right is asked again where the numbers are stored: the dialog may have outlived the user.
    ansatt = FinnAnsatt(nr);
    if (!ansatt || !InnloggetAnsatt || !((m_sentralbord && sentralbordNaa()) || ansatt == InnloggetAnsatt))
        return;
    Annenpostkasse::LagreTelefon(*ansatt, vindu.edit1()->text(), vindu.edit2()->text(), *InnloggetAnsatt);
    // The timer goes on while the dialog is open, so the rows may have been refilled meanwhile.
    // The row is found again by number; -1 means he is no longer shown, and then there is no cell
    // to update.
    const int naa = radForAnsatt(nr);
    if (naa < 0)
        return;
    const QString celle = TekstFraLagret(ansatt->Status.TelefonNr1);
    m_rader[naa].Celler[2] = celle;
    // setText fires itemChanged. Without the flag cellenEndret would take this for an edit and
    // store the number a second time.
    m_fyller = true;
    if (QTableWidgetItem* c = m_grid->item(naa, 2))
        c->setText(celle);
    m_fyller = false;
}

int THvor::radForAnsatt(int nr) const
{
    for (int r = 0; r < m_rader.size(); ++r)
        if (m_rader[r].AnsattNr == nr)
            return r;
    return -1;
}

void THvor::Ac_InneUteStatus()
{
    // Whatever reaches the action (a tool bar, a key), only the switchboard changes another's state.
    const int rad = m_grid->currentRow();
    const int kol = m_grid->currentColumn();
    // The action can be triggered with any cell current, so the column is tested too: it applies
    // to the two in/out columns.
    if (!m_sentralbord || !sentralbordNaa() || !m_grid->isEnabled() || !gyldigRad(rad) || (kol != 3 && kol != 4))
        return;
    if (!Brukergrensesnitt::aktivt().spoer({QStringLiteral("Vil du endre INNE/UTE status for denne personen?"),
                                            QStringLiteral("Endre tilstedeværelse")}))
        return;
    AnsattPtr ansatt = Grid_AnsattP(rad);
    // The state is what the board shows, where the mark is "  X". SnuInneUte stores the opposite
    // of it.
    const bool inne = m_rader[rad].Celler.value(3).trimmed() == u"X";
    Hvorregler::SnuInneUte(*ansatt, inne, *InnloggetAnsatt);
    // The whole board is refilled, since more than the X moves: the absence code is shown only for
    // someone who is out.
    Ac_Oppdater();
}

void THvor::Ac_SlettFrKode()
{
    // An empty line is the sign for clearing the code.
    FKPopupHandler(QString());
}

QString THvor::Utskriftstittel()
{
    // The variables used in the title are fetched anew, so it carries the time of printing and not
    // that of the last refill.
    HentDagensDato();
    HentKlokken();
    return QStringLiteral("Telefonliste & \"Hvem er hvor\" oversikt for ") + QStringLiteral("  ") +
           TekstFraLagret(FastData.Kundenavn) + QStringLiteral("     ") +
           UkedagNavn(Ukedag(DagensDag, DagensMaaned, DagensAar)) + QStringLiteral(", ") +
           QStringLiteral("%1/%2-%3").arg(DagensDag).arg(DagensMaaned).arg(DagensAar) +
           QStringLiteral("     Klokken: ") + KlokkeslettTekst(5);
}

void THvor::Ac_SkrivUt()
{
    // Prints the grid as it stands, with the present search, sorting and choice of last column.
    SkrivUtRutenett(*m_grid, Utskriftstittel(), this);
}

void THvor::Ac_MerkAlle()
{
    if (m_grid->isEnabled())
        m_grid->selectAll();
}

void THvor::FKPopupHandler(const QString& linje)
{
    const int rad = m_grid->currentRow();
    AnsattPtr bruker = InnloggetAnsatt;
    // The code actions check the right where they store, not only through an enabled menu.
    if (!m_sentralbord || !sentralbordNaa() || !HarTilgang(*bruker, FravaerskodeTilgang) || !m_grid->isEnabled() ||
        !gyldigRad(rad))
        return;
    AnsattPtr ansatt = Grid_AnsattP(rad);
    const QString kort = Hvorregler::SettFravaerskode(*ansatt, linje, *bruker);
    // m_rader is updated along with the cell; otherwise the next sorting would paint the old code
    // again.
    m_rader[rad].Celler[7] = kort;
    m_fyller = true;
    if (QTableWidgetItem* celle = m_grid->item(rad, 7))
        celle->setText(kort);
    m_fyller = false;
}

void THvor::byggFravaerskodemeny()
{
    m_fkMeny->clear();
    AnsattPtr bruker = InnloggetAnsatt;
    // With nobody logged in the menu is left empty.
    if (!bruker)
        return;
    const bool rett5 = HarTilgang(*bruker, FravaerskodeTilgang);
    for (const QString& linje : Hvorregler::Fravaerskodelinjer(*bruker)) {
        // The line is captured by value, as the loop variable is gone by the time the user clicks.
        QAction* a = m_fkMeny->addAction(linje, this,
                                         [this, linje] { UtfoerOperasjon([this, linje] { FKPopupHandler(linje); }); });
        a->setEnabled(rett5 && m_sentralbord);
    }
    m_fkMeny->addSeparator();
    QAction* slett = m_fkMeny->addAction(QStringLiteral("Slett fraværskode"), this,
                                         [this] { UtfoerOperasjon([this] { Ac_SlettFrKode(); }); });
    slett->setObjectName(QStringLiteral("FRSLETT"));
    slett->setEnabled(rett5 && m_sentralbord);
}

void THvor::visKontekstmeny(const QPoint& pos)
{
    const QModelIndex indeks = m_grid->indexAt(pos);
    if (!indeks.isValid())
        return;
    const int rad = indeks.row();
    const int kol = indeks.column();
    // The actions work on the current cell, so the one under the pointer must be made current
    // before the menu opens.
    m_grid->setCurrentCell(rad, kol);
    // The menu outlives this call: it pops up and goes away when closed.
    auto* meny = new QMenu(this);
    meny->setObjectName(QStringLiteral("Kontekstmeny"));
    // False for the blank row of an empty board, which has no employee to act on.
    const bool data = gyldigRad(rad);
    QMenu* vis = nullptr;
    if (data && (kol == 0 || kol == 1)) {
        meny->addAction(handling(QStringLiteral("Ac_VisPostkasse")));
        meny->addSeparator();
        meny->addAction(handling(QStringLiteral("Ac_NesteGangLedig")));
        vis = meny;
    } else if (data && kol == 2) {
        QAction* a = meny->addAction(QStringLiteral("Vise/endre telefonnr"), this,
                                     [this] { UtfoerOperasjon([this] { Ac_VisTelefonVindu(); }); });
        a->setObjectName(QStringLiteral("EndreTlfMeny"));
        vis = meny;
    } else if (data && (kol == 3 || kol == 4)) {
        QAction* a = handling(QStringLiteral("Ac_InneUteStatus"));
        // This is the one shared action, not a copy for the menu, so its state is set again each
        // time the menu opens.
        a->setEnabled(m_sentralbord);
        meny->addAction(a);
        vis = meny;
    } else if (data && kol == 7) {
        vis = m_fkMeny;
    } else if (kol == 8) {
        meny->addAction(handling(QStringLiteral("Ac_NesteGangLedig")));
        meny->addSeparator();
        // The refill runs once the menu has handled its click and gone: the menu is deleted when it
        // closes, and the next free time of every employee takes a while.
        QAction* melding = meny->addAction(QStringLiteral("Vis kolonne for melding"), this, [this] {
            Hendelsesloekke::etterHandler(this, [this] { VisNesteGangLedigKolonne(false); });
        });
        melding->setCheckable(true);
        melding->setChecked(!m_nesteGangLedig);
        melding->setToolTip(QStringLiteral("La kolonnen lengst til høyre vise meldinger fra den ansatte"));
        QAction* nesteLedig = meny->addAction(QStringLiteral("Vis kolonne for neste gang ledig"), this, [this] {
            Hendelsesloekke::etterHandler(this, [this] { VisNesteGangLedigKolonne(true); });
        });
        nesteLedig->setCheckable(true);
        nesteLedig->setChecked(m_nesteGangLedig);
        nesteLedig->setToolTip(QStringLiteral("La kolonnen lengst til høyre vise når vedkommende er ledig neste gang"));
        vis = meny;
    }
    // The menu made here deletes itself when it closes, or is deleted at once if it is not the one
    // to be shown. m_fkMeny must not get this attribute: it is reused until the board goes.
    if (vis == meny)
        meny->setAttribute(Qt::WA_DeleteOnClose);
    else
        delete meny;
    if (vis)
        vis->popup(m_grid->viewport()->mapToGlobal(pos) + QPoint(20, 0));
}

void THvor::cellenEndret(QTableWidgetItem* celle)
{
    // m_fyller shuts out the program's own writes, so what gets past this line comes from the cell
    // editor.
    if (m_fyller || !celle || !m_sentralbord || !sentralbordNaa())
        return;
    const int rad = celle->row();
    const int kol = celle->column();
    // The same columns as fyllGrid makes editable; the two lists must be changed together.
    if (!gyldigRad(rad) || (kol != 2 && kol != 5 && kol != 6 && !(kol == 8 && !m_nesteGangLedig)))
        return;
    UtfoerOperasjon([&] {
        AnsattPtr ansatt = Grid_AnsattP(rad);
        const QString tekst = celle->text();
        const Hvorregler::Cellelagring r = Hvorregler::LagreCelle(*ansatt, kol, tekst, *InnloggetAnsatt);
        switch (r.utfall) {
        case Hvorregler::Cellelagring::UgyldigDato:
            PipOgMeld(QStringLiteral("Datoen er ikke gyldig!"));
            // The refill deletes the grid's items, among them the one whose signal is being
            // handled, so it waits until this handler has returned. It then puts the stored value
            // back in place of the refused text.
            Hendelsesloekke::etterHandler(this, [this] { LesInnData(); });
            return;
        case Hvorregler::Cellelagring::UgyldigKlokkeslett:
            PipOgMeld(QStringLiteral("Klokkeslettet er ikke gyldig!"));
            Hendelsesloekke::etterHandler(this, [this] { LesInnData(); });
            return;
        case Hvorregler::Cellelagring::Lagret:
            // The stored form may differ from what was typed, for instance by being cut, so both
            // the row and the cell get it.
            m_rader[rad].Celler[kol] = r.celle;
            m_fyller = true;
            celle->setText(r.celle);
            m_fyller = false;
            if (!r.merk.isEmpty()) {
                Brukergrensesnitt::aktivt().melding(r.merk);
                // The refill comes after the message has been read, and makes the row show the
                // record again.
                Hendelsesloekke::etterHandler(this, [this] { LesInnData(); });
            }
            return;
        case Hvorregler::Cellelagring::Ingenting:
            return;
        }
    });
}

void THvor::dobbeltklikk(int rad, int kolonne)
{
    if (!gyldigRad(rad))
        return;
    UtfoerOperasjon([&] {
        // Without the switchboard's rights nothing on the board can be edited, so a double click
        // in any column opens the mailbox.
        if (!m_sentralbord) {
            Ac_VisPostkasse();
            return;
        }
        if (kolonne == 0)
            Ac_VisPostkasse();
        else if (kolonne == 2)
            Ac_VisTelefonVindu();
        else if ((kolonne == 3 || kolonne == 4) && m_rader[rad].Celler.value(kolonne).trimmed().isEmpty())
            Ac_InneUteStatus();
    });
}

void THvor::oppdaterValg()
{
    if (!m_sentralbord)
        return;
    // The telephone window handles one employee, so the action is off while several rows are
    // marked.
    handling(QStringLiteral("Ac_VisTelefonVindu"))->setEnabled(valgteRader().size() <= 1);
}

void THvor::SorterKolonne(int kolonne)
{
    if (kolonne < 0 || kolonne >= Hvorregler::AntallKolonner || m_rader.isEmpty())
        return;
    // A new column starts ascending and the same one turns round: clicks on 2, 2 and 5 after
    // another column give ascending, descending, ascending.
    m_sorteringStigende = kolonne == m_sorteringKolonne ? !m_sorteringStigende : true;
    m_sorteringKolonne = kolonne;
    // The rows are sorted and the grid repainted from them, never the grid alone, or a click would
    // hit the wrong employee. The next LesInnData brings back the order by name.
    Hvorregler::SorterGrid(m_rader, kolonne, m_sorteringStigende);
    fyllGrid();
}

void THvor::LagreVindusinnstillinger()
{
    Vindusoppsett o;
    o.Bredde = width();
    o.Hoyde = height();
    o.PosVenstre = x();
    o.PosTopp = y();
    o.Maksimert = isMaximized();
    for (int k = 0; k < Hvorregler::AntallKolonner; ++k)
        o.Kolonnebredder << m_grid->columnWidth(k);
    LagreVindusPosisjon(Vindusnoekkel, o);
}

void THvor::LesVindusinnstillinger()
{
    Vindusoppsett o;
    const QRect skjerm = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    // Without a saved layout the size and widths from the constructor stand.
    if (!HentVindusPosisjon(Vindusnoekkel, skjerm, Hvorregler::AntallKolonner, -1, o))
        return;
    // Size and position are each used only when both halves were saved.
    if (o.Bredde && o.Hoyde)
        resize(*o.Bredde, *o.Hoyde);
    if (o.PosVenstre && o.PosTopp)
        move(*o.PosVenstre, *o.PosTopp);
    // Bounded by both counts, so a saved list that is shorter or longer than the present columns
    // does no harm.
    for (int k = 0; k < o.Kolonnebredder.size() && k < Hvorregler::AntallKolonner; ++k)
        m_grid->setColumnWidth(k, o.Kolonnebredder[k]);
    GiKolonnerTekstrom(m_grid);
    // Comes last, so that the size and position set above are what the window returns to when it
    // is no longer maximised.
    if (o.Maksimert)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void THvor::SlettVindusinnstillinger()
{
    SlettRegisterNoekkel(Vindusnoekkel);
}

void VisHvemErHvorModalt(bool maksimert, QWidget* forelder)
{
    // With false the refresh action leaves the register alone, so employee objects held by the
    // caller are not replaced while the board is open.
    THvor tavle(false, forelder);
    if (maksimert)
        tavle.setWindowState(tavle.windowState() | Qt::WindowMaximized);
    tavle.exec();
}
