/*
 * Takes one correction of the month totals from the user and gives the fields back as texts.
 * Rediger is the whole path: it makes the dialog, has Init fill it from the list's current line
 * when a line is changed, shows it, and collects Svar after OK. OKBtnClick closes the dialog only
 * when the hours and day counts can be read. The methods count grid rows from 1, and Tabellrad
 * turns them into table rows. The grid's selection follows the focus: it goes to the first count
 * on entry and is parked on a row out of sight on exit.
 */
#include "windows/timesheet/TManuellEndringForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "core/data/Tekstverktoy.h"
#include "windows/common/Lydsignal.h"
#include "windows/timesheet/Korreksjonslinjer.h"

namespace {

constexpr int Kolonnebredde = 148;
constexpr int Antallkolonne = 2;

// The arrays here are parallel to m_timefelt, and Svar returns the hours in that same order. A
// field that is moved must be moved in Timetekster, Timenavn and Timekolonner alike, or a text
// from the list ends up under the wrong label.
const std::array<const char16_t*, TManuellEndringForm::AntallTimefelt> Timetekster = {
    u"Fleksitid", u"Timer", u"Overtid I", u"Overtid II", u"Overtid III", u"Betalt fravær", u"Syk"};
const std::array<const char*, TManuellEndringForm::AntallTimefelt> Timenavn = {
    "FleksitidEdit", "TimerEdit", "OT1Edit", "OT2Edit", "OT3Edit", "BetFravaerEdit", "SykEdit"};

// The list's columns that fill the hour fields and the day rows, in the fields' order.
const std::array<const char16_t*, TManuellEndringForm::AntallTimefelt> Timekolonner = {
    u"Fleksitid", u"Timer", u"Overtid I", u"Overtid II", u"Overtid III", u"Betalt fravær timer", u"Syk timer"};
// Goes index by index with Dagrader: the column at index 2, "Syk dager", fills the row
// "Egenmelding+sykemelding".
const std::array<const char16_t*, TManuellEndringForm::AntallDagrader> Dagkolonner = {
    u"Ferie m/lønn", u"Ferie u/lønn", u"Syk dager", u"Perm m/lønn", u"Perm u/lønn"};

const std::array<std::array<const char16_t*, 2>, TManuellEndringForm::AntallDagrader> Dagrader = {{
    {u"Ferie", u"Feriedager m/lønn"},
    {u"Ferie", u"Feriedager u/lønn"},
    {u"Sykdom", u"Egenmelding+sykemelding"},
    {u"Permisjon", u"Permisjon m/lønn"},
    {u"Permisjon", u"Permisjon u/lønn"},
}};

const std::array<const char16_t*, 3> Memotekster = {
    u"Ingen overføring til lønn.", u"Absoluttverdien av timetotaler eller fravær skal føre til trekk i lønn.",
    u"Absoluttverdien av totaler i timer eller dager skal godtgjøres eller utbetales."};

// Grid rows are counted as the dialog's rules count them: row 0 is the heading.
int Tabellrad(int rad)
{
    // Row 1 becomes table row 0, and Skjultrad, 29, becomes 28, the last of the 29 rows the table
    // is made with.
    return rad - 1;
}

} // namespace

TManuellEndringForm::TManuellEndringForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ManuellEndringForm"));
    setWindowTitle(QStringLiteral("Manuell endring/korrigering av månedstotaler"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* hoved = new QVBoxLayout(this);
    hoved->setSizeConstraint(QLayout::SetFixedSize);

    auto* kommentar = new QGroupBox(QStringLiteral("&Kommentar"), this);
    kommentar->setObjectName(QStringLiteral("GroupBoxKommentar"));
    auto* kommentarOppsett = new QHBoxLayout(kommentar);
    m_kommentarEdit = new QLineEdit(kommentar);
    m_kommentarEdit->setObjectName(QStringLiteral("KommentarEdit"));
    m_kommentarEdit->setMaxLength(100);
    kommentarOppsett->addWidget(m_kommentarEdit);
    kommentar->setFocusProxy(m_kommentarEdit);
    hoved->addWidget(kommentar);

    auto* midten = new QHBoxLayout;
    auto* timer = new QGroupBox(QStringLiteral("&Timetotaler"), this);
    timer->setObjectName(QStringLiteral("GroupBoxTimetotaler"));
    auto* timeOppsett = new QGridLayout(timer);
    auto* overskrift = new QLabel(QStringLiteral("Endring (+/-)"), timer);
    overskrift->setObjectName(QStringLiteral("LabelEndring"));
    timeOppsett->addWidget(overskrift, 0, 1);
    for (std::size_t i = 0; i < m_timefelt.size(); ++i) {
        auto* ledetekst = new QLabel(QString::fromUtf16(Timetekster[i]), timer);
        m_timefelt[i] = new QLineEdit(timer);
        m_timefelt[i]->setObjectName(QString::fromLatin1(Timenavn[i]));
        m_timefelt[i]->setMaxLength(10);
        m_timefelt[i]->setFixedWidth(90);
        m_timefelt[i]->setAlignment(Qt::AlignRight);
        ledetekst->setBuddy(m_timefelt[i]);
        timeOppsett->addWidget(ledetekst, int(i) + 1, 0);
        timeOppsett->addWidget(m_timefelt[i], int(i) + 1, 1);
    }
    timeOppsett->setRowStretch(AntallTimefelt + 1, 1);
    timer->setFocusProxy(m_timefelt[0]);
    midten->addWidget(timer);

    auto* dager = new QGroupBox(QStringLiteral("Saldo/fravær hele dager"), this);
    dager->setObjectName(QStringLiteral("GroupBoxDager"));
    auto* dagOppsett = new QVBoxLayout(dager);
    m_stringGrid1 = new QTableWidget(Rader - 1, 3, dager);
    m_stringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    m_stringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("KATEGORI"), QStringLiteral("TEKST"), QStringLiteral("ANTALL")});
    m_stringGrid1->verticalHeader()->hide();
    m_stringGrid1->verticalHeader()->setDefaultSectionSize(20);
    for (int k = 0; k < 3; ++k)
        m_stringGrid1->setColumnWidth(k, Kolonnebredde);
    m_stringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_stringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_stringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_stringGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed);
    m_stringGrid1->setWordWrap(false);
    for (int r = 0; r < m_stringGrid1->rowCount(); ++r) {
        for (int k = 0; k < 3; ++k) {
            // Each cell gets an item, because antall and settAntall use item() without a null
            // test, and it is null for a cell that was never given one.
            auto* celle = new QTableWidgetItem;
            // Only the counts are typed; the category and text name the row.
            if (k != Antallkolonne || r >= AntallDagrader)
                celle->setFlags(celle->flags() & ~Qt::ItemIsEditable);
            m_stringGrid1->setItem(r, k, celle);
        }
    }
    for (int r = 0; r < AntallDagrader; ++r) {
        m_stringGrid1->item(r, 0)->setText(QString::fromUtf16(Dagrader[std::size_t(r)][0]));
        m_stringGrid1->item(r, 1)->setText(QString::fromUtf16(Dagrader[std::size_t(r)][1]));
    }
    // The standard font stands in for the narrower one the columns were measured in; a row text
    // that would be cut widens its column.
    m_stringGrid1->resizeColumnToContents(1);
    m_stringGrid1->setColumnWidth(1, std::max(Kolonnebredde, m_stringGrid1->columnWidth(1)));
    // Worked out after the last change of column width. The scroll bar is included because it is
    // always shown, and the frame counts on both sides.
    m_stringGrid1->setFixedWidth(m_stringGrid1->horizontalHeader()->length() +
                                 m_stringGrid1->verticalScrollBar()->sizeHint().width() +
                                 2 * m_stringGrid1->frameWidth());
    // Room for eight rows of 20 pixels: the five day rows and three of the locked rows under them.
    m_stringGrid1->setFixedHeight(m_stringGrid1->horizontalHeader()->sizeHint().height() + 8 * 20 +
                                  2 * m_stringGrid1->frameWidth());
    dagOppsett->addWidget(m_stringGrid1);
    dagOppsett->addStretch();
    midten->addWidget(dager);
    hoved->addLayout(midten);

    m_radioGroup1 = new QGroupBox(QStringLiteral("&Lønn(+/-)"), this);
    m_radioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* loenn = new QHBoxLayout(m_radioGroup1);
    auto* valg = new QVBoxLayout;
    m_radioer = new QButtonGroup(this);
    const std::array<QString, 3> valgtekster = {IngenHandling, Korreksjonslinjer::TrekkILoenn,
                                                Korreksjonslinjer::TilUtbetaling};
    for (std::size_t i = 0; i < m_radio.size(); ++i) {
        m_radio[i] = new QRadioButton(valgtekster[i], m_radioGroup1);
        // The id is the index, so checkedId can pick the text in Memotekster. Init likewise uses
        // Loennsvalg's answer as an index into the buttons, so it has to be 0, 1 or 2.
        m_radioer->addButton(m_radio[i], int(i));
        valg->addWidget(m_radio[i]);
    }
    // With one button checked from the start, the exclusive group always has a choice and Svar can
    // use checkedButton() without a null test.
    m_radio[0]->setChecked(true);
    m_radioGroup1->setFocusProxy(m_radio[0]);
    m_memo1 = new QPlainTextEdit(m_radioGroup1);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setReadOnly(true);
    m_memo1->setFocusPolicy(Qt::NoFocus);
    m_memo1->setFixedHeight(64);
    m_memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    loenn->addLayout(valg);
    loenn->addWidget(m_memo1, 1);
    hoved->addWidget(m_radioGroup1);
    // idClicked comes from the user's clicks and not from setChecked, which is why the constructor
    // and Init call RadioGroup1Click themselves.
    connect(m_radioer, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });

    auto* knapper = new QHBoxLayout;
    m_hjelp = new QPushButton(QStringLiteral("&Hjelp"), this);
    m_hjelp->setObjectName(QStringLiteral("HelpBtn"));
    m_hjelp->setAutoDefault(false);
    m_hjelp->hide();
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_ok->setDefault(true);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    m_avbryt->setObjectName(QStringLiteral("CancelBtn"));
    m_avbryt->setAutoDefault(false);
    knapper->addStretch();
    knapper->addWidget(m_ok);
    knapper->addWidget(m_avbryt);
    knapper->addWidget(m_hjelp);
    hoved->addLayout(knapper);
    connect(m_ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(m_avbryt, &QPushButton::clicked, this, &QDialog::reject);

    // The grid's enter and exit are those of the grid with its cell editor: moving into the editor
    // is no exit.
    m_fokusvakt = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* gammel, QWidget* ny) {
        // The widget is null when the focus comes from or goes to another program. That counts as
        // outside, so switching away parks the selection and coming back to the grid selects row
        // 1.
        auto inni = [this](QWidget* w) { return w && (w == m_stringGrid1 || m_stringGrid1->isAncestorOf(w)); };
        if (inni(ny) && !inni(gammel))
            StringGrid1Enter();
        else if (inni(gammel) && !inni(ny))
            StringGrid1Exit();
    });
    RadioGroup1Click();
}

// Left to itself the connection would last until QObject's destructor, which runs after the child
// widgets are deleted, and the handler would use a grid that is gone.
TManuellEndringForm::~TManuellEndringForm()
{
    // The focus moves while the controls go; the grid's rules are gone by then.
    disconnect(m_fokusvakt);
}

void TManuellEndringForm::Init(const QTableWidget* LW, int Operasjon, bool ErAdmin)
{
    m_ok->setEnabled(ErAdmin);
    m_stringGrid1->setCurrentCell(Tabellrad(1), Antallkolonne);
    // In other modes, or with no current line, the fields are left as they are; in the new dialog
    // that Rediger makes, that means empty and with no action chosen.
    if (Operasjon == 2 && LW && LW->currentRow() >= 0) {
        const int rad = LW->currentRow();
        // The list's own column order is not relied on: each field takes the column of its name.
        auto tekst = [LW, rad](const QString& navn) -> std::optional<QString> {
            // The first column with the name decides. A missing column or a cell without an item
            // gives nothing and leaves the field alone, while an empty text is a value and is
            // written.
            for (int k = 0; k < LW->columnCount(); ++k) {
                const QTableWidgetItem* topp = LW->horizontalHeaderItem(k);
                if (!topp || topp->text() != navn)
                    continue;
                const QTableWidgetItem* celle = LW->item(rad, k);
                return celle ? std::optional<QString>(celle->text()) : std::nullopt;
            }
            return std::nullopt;
        };
        if (const auto t = tekst(QStringLiteral("Kommentar")))
            m_kommentarEdit->setText(*t);
        if (const auto t = tekst(QStringLiteral("Lønn(+/-)"))) {
            const int valg = Korreksjonslinjer::Loennsvalg(*t);
            m_radio[std::size_t(valg)]->setChecked(true);
        }
        for (std::size_t i = 0; i < m_timefelt.size(); ++i)
            if (const auto t = tekst(QString::fromUtf16(Timekolonner[i])))
                m_timefelt[i]->setText(*t);
        // The names count from 0 and the grid rows from 1, so Dagkolonner[0] goes to row 1.
        for (int r = 0; r < AntallDagrader; ++r)
            if (const auto t = tekst(QString::fromUtf16(Dagkolonner[std::size_t(r)])))
                settAntall(r + 1, *t);
    }
    RadioGroup1Click();
}

bool TManuellEndringForm::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); }) == QDialog::Accepted;
}

std::optional<QStringList> TManuellEndringForm::Rediger(int modus, bool administrator, const QTableWidget& liste)
{
    TManuellEndringForm dialog(liste.window());
    dialog.Init(&liste, modus, administrator);
    if (!dialog.visModalt())
        return std::nullopt;
    return dialog.Svar();
}

QStringList TManuellEndringForm::Svar() const
{
    // The texts go out as typed, not as parsed numbers. Their places are fixed by the order of
    // these steps: 0 comment, 1 pay choice, 2 to 8 hours, 9 to 13 day counts.
    QStringList svar{m_kommentarEdit->text(), m_radioer->checkedButton()->text()};
    for (const QLineEdit* felt : m_timefelt)
        svar << felt->text();
    for (int r = 1; r <= AntallDagrader; ++r)
        svar << antall(r);
    return svar;
}

int TManuellEndringForm::valgtLoennshandling() const
{
    return m_radioer->checkedId();
}

void TManuellEndringForm::FormActivate()
{
    // The grid has not had the focus at the first showing, so no exit parks its selection. Init
    // left it on the first count, and that is why parkerUtvalg is called directly.
    m_kommentarEdit->setFocus();
    parkerUtvalg();
}

void TManuellEndringForm::parkerUtvalg()
{
    // The selection goes below the rows, but the rows stay in view.
    const bool rulle = m_stringGrid1->hasAutoScroll();
    // Making a cell current scrolls to it, and table row 28 would take the day rows out of view.
    m_stringGrid1->setAutoScroll(false);
    m_stringGrid1->setCurrentCell(Tabellrad(Skjultrad), Antallkolonne);
    m_stringGrid1->setAutoScroll(rulle);
}

void TManuellEndringForm::RadioGroup1Click()
{
    // checkedId is -1 when nothing is checked; that becomes 0 so the index stays within the array.
    const int valg = std::max(0, m_radioer->checkedId());
    m_memo1->setPlainText(QString::fromUtf16(Memotekster[std::size_t(valg)]));
}

void TManuellEndringForm::StringGrid1Enter()
{
    m_stringGrid1->setCurrentCell(Tabellrad(1), Antallkolonne);
}

void TManuellEndringForm::StringGrid1Exit()
{
    parkerUtvalg();
}

void TManuellEndringForm::OKBtnClick()
{
    // The method can also be called without the button, and then the lock Init set must still
    // hold.
    if (!m_ok->isEnabled())
        return;
    // A count still being typed counts as typed.
    if (QWidget* editor = aapenCelleeditor())
        QMetaObject::invokeMethod(m_stringGrid1, "commitData", Q_ARG(QWidget*, editor));
    for (QLineEdit* felt : m_timefelt) {
        // Just the verdict is used; the number read is dropped, and Svar later returns the text
        // itself.
        const TallResultat r = LesKlokkeslett(felt->text());
        if (!r.ok()) {
            PipOgMeld(r.feil);
            felt->setFocus();
            felt->selectAll();
            return;
        }
    }
    for (int rad = 1; rad <= AntallDagrader; ++rad) {
        const HeltallResultat r = TekstTilHeltall(antall(rad), -31, 31);
        if (!r.ok()) {
            PipOgMeld(r.feil);
            // Focus first, cell after: taking the focus can run StringGrid1Enter, which goes to
            // row 1. In the other order, a refusal in row 3 could leave the user on row 1.
            m_stringGrid1->setFocus();
            m_stringGrid1->setCurrentCell(Tabellrad(rad), Antallkolonne);
            return;
        }
    }
    accept();
}

bool TManuellEndringForm::event(QEvent* hendelse)
{
    if (hendelse->type() == QEvent::Show)
        m_foersteAktivering = true;
    if (hendelse->type() == QEvent::WindowActivate && m_foersteAktivering) {
        // Only the activation that shows the dialog: coming back from a refusal keeps the focus
        // where the refusal put it.
        m_foersteAktivering = false;
        FormActivate();
    }
    return QDialog::event(hendelse);
}

void TManuellEndringForm::keyPressEvent(QKeyEvent* hendelse)
{
    // Enter in a count cell ends the typing there; it does not press OK under the user's hands.
    if ((hendelse->key() == Qt::Key_Return || hendelse->key() == Qt::Key_Enter) && aapenCelleeditor()) {
        // The editor has the key before the dialog does. Accepting it here keeps it from QDialog,
        // which would click the default button, OK, while the user is still filling in counts.
        hendelse->accept();
        return;
    }
    QDialog::keyPressEvent(hendelse);
}

QWidget* TManuellEndringForm::aapenCelleeditor() const
{
    QWidget* fokus = QApplication::focusWidget();
    // The editor is a widget inside the grid that holds the focus, so focus on the grid itself
    // means that no cell is being typed in. An editor without the focus is not found either.
    return fokus && fokus != m_stringGrid1 && m_stringGrid1->isAncestorOf(fokus) ? fokus : nullptr;
}

void TManuellEndringForm::settAntall(int rad, const QString& tekst)
{
    // item() is not null for rows 1 to 29, as the constructor filled the table.
    m_stringGrid1->item(Tabellrad(rad), Antallkolonne)->setText(tekst);
}

QString TManuellEndringForm::antall(int rad) const
{
    return m_stringGrid1->item(Tabellrad(rad), Antallkolonne)->text();
}
