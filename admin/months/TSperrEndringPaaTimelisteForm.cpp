/*
 * Applies one operation, approve and lock or lift the lock, to the timesheets of the given
 * employees for each month selected in the list. Oppsett must run before the window is shown: it
 * stores the employees and the administrator, fills the month list and sets the starting choice.
 * operasjonEndret then keeps the extra box in step with the radio buttons and the administrator's
 * access. OKClick reads the controls once for the operation, takes the selected months in list
 * order through GodkjennMaaned, reports each result and closes the window.
 */
#include "admin/months/TSperrEndringPaaTimelisteForm.h"
#include "admin/TMainForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Filtilgang.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Stempling.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Lesefelt.h"

TSperrEndringPaaTimelisteForm::TSperrEndringPaaTimelisteForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SperrEndringPaaTimelisteForm"));
    setWindowTitle(QStringLiteral("Godkjenn/sperr for endringer i timelisten"));
    auto* kolonne = new QVBoxLayout(this);

    auto* navnEtikett = new QLabel(QStringLiteral("&Navn:"), this);
    m_navn = new QPlainTextEdit(this);
    m_navn->setObjectName(QStringLiteral("Navn"));
    SettLesefelt(m_navn, true);
    navnEtikett->setBuddy(m_navn);
    kolonne->addWidget(navnEtikett);
    kolonne->addWidget(m_navn);

    auto* velgEtikett = new QLabel(QStringLiteral("&Velg måned(er)"), this);
    m_maaneder = new QListWidget(this);
    m_maaneder->setObjectName(QStringLiteral("Maaneder"));
    m_maaneder->setSelectionMode(QAbstractItemView::ExtendedSelection);
    velgEtikett->setBuddy(m_maaneder);
    kolonne->addWidget(velgEtikett);
    kolonne->addWidget(m_maaneder);

    auto* operasjon = new QGroupBox(QStringLiteral("Operasjon"), this);
    auto* opLayout = new QVBoxLayout(operasjon);
    m_sperr = new QRadioButton(QStringLiteral("&Godkjenn/sperr for endringer i timeliste"), operasjon);
    m_sperr->setObjectName(QStringLiteral("Sperr"));
    m_opphev = new QRadioButton(QStringLiteral("Opp&hev sperre"), operasjon);
    m_opphev->setObjectName(QStringLiteral("Opphev"));
    m_fjernAlle = new QCheckBox(QStringLiteral("Fjern også alle sperrer i forbindelse med lønnskjøring"), operasjon);
    m_fjernAlle->setObjectName(QStringLiteral("FjernAlle"));
    opLayout->addWidget(m_sperr);
    opLayout->addWidget(m_opphev);
    opLayout->addWidget(m_fjernAlle);
    kolonne->addWidget(operasjon);

    const OkAvbrytKnapper okAvbryt = LagOkAvbryt(this, QStringLiteral("OK"), QStringLiteral("Avbryt"));
    QDialogButtonBox* knapper = okAvbryt.boks;
    m_ok = okAvbryt.ok;
    QPushButton* avbryt = okAvbryt.avbryt;
    QPushButton* hjelp = knapper->addButton(QStringLiteral("H&jelp"), QDialogButtonBox::HelpRole);
    hjelp->setObjectName(QStringLiteral("Hjelp"));
    connect(hjelp, &QPushButton::clicked, this, [] { TMainForm::HjelpInnhold(); });
    kolonne->addWidget(knapper);

    // OK goes to OKClick instead of straight to accept, since the months must be handled before
    // the window closes.
    connect(m_ok, &QPushButton::clicked, this, &TSperrEndringPaaTimelisteForm::OKClick);
    connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);
    // Changing the operation toggles both buttons, so the slot runs twice. It works from the
    // buttons' current state, not from the signal's argument, so the second run changes nothing.
    connect(m_sperr, &QRadioButton::toggled, this, &TSperrEndringPaaTimelisteForm::operasjonEndret);
    connect(m_opphev, &QRadioButton::toggled, this, &TSperrEndringPaaTimelisteForm::operasjonEndret);
}

void TSperrEndringPaaTimelisteForm::Oppsett(const std::vector<AnsattPtr>& valgte, const QStringList& navn,
                                            const Ansatt* administrator)
{
    m_valgte = valgte;
    // The pointer is kept, not a copy, so the administrator must live as long as the window uses
    // it. It may be null: the extra box then stays hidden and the holder name in OKClick is empty.
    m_administrator = administrator;
    QString tekst;
    for (const QString& n : navn)
        tekst += n + QStringLiteral("; \n");
    m_navn->setPlainText(tekst);

    // The rows are added in the order of m_liste, and OKClick finds the month of row i at
    // m_liste[i]. Sorting or filtering the widget alone would make it act on the wrong months.
    m_liste = HentGodkjenningsmaaneder();
    m_maaneder->clear();
    for (const Godkjenningsmaaned& m : m_liste)
        m_maaneder->addItem(m.tekst);
    // The second row is the starting choice. With fewer than two rows nothing is preselected, and
    // OK then closes without handling a month unless the user selects one.
    if (m_maaneder->count() >= 2) {
        m_maaneder->item(1)->setSelected(true);
        // NoUpdate moves the current row without touching the selection made on the line above.
        m_maaneder->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    }

    // toggled is emitted only on a change, so if this button is already on the slot does not run;
    // the extra box is therefore reset directly below.
    m_sperr->setChecked(true);
    m_fjernAlle->setChecked(false);
    m_fjernAlle->setVisible(false);
}

int TSperrEndringPaaTimelisteForm::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TSperrEndringPaaTimelisteForm::operasjonEndret()
{
    // The null test stands before HarTilgang because the pointer is dereferenced there.
    const bool vis = m_opphev->isChecked() && m_administrator && HarTilgang(*m_administrator, SystemansvarligTilgang);
    m_fjernAlle->setVisible(vis);
    // A hidden tick would still turn a later lift into OpphevAlt. After a switch to lock and back
    // to lift, the box therefore returns without its tick.
    if (!vis)
        m_fjernAlle->setChecked(false);
}

void TSperrEndringPaaTimelisteForm::OKClick()
{
    // The lock button is tested first, so the extra box matters only when lifting.
    const Godkjenningsoperasjon operasjon = m_sperr->isChecked()       ? Godkjenningsoperasjon::Sperr
                                            : m_fjernAlle->isChecked() ? Godkjenningsoperasjon::OpphevAlt
                                                                       : Godkjenningsoperasjon::Opphev;
    for (int i = 0; i < m_maaneder->count() && i < int(m_liste.size()); ++i) {
        if (!m_maaneder->item(i)->isSelected())
            continue;
        const Godkjenningsmaaned& m = m_liste[std::size_t(i)];
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QByteArray holder = m_administrator ? StemplingsNavn(*m_administrator) : QByteArray();
        const std::optional<Godkjenningsutfall> utfall = GodkjennMaaned(m_valgte, m.mnd, m.aar, operasjon, holder);
        // The wait cursor is taken off before any message, so the user does not meet it while
        // answering one.
        QApplication::restoreOverrideCursor();
        if (!utfall)
            AlvorligFeil(QStringLiteral("Finner ikke filen: ") + HentMaanedsfilnavn(m.mnd, m.aar));
        const QString tekst = Godkjenningsstatustekst(m.tekst, *utfall, operasjon);
        if (m_meld)
            m_meld(tekst);
        // Those left unchanged must not pass unnoticed in the status bar.
        if (!utfall->iBruk.isEmpty())
            Brukergrensesnitt::aktivt().melding(tekst);
    }
    // Reached after the last row, also when some employees were left unchanged or no month was
    // selected.
    accept();
}
