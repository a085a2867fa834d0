/*
 * Lets the user pick a month and department and runs the monthly report with a progress window.
 * fyllPeriodekontroller fills the month list and remembers the month of its first item;
 * skrivTitler turns the selected row into the report month before any employee is handled.
 * behandleAnsatt then reads, rounds and writes one employee at a time, and kjoringSlutter takes
 * the progress window down.
 */
#include "reports/monthreport/TMonthreportForm1.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/TFilKopieringDlg.h"
#include "reports/monthreport/Maanedsrapport.h"

TMonthreportForm1::TMonthreportForm1(QWidget* parent) : TRapportramme(parent), m_maaneder(new QListWidget(this))
{
    auto* tekst = new QLabel(QStringLiteral("Denne rapporten gir månedlig oversikt over saldo timer, overtid og "
                                            "fravær. Velg ønsket måned og avdeling(er) og trykk deretter på Start. "),
                             this);
    tekst->setWordWrap(true);
    auto* etikett = new QLabel(QStringLiteral("&Måned"), this);
    etikett->setBuddy(m_maaneder);
    m_maaneder->setSelectionMode(QAbstractItemView::SingleSelection);
    m_maaneder->setMaximumHeight(120);
    periodeomraade()->addWidget(tekst);
    periodeomraade()->addWidget(etikett);
    periodeomraade()->addWidget(m_maaneder);
}

TMonthreportForm1::~TMonthreportForm1()
{
    // The pointer is null outside a run, and deleting null does nothing. A window still open
    // removes itself from its Qt parent, so it is not deleted twice.
    delete m_fremdrift;
}

QStringList TMonthreportForm1::FeltListe() const
{
    return Maanedsrapport::FeltListe();
}

void TMonthreportForm1::fyllPeriodekontroller()
{
    m_maaneder->clear();
    m_foersteMnd = DagensMaaned;
    m_foersteAar = DagensAar;
    // In a folder the program may not write, the current month is missing: the months before it
    // are still there to report.
    if (!FilFinnes(HentMaanedsfilnavn(m_foersteMnd, m_foersteAar)))
        ForrigeMnd(m_foersteMnd, m_foersteAar);
    // The list must start at m_foersteMnd and m_foersteAar, since skrivTitler counts the selected
    // row back from them.
    m_maaneder->addItems(Maanedsrapport::Maanedsliste(m_foersteMnd, m_foersteAar));
    if (m_maaneder->count() > 0)
        m_maaneder->setCurrentRow(0);
}

void TMonthreportForm1::skrivTitler(Rapportutdata& utdata)
{
    // Removes a window left over from an earlier run before the pointer is replaced.
    delete m_fremdrift;
    m_fremdrift = new TFilKopieringDlg(this);
    m_fremdrift->setWindowTitle(QStringLiteral("Månedsrapporten sender nå data over til Excel..."));
    m_fremdrift->Label1()->setText(QStringLiteral("Vennligst vent"));
    m_fremdrift->ProgressBar1()->setRange(0, 100);
    m_fremdrift->visNaa();

    m_mnd = m_foersteMnd;
    m_aar = m_foersteAar;
    // The month is settled once here, so a changed selection during the run does not mix months.
    // currentRow() is -1 when nothing is selected; qMax makes that the first item, where -1 would
    // give the month after it.
    Maanedsrapport::MaanedForValg(qMax(0, m_maaneder->currentRow()), m_mnd, m_aar);
    m_rader = 0;
    if (utdata.excel)
        SkrivArktittel(utdata.ark, Maanedsrapport::Tittel(m_mnd, m_aar), 14);
    TRapportramme::skrivTitler(utdata);
}

void TMonthreportForm1::behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata)
{
    if (!Maanedsrapport::Rapporteres(ansatt, m_mnd, m_aar))
        return;
    const Rapportlesing lest = lesTimeliste(ansatt, m_mnd, m_aar);
    // A missing month file is raised as an error, while any other result than Lest merely leaves
    // this employee out.
    if (lest == Rapportlesing::Mangler)
        throw TimelisteFeil(QStringLiteral("[44] Feil: Finner ikke månedsfil.") + QString::number(m_mnd) + u'-' +
                            QString::number(m_aar) + QStringLiteral(".DTA"));
    if (lest != Rapportlesing::Lest)
        return;
    // The totals as the timesheet window shows them, to the minute; the annual report takes a
    // month's balance the same way.
    Tider& t = TimelisteBuffer;
    // Rounds in the buffer itself, before SkrivRad reads it, so Timer totalt is the sum of three
    // already rounded parts.
    for (double* total : {&t.FlexitidHitilMnd, &t.TimerHitilMnd, &t.SyketimerHitilMnd, &t.OvertidHitilMndI,
                          &t.OvertidHitilMndII, &t.OvertidHitilMndIII, &t.BetfravaerHitilMnd})
        *total = AvrundTimerTilMinutt(*total);
    // SkrivRad takes Saldo avspasering from the status record, so it is read before the row is
    // written.
    lesStatus(ansatt);

    QList<TExcelKolonne*> valgte;
    for (const auto& k : kolonner())
        valgte << k.get();
    Maanedsrapport::SkrivRad(ansatt, m_mnd, m_aar, valgte, utdata);

    ++m_rader;
    if (m_fremdrift) {
        // Multiplying before dividing keeps the integer percentage: 30 of 120 gives 25, where 30 /
        // 120 would give 0. Employees who returned earlier are not counted, so the bar may end
        // below 100.
        m_fremdrift->settFremdrift(TekstFraLagret(ansatt.Fornavn) + u' ' + TekstFraLagret(ansatt.Avdeling),
                                   AntallAnsatte > 0 ? m_rader * 100 / AntallAnsatte : 0);
    }
}

void TMonthreportForm1::avsluttRapport(Rapportutdata& utdata)
{
    if (!utdata.excel)
        return;
    for (const auto& k : kolonner())
        k->skrivtittelOppdatert(utdata.ark);
}

void TMonthreportForm1::kjoringSlutter()
{
    delete m_fremdrift;
    // Null again, so that fremdriftsvindu() reports no window and the next delete does not meet a
    // freed one.
    m_fremdrift = nullptr;
}
