/*
 * Runs the log-in of the administration program. The window opens with the last stored name filled
 * in and the cursor in the code field, and OKClick passes both texts to FinnAdministrator. A match
 * is kept in m_administrator and closes the window; a miss is counted, logged and answered with a
 * new try until the configured limit ends the program. The last user name lives in the settings,
 * and storing it is a separate call that OKClick does not make.
 */
#include "admin/TAdminKode.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "core/data/Filtilgang.h"
#include "core/data/Logg.h"
#include "core/data/Registerinnstillinger.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Lydsignal.h"

namespace {

// Section and value name of the stored user; SisteBruker and LagreSisteBruker must build the same
// key from them.
const QString Noekkel = QStringLiteral("Admin");
const QString Verdi = QStringLiteral("LASTUSER");

} // namespace

TAdminKode::TAdminKode(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdminKode"));
    setWindowTitle(QStringLiteral("Pålogging til Korvanta Admin"));
    // CustomizeWindowHint with only a title hint leaves out the close button, so the visible ways
    // out are the two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* kolonne = new QVBoxLayout(this);
    auto* felter = new QFormLayout;
    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setMinimumWidth(260);
    m_edit2 = new QLineEdit(this);
    m_edit2->setObjectName(QStringLiteral("Edit2"));
    m_edit2->setEchoMode(QLineEdit::Password);
    auto* navn = new QLabel(QStringLiteral("&Navn: (fornavn og etternavn)"), this);
    navn->setBuddy(m_edit1);
    auto* kode = new QLabel(QStringLiteral("&Kode:"), this);
    kode->setBuddy(m_edit2);
    felter->addRow(navn, m_edit1);
    felter->addRow(kode, m_edit2);
    kolonne->addLayout(felter);
    const OkAvbrytKnapper knapper = LagOkAvbryt(this, QStringLiteral("OK"), QStringLiteral("Avbryt"));
    m_ok = knapper.ok;
    m_avbryt = knapper.avbryt;
    kolonne->addWidget(knapper.boks);
    connect(m_ok, &QPushButton::clicked, this, &TAdminKode::OKClick);
    connect(m_avbryt, &QPushButton::clicked, this, &QDialog::reject);

    // The count belongs to this window object: a new window starts again at 0, showing the same
    // one again does not.
    FeilKodeTeller = 0;
    m_edit1->setText(SisteBruker());
}

int TAdminKode::visModalt()
{
    return visModaltEllerSkript(*this, [this] { done(QDialog::Rejected); });
}

void TAdminKode::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // The name is usually filled in already, so typing can start with the code. Done after the
    // base call, when the window is being shown.
    m_edit2->setFocus();
}

AnsattPtr TAdminKode::FinnAdministrator(const QString& navn, const QString& kode)
{
    // A blank code would let anyone in as an administrator whose code was never set.
    if (navn.trimmed().isEmpty() || kode.trimmed().isEmpty())
        return nullptr;
    // Read only when the look-up reports a hit. The pointer refers to an employee in the register
    // and is not owned by the caller.
    AnsattPtr funnet = nullptr;
    if (!FinnAnsattMedKode(kode, funnet, navn, false))
        return nullptr;
    return funnet;
}

QString TAdminKode::SisteBruker()
{
    auto s = KorvantaInnstillinger();
    return s->value(Innstillingsnavn(Noekkel) + u'/' + Innstillingsnavn(Verdi)).toString();
}

void TAdminKode::LagreSisteBruker(const QString& navn)
{
    auto s = KorvantaInnstillinger();
    s->setValue(Innstillingsnavn(Noekkel) + u'/' + Innstillingsnavn(Verdi), navn);
    // Writes the value out at once instead of waiting for the settings object to do it later.
    s->sync();
}

void TAdminKode::OKClick()
{
    const QString navn = m_edit1->text();
    // Overwritten on each attempt, so a failed one also clears an administrator found earlier.
    m_administrator = FinnAdministrator(navn, m_edit2->text());
    if (m_administrator) {
        accept();
        return;
    }
    ++FeilKodeTeller;
    // The typed name is logged so that attempts can be traced; the typed code never is.
    SkrivLogg({}, TekstTilLagret(QStringLiteral("Feil navn eller kode ved pålogging til KVADMIN: ") + navn));
    // A limit of 0 means unlimited attempts. With a limit of 3, the first two failures lead to the
    // retry message and the third lands here.
    if (FastData.MaksFeilKode != 0 && FeilKodeTeller >= FastData.MaksFeilKode) {
        SkrivLogg({},
                  TekstTilLagret(QStringLiteral("Feil navn eller kode benyttet for mange ganger under pålogging til "
                                                "KVADMIN")));
        // Comes after the log entry because the program ends here and nothing later would be
        // written.
        AlvorligFeil(
            QStringLiteral("Du har benyttet feil kode for mange ganger. Programmet avbrytes. Hendelsen vil bli "
                           "logget."));
    }
    PipOgMeld(QStringLiteral("Feil navn eller kode er angitt. Prøv på nytt!"));
    // Only the code is cleared; the name stays so that a mistyped code can be entered again
    // directly.
    m_edit2->clear();
    m_edit2->setFocus();
}
