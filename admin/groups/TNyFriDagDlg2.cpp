/*
 * Lets the user add or change a day off stored either as an offset from Easter Sunday or as a date
 * that counts only on a working day. LeggTil or Endre comes first: it keeps the group, and for a
 * change also the day, and fills the fields before visModalt runs the dialog. Templates, radio
 * buttons and spin boxes only alter the fields; Button1Click turns them into a day and one code
 * and writes them to the group. That code carries both kinds of date, so the places that read it
 * and the one that writes it must use the same offsets.
 */
#include "admin/groups/TNyFriDagDlg2.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "admin/groups/Fridagregler.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Fridag.h"
#include "core/engine/List.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Lydsignal.h"

// The member has the same name as the free function that fills it, so the :: is needed to reach
// the function.
TNyFriDagDlg2::TNyFriDagDlg2(QWidget* parent) : QDialog(parent), NordiskeBevFriDager(::NordiskeBevFriDager())
{
    setObjectName(QStringLiteral("NyFriDagDlg2"));
    setWindowTitle(QStringLiteral("Legg til ny bevegelig fridag/helligdag"));
    auto* hoved = new QVBoxLayout(this);
    m_navnGruppe = new QGroupBox(QStringLiteral("Lag en ny fridag eller velg en ferdigdefinert fra listen"), this);
    auto* navn = new QHBoxLayout(m_navnGruppe);
    m_comboBox1 = new QComboBox(m_navnGruppe);
    m_comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox1->setEditable(true);
    // Enter would otherwise append the typed text as a new item, while the handlers rely on an
    // item's index being its position in NordiskeBevFriDager.
    m_comboBox1->setInsertPolicy(QComboBox::NoInsert);
    m_comboBox1->lineEdit()->setMaxLength(20);
    for (const TBevDag& d : NordiskeBevFriDager)
        m_comboBox1->addItem(d.Navn);
    auto* navnEtikett = new QLabel(QStringLiteral("&Navn"), m_navnGruppe);
    navnEtikett->setBuddy(m_comboBox1);
    navn->addWidget(navnEtikett);
    navn->addWidget(m_comboBox1, 1);
    hoved->addWidget(m_navnGruppe);

    m_radioButton1 = new QRadioButton(QStringLiteral("Tidspunkt er relatert til 1. påskedag"), this);
    m_radioButton1->setObjectName(QStringLiteral("RadioButton1"));
    m_radioButton2 = new QRadioButton(QStringLiteral("Kun hvis dato faller på en hverdag"), this);
    m_radioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* valg = new QButtonGroup(this);
    valg->addButton(m_radioButton1);
    valg->addButton(m_radioButton2);

    m_paaskeGruppe = new QGroupBox(QStringLiteral("Dag relatert til 1. påskedag (+/- ant dager)"), this);
    auto* p = new QHBoxLayout(m_paaskeGruppe);
    m_paaskeLabel = new QLabel(QStringLiteral("Dato = 1. påskedag"), m_paaskeGruppe);
    m_spinEdit1 = new QSpinBox(m_paaskeGruppe);
    m_spinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    m_spinEdit1->setRange(-99, 99);
    p->addWidget(m_paaskeLabel);
    p->addWidget(m_spinEdit1);
    p->addWidget(new QLabel(QStringLiteral("dag(er)"), m_paaskeGruppe));
    p->addStretch(1);

    m_hverdagGruppe = new QGroupBox(QStringLiteral("Angi dato for denne fridagen"), this);
    auto* h = new QHBoxLayout(m_hverdagGruppe);
    m_spinEdit2 = new QSpinBox(m_hverdagGruppe);
    m_spinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    m_spinEdit2->setRange(1, 31);
    m_comboBox2 = new QComboBox(m_hverdagGruppe);
    m_comboBox2->setObjectName(QStringLiteral("ComboBox2"));
    m_comboBox2->addItems(MaanedListe());
    h->addWidget(m_spinEdit2);
    h->addWidget(m_comboBox2);
    h->addStretch(1);

    hoved->addWidget(m_radioButton1);
    hoved->addWidget(m_paaskeGruppe);
    hoved->addWidget(m_radioButton2);
    hoved->addWidget(m_hverdagGruppe);

    const OkAvbrytKnapper okAvbryt = LagOkAvbryt(this);
    QDialogButtonBox* knapper = okAvbryt.boks;
    m_button1 = okAvbryt.ok;
    // OK does not close the dialog by itself: Button1Click calls accept() only once the day is
    // stored.
    connect(knapper, &QDialogButtonBox::accepted, this, [this] { UtfoerOperasjon([this] { Button1Click(); }); });
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    hoved->addWidget(knapper);

    // activated and clicked come from the user, not from setCurrentIndex or setChecked, so LeggTil
    // and Endre can fill the fields without running these handlers. valueChanged below does fire
    // for setValue, which keeps the Easter label in step.
    connect(m_comboBox1, &QComboBox::activated, this, [this] { UtfoerOperasjon([this] { ComboBox1Change(); }); });
    connect(m_radioButton1, &QRadioButton::clicked, this, [this] { UtfoerOperasjon([this] { RadioButton1Click(); }); });
    connect(m_radioButton2, &QRadioButton::clicked, this, [this] { UtfoerOperasjon([this] { RadioButton2Click(); }); });
    connect(m_spinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
}

void TNyFriDagDlg2::velgValg(bool paaske)
{
    // An exclusive group ignores unchecking its checked button, so when switching to a date the
    // first call may do nothing; checking the second button then releases the first. Both must be
    // set before oppdaterOk reads them.
    m_radioButton1->setChecked(paaske);
    m_radioButton2->setChecked(!paaske);
    m_paaskeGruppe->setVisible(paaske);
    m_hverdagGruppe->setVisible(!paaske);
    oppdaterOk();
}

void TNyFriDagDlg2::oppdaterOk()
{
    // Without a kind of date the day would be stored with no date at all.
    m_button1->setEnabled(m_radioButton1->isChecked() || m_radioButton2->isChecked());
}

void TNyFriDagDlg2::LeggTil(List& gruppe)
{
    // Only the address is kept, so the group must live until the dialog is done. A null m_fridag
    // is what makes Button1Click add instead of change.
    m_gruppe = &gruppe;
    m_fridag = nullptr;
    setWindowTitle(QStringLiteral("Legg til ny bevegelig fridag/helligdag"));
    m_navnGruppe->setTitle(QStringLiteral("Lag en ny fridag eller velg en ferdigdefinert fra listen"));
    m_paaskeGruppe->hide();
    m_hverdagGruppe->hide();
    // Both off: an exclusive group keeps one checked unless it lets go for a moment.
    auto* gruppeKnapper = m_radioButton1->group();
    if (gruppeKnapper)
        gruppeKnapper->setExclusive(false);
    m_radioButton1->setChecked(false);
    m_radioButton2->setChecked(false);
    if (gruppeKnapper)
        gruppeKnapper->setExclusive(true);
    m_comboBox1->setCurrentIndex(-1);
    m_comboBox1->setEditText(QString());
    m_spinEdit1->setValue(0);
    m_spinEdit2->setValue(1);
    m_comboBox2->setCurrentIndex(0);
    oppdaterOk();
}

void TNyFriDagDlg2::Endre(List& gruppe, Fridag& fridag)
{
    m_gruppe = &gruppe;
    m_fridag = &fridag;
    setWindowTitle(QStringLiteral("Endre navn eller tidsperiode for bevegelig fridag"));
    m_navnGruppe->setTitle(QString());
    // Must come before the text, since changing the index replaces what is in the edit field. With
    // no index, RadioButton1Click finds no template to take an offset from.
    m_comboBox1->setCurrentIndex(-1);
    m_comboBox1->setEditText(TekstFraLagret(fridag.Navn));
    // FraDag and FraMnd are enough, because Button1Click stores the same values for from and to.
    // Above 239 the code is a date: HverdagKodeStart + 5 gives index 4, May. Otherwise it is an
    // Easter offset: PaaskedagKode - 2 gives -2, two days before Easter Sunday.
    if (fridag.FraMnd > 239) {
        m_spinEdit2->setValue(fridag.FraDag);
        m_comboBox2->setCurrentIndex(fridag.FraMnd - HverdagKodeStart - 1);
        velgValg(false);
    } else {
        m_spinEdit1->setValue(fridag.FraMnd - PaaskedagKode);
        velgValg(true);
    }
}

int TNyFriDagDlg2::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TNyFriDagDlg2::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    m_comboBox1->setFocus(Qt::OtherFocusReason);
}

void TNyFriDagDlg2::ComboBox1Change()
{
    const int i = m_comboBox1->currentIndex();
    // Index -1 means that no template is chosen; the fields then stay as they are.
    if (i < 0 || i >= AntallBevFridager)
        return;
    const TBevDag& d = NordiskeBevFriDager[static_cast<std::size_t>(i)];
    // The template decides the kind of date as well: its code either gives the Easter offset, with
    // Dag unused, or a month to go with Dag.
    if (d.Mnd < 241) {
        m_spinEdit1->setValue(d.Mnd - PaaskedagKode);
        velgValg(true);
    } else {
        m_spinEdit2->setValue(d.Dag);
        m_comboBox2->setCurrentIndex(d.Mnd - HverdagKodeStart - 1);
        velgValg(false);
    }
}

void TNyFriDagDlg2::RadioButton1Click()
{
    const int i = m_comboBox1->currentIndex();
    // Typing over a chosen template leaves the index where it was, so the text is compared too. A
    // name of the user's own therefore keeps the offset already entered.
    if (i >= 0 && i < AntallBevFridager && m_comboBox1->currentText() == m_comboBox1->itemText(i)) {
        const TBevDag& d = NordiskeBevFriDager[static_cast<std::size_t>(i)];
        if (d.Mnd < 241)
            m_spinEdit1->setValue(d.Mnd - PaaskedagKode);
    }
    velgValg(true);
}

void TNyFriDagDlg2::RadioButton2Click()
{
    velgValg(false);
}

void TNyFriDagDlg2::SpinEdit1Change()
{
    // The spin box shows a minus itself but no plus: 39 reads "1. påskedag +" and 39, while -3
    // needs no extra sign.
    m_paaskeLabel->setText(QStringLiteral("Dato = 1. påskedag") +
                           (m_spinEdit1->value() > 0 ? QStringLiteral(" +") : QString()));
}

bool TNyFriDagDlg2::Button1Click()
{
    // The button state is tested here as well because the method is public and can be called
    // without a click.
    if (!m_gruppe || !m_button1->isEnabled())
        return false;
    const QString navn = m_comboBox1->currentText().trimmed();
    if (navn.isEmpty()) {
        PipOgMeld(QStringLiteral("Navn på fridag må fylles ut!"));
        return false;
    }
    // Defaults for the Easter kind, where day 1 is only a filler and the offset is in the code: 49
    // days after Easter is stored as PaaskedagKode + 49.
    int dag = 1;
    int kode = PaaskedagKode + m_spinEdit1->value();
    // For a date the month index moves into the code: 17 May has index 4 and becomes day 17 with
    // code HverdagKodeStart + 5, which Endre reads back.
    if (m_radioButton2->isChecked()) {
        dag = m_spinEdit2->value();
        kode = HverdagKodeStart + m_comboBox2->currentIndex() + 1;
    }
    // The edit field limits characters; this limits the converted bytes to 20.
    const QByteArray lagret = TekstTilLagret(navn).left(20);
    // A single day is its own start and end, hence day and code twice. Changing returns a bool and
    // adding a pointer, so the pointer is compared with nullptr to give one result.
    const bool ok = m_fridag ? EndreFridag(*m_gruppe, m_fridag, lagret, dag, dag, kode, kode)
                             : LeggTilFridag(*m_gruppe, ArbeidsDag(), lagret, dag, dag, kode, kode) != nullptr;
    // On failure the dialog stays open with the fields untouched, so the user can adjust the date
    // and try again.
    if (!ok) {
        PipOgMeld(QStringLiteral("Feil. Datoer for fridager overlapper hverandre."));
        return false;
    }
    accept();
    return true;
}
