/*
 * Fills a grid of fixed size with the messages the logged-in employee has left in a colleague's
 * mailbox, and carries changes back to that mailbox. Each row has an entry in m_info: one with a
 * value points at a mailbox position, one without belongs to an empty row or a new message.
 * Rewrites and new messages wait for the OK handler, while a deletion goes to the mailbox as soon
 * as it is confirmed. The m_fyller flag separates the code's own cell writes from typing, so only
 * typing stamps a row. Init must run before the window is shown, and Done after it has closed.
 */
#include "windows/mailbox/TForm9.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Innstillinger.h"
#include "core/data/MeldingRec.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Postkasse.h"
#include "windows/common/Lydsignal.h"
#include "windows/mailbox/Annenpostkasse.h"

namespace {

// Column order of the grid: sender, date, time, status, message.
enum Kolonne { Fra = 0, Dato = 1, Klokken = 2, Status = 3, Tekst = 4 };

// These texts are state as well as display: settRedigerbar, the delete action and OK all compare
// the status cell with Lest, and an empty status cell means that the row has not been stamped yet.
const QString Lest = QStringLiteral("Lest");
const QString Ny = QStringLiteral("Ny");

// A message holds at most 45 characters: a further letter is answered with a beep.
class Meldingsredigering final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Sets the length limit on the line editor and listens to its keys. The const_cast is needed
    // because createEditor is const while an event filter must be a mutable object.
    QWidget* createEditor(QWidget* forelder, const QStyleOptionViewItem& valg, const QModelIndex& indeks) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(forelder, valg, indeks);
        if (auto* linje = qobject_cast<QLineEdit*>(editor)) {
            linje->setMaxLength(MeldingRec::TekstLengde);
            linje->installEventFilter(const_cast<Meldingsredigering*>(this));
        }
        return editor;
    }

protected:
    // The length limit itself stops the extra letter; this only adds the beep and passes the key
    // on. With 45 characters in the field, typing "a" beeps, but not when text is selected, since
    // the letter then replaces it. Backspace and other control keys are neither space, letter nor
    // digit and stay silent.
    bool eventFilter(QObject* objekt, QEvent* hendelse) override
    {
        auto* linje = qobject_cast<QLineEdit*>(objekt);
        if (linje && hendelse->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(hendelse)->text();
            const QChar c = t.size() == 1 ? t.at(0) : QChar();
            if ((c == u' ' || c.isLetterOrNumber()) && linje->text().size() >= MeldingRec::TekstLengde &&
                !linje->hasSelectedText())
                Pip();
        }
        return QStyledItemDelegate::eventFilter(objekt, hendelse);
    }
};

// The grid ends an open edit on request: OK stores what was typed, a deleted row takes its editor along.
class Meldingsgrid final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    // Commits before closing, because closing with NoHint alone would discard the typed text. The
    // commit raises itemChanged, so a newly typed row gets its sender, time and status before the
    // caller reads the grid. Without an open editor nothing happens.
    void avsluttRedigering()
    {
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

// The object name is the key by which etikett finds the label again, so it must match the names
// listed in VisFravaersInfo.
QLabel* lagEtikett(const char* navn, const QString& tekst, QWidget* forelder)
{
    auto* l = new QLabel(tekst, forelder);
    l->setObjectName(QLatin1String(navn));
    return l;
}

} // namespace

TForm9::TForm9(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Postkasse"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // One entry for each grid row, all without a value at first, so m_info can be indexed with any
    // valid row number.
    m_info.resize(Rader);

    auto* verktoy = new QToolBar(this);
    m_action1 = new QAction(QStringLiteral("Slett"), this);
    m_action1->setObjectName(QStringLiteral("Action1"));
    m_action1->setToolTip(QStringLiteral("Slett melding"));
    m_action1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m_action1->setShortcutContext(Qt::WindowShortcut);
    verktoy->addAction(m_action1);
    addAction(m_action1);
    connect(m_action1, &QAction::triggered, this, [this] { UtfoerOperasjon([this] { Action1Execute(); }); });

    auto* gruppe1 = new QGroupBox(this);
    auto* g1 = new QVBoxLayout(gruppe1);
    g1->addWidget(lagEtikett("Label1", QString(), gruppe1));
    g1->addWidget(lagEtikett("BeskjedLabel", QStringLiteral("Beskjed:"), gruppe1));
    g1->addWidget(lagEtikett("Label5", QStringLiteral("Fraværskode:"), gruppe1));
    g1->addWidget(lagEtikett("Label6", QStringLiteral("Jeg er tilbake:"), gruppe1));
    auto* andre = new QGroupBox(QStringLiteral("Andre opplysninger"), this);
    auto* g2 = new QVBoxLayout(andre);
    g2->addWidget(lagEtikett("Label7", QStringLiteral("Avdeling:"), andre));
    g2->addWidget(lagEtikett("Label8", QStringLiteral("Telefon"), andre));
    g2->addWidget(lagEtikett("Label9", QStringLiteral("Telefon1:"), andre));
    QLabel* l10 = lagEtikett("Label10", QStringLiteral("Telefon2:"), andre);
    l10->setToolTip(QStringLiteral("Ute av kontoret telefon"));
    g2->addWidget(l10);
    // The labels later show text from the colleague's record; plain text keeps characters such as
    // "<" from being read as markup.
    for (QLabel* l : findChildren<QLabel*>())
        l->setTextFormat(Qt::PlainText);
    auto* info = new QHBoxLayout;
    info->addWidget(gruppe1, 2);
    info->addWidget(andre, 1);

    m_grid = new Meldingsgrid(Rader, 5, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Fra"), QStringLiteral("Dato"), QStringLiteral("Klokken"),
                                       QStringLiteral("Status"),
                                       QStringLiteral("Meldinger - her kan du skrive inn melding(er) til meg")});
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(24);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setTabKeyNavigation(true);
    m_grid->setItemDelegateForColumn(Tekst, new Meldingsredigering(m_grid));
    // Moving to a cell is enough to open its editor; the cell's own flags decide whether it may be
    // edited at all.
    m_grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    const int bredder[] = {142, 64, 64, 64, 483};
    const int tillegg = BrukStoreFonter(logicalDpiY()) ? 28 : 0;
    for (int k = 0; k < 5; ++k)
        m_grid->setColumnWidth(k, bredder[k] + tillegg);
    m_fyller = true;
    // Every cell gets an item here, which is why settTekst and settRedigerbar can use item()
    // without a null check.
    for (int r = 0; r < Rader; ++r) {
        for (int k = 0; k < 5; ++k) {
            auto* celle = new QTableWidgetItem;
            celle->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled |
                            (k == Tekst ? Qt::ItemIsEditable : Qt::NoItemFlags));
            m_grid->setItem(r, k, celle);
        }
    }
    m_fyller = false;
    // Connected after the cells are made, so that building the grid does not reach the handler.
    connect(m_grid, &QTableWidget::itemChanged, this, &TForm9::StringGrid1SetEditText);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setDefault(true);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    connect(m_ok, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { Button1Click(); }); });
    connect(m_avbryt, &QPushButton::clicked, this, &TForm9::Button2Click);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_ok);
    knapper->addWidget(m_avbryt);

    auto* oppsett = new QVBoxLayout(this);
    oppsett->setMenuBar(verktoy);
    oppsett->addLayout(info);
    oppsett->addWidget(m_grid, 1);
    oppsett->addLayout(knapper);
    // The window grows with its five columns: with large fonts each is 28 wider, which gives 900 +
    // 5 * 28 = 1040.
    resize(900 + 5 * tillegg, 520);
}

// The grid is a child widget and is destroyed after this class's own members. Disconnecting it
// first keeps a late itemChanged from reaching a handler whose members are gone.
TForm9::~TForm9()
{
    m_grid->disconnect(this);
}

QLabel* TForm9::etikett(const QString& navn) const
{
    return findChild<QLabel*>(navn);
}

// A cell that does not exist reads as empty, so callers need no check of their own.
QString TForm9::tekst(int rad, int kolonne) const
{
    const QTableWidgetItem* celle = m_grid->item(rad, kolonne);
    return celle ? celle->text() : QString();
}

// Writes a cell without it counting as typing. The former value of m_fyller is put back rather
// than false, so a call made while the flag is already set does not clear it too early.
void TForm9::settTekst(int rad, int kolonne, const QString& tekst)
{
    const bool foer = m_fyller;
    m_fyller = true;
    m_grid->item(rad, kolonne)->setText(tekst);
    m_fyller = foer;
}

// Decides from the status cell, so the status must be written before this is called. Changing the
// flags raises itemChanged as well; the handler ignores it because the row then either has a
// status or holds no text.
void TForm9::settRedigerbar(int rad)
{
    QTableWidgetItem* celle = m_grid->item(rad, Tekst);
    const bool lest = tekst(rad, Status) == Lest;
    celle->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | (lest ? Qt::NoItemFlags : Qt::ItemIsEditable));
}

// Without a colleague or a logged-in employee no mailbox is opened, and OK then merely closes the
// window. LesStatus comes before VisFravaersInfo, which builds the labels from the colleague's
// Status.
void TForm9::Init(AnsattPtr ap)
{
    AnnenAnsattP = ap;
    if (!ap || !InnloggetAnsatt)
        return;
    LesStatus(*ap);
    setWindowTitle(Annenpostkasse::Overskrift(*ap));
    m_minPostkasse = std::make_unique<Postkasse>(ap, true);
    VisFravaersInfo();

    // Only what the logged-in employee left here: the others' messages are the owner's business.
    const QString avsender = HentFulltNavn(*InnloggetAnsatt);
    // The row number advances only for the employee's own messages, while i counts the whole
    // mailbox. If he is number 7 and the senders are 7, 3, 7, rows 0 and 1 get Index 0 and 2.
    // Messages beyond the last grid row are not shown.
    int rad = 0;
    const auto& meldinger = m_minPostkasse->Meldinger();
    for (int i = 0; i < static_cast<int>(meldinger.size()) && rad < Rader; ++i) {
        const MeldingRec& m = meldinger[static_cast<size_t>(i)].Melding;
        if (m.Avsender != InnloggetAnsatt->AnsattNr)
            continue;
        settTekst(rad, Fra, avsender);
        settTekst(rad, Dato, DagNrTilTekst(m.Dato, 2));
        settTekst(rad, Klokken, TimerTekst(m.Klokkeslett).trimmed());
        settTekst(rad, Status, m.Lest != 0 ? Lest : Ny);
        settTekst(rad, Tekst, TekstFraLagret(m.Tekst));
        m_info[rad] = TGridInfo{i};
        settRedigerbar(rad);
        ++rad;
    }
    m_antMeldingeriGrid = rad;
    m_grid->setCurrentCell(0, Tekst);
}

void TForm9::Done()
{
    m_minPostkasse.reset();
}

// Gives each label its text and hides those without one, so they take no room in the layout. The
// right to the switchboard is looked up for the logged-in employee, not for the colleague whose
// details are shown.
void TForm9::VisFravaersInfo()
{
    if (!AnnenAnsattP)
        return;
    const bool rett6 = InnloggetAnsatt && HarTilgang(*InnloggetAnsatt, SentralbordTilgang);
    const Annenpostkasse::Fravaersinfo f = Annenpostkasse::VisFravaersInfo(*AnnenAnsattP, AnnenAnsattP->Status, rett6);
    const std::pair<const char*, QString> tekster[] = {{"Label1", f.Label1}, {"BeskjedLabel", f.BeskjedLabel},
                                                       {"Label5", f.Label5}, {"Label6", f.Label6},
                                                       {"Label7", f.Label7}, {"Label8", f.Label8},
                                                       {"Label9", f.Label9}, {"Label10", f.Label10}};
    for (const auto& [navn, t] : tekster) {
        QLabel* l = etikett(QLatin1String(navn));
        l->setText(t);
        l->setVisible(!t.isEmpty());
    }
}

// Init chose the current cell while the window was still hidden, so its editor is opened here. The
// flag check skips a first row that has been read, which cannot be edited.
void TForm9::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    m_grid->setFocus();
    if (QTableWidgetItem* celle = m_grid->currentItem(); celle && (celle->flags() & Qt::ItemIsEditable))
        m_grid->editItem(celle);
}

int TForm9::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// Stamps a row the first time it gets real text. A row with a status is left alone, so editing an
// existing message keeps its date and time. The stamp is for display: OK builds the message from
// the text through LagMelding.
void TForm9::StringGrid1SetEditText(QTableWidgetItem* celle)
{
    if (m_fyller || !celle || celle->column() != Tekst || !InnloggetAnsatt)
        return;
    const int rad = celle->row();
    if (celle->text().trimmed().isEmpty() || !tekst(rad, Status).isEmpty())
        return;
    // These two calls come first because the date and clock variables used below are taken as they
    // then stand.
    HentDagensDato();
    HentKlokken();
    settTekst(rad, Fra, HentFulltNavn(*InnloggetAnsatt));
    settTekst(rad, Dato, DagMndTekst(DagensDag, DagensMaaned));
    // The time is passed as decimal hours: 13:45 becomes 13 + 45 / 60.0 = 13.75. Dividing by 60.0
    // rather than 60 keeps the minutes from being lost.
    settTekst(rad, Klokken, TimerTekstMedSkille(KlokkeTime + KlokkeMinutt / 60.0, QStringLiteral(".")));
    settTekst(rad, Status, Ny);
    m_info[rad].reset();
}

// Removes the current row after a confirmation. A message in the mailbox is released there first,
// and the grid changes only if that succeeds; a row typed here exists only in the grid and is
// simply taken out. Cancelling the window afterwards does not undo this.
void TForm9::Action1Execute()
{
    static_cast<Meldingsgrid*>(m_grid)->avsluttRedigering();
    const int rad = m_grid->currentRow();
    if (rad < 0 || tekst(rad, Tekst).isEmpty())
        return;
    if (!Brukergrensesnitt::aktivt().spoer(
            {QStringLiteral("Vil du slette denne meldingen?"), QStringLiteral("Slette melding i postkassa")}))
        return;
    const QString lestAvvisning = QStringLiteral("Du kan ikke slette medlinger som postkasse-eier allerede har lest!");
    if (tekst(rad, Status) == Lest) {
        Brukergrensesnitt::aktivt().melding(lestAvvisning);
        return;
    }
    if (m_info[rad] && m_minPostkasse) {
        // The owner may have read it since the window opened: what he has read stays.
        if (m_minPostkasse->FrigiUlestMeldingsplass(m_info[rad]->Index) == Postkasse::Ulestsjekk::AlleredeLest) {
            settTekst(rad, Status, Lest);
            settRedigerbar(rad);
            Brukergrensesnitt::aktivt().melding(lestAvvisning);
            return;
        }
    }
    // Moves the rows below up by one until the next has no sender, then clears the last one moved.
    // With rows 0 to 3 filled and row 1 deleted, 2 goes to 1, 3 to 2, and row 3 is emptied.
    int r = rad;
    for (; r + 1 < Rader && !tekst(r + 1, Fra).isEmpty(); ++r) {
        for (int k = 0; k < 5; ++k)
            settTekst(r, k, tekst(r + 1, k));
        // The link must follow the text, or OK would rewrite the wrong message. Index is carried
        // over unchanged, which relies on the other messages keeping their positions when a place
        // is released.
        m_info[r] = m_info[r + 1];
        settRedigerbar(r);
    }
    for (int k = 0; k < 5; ++k)
        settTekst(r, k, QString());
    m_info[r].reset();
    settRedigerbar(r);
}

// Works in two passes, first the rows linked to the mailbox and then the new ones. The window
// closes with accept even when a rewrite was refused.
void TForm9::Button1Click()
{
    m_giNyMeldingsVarsel = false;
    if (!m_minPostkasse || !AnnenAnsattP || !InnloggetAnsatt) {
        accept();
        return;
    }
    // An edit still open counts as typed.
    static_cast<Meldingsgrid*>(m_grid)->avsluttRedigering();
    // Every row that holds text counts, also one typed below an empty row: typed text is never
    // dropped unsent.
    const auto harTekst = [this](int r) { return !tekst(r, Tekst).trimmed().isEmpty(); };
    // Rewrites first: a send may drop the oldest message of a full mailbox and move the list.
    bool lestAllerede = false;
    for (int r = 0; r < Rader; ++r) {
        // Emptying the text of an existing message does not delete it: the row is skipped here and
        // the stored message stays as it was.
        if (!m_info[r] || !harTekst(r) || tekst(r, Status) == Lest)
            continue;
        const int i = m_info[r]->Index;
        MeldingRec& m = m_minPostkasse->Melding(i);
        const QString ny = tekst(r, Tekst);
        // Unchanged text is not written again, and so cannot cause a notice about a message read
        // in the meantime.
        if (ny == TekstFraLagret(m.Tekst))
            continue;
        const QByteArray gammel = m.Tekst;
        // The cut comes after the conversion, so the limit applies to the stored form. Since m
        // refers to the entry in the mailbox's list, the old text is put back below if the write
        // is refused.
        m.Tekst = TekstTilAnsi(ny).left(MeldingRec::TekstLengde);
        if (m_minPostkasse->SkrivUlestMelding(i) != Postkasse::Ulestsjekk::Gjort) {
            m.Tekst = gammel;
            lestAllerede = true;
        }
    }
    for (int r = 0; r < Rader; ++r) {
        if (m_info[r] || !harTekst(r))
            continue;
        m_minPostkasse->SendMelding(LagMelding(*InnloggetAnsatt, tekst(r, Tekst)));
        m_giNyMeldingsVarsel = true;
    }
    // The flag is raised once, after all sends; rewrites alone do not raise it.
    if (m_giNyMeldingsVarsel)
        SettNyMelding(*AnnenAnsattP, true);
    if (lestAllerede)
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Meldingen er allerede lest og ble ikke endret."));
    accept();
}

// Drops whatever was typed or changed, since only OK writes it.
void TForm9::Button2Click()
{
    reject();
}

void VisAnnenPostkasse(AnsattPtr ansatt, QWidget* forelder)
{
    TForm9 vindu(forelder);
    // Declared after the window and therefore destroyed before it, this closes the mailbox while
    // the window still exists, also when an exception leaves the function.
    struct Slutt {
        TForm9& v;
        ~Slutt() { v.Done(); }
    } slutt{vindu};
    vindu.Init(ansatt);
    vindu.visModalt();
}
