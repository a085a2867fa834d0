/*
 * Runs the database health check from a window, on a button press or repeatedly from a timer, and
 * shows its report. Both triggers end in StartBitBtnClick, which runs the check on the window's
 * own thread; report lines come back through a callback into m_rapport and the text box. Events
 * are processed while the check runs, so the handlers here can be called in the middle of it:
 * m_iGang keeps out a second run, and m_lukk carries the wish to stop. FormCreate sets the
 * starting state and belongs before the first run.
 */
#include "reports/check/TKVCheckForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Sistevakt.h"
#include "core/engine/Ansattregister.h"
#include "reports/check/Helsesjekk.h"
#include "reports/check/TValgForm.h"
#include "reports/check/Varslingsepost.h"

namespace {

const QString Utvidbryter = QStringLiteral("UTVIDSTATUSFIL");

QString foersteArgument()
{
    // With no arguments this is an empty string, which the callers read as no repair box and no
    // repair plan.
    return HentKommandolinje().value(0);
}

} // namespace

TKVCheckForm::TKVCheckForm(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("KVCheck - Sjekk status av Korvanta databasen"));
    resize(720, 520);
    auto* layout = new QVBoxLayout(this);
    m_memo = new QPlainTextEdit(this);
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_memo, 1);

    auto* panel = new QHBoxLayout;
    m_reparerStatus = new QCheckBox(QStringLiteral("Rett opp feil ved å skrive over ukorrekte data"), this);
    m_valgKnapp = new QPushButton(QStringLiteral("&Innstillinger"), this);
    m_avbryt = new QPushButton(QStringLiteral("&Lukk"), this);
    m_start = new QPushButton(QStringLiteral("&Start"), this);
    m_start->setDefault(true);
    panel->addWidget(m_reparerStatus);
    panel->addStretch();
    panel->addWidget(m_valgKnapp);
    panel->addWidget(m_avbryt);
    panel->addWidget(m_start);
    layout->addLayout(panel);

    // Ticks once a minute and compares with the clock, so any interval up to 60000 minutes holds.
    m_timer = new QTimer(this);
    m_timer->setInterval(TimerTikk);

    m_valg = new TValgForm(this);

    connect(m_start, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { StartBitBtnClick(); }); });
    connect(m_avbryt, &QPushButton::clicked, this, &TKVCheckForm::AvbrytBitBtnClick);
    connect(m_valgKnapp, &QPushButton::clicked, this, &TKVCheckForm::ValgButtonClick);
    connect(m_timer, &QTimer::timeout, this, [this] { UtfoerOperasjon([this] { Timer1Timer(); }); });
}

TKVCheckForm::~TKVCheckForm() = default;

// The repair box is shown only when the program has a first argument, the same condition under
// which a run heeds it.
void TKVCheckForm::FormCreate()
{
    m_lukk = false;
    m_startet = false;
    HentDatakatalog();
    if (DataPrefiks.isEmpty() && !Datakatalog.isEmpty())
        QDir::setCurrent(Datakatalog);
    tomRapport();
    visStartTekst();
    const QString foerste = foersteArgument();
    m_reparerStatus->setVisible(!foerste.isEmpty());
    if (foerste == Utvidbryter)
        m_reparerStatus->setText(QStringLiteral("Utvid STATUS3.DTA og rett opp feil ved behov"));
    AlleFravaerskoder.Lesinn();
}

void TKVCheckForm::visStartTekst()
{
    leggTilRapportlinje(QString());
    leggTilRapportlinje(QStringLiteral("Trykk på Start knappen for å starte helsesjekk av Korvanta databasen."));
}

// The line is stored first and the box shows the stored form, so window and log have the same
// text, while etterLinje gets the line as it came. Processing events here lets a click on the stop
// button take effect between two lines.
void TKVCheckForm::leggTilRapportlinje(const QString& linje)
{
    m_rapport.leggTil(linje);
    m_memo->appendPlainText(m_rapport.linjer().constLast());
    if (etterLinje)
        etterLinje(linje);
    QCoreApplication::processEvents();
}

void TKVCheckForm::tomRapport()
{
    m_rapport.tom();
    m_memo->clear();
}

void TKVCheckForm::StartBitBtnClick()
{
    // The button and the timer stay live during a run; a run never starts inside another.
    if (m_iGang)
        return;
    m_iGang = true;
    // Clears m_iGang on every way out, early returns and exceptions included. It is declared after
    // the check above, so a refused nested call leaves the outer run's flag alone.
    struct Slutt {
        bool& flagg;
        ~Slutt() { flagg = false; }
    } slutt{m_iGang};

    m_timer->stop();
    // Negative means no repetition is due; it stays so unless this run ends without errors.
    m_neste = -1;
    const QString forrige = QDir::currentPath();
    m_startet = true;
    m_lukk = false;
    m_avbryt->setText(QStringLiteral("&Avbryt"));

    // A copy, so later changes to the settings do not reach this run. Interval and mail settings
    // are read after the run and do take effect.
    Sjekkvalg valg = m_valg->valg();
    const QString foerste = foersteArgument();
    valg.reparerStatus = !foerste.isEmpty() && m_reparerStatus->isChecked();
    valg.utvidStatusfil = foerste == Utvidbryter;
    valg.visReparasjonsplan = !foerste.isEmpty();

    Helsesjekk sjekk(
        valg, [this](const QString& l) { leggTilRapportlinje(l); },
        [this] {
            // Handles waiting clicks before m_lukk is read, so a stop just asked for counts in
            // this very answer.
            QCoreApplication::processEvents();
            return m_lukk;
        });
    sjekk.foerReparasjon = foerReparasjon;
    const Helsesjekk::Utfall utfall = sjekk.kjoer();
    // Taken before the outcome is examined, so m_plan also holds what a stopped run had planned.
    m_plan = sjekk.plan();
    if (utfall == Helsesjekk::Utfall::Avbrutt) {
        // Nothing of a stopped run is kept: no log, no mail, no repetition.
        m_avbryt->setText(QStringLiteral("&Lukk"));
        QDir::setCurrent(forrige);
        return;
    }

    // Without a data directory there is nowhere to put the log; the report and the mail say why.
    QString loggfeil;
    if (!sjekk.datakatalog().isEmpty()) {
        // With an empty DataPrefiks the name is relative, so the log is written before the
        // previous directory is restored. The line confirming it comes afterwards and is not in
        // the log.
        if (m_rapport.skriv(DataPrefiks + QStringLiteral("KVCHECK.LOG"), loggfeil))
            leggTilRapportlinje(QStringLiteral("Rapporten er skrevet til tekstfilen ") + sjekk.datakatalog() +
                                QStringLiteral("/KVCHECK.LOG"));
        else
            leggTilRapportlinje(loggfeil);
    }
    QDir::setCurrent(forrige);
    m_startet = false;
    m_avbryt->setText(QStringLiteral("&Lukk"));

    // A single error is enough to end the repetition: the timer is stopped and m_neste is still
    // -1.
    if (sjekk.antallFeil() > 0 || !sjekk.uendeligLoekke()) {
        // The mail goes before any message is shown: an unattended run must not wait for a click.
        if (!m_valg->server().trimmed().isEmpty()) {
            QString tekst = QStringLiteral(
                "Programmet er stoppet pga feil. Se konsoll eller tekstfil KVCHECK.LOG i datakatalogen.");
            if (!sjekk.iBruk().isEmpty())
                tekst += QStringLiteral("\n\nReparasjoner som ikke ble utført:\n") + sjekk.iBruk().join(u'\n');
            const EpostVarsling::Resultat r =
                SendVarsling(m_valg->server(), QStringLiteral("Feil fra KVCHECK rapport"), m_valg->epost(), tekst);
            if (!r.ok)
                Brukergrensesnitt::aktivt().melding(r.feil);
        }
        if (!loggfeil.isEmpty())
            Brukergrensesnitt::aktivt().melding(loggfeil);
        return;
    }
    const int minutter = m_valg->intervall();
    leggTilRapportlinje(QStringLiteral("Merk: Rapporten startes automatisk igjen om ") + QString::number(minutter) +
                        QStringLiteral(" minutter hvis ikke dette vinduet lukkes."));
    // The cast keeps the product in 64 bits: 60000 minutes is 3,600,000,000 ms, more than a 32-bit
    // int holds. An interval of 30 adds 1,800,000.
    m_neste = Klokke::aktiv().monotoniskMs() + static_cast<qint64>(minutter) * 60 * 1000;
    m_timer->start();
    FrigiAlleAnsatte();
    if (!loggfeil.isEmpty())
        Brukergrensesnitt::aktivt().melding(loggfeil);
}

void TKVCheckForm::Timer1Timer()
{
    if (m_iGang || m_neste < 0 || Klokke::aktiv().monotoniskMs() < m_neste)
        return;
    // A repeated run starts with an empty report, whereas one started by the button adds to the
    // lines already shown, and its log includes them.
    tomRapport();
    StartBitBtnClick();
}

// The first click during a run empties the report, sets m_lukk and returns, leaving the window
// open. m_startet stays true after a stopped run, so the next click finds m_lukk set and goes on
// to close(). After a completed run m_startet is false and one click closes.
void TKVCheckForm::AvbrytBitBtnClick()
{
    if (m_startet) {
        tomRapport();
        visStartTekst();
        if (!m_lukk) {
            m_lukk = true;
            return;
        }
    }
    close();
}

void TKVCheckForm::ValgButtonClick()
{
    m_valg->exec();
}

void TKVCheckForm::closeEvent(QCloseEvent* e)
{
    // The run in progress still holds this window; it stops at its next employee and the window
    // closes when asked again.
    if (m_iGang) {
        m_lukk = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
