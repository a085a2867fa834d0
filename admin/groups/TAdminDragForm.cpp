/*
 * Carries one tie between employees and a working-time group, or one sick leave, from opening to
 * saving. DragNWork finds the employees and the period from the selections in the two windows,
 * sets the widgets to match and shows the dialog. While it is open, the radio buttons, the group
 * list and the turnus button keep AListP, the OK button and TurnusStartVerdi in step. On OK,
 * Button1Click gathers the state through valget, has it checked and applied, saves the employee
 * and reloads both windows. A showing has to start in DragNWork, which clears what the previous
 * one left behind.
 */
#include "admin/groups/TAdminDragForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/groups/Medlemstre.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/groups/TStartTurnusValgForm.h"
#include "admin/groups/TTAllDlgForm.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Gruppe.h"
#include "core/engine/Gruppefiler.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Timeglass.h"

namespace {

// The period an item of an employee's period list stands for.
GruppePtr Periode(const QTreeWidget* liste)
{
    // Only a selected row counts. A row that is merely current, for instance after the selection
    // was cleared, gives null, and DragNWork then stops.
    const QList<QTreeWidgetItem*> valgt = liste->selectedItems();
    const QTreeWidgetItem* e = valgt.isEmpty() ? liste->currentItem() : valgt.first();
    if (!e || (valgt.isEmpty() && !e->isSelected()))
        return nullptr;
    // The item holds the raw address of the period, so the lists have to be reloaded whenever a
    // period is replaced; see oppfrisk.
    return reinterpret_cast<GruppePtr>(e->data(0, Qt::UserRole).value<quintptr>());
}

// Builds a date and falls back to the last day of the month when the day does not exist. This
// matters when a stored day and month are moved to another year: 29 February in 2023 becomes 1
// March minus one day, 28 February. An invalid month still gives an invalid date.
QDate Dato(int dag, int mnd, int aar)
{
    const QDate d(aar, mnd, dag);
    return d.isValid() ? d : QDate(aar, mnd, 1).addMonths(1).addDays(-1);
}

} // namespace

// Both windows are kept by reference and must outlive the dialog. The signals are connected last,
// when all the widgets their handlers touch exist.
TAdminDragForm::TAdminDragForm(TJobbMedArbeidstidgrupper& grupper, TJobbMedAnsatte& ansatte, QWidget* parent)
    : QDialog(parent), m_gruppevindu(grupper), m_ansattvindu(ansatte)
{
    setObjectName(QStringLiteral("AdminDragForm"));
    auto* g = new QGridLayout(this);
    auto* navn = new QLabel(QStringLiteral("&Navn:"), this);
    m_memo1 = new QPlainTextEdit(this);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setReadOnly(true);
    m_memo1->setMaximumHeight(60);
    navn->setBuddy(m_memo1);
    g->addWidget(navn, 0, 0);
    g->addWidget(m_memo1, 0, 1, 1, 3);
    m_grupperTekst = new QLabel(QStringLiteral("Arbeidsti&d"), this);
    m_grupper = new QComboBox(this);
    m_grupper->setObjectName(QStringLiteral("MuligeArbeidstidgrupperComboBox"));
    m_grupperTekst->setBuddy(m_grupper);
    g->addWidget(m_grupperTekst, 1, 0);
    g->addWidget(m_grupper, 1, 1, 1, 3);
    m_radioBoks = new QGroupBox(this);
    m_radioBoks->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rl = new QHBoxLayout(m_radioBoks);
    m_radioGroup1 = new QButtonGroup(this);
    // The button ids equal the indexes in m_valg, so checkedId can be passed straight on as the
    // type 0 or 1 that the Swap methods expect.
    for (int i = 0; i < 2; ++i) {
        m_valg[i] = new QRadioButton(m_radioBoks);
        m_radioGroup1->addButton(m_valg[i], i);
        rl->addWidget(m_valg[i]);
    }
    g->addWidget(m_radioBoks, 2, 0, 1, 3);
    // The starting percentage. DragNWork overwrites it only when an existing sick leave is
    // changed, so a typed value otherwise stays for the next showing.
    m_prosent = new QLineEdit(QStringLiteral("50"), this);
    m_prosent->setObjectName(QStringLiteral("ProsentSatsEdit"));
    g->addWidget(m_prosent, 2, 3);
    auto* tidsrom = new QLabel(QStringLiteral("Tids&rom:"), this);
    m_fra = new QDateEdit(this);
    m_fra->setObjectName(QStringLiteral("FRAJvDatePickerEdit"));
    m_til = new QDateEdit(this);
    m_til->setObjectName(QStringLiteral("TILJvDatePickerEdit"));
    for (QDateEdit* d : {m_fra, m_til})
        d->setCalendarPopup(true);
    tidsrom->setBuddy(m_fra);
    auto* datoer = new QHBoxLayout;
    datoer->addWidget(m_fra);
    datoer->addWidget(new QLabel(QStringLiteral("-"), this));
    datoer->addWidget(m_til);
    g->addWidget(tidsrom, 3, 0);
    g->addLayout(datoer, 3, 1, 1, 3);
    m_denneUken = new QLabel(QStringLiteral("Denne uken:"), this);
    m_turnusukeNr = new QLabel(this);
    m_turnusukeNr->setObjectName(QStringLiteral("TurnusukeNrLabel"));
    g->addWidget(m_denneUken, 4, 0);
    g->addWidget(m_turnusukeNr, 4, 1);
    auto* knapper = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    m_turnus = new QPushButton(QStringLiteral("&Turnus start"), this);
    m_turnus->setObjectName(QStringLiteral("TurnusButton"));
    m_ok->setDefault(true);
    knapper->addStretch();
    for (QPushButton* k : {m_ok, m_avbryt, m_turnus})
        knapper->addWidget(k);
    g->addLayout(knapper, 5, 0, 1, 4);

    connect(m_ok, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { Button1Click(); }); });
    connect(m_avbryt, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_turnus, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { TurnusButtonClick(); }); });
    // Fires on changes made by code as well, which is why DragNWork blocks the signal while it
    // fills the list.
    connect(m_grupper, &QComboBox::currentIndexChanged, this,
            [this] { UtfoerOperasjon([this] { MuligeArbeidstidgrupperComboBoxChange(); }); });
    // idClicked reports clicks, not setChecked. Code that checks a button itself must therefore
    // also call the matching Swap method or Dato_Aar_Display.
    connect(m_radioGroup1, &QButtonGroup::idClicked, this, [this] { UtfoerOperasjon([this] { RadioGroup1Click(); }); });
}

// Finds the employee's row by address and uses the text shown there, so the dialog names people as
// the list does. An employee without a row gets the full name.
QString TAdminDragForm::ansattTekst(const Ansatt& ansatt) const
{
    for (int i = 0; i < m_ansattvindu.antallRader(); ++i) {
        if (m_ansattvindu.ansattIRad(i) == &ansatt)
            return m_ansattvindu.listView1()->topLevelItem(i)->text(0);
    }
    return HentFulltNavn(ansatt);
}

// The window number tells where the call comes from: 1, 11 and 12 are the employee window's lists
// of main working time, sick leave and time-limited working time, 2 is the tree of the group
// window. Operation 1 or 21 is a drop, 2 changes a period and 3 creates one. For example, 11 with
// 2 changes the selected sick leave.
bool TAdminDragForm::DragNWork(int vindu, int operasjon)
{
    // 1. Preconditions: without them nothing happens.
    QTreeWidget* gruppeliste = m_gruppevindu.listViewArbtid();
    if (vindu == 1 && operasjon == 3) {
        if (m_gruppevindu.antallRader() == 0) {
            PipOgMeld(QStringLiteral("Beklager, men for å benytte denne funksjonen må opprette en arbeidstidgruppe "
                                     "først!"));
            return false;
        }
        // With no group selected the first row is taken, so that the group window has a selection
        // from here on.
        if (m_gruppevindu.antallValgte() == 0)
            m_gruppevindu.velgRad(0);
    }
    const bool fraAnsattvinduet = vindu == 1 || vindu == 11 || vindu == 12;
    if (fraAnsattvinduet && m_ansattvindu.antallValgte() == 0)
        return false;
    GruppePtr periode = nullptr;
    AnsattPtr treAnsatt = nullptr;
    if (operasjon == 2 && fraAnsattvinduet) {
        QTreeWidget* liste = vindu == 11   ? m_ansattvindu.sykemeldingListe()
                             : vindu == 12 ? m_ansattvindu.tidsavgrensetListe()
                                           : m_ansattvindu.hovedarbeidstidListe();
        periode = Periode(liste);
        if (!periode)
            return false;
    }
    if (vindu == 2 && operasjon == 1 && !m_gruppevindu.valgtGruppe())
        return false;
    if (vindu == 2 && operasjon == 2) {
        // A change from the tree needs a node at the period level with both employee and period
        // set; a click on any other level ends here.
        const Medlemsnode* n = m_gruppevindu.node(m_gruppevindu.treeView1()->currentItem());
        if (!n || n->nivaa != PeriodeNivaa || !n->ansatt || !n->periode)
            return false;
        treAnsatt = n->ansatt;
        periode = n->periode;
    }

    // 2. Reset.
    TurnusDatoSatt = false;
    m_denneUken->hide();
    m_turnusukeNr->hide();
    AnsatteMultipleSelect = false;
    SykemeldingValgt = false;
    TidsavgrensetArbtidValgt = false;
    DraogSlipp = operasjon == 1 || operasjon == 21;

    // 3. Working time or sick leave.
    SykemeldingValgt = vindu == 11;
    if (!SykemeldingValgt) {
        m_grupper->show();
        m_grupperTekst->show();
        m_radioBoks->setTitle(QStringLiteral("&Arbeidstid"));
        m_valg[0]->setText(QStringLiteral("Hovedarbeidstid"));
        m_valg[1]->setText(QStringLiteral("Tidsavgrenset"));
        m_turnus->show();
        m_prosent->hide();
        // Checking by code does not run RadioGroup1Click, so the date format is set by hand on the
        // next line.
        m_valg[vindu == 12 ? 1 : 0]->setChecked(true);
        Dato_Aar_Display(vindu == 12);
    } else {
        m_radioBoks->setTitle(QStringLiteral("&Sykmeldt til"));
        m_valg[0]->setText(QStringLiteral("Prosentsats"));
        m_valg[1]->setText(QStringLiteral("Annen arbeidstid"));
        m_valg[0]->setChecked(true);
        m_turnus->hide();
        // AnsattP and the group list are not set up yet, so the OK state worked out in here is
        // provisional. The call to MuligeArbeidstidgrupperComboBoxChange near the end settles it.
        SwapSykemeldingstype(0);
        Dato_Aar_Display(true);
    }

    // 4. Dates: the current year.
    HentDagensDato();
    m_fra->setDate(QDate(DagensAar, 1, 1));
    m_til->setDate(QDate(DagensAar, 12, 31));
    TurnusStartVerdi = QDate();

    // 5. The employee and the period to change.
    AnsattP = treAnsatt ? treAnsatt : m_ansattvindu.valgtAnsatt();
    // Null means create and non-null means change; Button1Click and TurnusButtonClick branch on
    // this.
    GruppeTilknytning = operasjon == 2 ? periode : nullptr;
    if (GruppeTilknytning) {
        const Gruppe& p = *GruppeTilknytning;
        // Main working time is shown without a year, so its day and month are placed in the
        // current year. Other periods keep their own years.
        const bool aarlig = p.Art == Hovedarbeidstid;
        m_fra->setDate(Dato(p.FraDag, p.FraMnd, aarlig ? DagensAar : p.FraAar));
        m_til->setDate(Dato(p.TilDag, p.TilMnd, aarlig ? DagensAar : p.TilAar));
        if (SykemeldingValgt) {
            // Norwegian format with two decimals and a decimal comma: 50 is shown as 50,00.
            m_prosent->setText(QLocale(QLocale::NorwegianBokmal, QLocale::Norway).toString(p.SykeProsent, 'f', 2));
            // A stored percentage of 0 marks a sick leave that uses another working time, so 0
            // selects the second button and shows the group list, while 50 selects the first and
            // shows the percentage.
            const int type = p.SykeProsent == 0 ? 1 : 0;
            m_valg[type]->setChecked(true);
            SwapSykemeldingstype(type);
        } else {
            // The period's own kind decides here and overrides the button chosen from the window
            // number in step 3.
            m_valg[p.Art == Tidsavgrenset ? 1 : 0]->setChecked(true);
            Dato_Aar_Display(p.Art == Tidsavgrenset);
        }
    }

    // 6. Caption and focus.
    if (operasjon == 2)
        setWindowTitle(SykemeldingValgt ? QStringLiteral("Endre sykemelding")
                                        : QStringLiteral("Endre tilknytning av arbeidstid"));
    else if (operasjon == 3)
        setWindowTitle(SykemeldingValgt ? QStringLiteral("Opprett ny sykemelding")
                                        : QStringLiteral("Opprett ny tilknytning til arbeidstidgruppe"));
    else
        setWindowTitle(QStringLiteral("Dra & Slipp"));
    // A drop with operation 21 starts as time-limited, with years shown; operation 1 keeps the
    // button set in step 3.
    if (operasjon == 21) {
        m_valg[1]->setChecked(true);
        Dato_Aar_Display(true);
    }
    // New working time opens with no group chosen, so the cursor starts in the group list. In the
    // other cases it starts in the from date.
    ComboBoxSetFocus = operasjon == 3 && !SykemeldingValgt;

    // 7. The employees concerned.
    m_ansatte.clear();
    QString navn;
    // The tree gives exactly one employee, whatever is selected in the employee window, and
    // AnsatteMultipleSelect stays false from the reset.
    if (treAnsatt) {
        m_ansatte.push_back(treAnsatt);
        navn = HentFulltNavn(*treAnsatt);
    } else {
        m_ansatte = m_ansattvindu.valgteAnsatte();
        for (const AnsattPtr a : m_ansatte)
            navn += ansattTekst(*a) + QStringLiteral("; ");
        AnsatteMultipleSelect = m_ansatte.size() > 1;
    }
    m_memo1->setPlainText(navn);

    // 8. The group list.
    m_grupper->blockSignals(true);
    m_grupper->clear();
    // The rows are added in the order of the group window, because the handler uses the index here
    // as a row number there. Sorting this list would pick wrong groups.
    for (int i = 0; i < m_gruppevindu.antallRader(); ++i)
        m_grupper->addItem(gruppeliste->topLevelItem(i)->text(0));
    int valgt = -1;
    if (GruppeTilknytning) {
        const QString gruppenavn = HentGruppeNavn(GruppeTilknytning->GruppeNr);
        valgt = m_grupper->findText(gruppenavn, Qt::MatchExactly);
    } else if (DraogSlipp && m_gruppevindu.valgtGruppe()) {
        valgt = m_gruppevindu.FinnListViewGruppe(m_gruppevindu.valgtGruppe()->GruppeNr);
    }
    // A combo box makes the first item added to it current. Setting -1 removes that choice, so OK
    // stays disabled until the user picks a group.
    m_grupper->setCurrentIndex(valgt);
    m_grupper->blockSignals(false);
    GruppeSluppet = DraogSlipp ? m_gruppevindu.valgtGruppe() : nullptr;
    MuligeArbeidstidgrupperComboBoxChange();
    if (ComboBoxSetFocus)
        m_grupper->setFocus();
    else
        m_fra->setFocus();
    return visModaltEllerSkript(*this, [this] { reject(); }) == QDialog::Accepted;
}

void TAdminDragForm::MuligeArbeidstidgrupperComboBoxChange()
{
    const int i = m_grupper->currentIndex();
    // AListP follows the list even while the list is hidden, so readers must test the visibility
    // first, as valget does.
    AListP = i >= 0 ? m_gruppevindu.gruppeIRad(i) : nullptr;
    // A start can be chosen for a group with more than one turnus week and a single employee: 1
    // week disables the button, 4 weeks enable it.
    m_turnus->setEnabled(AListP && AntallTurnusUker(AListP->GruppeNr) > 1 && !AnsatteMultipleSelect);
    SettOkKnappDisableEnable();
}

void TAdminDragForm::SettOkKnappDisableEnable()
{
    // isHidden tells whether the list itself was hidden and works before the dialog is on screen,
    // where isVisible would be false for every child. A hidden list needs no choice.
    if (!m_grupper->isHidden() && m_grupper->currentIndex() < 0) {
        m_ok->setEnabled(false);
        return;
    }
    // For a single employee, OK also requires that ErLederFor accepts the logged-in user; no
    // employee at all disables it too.
    if (!AnsatteMultipleSelect && (!AnsattP || !ErLederFor(*AnsattP, InnloggetAnsatt))) {
        m_ok->setEnabled(false);
        return;
    }
    m_ok->setEnabled(true);
}

void TAdminDragForm::SwapSykemeldingstype(int type)
{
    // Percentage and group list exclude each other. The list's visibility is also state: the OK
    // check and valget both read it.
    m_prosent->setVisible(type == 0);
    m_grupper->setVisible(type == 1);
    m_grupperTekst->setVisible(type == 1);
    SettOkKnappDisableEnable();
}

void TAdminDragForm::SwapArbtidtype(int type)
{
    TidsavgrensetArbtidValgt = type == 1;
    Dato_Aar_Display(type == 1);
}

// Only the format changes. The dates keep their year when it is not shown, and valget passes full
// dates on.
void TAdminDragForm::Dato_Aar_Display(bool medAar)
{
    const QString format = medAar ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM");
    m_fra->setDisplayFormat(format);
    m_til->setDisplayFormat(format);
}

void TAdminDragForm::RadioGroup1Click()
{
    const int i = m_radioGroup1->checkedId();
    if (SykemeldingValgt)
        SwapSykemeldingstype(i);
    else
        SwapArbtidtype(i);
}

void TAdminDragForm::TurnusButtonClick()
{
    if (!AListP)
        return;
    HentDagensDato();
    const QDate idag(DagensAar, DagensMaaned, DagensDag);
    // The date proposed is the start already chosen in this showing, else the one stored on the
    // period, else today. A stored TurnusStart of 0 means none.
    QDate vist = TurnusStartVerdi;
    if (!TurnusDatoSatt || !vist.isValid()) {
        vist = idag;
        if (GruppeTilknytning && GruppeTilknytning->TurnusStart) {
            int d = 0, m = 0, a = 0;
            DagNrTilDato(GruppeTilknytning->TurnusStart, d, m, a);
            vist = QDate(a, m, d);
        }
    }
    TStartTurnusValgForm form(this);
    form.settDato(vist);
    // Cancel leaves the start chosen before, if any.
    if (form.visModalt() != QDialog::Accepted)
        return;
    const QDate valgt = form.dato();
    TurnusDatoSatt = true;
    TurnusStartVerdi = valgt;
    if (GruppeTilknytning) {
        m_denneUken->show();
        m_turnusukeNr->setText(
            TurnusukeTekst(DagNr(valgt.day(), valgt.month(), valgt.year()), AntallTurnusUker(AListP->GruppeNr), idag));
        m_turnusukeNr->show();
    }
}

// Takes a snapshot of the widgets for the rules functions, so these never touch the dialog.
Tilknytningsvalg TAdminDragForm::valget() const
{
    Tilknytningsvalg v;
    v.sykemelding = SykemeldingValgt;
    // The second button means time-limited for working time but another working time for sick
    // leave, hence the test on SykemeldingValgt. Sick leave with that button gives tidsavgrenset
    // false, prosentsats false and the number of the chosen group.
    v.tidsavgrenset = !SykemeldingValgt && m_valg[1]->isChecked();
    v.prosentsats = !SykemeldingValgt || m_valg[0]->isChecked();
    v.prosentTekst = m_prosent->text();
    // A group chosen before the list was hidden is still in AListP; it must not follow a sick
    // leave given as a percentage, so 0 is sent.
    v.gruppeNr = !m_grupper->isHidden() && AListP ? AListP->GruppeNr : 0;
    v.fra = m_fra->date();
    v.til = m_til->date();
    v.turnusValgt = TurnusDatoSatt && TurnusStartVerdi.isValid();
    v.turnusStart =
        v.turnusValgt ? DagNr(TurnusStartVerdi.day(), TurnusStartVerdi.month(), TurnusStartVerdi.year()) : 0;
    v.turnusMulig = m_turnus->isEnabled();
    v.flereAnsatte = AnsatteMultipleSelect;
    return v;
}

void TAdminDragForm::oppfrisk()
{
    m_ansattvindu.lesinndataGrupper();
    m_gruppevindu.LesInnDataMedlemmer();
}

bool TAdminDragForm::Button1Click()
{
    // The method is public and can be called without a click, so the button's state is tested here
    // as well.
    if (!m_ok->isEnabled())
        return false;
    const Tilknytningsvalg v = valget();
    float prosent = 0;
    // Returns an error text, empty when all is well, and fills in the percentage read from the
    // text. The last argument tells whether a period is being changed.
    const QString feil = SjekkTilknytning(v, prosent, GruppeTilknytning != nullptr);
    if (!feil.isEmpty()) {
        PipOgMeld(feil);
        return false;
    }
    if (GruppeTilknytning && AnsattP) {
        const Endringsresultat r = EndreTilknytning(*AnsattP, GruppeTilknytning, v, prosent);
        // Taken over before the error test, because the period may have a new address on failure
        // too. A second OK with the old pointer would use a period that is gone.
        GruppeTilknytning = r.periode;
        if (!r.feil.isEmpty()) {
            // The old period is back, but at a new place: the lists must not keep the old one.
            oppfrisk();
            PipOgMeld(r.feil);
            return false;
        }
        LagreAnsattRecord(*AnsattP, AnsattEndret);
        oppfrisk();
        accept();
        return true;
    }
    if (AnsatteMultipleSelect) {
        Flereresultat r;
        {
            // The inner block ends the hourglass and the question dialog before the windows are
            // reloaded and the dialog closes.
            Timeglass timeglass;
            TTAllDlgForm spoersmaal(this);
            r = OpprettForFlere(
                m_ansatte, v, prosent,
                [this](const Ansatt& a) {
                    if (statuslinje)
                        statuslinje(QStringLiteral("Behandler ansatte: ") + ansattTekst(a));
                },
                [this, &spoersmaal](const Ansatt& a) {
                    // The wait cursor is taken off while the question is open and put back
                    // afterwards. Override cursors are a stack, so the two calls must stay paired.
                    QApplication::restoreOverrideCursor();
                    const int svar = spoersmaal.Spoer(QStringLiteral("Navn: ") + ansattTekst(a),
                                                      QStringLiteral("Eksisterende arbeidstidtilknyttning/medlemskap "
                                                                     "finnes i dette intervallet. Vil du overskrive?"),
                                                      true);
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                    // The numbers Spoer returns have to match the values of Svar.
                    return static_cast<Svar>(svar);
                },
                [](Ansatt& a) { LagreAnsattRecord(a, AnsattEndret); });
            if (statuslinje)
                statuslinje(QString());
        }
        // Employees saved before a stop stay saved, so the lists are reloaded in that case too,
        // while the dialog remains open.
        if (r.lagret > 0)
            oppfrisk();
        if (r.stoppet)
            return false;
        accept();
        return true;
    }
    if (!AnsattP)
        return false;
    const Opprettelse r = OpprettForEn(*AnsattP, v, prosent, [this](const QString& tekst) {
        TTAllDlgForm spoersmaal(this);
        return static_cast<Svar>(spoersmaal.Spoer(QString(), tekst, false));
    });
    if (!r.feil.isEmpty()) {
        PipOgMeld(r.feil);
        return false;
    }
    if (r.lagret) {
        LagreAnsattRecord(*AnsattP, AnsattEndret);
        oppfrisk();
    }
    // Saving and closing are separate results. Closing without saving counts as cancel, yet
    // returns true because the dialog closed; saving without closing reloads the lists and leaves
    // the dialog open.
    if (r.lukk) {
        if (r.lagret)
            accept();
        else
            reject();
        return true;
    }
    return false;
}
