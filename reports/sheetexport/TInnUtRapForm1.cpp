/*
 * Puts a window around the timesheet export: it holds the controls for the run and fills in the
 * hooks that the report frame calls. skrivTitler builds a Timelisteeksport from the chosen columns
 * and dates, behandleAnsatt passes it one employee at a time, and kjoringSlutter drops it. The
 * exporter keeps a reference to the frame's output and raw pointers to its columns, so it is meant
 * to live for one run.
 */
#include "reports/sheetexport/TInnUtRapForm1.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "reports/frame/Tidsromvalg.h"
#include "reports/sheetexport/Timelisteeksport.h"

TInnUtRapForm1::TInnUtRapForm1(QWidget* parent)
    : TRapportramme(parent), m_fra(new QDateEdit(this)), m_til(new QDateEdit(this)),
      m_nummerformat(new QLineEdit(QStringLiteral("0,00"), this)),
      m_inaktive(new QCheckBox(QStringLiteral("Ta også med ansatte som er merket inaktive i Korvanta Admin"), this)),
      m_radgrense(Timelisteeksport::SisteArkrad)
{
    StartBtn()->setText(QStringLiteral("&Start"));
    auto* forklaring = new QLabel(
        QStringLiteral("Denne rapporten viser detaljert informasjon pr. dag med summeringslinje. Rapporten kan vise "
                       "ansattinformasjon,  inn- og utregistreringer og summerte totaler. Velg felt, tidsrom og "
                       "avdeling(er) og trykk deretter på Start. "),
        this);
    forklaring->setWordWrap(true);
    auto* merk = new QLabel(
        QStringLiteral("Merk: Dette er en tung rapport ved valg av mange ansatte, men rapporten er laget slik at den "
                       "kan jobbe i bakgrunnen mens du gjør andre ting. Dersom Excel ikke er installert, vil rapporten "
                       "prøve å starte programmet som er tilknyttet behandlingen av CSV filer. "),
        this);
    merk->setWordWrap(true);

    QGroupBox* tidsrom = LagTidsromvalg(this, m_fra, m_til);

    auto* formatEtikett = new QLabel(QStringLiteral("Microsoft Excel nummerformat (Se Format Celle i Excel) "), this);
    formatEtikett->setBuddy(m_nummerformat);

    periodeomraade()->addWidget(forklaring);
    periodeomraade()->addWidget(merk);
    periodeomraade()->addWidget(tidsrom);
    periodeomraade()->addWidget(formatEtikett);
    periodeomraade()->addWidget(m_nummerformat);
    periodeomraade()->addWidget(m_inaktive);
    resize(520, 620);
}

// Defined here because the header only declares Timelisteeksport, and the unique_ptr needs the
// whole type to delete it.
TInnUtRapForm1::~TInnUtRapForm1() = default;

QStringList TInnUtRapForm1::FeltListe() const
{
    return Timelisteeksport::FeltListe();
}

// The frame gets the same constant that the exporter writes its header row at, so the two agree on
// where data starts.
int TInnUtRapForm1::tittelRad() const
{
    return Timelisteeksport::TittelRad;
}

// The check box is asked only for an employee whose Inaktiv is not 0, and it is read at each call.
bool TInnUtRapForm1::taMedAnsatt(const Ansatt& ansatt) const
{
    return ansatt.Inaktiv == 0 || m_inaktive->isChecked();
}

void TInnUtRapForm1::fyllPeriodekontroller()
{
    const QDate forste(DagensAar, DagensMaaned, 1);
    const QDate siste(DagensAar, DagensMaaned, forste.daysInMonth());
    for (QDateEdit* velger : {m_fra, m_til}) {
        velger->setMinimumDate(QDate(1900, 1, 1));
        velger->setMaximumDate(siste);
    }
    // addDays(14) from the 1st gives the 15th, so the default period is 15 days with both ends
    // counted.
    m_fra->setDate(forste);
    m_til->setDate(qMin(forste.addDays(14), siste));
}

void TInnUtRapForm1::skrivTitler(Rapportutdata& utdata)
{
    QList<TExcelKolonne*> valgte;
    for (const auto& k : kolonner())
        valgte << k.get();
    // The user can close the window while a long run lasts: the run's beat comes between months
    // too, and costs the run nothing between beats.
    m_eksport = std::make_unique<Timelisteeksport>(
        valgte, m_fra->date(), m_til->date(), utdata,
        [this](const Ansatt& ansatt, int mnd, int aar) {
            fremdriftstakt();
            return lesTimeliste(ansatt, mnd, aar);
        },
        [this](Ansatt& ansatt) { lesStatus(ansatt); }, m_radgrense);
    if (utdata.excel) {
        // Rows go to the file as they are made; the frame finishes the workbook at the end.
        const QString feil = utdata.ark.stroem(sisteUtdatafil() + QStringLiteral(".tmp"));
        if (!feil.isEmpty())
            throw TimelisteFeil(feil);
        utdata.ark.settKolonnebredde(2, 4, 16);
        utdata.ark.settKolonnebredde(5, 19, 12);
    }
    m_eksport->SkrivTitler();
}

void TInnUtRapForm1::behandleAnsatt(Ansatt& ansatt, Rapportutdata&)
{
    // Without an exporter, before skrivTitler or after kjoringSlutter, the employee is passed
    // over.
    if (m_eksport)
        m_eksport->BeregnAnsattDager(ansatt);
}

void TInnUtRapForm1::kjoringSlutter()
{
    m_eksport.reset();
}
