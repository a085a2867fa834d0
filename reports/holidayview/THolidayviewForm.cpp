/*
 * The report window: it offers the months, collects each employee's marks during the run and hands
 * the result over as a workbook or a PDF. The run's state is m_blokker and m_pdf. skrivTitler sets
 * both from the user's choices, behandleAnsatt adds rows, skrivUtdatafil turns them into a sheet,
 * and kjoringSlutter lets go of what is left. That order matters: without skrivTitler first there
 * are no blocks to fill.
 */
#include "reports/holidayview/THolidayviewForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "reports/frame/TFilKopieringDlg.h"
#include "reports/holidayview/Ferieoversiktstegner.h"

THolidayviewForm::THolidayviewForm(QWidget* parent)
    : TRapportramme(parent), m_maaneder(new QListWidget(this)),
      m_inaktive(new QCheckBox(QStringLiteral("Ta også med ansatte som er merket inaktive i Korvanta Admin"), this)),
      m_tilPdf(new QCheckBox(QStringLiteral("Eksporter til PDF format"), this)), m_kopiering(new TFilKopieringDlg(this))
{
    auto* tekst = new QLabel(QStringLiteral("Denne rapporten gir deg oversikt over benyttet eller planlagt ferie i et "
                                            "gitt tidsrom. Velg tidsrom og avdeling(er) og trykk deretter på Start. "),
                             this);
    tekst->setWordWrap(true);
    auto* maanedEtikett = new QLabel(QStringLiteral("&Måned"), this);
    // The buddy makes the label's shortcut, Alt+M, move the focus to the month list.
    maanedEtikett->setBuddy(m_maaneder);
    m_maaneder->setSelectionMode(QAbstractItemView::ExtendedSelection);
    periodeomraade()->addWidget(tekst);
    periodeomraade()->addWidget(maanedEtikett);
    // The stretch of 1 gives spare height to the list when the window grows.
    periodeomraade()->addWidget(m_maaneder, 1);
    periodeomraade()->addWidget(m_inaktive);
    periodeomraade()->addWidget(m_tilPdf);
    resize(520, 620);
}

THolidayviewForm::~THolidayviewForm() = default;

Rapportkommandolinje THolidayviewForm::TolkArgumenter(const QStringList& argumenter)
{
    // Settings are removed before counting, so they may stand anywhere without shifting the
    // positions. "NOEXCEL", "/KEY=x", "salg", "2" gives department "SALG" and section "2".
    QStringList plassert;
    for (const QString& a : argumenter)
        if (!a.startsWith(u'/') && !a.startsWith(u'-') && !a.contains(u'='))
            plassert << a;
    Rapportkommandolinje linje;
    // value() gives an empty text for a missing position, so a short command line needs no check
    // of its own.
    linje.ingenExcel = plassert.value(0) == QLatin1String("NOEXCEL");
    linje.avdeling = StoreBokstaver(plassert.value(1).trimmed());
    linje.seksjon = plassert.value(2).trimmed();
    return linje;
}

void THolidayviewForm::fyllPeriodekontroller()
{
    m_maaneder->clear();
    for (const auto& [mnd, aar] : Ferieoversikt::Maanedsliste(QDate(DagensAar, DagensMaaned, DagensDag))) {
        auto* item = new QListWidgetItem(Ferieoversikt::Maanedstekst(mnd, aar), m_maaneder);
        // The point carries the month as x and the year as y; skrivTitler reads them back, so no
        // text has to be parsed.
        item->setData(Qt::UserRole, QPoint(mnd, aar));
    }
}

QString THolidayviewForm::startHinder() const
{
    // Without a month the sheet would hold the legend only.
    if (m_maaneder->selectedItems().isEmpty())
        return QStringLiteral("Beklager, men du må først velge en eller flere måneder før du kan starte rapporten. "
                              "Prøv på nytt!");
    return {};
}

QString THolidayviewForm::utdatafilnavn(const QString& mappe) const
{
    return mappe + u'/' + Ferieoversikt::Filnavn(QDate(DagensAar, DagensMaaned, DagensDag), m_tilPdf->isChecked());
}

QString THolidayviewForm::behandlerTekst(const Ansatt& ansatt) const
{
    return QStringLiteral("Behandler ") + QStringLiteral("Ansatt") + QStringLiteral(": ") + HentFulltNavn(ansatt) +
           u' ' + StorForbokstav(QStringLiteral("avdeling")) + QStringLiteral(": ") + TekstFraLagret(ansatt.Avdeling);
}

bool THolidayviewForm::taMedAnsatt(const Ansatt& ansatt) const
{
    return ansatt.Inaktiv == 0 || m_inaktive->isChecked();
}

void THolidayviewForm::skrivTitler(Rapportutdata&)
{
    // Kept for skrivUtdatafil, so ticking the box during the run does not change what that method
    // writes.
    m_pdf = m_tilPdf->isChecked();
    m_blokker.clear();
    // The chosen months oldest first, however they were picked.
    std::vector<std::pair<int, int>> valgte;
    for (int i = 0; i < m_maaneder->count(); ++i)
        if (m_maaneder->item(i)->isSelected()) {
            const QPoint p = m_maaneder->item(i)->data(Qt::UserRole).toPoint();
            // Year first, so that plain pair order is time order: (2025, 12) comes before (2026,
            // 1). With the month first, January 2026 would land ahead of December 2025.
            valgte.emplace_back(p.y(), p.x());
        }
    std::sort(valgte.begin(), valgte.end());
    for (const auto& [aar, mnd] : valgte)
        m_blokker.push_back(Maanedsblokk{mnd, aar, {}});
}

void THolidayviewForm::behandleAnsatt(Ansatt& ansatt, Rapportutdata&)
{
    for (Maanedsblokk& b : m_blokker) {
        // The status record is read before the marks are made, since its last stamping day
        // separates used from planned holiday.
        lesStatus(ansatt);
        // A month whose file holds no record of his gives him no row; the report creates nothing.
        if (lesTimeliste(ansatt, b.mnd, b.aar, true) != Rapportlesing::Lest)
            continue;
        // TimelisteBuffer is shared and holds one month at a time, so the marks are taken from it
        // before the loop reads the next. Employees are handled one by one, and each block thus
        // keeps them in the order they came.
        b.rader.push_back(Ferieoversikt::BehandleFerieAnsatt(ansatt, TimelisteBuffer, b.mnd, b.aar));
    }
}

void THolidayviewForm::avsluttRapport(Rapportutdata&)
{
    if (avbrutt())
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Rapporten ble avbrutt. Data vil være ufullstendige."));
}

QString THolidayviewForm::skrivUtdatafil(Rapportutdata& utdata, const QString& filnavn)
{
    utdata.ark.settTittel(QStringLiteral("Excelrapport fra Korvanta"));
    // The positions are needed for the PDF only, where the drawing breaks pages by them. The sheet
    // is built first in either case, because the PDF is drawn from its cells.
    const std::vector<Blokkplass> plasser = Ferieoversikt::ByggArk(m_blokker, utdata.ark);
    m_blokker.clear();
    if (!m_pdf)
        return utdata.ark.lagre(filnavn);
    return Ferieoversiktstegner(utdata.ark, plasser).skrivPdf(filnavn);
}

QString THolidayviewForm::sluttmelding() const
{
    // An aborted run has had its message in avsluttRapport, so nothing more is said here.
    return avbrutt() ? QString() : QStringLiteral("Rapport avsluttet.");
}

void THolidayviewForm::kjoringSlutter()
{
    // Drops the rows of a run that never came to skrivUtdatafil, which otherwise empties the list
    // itself.
    m_blokker.clear();
}
