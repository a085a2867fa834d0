/*
 * Fills the annual report's part of the report window and supplies its steps during a run.
 * skrivTitler fixes the year and shows the progress dialog, behandleAnsatt writes an employee's
 * row, and kjoringSlutter removes the dialog. skrivTitler must come first, because behandleAnsatt
 * depends on the year and the row counter it sets.
 */
#include "reports/yearreport/TYearreportForm1.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/TFilKopieringDlg.h"
#include "reports/yearreport/Aarsrapport.h"

TYearreportForm1::TYearreportForm1(QWidget* parent) : TRapportramme(parent), m_aar(new QListWidget(this))
{
    auto* tekst = new QLabel(QStringLiteral("Denne rapporten gir årlig oversikt over saldo timer, overtid og fravær. "
                                            "Velg ønsket år og avdeling(er) og trykk deretter på Start. "),
                             this);
    tekst->setWordWrap(true);
    auto* etikett = new QLabel(QStringLiteral("Å&r"), this);
    etikett->setBuddy(m_aar);
    m_aar->setSelectionMode(QAbstractItemView::SingleSelection);
    m_aar->setMaximumHeight(120);
    periodeomraade()->addWidget(tekst);
    periodeomraade()->addWidget(etikett);
    periodeomraade()->addWidget(m_aar);
}

TYearreportForm1::~TYearreportForm1()
{
    // Takes a dialog left by a run that did not reach kjoringSlutter; deleting null does nothing.
    delete m_fremdrift;
}

QStringList TYearreportForm1::FeltListe() const
{
    return Aarsrapport::FeltListe();
}

void TYearreportForm1::fyllPeriodekontroller()
{
    m_aar->clear();
    m_aar->addItems(Aarsrapport::Aarsliste(DagensAar));
    if (m_aar->count() > 0)
        m_aar->setCurrentRow(0);
}

void TYearreportForm1::skrivTitler(Rapportutdata& utdata)
{
    HentDagensDato();
    delete m_fremdrift;
    m_fremdrift = new TFilKopieringDlg(this);
    m_fremdrift->setWindowTitle(QStringLiteral("Årsrapporten sender nå data over til Excel..."));
    m_fremdrift->Label1()->setText(QStringLiteral("Vennligst vent"));
    m_fremdrift->ProgressBar1()->setRange(0, 100);
    m_fremdrift->visNaa();

    // The row becomes a year by position, which needs a list without gaps: in 2026, row 2 is 2024.
    // With nothing selected currentRow is -1, and qMax turns that into the current year.
    m_valgtAar = DagensAar - qMax(0, m_aar->currentRow());
    m_rader = 0;
    if (utdata.excel)
        SkrivArktittel(utdata.ark, Aarsrapport::Tittel(m_valgtAar, DagensDag, DagensMaaned, DagensAar), 14);
    TRapportramme::skrivTitler(utdata);
}

void TYearreportForm1::behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata)
{
    if (!Aarsrapport::Rapporteres(ansatt, m_valgtAar))
        return;
    // SummerMaaneder takes the last stamping month from the status, so this comes first.
    lesStatus(ansatt);
    // Only Lest lets a month count; after another outcome the month is skipped and the loop goes
    // on.
    const Aarsrapport::Maanedssummer summer = Aarsrapport::SummerMaaneder(ansatt, m_valgtAar, DagensAar, [&](int m) {
        return lesTimeliste(ansatt, m, m_valgtAar) == Rapportlesing::Lest;
    });
    // Read after the months: reading a month may fill the same buffer with that year's totals.
    lesAarstotal(ansatt, m_valgtAar);

    // Borrowed pointers in column order; kolonner() keeps the ownership.
    QList<TExcelKolonne*> valgte;
    for (const auto& k : kolonner())
        valgte << k.get();
    Aarsrapport::SkrivRad(ansatt, m_valgtAar, DagensMaaned, summer, valgte, utdata);

    ++m_rader;
    // Only reported employees are counted, but against AntallAnsatte: 30 rows of 120 give 25, and
    // the bar can end below 100.
    if (m_fremdrift) {
        m_fremdrift->settFremdrift(TekstFraLagret(ansatt.Fornavn) + u' ' + TekstFraLagret(ansatt.Avdeling),
                                   AntallAnsatte > 0 ? m_rader * 100 / AntallAnsatte : 0);
    }
}

void TYearreportForm1::kjoringSlutter()
{
    delete m_fremdrift;
    // Reset so that neither the destructor nor the next skrivTitler deletes it again.
    m_fremdrift = nullptr;
}
