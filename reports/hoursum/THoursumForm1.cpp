/*
 * The window of the hour summary: a period, a number format and a choice about inactive employees.
 * It does no sums itself. For each employee it passes the period to Timesummering, which returns
 * the totals and then writes them as a row in the shared output. skrivTitler and behandleAnsatt
 * both read the dates straight from the pickers, so titles and sums agree only while these stay
 * unchanged during a run.
 */
#include "reports/hoursum/THoursumForm1.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "core/engine/Ansatt.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/TFilKopieringDlg.h"
#include "reports/frame/Tidsromvalg.h"
#include "reports/hoursum/Timesummering.h"

THoursumForm1::THoursumForm1(QWidget* parent)
    : TRapportramme(parent), m_fra(new QDateEdit(this)), m_til(new QDateEdit(this)),
      m_nummerformat(new QLineEdit(QStringLiteral("0,00"), this)),
      m_inaktive(new QCheckBox(QStringLiteral("Ta også med inaktive Korvantabrukere i rapporten"), this)),
      m_kopiering(new TFilKopieringDlg(this))
{
    auto* forklaring =
        new QLabel(QStringLiteral("Denne rapporten summerer timer, fleksitid,  overtid,  betalt fravær og syk timer i "
                                  "et gitt tidsrom. Ferie/permisjon både med og uten lønn er også tatt med. Velg "
                                  "tidsrom og avdeling(er) og trykk deretter på Start. "),
                   this);
    forklaring->setWordWrap(true);

    QGroupBox* tidsrom = LagTidsromvalg(this, m_fra, m_til);
    // Dates outside these limits cannot be entered, which keeps every year at four digits.
    for (QDateEdit* velger : {m_fra, m_til}) {
        velger->setMinimumDate(QDate(1900, 1, 1));
        velger->setMaximumDate(QDate(9999, 12, 31));
    }

    auto* formatEtikett = new QLabel(QStringLiteral("Microsoft Excel nummerformat (Se Format Celle i Excel) "), this);
    formatEtikett->setBuddy(m_nummerformat);

    periodeomraade()->addWidget(forklaring);
    periodeomraade()->addWidget(tidsrom);
    periodeomraade()->addWidget(formatEtikett);
    periodeomraade()->addWidget(m_nummerformat);
    periodeomraade()->addWidget(m_inaktive);
    resize(480, 560);
}

THoursumForm1::~THoursumForm1() = default;

bool THoursumForm1::taMedAnsatt(const Ansatt& ansatt) const
{
    // Inactive employees are left out unless the box is ticked.
    return ansatt.Inaktiv == 0 || m_inaktive->isChecked();
}

void THoursumForm1::fyllPeriodekontroller()
{
    const QDate forste(DagensAar, DagensMaaned, 1);
    m_fra->setDate(forste);
    // Suggests the first half of the current month: 14 days after the 1st is the 15th, in every
    // month.
    m_til->setDate(forste.addDays(14));
}

void THoursumForm1::skrivTitler(Rapportutdata& utdata)
{
    Timesummering::SkrivTitler(m_fra->date(), m_til->date(), utdata);
}

void THoursumForm1::behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata)
{
    // The two functions lend Timesummering the window's own reading of timesheets and status, so
    // the summing needs no knowledge of the window. They capture this and are used only during the
    // call.
    const PeriodeTotaler p = Timesummering::SummerAnsattPeriode(
        ansatt, m_fra->date(), m_til->date(),
        [this](const Ansatt& a, int mnd, int aar) { return lesTimeliste(a, mnd, aar); },
        [this](Ansatt& a) { lesStatus(a); });
    // The rate texts are those of the to-date, also when the range is reversed: the date the
    // user typed as the end of the period.
    Timesummering::SkrivSumRad(ansatt, p, m_til->date(), m_nummerformat->text(), utdata);
}

void THoursumForm1::avsluttRapport(Rapportutdata& utdata)
{
    // The footer's place follows from where the row counter stands, so it must wait until the last
    // employee's row is written.
    if (utdata.excel)
        SkrivBunntekst(utdata.ark, utdata.rad + 1);
}
