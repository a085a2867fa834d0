/*
 * Lets the user add or change a day off with a fixed from and to date, typed in or taken from a
 * list of templates. LeggTil or Endre must run before visModalt, since they set the group that
 * Button1Click writes to and decide, through m_fridag, whether it adds or changes. Months are
 * combo indexes from 0 in the fields but numbers from 1 in the stored day, so values are shifted
 * by one on the way in and out.
 */
#include "admin/groups/TNyFridagDlg1.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "admin/groups/Fridagregler.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Fridag.h"
#include "core/engine/List.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Lydsignal.h"

// The :: picks the free function; without it the name would mean the member being initialised.
TNyFridagDlg1::TNyFridagDlg1(QWidget* parent) : QDialog(parent), NordiskeOrdFridager(::NordiskeOrdFridager())
{
    setObjectName(QStringLiteral("NyFridagDlg1"));
    setWindowTitle(QStringLiteral("Legg til ny fridag"));
    auto* hoved = new QVBoxLayout(this);
    m_navnGruppe = new QGroupBox(QStringLiteral("Lag en ny fridag, eller velg en ferdigdefinert fra listen"), this);
    auto* navn = new QHBoxLayout(m_navnGruppe);
    m_comboBox1 = new QComboBox(m_navnGruppe);
    m_comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox1->setEditable(true);
    // Keeps typed names out of the list, so that an item's index stays equal to its position in
    // NordiskeOrdFridager.
    m_comboBox1->setInsertPolicy(QComboBox::NoInsert);
    m_comboBox1->lineEdit()->setMaxLength(20);
    for (const TOrdDag& d : NordiskeOrdFridager)
        m_comboBox1->addItem(d.Navn);
    auto* navnEtikett = new QLabel(QStringLiteral("&Navn"), m_navnGruppe);
    navnEtikett->setBuddy(m_comboBox1);
    navn->addWidget(navnEtikett);
    navn->addWidget(m_comboBox1, 1);
    hoved->addWidget(m_navnGruppe);

    auto* dato = new QGroupBox(QStringLiteral("Angi fra og til &dato "), this);
    auto* d = new QHBoxLayout(dato);
    // Both helpers make their controls children of the group box, which then deletes them. The
    // object name is passed in so that the from and to controls can be told apart.
    const auto dag = [dato](const char* objektnavn) {
        auto* s = new QSpinBox(dato);
        s->setObjectName(QLatin1String(objektnavn));
        s->setRange(1, 31);
        return s;
    };
    const auto mnd = [dato](const char* objektnavn) {
        auto* c = new QComboBox(dato);
        c->setObjectName(QLatin1String(objektnavn));
        c->addItems(MaanedListe());
        return c;
    };
    m_inputFraDag = dag("InputFraDag");
    m_inputFraMnd = mnd("InputFraMnd");
    m_inputTilDag = dag("InputTilDag");
    m_inputTilMnd = mnd("InputTilMnd");
    d->addWidget(m_inputFraDag);
    d->addWidget(m_inputFraMnd);
    d->addWidget(new QLabel(QStringLiteral("-"), dato));
    d->addWidget(m_inputTilDag);
    d->addWidget(m_inputTilMnd);
    hoved->addWidget(dato);

    QDialogButtonBox* knapper = LagOkAvbryt(this).boks;
    // Connected to Button1Click instead of accept(), so that a refused input leaves the dialog
    // open.
    connect(knapper, &QDialogButtonBox::accepted, this, [this] { UtfoerOperasjon([this] { Button1Click(); }); });
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    hoved->addWidget(knapper);
    // activated is sent for a choice by the user only, so the setCurrentIndex calls in LeggTil and
    // Endre do not overwrite the dates with those of a template.
    connect(m_comboBox1, &QComboBox::activated, this, [this] { UtfoerOperasjon([this] { ComboBox1Change(); }); });
}

void TNyFridagDlg1::LeggTil(List& gruppe)
{
    m_gruppe = &gruppe;
    // Clears the day left by an earlier Endre; otherwise OK would change that day instead of
    // adding one.
    m_fridag = nullptr;
    setWindowTitle(QStringLiteral("Legg til ny fridag"));
    m_navnGruppe->setTitle(QStringLiteral("Lag en ny fridag eller velg en ferdigdefinert fra listen"));
    m_comboBox1->setCurrentIndex(-1);
    m_comboBox1->setEditText(QString());
    m_inputFraDag->setValue(1);
    m_inputTilDag->setValue(1);
    m_inputFraMnd->setCurrentIndex(0);
    m_inputTilMnd->setCurrentIndex(0);
}

void TNyFridagDlg1::Endre(List& gruppe, Fridag& fridag)
{
    // Both are kept as addresses and used when OK is pressed, so the group and the day must still
    // exist then.
    m_gruppe = &gruppe;
    m_fridag = &fridag;
    setWindowTitle(QStringLiteral("Endre navn eller tidsperiode for fridag"));
    m_navnGruppe->setTitle(QString());
    // Done before the text is set, because a change of index also replaces the text in the edit
    // field.
    m_comboBox1->setCurrentIndex(-1);
    m_comboBox1->setEditText(TekstFraLagret(fridag.Navn));
    m_inputFraDag->setValue(fridag.FraDag);
    m_inputTilDag->setValue(fridag.TilDag);
    // Stored months start at 1 and the list at 0: May is stored as 5 and selects index 4.
    // Button1Click adds the 1 back.
    m_inputFraMnd->setCurrentIndex(fridag.FraMnd - 1);
    m_inputTilMnd->setCurrentIndex(fridag.TilMnd - 1);
}

int TNyFridagDlg1::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TNyFridagDlg1::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    m_comboBox1->setFocus(Qt::OtherFocusReason);
}

void TNyFridagDlg1::ComboBox1Change()
{
    const int i = m_comboBox1->currentIndex();
    if (i < 0 || i >= AntallOrdFridager)
        return;
    const TOrdDag& d = NordiskeOrdFridager[static_cast<std::size_t>(i)];
    // A placeholder without a date leaves the day boxes at their lowest and no month chosen.
    m_inputFraDag->setValue(d.Dag);
    // A template has one date, which fills both ends; the user can then move the to date to make a
    // longer period.
    m_inputTilDag->setValue(d.Dag);
    // Month 12 selects index 11; month 0 gives -1, which selects nothing.
    m_inputFraMnd->setCurrentIndex(d.Mnd - 1);
    m_inputTilMnd->setCurrentIndex(d.Mnd - 1);
}

bool TNyFridagDlg1::Button1Click()
{
    // No group is set until LeggTil or Endre has run, and then there is nowhere to store the day.
    if (!m_gruppe)
        return false;
    // Both months are passed as indexes from 0, which does not disturb their order. Day and month
    // go in pairs here, whereas the storing calls below take both days first and then both months.
    if (TilDatoFoerFraDato(m_inputFraDag->value(), m_inputFraMnd->currentIndex(), m_inputTilDag->value(),
                           m_inputTilMnd->currentIndex())) {
        PipOgMeld(QStringLiteral("Feil. Til dato er mindre enn fra dato!"));
        return false;
    }
    const QString navn = m_comboBox1->currentText().trimmed();
    if (navn.isEmpty()) {
        PipOgMeld(QStringLiteral("Navn på fridag må fylles ut!"));
        return false;
    }
    // Cut after the conversion, since the 20 in the edit field counts characters and this one
    // counts stored bytes.
    const QByteArray lagret = TekstTilLagret(navn).left(20);
    const int fraMnd = m_inputFraMnd->currentIndex() + 1;
    const int tilMnd = m_inputTilMnd->currentIndex() + 1;
    // The two calls report differently, a bool for a change and a pointer for a new day, and are
    // brought to one result here.
    const bool ok = m_fridag ? EndreFridag(*m_gruppe, m_fridag, lagret, m_inputFraDag->value(), m_inputTilDag->value(),
                                           fraMnd, tilMnd)
                             : LeggTilFridag(*m_gruppe, ArbeidsDag(), lagret, m_inputFraDag->value(),
                                             m_inputTilDag->value(), fraMnd, tilMnd) != nullptr;
    if (!ok) {
        PipOgMeld(QStringLiteral("Feil. Datoer for fridager overlapper hverandre."));
        return false;
    }
    // Reached only when the day has been stored, so an accepted dialog means that the group was
    // updated.
    accept();
    return true;
}
