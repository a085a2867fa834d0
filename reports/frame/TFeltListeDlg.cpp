/*
 * Lets the user tick the fields a report shall have and remembers the choice in the settings, one
 * group per report and one value per field. Init must come first, as it fills the list and sets
 * the group that OKBtnClick saves to; vis then runs the dialog, and the ticks are read with
 * FeltAvkrysset or avkryssedeFelt.
 */
#include "reports/frame/TFeltListeDlg.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "core/data/Registerinnstillinger.h"

TFeltListeDlg::TFeltListeDlg(QWidget* parent)
    : QDialog(parent), m_liste(new QListWidget(this)), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_avbryt(new QPushButton(QStringLiteral("&Avbryt"), this))
{
    setWindowTitle(QStringLiteral("Velg ønskede felt"));
    // Long captions are shown whole in their tool tips.
    m_liste->setTextElideMode(Qt::ElideRight);
    m_ok->setDefault(true);
    auto* knapper = new QDialogButtonBox(this);
    knapper->addButton(m_ok, QDialogButtonBox::AcceptRole);
    knapper->addButton(m_avbryt, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_liste);
    layout->addWidget(knapper);
    // The buttons are connected one by one, so OK saves before it closes while Avbryt leaves the
    // settings untouched.
    connect(m_ok, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(m_avbryt, &QPushButton::clicked, this, &QDialog::reject);
    resize(320, 400);
}

void TFeltListeDlg::Init(const QString& RegistryNokkel, const QStringList& FeltListe)
{
    m_RegNokkel = RegistryNokkel;
    m_liste->clear();
    const auto innstillinger = KorvantaInnstillinger();
    QSettings& s = *innstillinger;
    const QString gruppe = Innstillingsnavn(RegistryNokkel);
    // Without a saved group every field starts ticked. Once there is one, a field with no value in
    // it, such as one new to the list, starts unticked.
    const bool finnes = s.childGroups().contains(gruppe);
    s.beginGroup(gruppe);
    for (const QString& felt : FeltListe) {
        // Giving the list as parent also adds the element to it, and clear deletes it.
        auto* element = new QListWidgetItem(felt, m_liste);
        element->setToolTip(felt);
        element->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool valgt = !finnes || s.value(Innstillingsnavn(felt)).toString() == QLatin1String("1");
        element->setCheckState(valgt ? Qt::Checked : Qt::Unchecked);
    }
    s.endGroup();
}

void TFeltListeDlg::OKBtnClick()
{
    const auto innstillinger = KorvantaInnstillinger();
    QSettings& s = *innstillinger;
    s.beginGroup(Innstillingsnavn(m_RegNokkel));
    for (int i = 0; i < m_liste->count(); ++i) {
        const QListWidgetItem* element = m_liste->item(i);
        // Unticked fields are saved as "0", so the group exists even when nothing was chosen and
        // Init does not tick everything next time.
        s.setValue(Innstillingsnavn(element->text()),
                   element->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
    }
    s.endGroup();
    s.sync();
    accept();
}

// Ignores case; a field not in the list gives false.
bool TFeltListeDlg::FeltAvkrysset(const QString& S) const
{
    for (int i = 0; i < m_liste->count(); ++i) {
        const QListWidgetItem* element = m_liste->item(i);
        if (element->text().compare(S, Qt::CaseInsensitive) == 0 && element->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

// In list order, with the captions as Init got them.
QStringList TFeltListeDlg::avkryssedeFelt() const
{
    QStringList felt;
    for (int i = 0; i < m_liste->count(); ++i)
        if (m_liste->item(i)->checkState() == Qt::Checked)
            felt << m_liste->item(i)->text();
    return felt;
}

bool TFeltListeDlg::vis()
{
    return visModaltEllerSkript(*this, [this] { reject(); }) == QDialog::Accepted;
}

void TFeltListeDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // After the base class has shown the dialog, so that OK and not the list has the focus.
    m_ok->setFocus();
}
