/*
 * Runs a report from the department list to an opened output file, with each program's own parts
 * supplied through virtual methods. FormCreate() must follow construction: it reads the command
 * line and the data, then fills the list that decides whether Start is enabled. Start() guards
 * against a second run and hands over to kjoer(), which opens the output, builds the columns,
 * passes the chosen employees one by one to behandleAnsatt() and finishes the file. Events are
 * handled between employees, so closeEvent() can set m_avbryt, which the loop tests before the
 * next one.
 */
#include "reports/frame/TRapportramme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Logg.h"
#include "core/data/Maanedsleser.h"
#include "core/data/Rapportstart.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "reports/frame/Dokumentaapner.h"
#include "reports/frame/Rapportlesing.h"
#include "reports/frame/Rapportmappe.h"
#include "reports/frame/TFeltListeDlg.h"

namespace {

// The hourglass for as long as a run lasts, also when it fails.
class Timeglass {
public:
    Timeglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Timeglass() { QApplication::restoreOverrideCursor(); }
    Timeglass(const Timeglass&) = delete;
    Timeglass& operator=(const Timeglass&) = delete;
};

QString IkkeOpprettet(const QString& filnavn)
{
    return QStringLiteral("Klarer ikke opprette ") + filnavn + QStringLiteral(". Sjekk at filen ikke er i bruk.");
}

} // namespace

// A base constructor cannot reach the program's overrides, so the texts and visibility that depend
// on them are set later, in FormCreate().
TRapportramme::TRapportramme(QWidget* parent)
    : QWidget(parent), m_overskrift(new QLabel(this)), m_versjon(new QLabel(QStringLiteral("Ver 4.31"), this)),
      m_periodeomraade(new QVBoxLayout), m_avdelinger(new QListWidget(this)),
      m_start(new QPushButton(QStringLiteral("Start"), this)),
      m_velgFelt(new QPushButton(QStringLiteral("&Velg felt"), this)),
      m_lukk(new QPushButton(QStringLiteral("&Lukk"), this)), m_statuslinje(new QStatusBar(this)),
      m_feltDlg(new TFeltListeDlg(this))
{
    setWindowFlag(Qt::Dialog);
    QPalette lilla = m_overskrift->palette();
    lilla.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x80));
    m_overskrift->setPalette(lilla);
    m_statuslinje->setSizeGripEnabled(false);
    m_start->setEnabled(false);

    m_avdelingsetikett = new QLabel(QStringLiteral("&Avdeling"), this);
    m_avdelingsetikett->setBuddy(m_avdelinger);

    auto* topp = new QHBoxLayout;
    topp->addWidget(m_overskrift, 1);
    topp->addWidget(m_versjon, 0, Qt::AlignRight | Qt::AlignTop);

    auto* knapper = new QVBoxLayout;
    knapper->addWidget(m_start);
    knapper->addWidget(m_velgFelt);
    knapper->addStretch(1);
    knapper->addWidget(m_lukk);

    auto* midt = new QHBoxLayout;
    auto* venstre = new QVBoxLayout;
    venstre->addLayout(m_periodeomraade);
    venstre->addWidget(m_avdelingsetikett);
    venstre->addWidget(m_avdelinger, 1);
    midt->addLayout(venstre, 1);
    midt->addLayout(knapper);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topp);
    layout->addLayout(midt, 1);
    layout->addWidget(m_statuslinje);

    connect(m_avdelinger, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_kjorer)
            m_start->setEnabled(StartOk());
    });
    connect(m_start, &QPushButton::clicked, this, [this] { Start(); });
    connect(m_velgFelt, &QPushButton::clicked, this, [this] { VelgFeltClick(); });
    connect(m_lukk, &QPushButton::clicked, this, &QWidget::close);
    resize(480, 420);
}

TRapportramme::~TRapportramme() = default;

// The order matters: the settings are loaded before the data directory is used, the command line
// is parsed before the list it restricts, and the employees are read before the departments are
// filled in.
bool TRapportramme::FormCreate()
{
    QFont font = m_overskrift->font();
    font.setPointSize(overskriftPunkt());
    font.setBold(true);
    m_overskrift->setFont(font);
    m_overskrift->setText(overskrift());
    setWindowTitle(vindustittel());
    m_avdelingsetikett->setText(avdelingsetikett());
    m_velgFelt->setVisible(!FeltListe().isEmpty());
    m_statuslinje->setVisible(harStatuslinje());

    // The requirement must itself be in upper case, as only the path is converted. If the path
    // lacks it, start-up still succeeds, but with no data read, an empty department list and Start
    // grey.
    const QString krav = programfilkrav();
    if (!krav.isEmpty() && !QCoreApplication::applicationFilePath().toUpper().contains(krav))
        return true;

    if (krevStartnokkel() && !SjekkRapportStartnokkel()) {
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Denne rapportmodulen kan kun startes via Korvanta programmet!"));
        return false;
    }
    if (m_innstillingslaster)
        m_innstillingslaster();
    m_kommandolinje = tolkKommandolinje(HentKommandolinje());

    if (Datakatalog.isEmpty())
        AlvorligFeil(TekstIngenDatakatalog(LesInnstilling(QStringLiteral("DATAKATALOG"))));
    HentDagensDato();
    if (DataPrefiks.isEmpty() && !QDir::setCurrent(Datakatalog))
        AlvorligFeil(QStringLiteral("Klarer ikke finne katalogen ") + Datakatalog);

    // The change-control record is only filled in memory: a report never writes it.
    InitSystemKontroll(Systemkontroll);
    if (!kortOppstart())
        LesFastData();
    AlleFravaerskoder.Lesinn();
    FrigiAlleAnsatte();
    LesAnsatte();
    InstallerAnsattregisterTjenester();
    if (!kortOppstart() && !FilFinnes(HentMaanedsfilnavn(DagensMaaned, DagensAar)))
        OpprettManglendeMaanedsfiler(DagensMaaned, DagensAar);

    fyllAvdelinger();
    fyllPeriodekontroller();
    if (m_kommandolinje.harAvdeling() && m_avdelinger->selectedItems().isEmpty()) {
        // Start stays grey; the user is told why once the window is up.
        const QString tekst = QStringLiteral("Ingen ansatte i registeret hører til avdelingen \"") +
                              m_kommandolinje.avdeling +
                              QStringLiteral("\", så rapporten har ingen å ta med og kan ikke startes.");
        // Zero delay puts the message into a later turn of the event loop, and with this as
        // context it is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this, tekst] {
            Brukergrensesnitt::aktivt().meld({tekst, windowTitle(), Brukergrensesnitt::Ikon::Informasjon});
        });
    }
    return true;
}

// m_kommandolinje must be parsed first, since it picks between two lists: one locked department,
// or a free choice with a row for all departments on top.
void TRapportramme::fyllAvdelinger()
{
    QStringList avdelinger;
    HentAvdelinger(avdelinger);
    std::sort(avdelinger.begin(), avdelinger.end(),
              [](const QString& a, const QString& b) { return LagSorteringsnoekkel(a) < LagSorteringsnoekkel(b); });
    m_avdelinger->clear();
    if (m_kommandolinje.harAvdeling()) {
        m_avdelinger->addItems(avdelinger);
        m_avdelinger->setSelectionMode(QAbstractItemView::SingleSelection);
        for (int i = 0; i < m_avdelinger->count(); ++i) {
            // Case is ignored, so "salg" selects "Salg"; without a match the loop chooses no row,
            // and Start stays grey.
            if (m_avdelinger->item(i)->text().compare(m_kommandolinje.avdeling, Qt::CaseInsensitive) == 0) {
                m_avdelinger->setCurrentRow(i);
                break;
            }
        }
        m_avdelinger->setEnabled(false);
    } else {
        // Added after the sort and ahead of the departments, so it is row 0 whatever its text
        // would sort as; the selection of item(0) below relies on that.
        m_avdelinger->addItem(AlleAvdelingerTekst());
        m_avdelinger->addItems(avdelinger);
        m_avdelinger->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_avdelinger->item(0)->setSelected(true);
        m_avdelinger->setToolTip(QStringLiteral("Hold Ctrl knappen nede for å velge flere avdelinger"));
    }
    // A disabled list is never clicked, so Start is decided here as well.
    m_start->setEnabled(StartOk());
}

bool TRapportramme::StartOk() const
{
    return !m_avdelinger->selectedItems().isEmpty();
}

bool TRapportramme::taMedAnsatt(const Ansatt&) const
{
    return true;
}

// The handlers in Start() do not cover this click, so errors from the field choice are caught
// here.
void TRapportramme::VelgFeltClick()
{
    try {
        m_feltDlg->Init(programnavn(), FeltListe());
        m_feltDlg->vis();
    } catch (const TimelisteFeil& feil) {
        Brukergrensesnitt::aktivt().melding(feil.tekst());
    }
}

// Lukk is not switched off with the others, since clicking it is how the user stops a run.
void TRapportramme::settKontrollerAktive(bool aktive)
{
    m_start->setEnabled(aktive && StartOk());
    m_velgFelt->setEnabled(aktive);
    // A department given on the command line keeps its list locked.
    m_avdelinger->setEnabled(aktive && !m_kommandolinje.harAvdeling());
    // Only widgets placed directly in the period area are reached; for a nested layout or a spacer
    // widget() is null and the item is passed over.
    for (int i = 0; i < m_periodeomraade->count(); ++i)
        if (QWidget* w = m_periodeomraade->itemAt(i)->widget())
            w->setEnabled(aktive);
}

void TRapportramme::visStatus(const QString& tekst)
{
    if (harStatuslinje())
        m_statuslinje->showMessage(tekst);
}

// kjoer() handles events between employees, so a second Start can arrive during a run; m_kjorer
// turns it away before any state is changed.
void TRapportramme::Start()
{
    if (m_kjorer)
        return;
    if (!StartOk()) {
        QApplication::beep();
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Beklager, men du må først velge en eller flere avdelinger før du kan starte rapporten. "
                           "Prøv på nytt!"));
        return;
    }
    if (const QString hinder = startHinder(); !hinder.isEmpty()) {
        QApplication::beep();
        Brukergrensesnitt::aktivt().meld({hinder, windowTitle(), Brukergrensesnitt::Ikon::Advarsel});
        return;
    }
    m_kjorer = true;
    m_avbryt = false;
    m_utelatte.clear();
    settKontrollerAktive(false);
    try {
        kjoer();
    } catch (const TimelisteFeil& feil) {
        Brukergrensesnitt::aktivt().melding(feil.tekst());
    } catch (const std::exception& feil) {
        Brukergrensesnitt::aktivt().melding(QString::fromLocal8Bit(feil.what()));
    }
    // The flag must drop before close() is called, since closeEvent() refuses while it is set.
    // kjoringSlutter() comes before the message about omitted timesheets, so a program's progress
    // window is not left standing behind it.
    m_kolonner.clear();
    m_kjorer = false;
    kjoringSlutter();
    meldUtelatte();
    settKontrollerAktive(true);
    if (m_lukkEtterKjoring)
        close();
}

QString TRapportramme::utdatafilnavn(const QString& mappe) const
{
    // Each run gets a workbook of its own, named after the program and the time of the run.
    const QString stamme = QFileInfo(csvFilnavn()).completeBaseName() + u' ' +
                           Klokke::aktiv().naa().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    // The time has whole seconds, so a name can already be taken; " (2)" is then tried before the
    // suffix, next " (3)", until a free one is found.
    QString navn = mappe + u'/' + stamme + QStringLiteral(".xlsx");
    for (int n = 2; QFile::exists(navn); ++n)
        navn = mappe + u'/' + stamme + QStringLiteral(" (%1).xlsx").arg(n);
    return navn;
}

// filnavn is the temporary name, which fullfoerUtdata() renames afterwards. An override must write
// to exactly that path, or the rename finds no file.
QString TRapportramme::skrivUtdatafil(Rapportutdata& utdata, const QString& filnavn)
{
    return utdata.ark.lagre(filnavn);
}

QString TRapportramme::behandlerTekst(const Ansatt& ansatt) const
{
    return QStringLiteral("Behandler ") + HentFulltNavn(ansatt) + QStringLiteral(" ...");
}

// On false, feil holds the reason and kjoer() shows it. m_sisteUtdatafil may already be set by
// then, so the caller clears it.
bool TRapportramme::aapneUtdata(Rapportutdata& utdata, QString& feil)
{
    const Rapportmappe mappe = Rapportmappe::hent();
    if (mappe.sti.isEmpty()) {
        feil = mappe.feil;
        return false;
    }
    const bool ingenExcel = foelgerIngenExcel() && m_kommandolinje.ingenExcel;
    // Without CSV the workbook is the only output, so neither NOEXCEL nor the desktop is asked.
    // With CSV, a workbook needs both: no NOEXCEL in force and a program that can show one.
    utdata.excel = !harCsv() || (!ingenExcel && Dokumentaapner::aktiv().harProgramForArbeidsbok());
    if (utdata.excel) {
        const QString navn = utdatafilnavn(mappe.sti);
        m_sisteUtdatafil = navn;
        // Streaming must go to the same ".tmp" name that fullfoerUtdata() builds later, since that
        // is the file it renames.
        if (raderFerdigeEtterAnsatt() && !utdata.ark.stroem(navn + QStringLiteral(".tmp")).isEmpty()) {
            feil = IkkeOpprettet(navn);
            return false;
        }
        return true;
    }
    const QString navn = mappe.sti + u'/' + csvFilnavn();
    if (!utdata.csv.opprett(navn)) {
        feil = IkkeOpprettet(navn);
        return false;
    }
    m_sisteUtdatafil = navn;
    return true;
}

// A failure is shown here and clears m_sisteUtdatafil, so a file that could not be completed is
// not reported. The returned text is for the unopened case; both an opened file and a failure
// return an empty one.
QString TRapportramme::fullfoerUtdata(Rapportutdata& utdata)
{
    if (utdata.excel) {
        // Written beside its final name first, so the user never opens half a workbook; a file of
        // the same name from an earlier run is replaced in one step.
        const QString midlertidig = m_sisteUtdatafil + QStringLiteral(".tmp");
        const QString feil = skrivUtdatafil(utdata, midlertidig);
        if (!feil.isEmpty() || ::rename(QFile::encodeName(midlertidig).constData(),
                                        QFile::encodeName(m_sisteUtdatafil).constData()) != 0) {
            QFile::remove(midlertidig);
            Brukergrensesnitt::aktivt().melding(IkkeOpprettet(m_sisteUtdatafil));
            m_sisteUtdatafil.clear();
            return {};
        }
    } else if (!utdata.csv.lukk()) {
        Brukergrensesnitt::aktivt().melding(IkkeOpprettet(m_sisteUtdatafil));
        m_sisteUtdatafil.clear();
        return {};
    }
    if (!Dokumentaapner::aktiv().aapne(m_sisteUtdatafil)) {
        // Nothing on this desktop shows it: the user is told where it went.
        const QString lagret = QStringLiteral("Rapporten er lagret i ") +
                               QDir::toNativeSeparators(QFileInfo(m_sisteUtdatafil).absoluteFilePath()) + u'.';
        Brukergrensesnitt::aktivt().melding(lagret);
        return lagret;
    }
    return {};
}

void TRapportramme::kjoer()
{
    Timeglass timeglass;
    // Every file the run reads is opened once for the whole run.
    Maanedsleser leser;
    m_leser = &leser;
    // Declared after leser, so it is destroyed first: m_leser is null before the reader goes away,
    // also when an exception leaves the run. The read methods below dereference it, so they must
    // not be called once kjoer() has ended, not even from kjoringSlutter().
    struct Slipp {
        Maanedsleser*& leser;
        ~Slipp() { leser = nullptr; }
    } slipp{m_leser};
    m_sisteUtdatafil.clear();
    Rapportutdata utdata;
    QString feil;
    if (!aapneUtdata(utdata, feil)) {
        m_sisteUtdatafil.clear();
        Brukergrensesnitt::aktivt().melding(feil);
        return;
    }

    m_kolonner.clear();
    if (!FeltListe().isEmpty()) {
        // Filled again from the stored choice, so the columns follow what is saved and not ticks
        // left behind in the dialog.
        m_feltDlg->Init(programnavn(), FeltListe());
        int nr = 0;
        for (const QString& felt : m_feltDlg->avkryssedeFelt()) {
            auto kolonne = std::make_unique<TExcelKolonne>();
            // Numbers count only ticked fields and start at 1: with just the second and fifth
            // ticked, they become columns 1 and 2.
            kolonne->KolonneNr = ++nr;
            kolonne->Tittel = felt;
            kolonne->Rad = tittelRad();
            m_kolonner.push_back(std::move(kolonne));
        }
    }

    // The normal finish lies outside this block, so a failure there does not reach the handler and
    // run fullfoerUtdata() a second time.
    try {
        skrivTitler(utdata);
        QStringList valgte;
        for (int i = 0; i < m_avdelinger->count(); ++i)
            if (m_avdelinger->item(i)->isSelected())
                valgte << m_avdelinger->item(i)->text();
        for (Ansatt* ansatt : AnsatteIUtvalg(valgte, m_kommandolinje.seksjon)) {
            if (m_avbryt)
                break;
            if (!taMedAnsatt(*ansatt))
                continue;
            visStatus(behandlerTekst(*ansatt));
            behandleAnsatt(*ansatt, utdata);
            if (utdata.excel && raderFerdigeEtterAnsatt()) {
                // Fixed columns: every row above the row counter is done.
                int rad = utdata.rad - 1;
                for (const auto& k : m_kolonner)
                    rad = std::max(rad, k->Rad);
                utdata.ark.skrivUt(rad);
            }
            QCoreApplication::processEvents();
        }
        // Also runs after the user has stopped the run, so a partial report that is delivered
        // still gets its ending.
        avsluttRapport(utdata);
        if (m_avbryt && !leverVedAvbrudd()) {
            m_sisteUtdatafil.clear();
            return;
        }
    } catch (...) {
        // What was written so far is still handed to the user, as at the end of a run.
        if (leverVedAvbrudd())
            fullfoerUtdata(utdata);
        throw;
    }
    // Where an unopened report was saved is said in the message only: a status bar cuts a long path.
    fullfoerUtdata(utdata);
    const QString slutt = sluttmelding();
    if (!slutt.isEmpty())
        visStatus(slutt);
}

// Without columns nothing is written and the row counter is left as it was, 0 at the start of a
// run; a program with a layout of its own has to set it.
void TRapportramme::skrivTitler(Rapportutdata& utdata)
{
    if (m_kolonner.empty())
        return;
    if (utdata.excel) {
        for (const auto& k : m_kolonner)
            k->skrivtittel(utdata.ark);
        // Data starts just below the titles: with the default title row 4, the counter begins at
        // 5.
        utdata.rad = tittelRad() + 1;
        return;
    }
    QStringList titler;
    for (const auto& k : m_kolonner)
        titler << k->Tittel;
    utdata.csv.skrivLinje(CsvTittellinje(titler));
}

// Needs a run in progress, since m_leser is null otherwise. Only Korrupt is logged and remembered
// for meldUtelatte(); other results go back to the program without a message.
Rapportlesing TRapportramme::lesTimeliste(const Ansatt& ansatt, int mnd, int aar, bool bareLes)
{
    const Rapportlesing lest = LesTimelisteForRapport(*m_leser, ansatt.AnsattNr, mnd, aar, bareLes);
    if (lest != Rapportlesing::Korrupt)
        return lest;
    const QString periode = QStringLiteral("%1/%2").arg(mnd, 2, 10, QLatin1Char('0')).arg(aar);
    SkrivLogg(TekstTilLagret(programnavn()),
              TekstTilLagret(QStringLiteral("Timelisten for ") + HentFulltNavn(ansatt) + QStringLiteral(" ") + periode +
                             QStringLiteral(" er korrupt og ble ikke tatt med i rapporten")));
    m_utelatte << HentFulltNavn(ansatt) + QStringLiteral(": ") + periode;
    return lest;
}

bool TRapportramme::lesStatus(Ansatt& ansatt)
{
    return LesStatusForRapport(*m_leser, ansatt);
}

void TRapportramme::lesAarstotal(const Ansatt& ansatt, int aar)
{
    LesAarstotalForRapport(*m_leser, ansatt, aar);
}

void TRapportramme::meldUtelatte()
{
    if (m_utelatte.isEmpty())
        return;
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Disse timelistene er korrupte og ble ikke tatt med i rapporten:\n") + m_utelatte.join(u'\n'));
}

void TRapportramme::closeEvent(QCloseEvent* e)
{
    if (m_kjorer) {
        // The run ends after the employee in hand, and the window closes then.
        m_avbryt = true;
        m_lukkEtterKjoring = true;
        // Keeps the window alive, as kjoer() is still using it further up the call stack; Start()
        // closes it once the run is over.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// A minimized or maximized window goes back to its normal state on activation, before the base
// class handles the event.
bool TRapportramme::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        setWindowState(Qt::WindowNoState);
    return QWidget::event(e);
}
