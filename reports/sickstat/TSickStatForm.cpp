/*
 * Runs the sick-leave statistics from a window: the chosen quarter and department are counted,
 * written to a document and drawn as a chart. The Start button and StartClick both pass through
 * forberedKjoering, which locks the controls, and kjoerOgAvslutt, which runs kjoer and unlocks
 * them. The count calls back with employees as it goes, and there a close request is noticed and
 * thrown out of the run. FormCreate must have filled the lists before a run can start.
 */
#include "reports/sickstat/TSickStatForm.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Lesemodus.h"
#include "core/data/Sistevakt.h"
#include "core/data/Systemposter.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "reports/sickstat/Grafutskriftsdialog.h"
#include "reports/sickstat/Kvartalsberegning.h"
#include "reports/sickstat/Sykestatistikkgraf.h"
#include "reports/sickstat/Sykestatistikkregler.h"
#include "widgets/Hendelsesloekke.h"

namespace {

// Thrown between two employees when the window is closed during a run.
struct Avbrutt {};

// The hourglass for as long as a run lasts, also when it fails.
class Timeglass {
public:
    // Qt stacks override cursors, so each set needs exactly one restore. The destructor gives it
    // on early returns and when Avbrutt unwinds the run; copying is deleted because a copy would
    // restore twice.
    Timeglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Timeglass() { QApplication::restoreOverrideCursor(); }
    Timeglass(const Timeglass&) = delete;
    Timeglass& operator=(const Timeglass&) = delete;
};

} // namespace

TSickStatForm::TSickStatForm(QWidget* parent)
    : QWidget(parent), m_tekst(new QTextBrowser), m_graf(new QChartView), m_splitter(new QSplitter(Qt::Vertical)),
      m_kvartalEtikett(new QLabel(QStringLiteral("Velg &kvartal"))), m_kvartal(new QComboBox),
      m_avdelingEtikett(new QLabel(QStringLiteral("&Avdeling:"))), m_avdeling(new QComboBox),
      m_start(new QPushButton(QStringLiteral("&Start"))), m_lukk(new QPushButton(QStringLiteral("&Lukk"))),
      m_utelat(new QCheckBox(QStringLiteral("Utelat dager uten normatid"))), m_statuslinje(new QStatusBar),
      m_grafmeny(new QMenu(this))
{
    setWindowTitle(QStringLiteral("Sykefraværsstatistikk 4.31"));
    m_tekst->setOpenLinks(false);
    m_graf->setRenderHint(QPainter::Antialiasing);
    m_graf->setToolTip(QStringLiteral("Høyreklikk på grafen for utskrift"));
    m_graf->chart()->legend()->setAlignment(Qt::AlignRight);
    m_graf->setContextMenuPolicy(Qt::CustomContextMenu);
    // Without tracking, Qt sends move events only while a button is held. They go to the viewport,
    // not to the view, so the filter sits there.
    m_graf->viewport()->setMouseTracking(true);
    m_graf->viewport()->installEventFilter(this);
    m_graf->hide();
    m_staaende = m_grafmeny->addAction(QStringLiteral("Skriv ut grafen &stående"));
    m_liggende = m_grafmeny->addAction(QStringLiteral("Skriv ut grafen &liggende"));

    m_kvartalEtikett->setBuddy(m_kvartal);
    m_kvartal->setToolTip(QStringLiteral("Velg år og kvartal"));
    m_avdelingEtikett->setBuddy(m_avdeling);
    m_avdeling->setToolTip(QStringLiteral("Velg en avdeling for å begrense søket."));
    m_start->setToolTip(QStringLiteral("Start rapporten"));
    m_lukk->setToolTip(QStringLiteral("Avslutt"));
    // The choice stays in the window for whoever needs it, but no user is shown it.
    m_utelat->setChecked(true);
    m_utelat->hide();
    m_statuslinje->setSizeGripEnabled(false);

    auto* visning = new QWidget;
    auto* visningLayout = new QVBoxLayout(visning);
    visningLayout->setContentsMargins(0, 0, 0, 0);
    visningLayout->addWidget(m_tekst);
    visningLayout->addWidget(m_graf);

    auto* panel = new QWidget;
    auto* valg = new QGridLayout;
    valg->addWidget(m_kvartalEtikett, 0, 0);
    valg->addWidget(m_kvartal, 1, 0);
    valg->addWidget(m_avdelingEtikett, 0, 1);
    valg->addWidget(m_avdeling, 1, 1);
    valg->setColumnStretch(0, 1);
    valg->setColumnStretch(1, 1);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addLayout(valg, 1);
    panelLayout->addWidget(m_utelat);
    panelLayout->addWidget(m_start, 0, Qt::AlignBottom);
    panelLayout->addWidget(m_lukk, 0, Qt::AlignBottom);

    m_splitter->addWidget(visning);
    m_splitter->addWidget(panel);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setCollapsible(0, false);
    m_splitter->setCollapsible(1, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_statuslinje);

    connect(m_start, &QPushButton::clicked, this, [this] { startEtterKlikk(); });
    connect(m_lukk, &QPushButton::clicked, this, &QWidget::close);
    connect(m_graf, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_grafmeny->popup(m_graf->viewport()->mapToGlobal(p)); });
    connect(m_staaende, &QAction::triggered, this, [this] { SkrivUtGraf(QPageLayout::Portrait); });
    connect(m_liggende, &QAction::triggered, this, [this] { SkrivUtGraf(QPageLayout::Landscape); });
    resize(760, 560);
}

TSickStatForm::~TSickStatForm() = default;

// The order matters: the date is fetched before the quarter list is built from it, and the command
// line is read before it narrows the department list.
void TSickStatForm::FormCreate()
{
    m_kommandolinje = Rapportkommandolinje::fra(HentKommandolinje());
    HentDagensDato();
    Lesemodus lesemodus;
    // The change-control record is only filled in memory: the statistics never write it.
    InitSystemKontroll(Systemkontroll);
    LesFastData();
    AlleFravaerskoder.Lesinn();
    FrigiAlleAnsatte();
    LesAnsatte();
    InstallerAnsattregisterTjenester();

    m_kvartal->clear();
    const QStringList kvartaler = Sykestatistikk::Kvartalsliste(QDate(DagensAar, DagensMaaned, DagensDag));
    if (kvartaler.isEmpty())
        m_kvartal->addItem(Sykestatistikkregler::IngenKvartaler());
    else
        m_kvartal->addItems(kvartaler);
    m_kvartal->setCurrentIndex(0);

    QFile forklaring(HentProgramkatalog() + QStringLiteral("/SickStat.html"));
    if (forklaring.open(QIODevice::ReadOnly))
        m_tekst->setHtml(QString::fromUtf8(forklaring.readAll()));

    QStringList avdelinger;
    HentAvdelinger(avdelinger);
    m_avdeling->clear();
    m_avdeling->addItems(Sykestatistikkregler::Avdelinger(avdelinger, m_kommandolinje.avdeling));
    m_avdeling->setCurrentIndex(0);
    // Comes last because it reads the quarter now selected to decide whether Start is enabled.
    settKontrollerAktive(true);
}

void TSickStatForm::settKontrollerAktive(bool aktive)
{
    int aar = 0, kvartal = 0;
    // Unlocking alone does not enable Start: the current item must also name a quarter. The parsed
    // numbers are dropped here; forberedKjoering reads them again into Aarstall and Kvartal.
    m_start->setEnabled(aktive && Sykestatistikkregler::TolkKvartal(m_kvartal->currentText(), aar, kvartal));
    m_kvartal->setEnabled(aktive);
    m_avdeling->setEnabled(aktive);
}

void TSickStatForm::StartClick()
{
    if (forberedKjoering())
        kjoerOgAvslutt();
}

void TSickStatForm::startEtterKlikk()
{
    // The run begins once the click has been handled; the controls are locked at once, so a second
    // click cannot queue a second run.
    if (forberedKjoering())
        Hendelsesloekke::etterHandler(this, [this] { kjoerOgAvslutt(); });
}

bool TSickStatForm::forberedKjoering()
{
    // m_kjorer is tested first, so a call during a run returns before TolkKvartal can overwrite
    // the Aarstall and Kvartal that run is using.
    if (m_kjorer || !Sykestatistikkregler::TolkKvartal(m_kvartal->currentText(), Aarstall, Kvartal))
        return false;
    m_kjorer = true;
    m_avbryt = false;
    settKontrollerAktive(false);
    return true;
}

void TSickStatForm::kjoerOgAvslutt()
{
    // The window may be closed between the click and the deferred start. m_avbryt is then already
    // set, the run is skipped and the window closes below.
    if (!m_avbryt) {
        m_maler = Fremdriftsmaler(Fremdriftsmaler::Bruker::Svares);
        // Avbrutt is caught inside the operation, so a cancelled run ends as a normal return and
        // UtfoerOperasjon sees no exception.
        UtfoerOperasjon([this] {
            try {
                kjoer();
            } catch (const Avbrutt&) {
            }
        });
        // Also reached after Avbrutt, which leaves kjoer before its own call to glem.
        m_maler.glem();
    }
    // Must be cleared before close(), since closeEvent refuses to close while it is set.
    m_kjorer = false;
    settKontrollerAktive(true);
    if (m_avbryt)
        close();
}

void TSickStatForm::kjoer()
{
    TotaltAnsatteMed = 0;
    // Cleared before anything can fail, so a run that stops early does not leave the previous
    // document's name behind.
    m_sisteDokument.clear();
    Timeglass timeglass;
    m_skader.start(QStringLiteral("sickstat"));
    Lesemodus lesemodus([this](const Timelisteskade& skade) { m_skader.leggTil(skade); });
    Kvartalsberegning beregning(Aarstall, Kvartal, QDate(DagensAar, DagensMaaned, DagensDag));
    QString feil;
    const QString avdeling = m_avdeling->currentText();
    const bool beregnet =
        beregning.Beregn(avdeling, m_utelat->isChecked(), SykeStat, TotaltAnsatteMed, feil, [this](const Ansatt& a) {
            // The employee's name on the beat, which is also the user's turn: the window closed
            // during the run is seen here (the controls are locked meanwhile).
            m_maler.settMelding(m_statuslinje, Sykestatistikkregler::Statustekst(a));
            // The close request is handled during this beat, so the flag is tested right after it.
            // The throw passes through Beregn and skips the document and the chart; the local
            // objects are still destroyed, which restores the cursor.
            m_maler.takt();
            if (m_avbryt)
                throw Avbrutt{};
        });
    m_maler.glem();
    if (!beregnet) {
        m_statuslinje->clearMessage();
        Brukergrensesnitt::aktivt().melding(feil);
        return;
    }
    // The employees left out are named before the document is shown.
    m_skader.meld();
    m_maler.settMelding(m_statuslinje, QStringLiteral("Overfører data til Microsoft Word..."));
    // The writing runs inside this call without a return to the window's event loop, so the
    // message is painted now.
    m_maler.malNaa();
    const Sykestatistikkregler::Dokument dokument =
        Sykestatistikkregler::SkrivOgAapne(SykeStat, Aarstall, Kvartal, avdeling);
    if (dokument.fil.isEmpty()) {
        m_statuslinje->clearMessage();
        QApplication::beep();
        Brukergrensesnitt::aktivt().melding(dokument.feil);
        return;
    }
    m_sisteDokument = dokument.fil;
    m_statuslinje->showMessage(dokument.status);

    // Reached only when a document was written. From the first success on, the chart takes the
    // text's place, and later runs refill the same chart.
    m_tekst->hide();
    Sykestatistikkgraf::Fyll(*m_graf->chart(), SykeStat, Aarstall, Kvartal, TotaltAnsatteMed);
    m_graf->show();
}

void TSickStatForm::SkrivUtGraf(QPageLayout::Orientation retning)
{
    QPrinter skriver(QPrinter::HighResolution);
    // Set before the dialog opens and passed on again for the painting. Leaving the dialog without
    // accepting prints nothing.
    skriver.setPageOrientation(retning);
    Grafutskriftsdialog dialog(&skriver, this);
    if (dialog.vis() != QDialog::Accepted)
        return;
    if (!Sykestatistikkgraf::Skriv(*m_graf, skriver, retning))
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Klarer ikke skrive ut grafen."));
}

bool TSickStatForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_graf->viewport() && e->type() == QEvent::MouseMove)
        m_statuslinje->showMessage(QStringLiteral("Høyreklikk på grafen over hvis du ønsker utskrift av denne"));
    // The move is observed, not consumed: the base result is returned, so the chart still receives
    // the event.
    return QWidget::eventFilter(o, e);
}

void TSickStatForm::closeEvent(QCloseEvent* e)
{
    // The flag is read before the run and at each beat. A close that arrives after the last beat
    // lets the document be finished, and kjoerOgAvslutt then closes the window.
    if (m_kjorer) {
        // The run stops before the next employee, and the window closes then.
        m_avbryt = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

bool TSickStatForm::event(QEvent* e)
{
    // Activating a minimised or maximised window brings it back to its normal size; full screen is
    // not part of the test.
    if (e->type() == QEvent::WindowActivate && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        setWindowState(Qt::WindowNoState);
    return QWidget::event(e);
}
