/*
 * Shows the properties of one employee and restores his timesheets from a backup folder. The
 * constructor builds the two pages; Oppsett fills them and keeps the employee in AnsattP, and
 * until then the restore button does nothing. The restore runs in a fixed order, check, count,
 * question and copy, and ends at the first error text or at a no. The folder picker is shared by
 * every instance of the window.
 */
#include "admin/employees/TAnsattEgenskaperForm.h"

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Gjenoppretting.h"
#include "windows/common/Timeglass.h"
#include "windows/common/Vindusgrensesnitt.h"

const char* const StandardBackupKatalog = "/var/backups/korvanta/data";

namespace {

// The picker is created at the first use and starts out empty. An empty one means that Qt's own
// folder dialog is shown, so handing settMappevelger an empty function brings that dialog back.
TAnsattEgenskaperForm::Mappevelger& Velger()
{
    static TAnsattEgenskaperForm::Mappevelger velger;
    return velger;
}

QString Dato(int dag, int mnd, int aar)
{
    // A date that cannot exist, such as 0/0/0 for something that never happened, becomes an empty
    // text that the caller can replace with words of its own.
    const QDate d(aar, mnd, dag);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

void TAnsattEgenskaperForm::settMappevelger(Mappevelger velger)
{
    Velger() = std::move(velger);
}

TAnsattEgenskaperForm::TAnsattEgenskaperForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AnsattEgenskaperForm"));
    m_sider = new QTabWidget(this);

    auto* generelt = new QWidget;
    auto* skjema = new QFormLayout(generelt);
    // Adds a row as it is called, so the order of the calls is the order on the page. The text can
    // be selected, which lets the administrator copy it.
    const auto felt = [&](const QString& tekst) {
        auto* l = new QLabel(generelt);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        skjema->addRow(tekst, l);
        return l;
    };
    m_navn = felt(QStringLiteral("Navn"));
    m_plassering = felt(QStringLiteral("Plassering"));
    m_internPlassering = felt(QStringLiteral("Intern plassering"));
    m_opprettet = felt(QStringLiteral("Opprettet dato"));
    m_sisteInnstempling = felt(QStringLiteral("Siste innstempling dato"));
    m_administratorer = new QListWidget(generelt);
    skjema->addRow(QStringLiteral("Aministratorer/overordnede"), m_administratorer);
    m_sider->addTab(generelt, QStringLiteral("Generelt"));

    auto* gjenopprett = new QWidget;
    auto* g = new QVBoxLayout(gjenopprett);
    auto* etikett = new QLabel(QStringLiteral("&Gjenopprettingsmappe:"), gjenopprett);
    m_backupKatalog = new QLineEdit(QString::fromLatin1(StandardBackupKatalog), gjenopprett);
    // The label's shortcut letter moves the focus to its buddy, as a label cannot take it itself.
    etikett->setBuddy(m_backupKatalog);
    m_velgMappe = new QPushButton(QStringLiteral("..."), gjenopprett);
    m_velgMappe->setToolTip(QStringLiteral("Velg gjenopprettingsmappe"));
    auto* rad = new QHBoxLayout;
    rad->addWidget(m_backupKatalog);
    rad->addWidget(m_velgMappe);
    m_startGjenoppretting = new QPushButton(QStringLiteral("&Start gjenoppretting"), gjenopprett);
    g->addWidget(etikett);
    g->addLayout(rad);
    g->addWidget(m_startGjenoppretting, 0, Qt::AlignLeft);
    g->addStretch();
    m_sider->addTab(gjenopprett, QStringLiteral("Gjenopprett fra backup"));

    auto* knapper = new QDialogButtonBox(this);
    QPushButton* ok = knapper->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    knapper->addButton(QStringLiteral("&Avbryt"), QDialogButtonBox::RejectRole);
    auto* hoved = new QVBoxLayout(this);
    hoved->addWidget(m_sider);
    hoved->addWidget(knapper);

    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_velgMappe, &QPushButton::clicked, this, &TAnsattEgenskaperForm::velgMappeClick);
    connect(m_startGjenoppretting, &QPushButton::clicked, this, &TAnsattEgenskaperForm::StartGjenopprettingClick);
}

void TAnsattEgenskaperForm::Oppsett(AnsattPtr ansatt, int side)
{
    AnsattP = ansatt;
    // Has to come before ansatt->Status is used for the last stamping date below.
    LesStatus(*ansatt);
    const QString fulltNavn = HentFulltNavn(*ansatt);
    setWindowTitle(QStringLiteral("Egenskaper for ") + fulltNavn);
    m_navn->setText(fulltNavn);
    const QString seksjon = TekstFraLagret(ansatt->Seksjon);
    // The section and its slash are left out together when the section is blank:
    // "lager/SALG/Firma" against "SALG/Firma".
    m_plassering->setText((seksjon.trimmed().isEmpty() ? QString() : seksjon + QLatin1Char('/')) +
                          TekstFraLagret(ansatt->Avdeling) + QLatin1Char('/') + TekstFraLagret(FastData.Firmanavn));
    m_internPlassering->setText(QStringLiteral("Record ") + QString::number(ansatt->AnsattNr) +
                                QStringLiteral(" i ANSATTE.DTA"));
    m_opprettet->setText(Dato(ansatt->StartDag, ansatt->StartMnd, ansatt->StartAar));
    const AnsattStatus& s = ansatt->Status;
    const QString siste = Dato(s.SisteStemplingDag, s.SisteStemplingMnd, s.SisteStemplingAar);
    m_sisteInnstempling->setText(siste.isEmpty() ? QStringLiteral("(ennå ikke stemplet inn)") : siste);
    QStringList ledere;
    // The employee himself is skipped, even if the rule would count him as his own manager.
    for (const auto& a : AnsattListe)
        if (a.get() != ansatt && ErLederFor(*ansatt, a.get()))
            ledere << TekstFraLagret(a->Etternavn) + QStringLiteral(", ") + TekstFraLagret(a->Fornavn);
    ledere.sort(Qt::CaseInsensitive);
    m_administratorer->clear();
    m_administratorer->addItems(ledere);
    // The number follows the order in which the constructor added the pages: 0 the properties, 1
    // the restore.
    m_sider->setCurrentIndex(side);
}

int TAnsattEgenskaperForm::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TAnsattEgenskaperForm::velgMappeClick()
{
    const QString tittel = QStringLiteral("Velg gjenopprettingsmappe");
    // The picker opens at the folder now in the field. An empty answer means that nothing was
    // chosen, and the field keeps its text.
    const QString valgt = Velger() ? Velger()(this, tittel, m_backupKatalog->text())
                                   : QFileDialog::getExistingDirectory(this, tittel, m_backupKatalog->text());
    if (!valgt.isEmpty())
        m_backupKatalog->setText(QDir::toNativeSeparators(valgt));
}

void TAnsattEgenskaperForm::StartGjenopprettingClick()
{
    if (!AnsattP)
        return;
    Brukergrensesnitt& ui = Brukergrensesnitt::aktivt();
    // The folder keeps its case: the file system tells names apart by it.
    Gjenoppretting g(*AnsattP, m_backupKatalog->text().trimmed());
    // An empty text means that the folder passed the check. The folder was read from the field at
    // this click, so a path typed by hand counts as much as a picked one.
    if (const QString feil = g.kontroller(Programkatalog); !feil.isEmpty()) {
        ui.melding(feil);
        return;
    }
    ui.melding(QStringLiteral("Det vil nå utføres en sjekk av tilgjengelige timelister i datakatalogen og i "
                              "gjenopprettingskatalogen. Merk: Dette kan ta lang tid avhengig av antall timelister "
                              "og hastighet på nettet."));
    QString feil;
    {
        // The block limits the life of Timeglass to the counting; it is gone again before a
        // message or the question comes up.
        Timeglass timeglass;
        feil = g.tell();
    }
    if (!feil.isEmpty()) {
        ui.melding(feil);
        return;
    }
    // The question is worded by g from the count just made, so tell has to run first. The copying
    // starts only after a yes.
    if (!Vindusgrensesnitt::spoerMedTittel(g.spoersmaal(), QStringLiteral("GJENOPPRETTE TIMELISTER"), false))
        return;
    // The name handed to the copying is empty when nobody is logged on.
    const QByteArray admin = InnloggetAnsatt ? InnloggetAnsatt->Etternavn : QByteArray();
    ui.melding(g.kopier(admin));
}
