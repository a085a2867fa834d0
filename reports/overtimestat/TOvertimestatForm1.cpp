/*
 * Runs the overtime statistics from a window where the user chooses departments, number format and
 * whether inactive employees are included. The period is not chosen: it ends at the moment the
 * window was created and is the same for every run from that window. For each employee the sums
 * come from Overtidsstatistikk, which reads months and status through the two functions passed in
 * by behandleAnsatt.
 */
#include "reports/overtimestat/TOvertimestatForm1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Klokke.h"
#include "core/engine/Ansatt.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/TFilKopieringDlg.h"
#include "reports/overtimestat/Overtidsstatistikk.h"

// m_fraDato is calculated from m_tildato, which works because the header declares m_tildato first:
// members are initialised in declaration order, whatever the order written here.
TOvertimestatForm1::TOvertimestatForm1(QWidget* parent)
    : TRapportramme(parent), m_nummerformat(new QLineEdit(QStringLiteral("0,00"), this)),
      m_inaktive(new QCheckBox(QStringLiteral("Ta også med inaktive Korvantabrukere i rapporten"), this)),
      m_kopiering(new TFilKopieringDlg(this)), m_tildato(Klokke::aktiv().naa()), m_fraDato(m_tildato.addDays(-365))
{
    auto* forklaring = new QLabel(
        QStringLiteral("Denne rapporten summerer overtid pr ansatt og legger dem inn i riktig kolonner for overtid "
                       "siste 7 dager, siste 4 uker og siste år. Velg avdeling(er), og trykk deretter på Start. "),
        this);
    forklaring->setWordWrap(true);
    auto* formatEtikett = new QLabel(QStringLiteral("Microsoft Excel nummerformat (Se Format Celle i Excel) "), this);
    formatEtikett->setBuddy(m_nummerformat);
    periodeomraade()->addWidget(forklaring);
    periodeomraade()->addWidget(formatEtikett);
    periodeomraade()->addWidget(m_nummerformat);
    periodeomraade()->addWidget(m_inaktive);
    resize(480, 500);
}

TOvertimestatForm1::~TOvertimestatForm1() = default;

bool TOvertimestatForm1::taMedAnsatt(const Ansatt& ansatt) const
{
    // Active employees are always included; the check box matters only for the inactive ones.
    return ansatt.Inaktiv == 0 || m_inaktive->isChecked();
}

void TOvertimestatForm1::skrivTitler(Rapportutdata& utdata)
{
    visStatus(QStringLiteral("Statistikk overtidsrapport starter ..."));
    Overtidsstatistikk::SkrivTitler(m_fraDato, m_tildato, utdata);
}

void TOvertimestatForm1::behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata)
{
    // The window reaches a year back, where a site often has no month file yet: such a month is
    // missing for every employee, known from the run's reader at once instead of being looked
    // for again, employee by employee, on the file server. A month without his record adds nothing.
    const Overtidsstatistikk::Summer s = Overtidsstatistikk::SummerOvertidAnsatt(
        ansatt, m_fraDato, m_tildato,
        [this](const Ansatt& a, int mnd, int aar) { return lesTimeliste(a, mnd, aar, true); },
        [this](Ansatt& a) { lesStatus(a); });
    Overtidsstatistikk::SkrivOvertidRad(ansatt, s, m_nummerformat->text(), utdata);
}

void TOvertimestatForm1::avsluttRapport(Rapportutdata& utdata)
{
    // An interrupted run gets the warning here and no footer; sluttmelding then returns an empty
    // text, so the run is not also reported as normally completed.
    if (avbrutt()) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Rapporten ble avbrutt. Data vil være ufullstendige."));
        return;
    }
    // The row counter already stands on the row after the last employee, so one more leaves a
    // blank row: last employee in row 20, counter 21, footer in row 22.
    if (utdata.excel)
        SkrivBunntekst(utdata.ark, utdata.rad + 1);
}

QString TOvertimestatForm1::sluttmelding() const
{
    return avbrutt() ? QString() : QStringLiteral("Rapporten avsluttet normalt.");
}
