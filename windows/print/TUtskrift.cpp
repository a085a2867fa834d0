/*
 * Builds the dialog, keeps its month list and date fields in step, and turns the choice into print
 * jobs. Init must run before a print, as it sets the employee and the period. Button1Click gets
 * the jobs from lagJobber and either prints them or, after samleJobber, adds them to m_samlet
 * until skrivSamlede sends them. The flag m_fyller marks changes made by the code itself, so that
 * the widgets' signals do not run the handlers meant for the user's changes.
 */
#include "windows/print/TUtskrift.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/TimelisteBufferVakt.h"
#include "platform/print/Skriverutskrift.h"
#include "windows/common/Timeglass.h"
#include "windows/print/Skrivervalg.h"
#include "windows/print/Timelisteutskrift.h"
#include "windows/timesheet/Undervinduer.h"

TUtskrift::TUtskrift(QWidget* parent) : QDialog(parent), m_skriver(&Skrivervalg::Programskriver())
{
    setObjectName(QStringLiteral("Utskrift"));
    setWindowTitle(QStringLiteral("Utskrift av timeliste"));
    auto* hoved = new QVBoxLayout(this);

    m_overskrift = new QLabel(QStringLiteral("Velg &måned:"), this);
    m_overskrift->setObjectName(QStringLiteral("OverskriftLabel"));
    QFont f = m_overskrift->font();
    f.setPointSize(14);
    m_overskrift->setFont(f);
    hoved->addWidget(m_overskrift);

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("ListBox1"));
    m_overskrift->setBuddy(m_liste);
    hoved->addWidget(m_liste);
    // itemClicked also covers a click on the row that is already current, where currentRowChanged
    // stays silent. When both run, the same month is merely set again.
    connect(m_liste, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(m_liste, &QListWidget::currentRowChanged, this, [this] {
        if (!m_fyller)
            ListBox1Click();
    });

    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    QFont fet(QStringLiteral("Arial"));
    fet.setBold(true);
    fet.setPointSize(12);
    m_label2->setFont(fet);
    m_label2->setStyleSheet(QStringLiteral("color: blue"));
    m_label2->hide();
    hoved->addWidget(m_label2);

    m_gruppe = new QGroupBox(QStringLiteral("Fra/til dato"), this);
    auto* datoer = new QHBoxLayout(m_gruppe);
    for (QDateEdit** p : {&m_fra, &m_til}) {
        *p = new QDateEdit(m_gruppe);
        (*p)->setCalendarPopup(true);
        (*p)->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        datoer->addWidget(*p);
        connect(*p, &QDateEdit::dateChanged, this, [this] {
            if (!m_fyller)
                DateTimePickerChange();
        });
    }
    m_fra->setObjectName(QStringLiteral("DateTimePicker1"));
    m_til->setObjectName(QStringLiteral("DateTimePicker2"));
    hoved->addWidget(m_gruppe);

    auto* knapper = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setDefault(true);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    m_avbryt->setObjectName(QStringLiteral("Button2"));
    m_skriverKnapp = new QPushButton(QStringLiteral("Velg &skriver"), this);
    m_skriverKnapp->setObjectName(QStringLiteral("Button3"));
    knapper->addWidget(m_skriverKnapp);
    knapper->addStretch();
    knapper->addWidget(m_ok);
    knapper->addWidget(m_avbryt);
    hoved->addLayout(knapper);
    connect(m_ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(m_avbryt, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(m_skriverKnapp, &QPushButton::clicked, this, [this] { Button3Click(); });
}

TUtskrift::~TUtskrift() = default;

// Sets both fields with DateTimePickerChange held off. Without that, choosing a month in the list
// would at once clear its own selection and turn the print into a date-range report.
void TUtskrift::settDatoer(const QDate& fra, const QDate& til)
{
    m_fyller = true;
    m_fra->setDate(fra);
    m_til->setDate(til);
    m_fyller = false;
}

void TUtskrift::Init(AnsattPtr AP, int MM, int AAAA, std::optional<Tider> maaned)
{
    AnsattP = AP;
    m_maaned = std::move(maaned);
    HentDagensDato();
    // The list below starts at the current month and ends at the first month without a file, so
    // without this file it would be empty.
    if (!QFileInfo::exists(HentMaanedsfilnavn(DagensMaaned, DagensAar)))
        OpprettManglendeMaanedsfiler(DagensMaaned, DagensAar);
    VisAlleMnd = MM == 0;
    m_fyller = true;
    m_liste->clear();
    m_fyller = false;
    if (VisAlleMnd) {
        // A month handed over belongs to a fixed choice; the rows of the list can name other
        // months, which lagJobber reads itself.
        m_maaned.reset();
        const int start = MndNr(AP->StartMnd, AP->StartAar);
        int mnd = DagensMaaned;
        int aar = DagensAar;
        // Row 0 is the current month and each further row one month earlier, without gaps.
        // ListBox1Click relies on this when it takes the row number as months to go back.
        while (QFileInfo::exists(HentMaanedsfilnavn(mnd, aar)) && MndNr(mnd, aar) >= start) {
            m_liste->addItem(MaanedNavn(mnd) + u' ' + QString::number(aar));
            ForrigeMnd(mnd, aar);
        }
        m_liste->show();
        m_label2->hide();
        m_overskrift->setText(QStringLiteral("Velg &måned:"));
        m_fra->setEnabled(true);
        m_til->setEnabled(true);
        m = DagensMaaned;
        aa = DagensAar;
        // Up to the 15th the previous month is preselected, from the 16th the current one: the
        // 15th gives row 1, the 16th row 0. A list with fewer than two rows can only use row 0.
        const int valgt = DagensDag > 15 || m_liste->count() < 2 ? 0 : 1;
        if (m_liste->count() > 0) {
            m_fyller = true;
            m_liste->setCurrentRow(valgt);
            m_fyller = false;
            ListBox1Click();
        }
    } else {
        m = MM;
        aa = AAAA;
        m_liste->hide();
        m_overskrift->setText(QStringLiteral("Du har valgt:"));
        m_label2->setText(MaanedNavn(m) + u' ' + QString::number(aa));
        m_label2->show();
        settDatoer(QDate(aa, m, 1), QDate(aa, m, DagerIMnd(m, aa)));
        m_fra->setEnabled(false);
        m_til->setEnabled(false);
    }
}

void TUtskrift::ListBox1Click()
{
    const int rad = m_liste->currentRow();
    // The row number is tested before item() is asked, as -1 has no item. An unselected row is
    // ignored because lagJobber goes by the selection.
    if (!VisAlleMnd || rad < 0 || !m_liste->item(rad)->isSelected())
        return;
    int mnd = DagensMaaned;
    int aar = DagensAar;
    MndTilbake(rad, mnd, aar);
    m = mnd;
    aa = aar;
    settDatoer(QDate(aar, mnd, 1), QDate(aar, mnd, DagerIMnd(mnd, aar)));
}

void TUtskrift::DateTimePickerChange()
{
    // A date of his own choosing makes it a date-range report.
    m_fyller = true;
    // The selection is what lagJobber looks at; the current row goes too, so that picking the same
    // month again counts as a change.
    m_liste->clearSelection();
    m_liste->setCurrentRow(-1);
    m_fyller = false;
}

// A selected row or a fixed month gives a timesheet; a month list without a selection gives the
// report from the first date to the second.
QList<Utskriftsjobb> TUtskrift::lagJobber()
{
    // TimelisteBuffer is shared with the rest of the program and is overwritten below, so vakt is
    // declared before the first write and lives to the end of the method.
    const TimelisteBufferVakt vakt;
    Timelisteutskrift utskrift(Skriverutskrift::Flate(*m_skriver));
    utskrift.AnsattP = AnsattP;
    const bool listevalg = VisAlleMnd && !m_liste->selectedItems().isEmpty();
    if (!listevalg && VisAlleMnd) {
        m = m_fra->date().month();
        aa = m_fra->date().year();
    }
    utskrift.m = m;
    utskrift.aa = aa;
    utskrift.BokserCreate();
    if (VisAlleMnd && !listevalg) {
        utskrift.SkrivHoursumRapport(m_fra->date(), m_til->date());
    } else {
        if (m_maaned) {
            TimelisteBuffer = *m_maaned;
        } else {
            AapneTimeliste(*AnsattP, m, aa);
            LesStatus(*AnsattP);
        }
        utskrift.SkrivUtTimeliste();
    }
    // The jobs hold their own texts and rectangles, so they outlive the boxes.
    utskrift.BokserFree();
    return utskrift.jobber();
}

bool TUtskrift::Button1Click()
{
    // Equal dates are refused as well: 1 May to 1 May gives the message, 1 May to 2 May passes.
    if (m_til->date() <= m_fra->date()) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Feil: \"Fra dato\" må være mindre enn \"til dato\"!"));
        return false;
    }
    if (!Skriverutskrift::HarSkriver(*m_skriver))
        return Skrivervalg::Meld(Skriverutskrift::Utfall::IngenSkriver);
    m_skriver->setPageOrientation(QPageLayout::Portrait);
    // Starts as Skrevet, so a print that is only collected counts as done and closes the dialog.
    Skriverutskrift::Utfall utfall = Skriverutskrift::Utfall::Skrevet;
    {
        const Timeglass timeglass;
        try {
            const QList<Utskriftsjobb> jobber = lagJobber();
            if (m_samlet)
                *m_samlet << jobber;
            else
                utfall = Skriverutskrift::Skriv(*m_skriver, jobber);
        } catch (const std::exception&) {
            utfall = Skriverutskrift::Utfall::Feil;
        }
        // Also reached after an exception, so the shared printer is left in portrait either way.
        m_skriver->setPageOrientation(QPageLayout::Portrait);
    }
    if (!Skrivervalg::Meld(utfall))
        return false;
    accept();
    return true;
}

// An engaged but empty m_samlet is what makes Button1Click collect. A second call drops whatever
// was gathered.
void TUtskrift::samleJobber()
{
    m_samlet = QList<Utskriftsjobb>();
}

bool TUtskrift::skrivSamlede()
{
    if (!m_samlet)
        return true;
    // The collection ends before printing, so a failed print is not sent again by the next call
    // and later prints go out directly.
    const QList<Utskriftsjobb> jobber = std::move(*m_samlet);
    m_samlet.reset();
    return jobber.isEmpty() || Skrivervalg::Skriv(*m_skriver, jobber);
}

// Calls the base class's reject, since the override below leads back here and would never end.
void TUtskrift::Button2Click()
{
    AvbrytTrykket = true;
    QDialog::reject();
}

void TUtskrift::reject()
{
    Button2Click();
}

void TUtskrift::Button3Click()
{
    if (Skrivervalg::Velg(*m_skriver, this))
        Skriverutskrift::NullstillSkriver(*m_skriver);
}

// Runs at every showing, so an earlier cancel does not count against the next one.
void TUtskrift::FormActivate()
{
    AvbrytTrykket = false;
}

void TUtskrift::showEvent(QShowEvent* hendelse)
{
    FormActivate();
    QDialog::showEvent(hendelse);
}

// The flag decides, not the dialog's result code; Escape and the window's close button set it too,
// through reject.
bool TUtskrift::visModalt()
{
    visModaltEllerSkript(*this, [this] { Button2Click(); });
    return !AvbrytTrykket;
}

void TUtskrift::Installer()
{
    // klar, when given, is called once the dialog is filled and before it is shown.
    Undervinduer::SettVindu(Undervinduer::Vindu::Utskrift, [](const Undervinduer::Overlevering& o) {
        TUtskrift dialog(o.eier);
        // The working timesheet is the timesheet window's month, its unsaved changes included.
        dialog.Init(o.ansatt, o.mnd, o.aar, TimelisteBuffer);
        if (o.klar)
            o.klar();
        dialog.visModalt();
    });
}

void VisUtskrift(AnsattPtr AP, int MM, int AAAA, QWidget* forelder, std::optional<Tider> maaned)
{
    TUtskrift dialog(forelder);
    dialog.Init(AP, MM, AAAA, std::move(maaned));
    dialog.visModalt();
}
