/*
 * Lets the user choose a date range and fills in the absence form's part of a report run. A run
 * has to call skrivTitler before behandleAnsatt, because the finder is created there and used
 * without a null check; kjoringSlutter releases it. The date fields are read again at each step
 * rather than copied at the start, so they must keep their values while a run is going on.
 */
#include "reports/absenceform/TAbsenceformForm1.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/engine/Ansatt.h"
#include "reports/absenceform/Fravaersperiodefinner.h"
#include "reports/absenceform/Fravaersskjema.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/TFilKopieringDlg.h"
#include "reports/frame/Tidsromvalg.h"

TAbsenceformForm1::TAbsenceformForm1(QWidget* parent)
    : TRapportramme(parent), m_fra(new QDateEdit(this)), m_til(new QDateEdit(this)),
      m_kopiering(new TFilKopieringDlg(this))
{
    auto* forklaring =
        new QLabel(QStringLiteral("Denne rapporten gir oversikt over type fravær i et gitt tidsrom. Velg "
                                  "tidsrom og avdeling(er) og trykk deretter på Start. "),
                   this);
    forklaring->setWordWrap(true);

    QGroupBox* tidsrom = LagTidsromvalg(this, m_fra, m_til);
    for (QDateEdit* velger : {m_fra, m_til}) {
        velger->setMinimumDate(QDate(1900, 1, 1));
        velger->setMaximumDate(QDate(9999, 12, 31));
    }

    periodeomraade()->addWidget(forklaring);
    periodeomraade()->addWidget(tidsrom);
    resize(480, 460);
}

// Defined here, where Fravaersperiodefinner is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TAbsenceformForm1::~TAbsenceformForm1() = default;

void TAbsenceformForm1::fyllPeriodekontroller()
{
    const QDate forste(DagensAar, DagensMaaned, 1);
    m_fra->setDate(forste);
    // The suggested range is the first 15 days of the current month: the 1st plus 14 days is the
    // 15th.
    m_til->setDate(forste.addDays(14));
}

void TAbsenceformForm1::skrivTitler(Rapportutdata& utdata)
{
    m_finner = std::make_unique<Fravaersperiodefinner>(AlleFravaerskoder);
    Fravaersskjema::SkrivTitler(m_fra->date(), m_til->date(), utdata);
}

void TAbsenceformForm1::behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata)
{
    // One finder serves all employees of the run, so the periods of the previous one must be
    // cleared or they would be written again under this name.
    m_finner->nullstill();
    // The two lambdas lend the window's own month and status readers to the static function, which
    // knows nothing of the window.
    Fravaersskjema::FinnFravaersperioder(
        ansatt, m_fra->date(), m_til->date(),
        [this](const Ansatt& a, int mnd, int aar) { return lesTimeliste(a, mnd, aar); },
        [this](Ansatt& a) { lesStatus(a); }, *m_finner);
    for (const Fravaersperiodefinner::Periode& periode : m_finner->perioder())
        Fravaersskjema::SkrivPeriodeRad(ansatt, periode, AlleFravaerskoder, utdata);
}

void TAbsenceformForm1::avsluttRapport(Rapportutdata& utdata)
{
    // Only the sheet has a foot. The counter already stands on the row after the last period, so
    // adding 1 leaves one row empty.
    if (utdata.excel)
        SkrivBunntekst(utdata.ark, utdata.rad + 1);
}

void TAbsenceformForm1::kjoringSlutter()
{
    m_finner.reset();
}
