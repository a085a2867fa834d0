/*
 * Builds the settings window and hands its state out as plain values. The constructor creates the
 * groups and wires the buttons; valg() and the small getters read the widgets at the moment of the
 * call, so an edit counts from the next read, before OK is pressed. TestClick sends a real mail
 * with the server and address that stand in the fields, and reports the outcome in a message.
 */
#include "reports/check/TValgForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Sistevakt.h"
#include "reports/check/Varslingsepost.h"

TValgForm::TValgForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Innstillinger for KVCheck"));
    auto* layout = new QVBoxLayout(this);

    auto* utfoer = new QGroupBox(QStringLiteral("Utfør"), this);
    auto* utfoerLayout = new QVBoxLayout(utfoer);
    // The order of these texts decides what each box means: valg() reads m_sjekk by index, from 0
    // for antallRecords to 4 for rekalkuler. A text moved here without the same move there would
    // make its box switch another check.
    const QString tekster[5] = {
        QStringLiteral("Vis antall records i bruk"),      QStringLiteral("Sjekk statusfil (STATUS3.DTA)"),
        QStringLiteral("Sjekk månedsfiler (timelister)"), QStringLiteral("Sjekk arbeidstidsgrupper"),
        QStringLiteral("\"Rekalkuler totaler\" test"),
    };
    for (int i = 0; i < 5; ++i) {
        m_sjekk[i] = new QCheckBox(tekster[i], utfoer);
        m_sjekk[i]->setChecked(true);
        utfoerLayout->addWidget(m_sjekk[i]);
    }
    // Unlike the five boxes above, these two start unticked, so neither option is set until the
    // user asks for it.
    m_lokalAdmin = new QCheckBox(QStringLiteral("\"Lokal admin endring utenom egen avd.\"  test"), utfoer);
    m_reparer = new QCheckBox(QStringLiteral("Forsøk å reparere hvis feil (Husk å ta backup først)"), utfoer);
    utfoerLayout->addWidget(m_lokalAdmin);
    utfoerLayout->addWidget(m_reparer);
    layout->addWidget(utfoer);

    auto* repetisjon = new QGroupBox(QStringLiteral("Repetisjon"), this);
    auto* repLayout = new QHBoxLayout(repetisjon);
    m_intervall = new QSpinBox(repetisjon);
    // Minutes. The upper limit is 60000 * 60000 = 3 600 000 000 milliseconds, more than a 32-bit
    // int holds, so a conversion to milliseconds needs 64 bits.
    m_intervall->setRange(2, 60000);
    m_intervall->setValue(60);
    repLayout->addWidget(new QLabel(QStringLiteral("Repeter KVCheck hvert "), repetisjon));
    repLayout->addWidget(m_intervall);
    repLayout->addWidget(new QLabel(QStringLiteral("minutt"), repetisjon));
    repLayout->addStretch();
    layout->addWidget(repetisjon);

    auto* epost = new QGroupBox(QStringLiteral("Epost-varsling hvis feil"), this);
    auto* epostLayout = new QVBoxLayout(epost);
    m_server = new QLineEdit(epost);
    m_epost = new QLineEdit(epost);
    m_test = new QPushButton(QStringLiteral("Test"), epost);
    epostLayout->addWidget(new QLabel(QStringLiteral("SMTP server"), epost));
    epostLayout->addWidget(m_server);
    epostLayout->addWidget(new QLabel(QStringLiteral("epost-adresse"), epost));
    epostLayout->addWidget(m_epost);
    epostLayout->addWidget(m_test, 0, Qt::AlignLeft);
    layout->addWidget(epost);

    auto* knapper = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_avbryt = new QPushButton(QStringLiteral("Avbryt"), this);
    m_ok->setDefault(true);
    knapper->addStretch();
    knapper->addWidget(m_ok);
    knapper->addWidget(m_avbryt);
    layout->addLayout(knapper);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_avbryt, &QPushButton::clicked, this, &QDialog::reject);
    // The wrapper belongs to the button: code that calls the public TestClick() directly runs it
    // without UtfoerOperasjon.
    connect(m_test, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { TestClick(); }); });
}

Sjekkvalg TValgForm::valg() const
{
    Sjekkvalg v;
    v.antallRecords = m_sjekk[0]->isChecked();
    v.statusfil = m_sjekk[1]->isChecked();
    v.maanedsfiler = m_sjekk[2]->isChecked();
    v.arbeidstidsgrupper = m_sjekk[3]->isChecked();
    v.rekalkuler = m_sjekk[4]->isChecked();
    v.lokalAdmin = m_lokalAdmin->isChecked();
    v.reparerMaaned = m_reparer->isChecked();
    return v;
}

int TValgForm::intervall() const
{
    return m_intervall->value();
}

QString TValgForm::server() const
{
    return m_server->text();
}

QString TValgForm::epost() const
{
    return m_epost->text();
}

void TValgForm::TestClick()
{
    const EpostVarsling::Resultat r =
        SendVarsling(m_server->text(), QStringLiteral("TEST"), m_epost->text(), QStringLiteral("Testmelding"));
    // Covers a refused address field as well as a failed transfer; both arrive as a text in
    // r.feil.
    if (!r.ok) {
        Brukergrensesnitt::aktivt().melding(r.feil);
        return;
    }
    QString ubrukt;
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Testmeldingen er sendt til %1 gjennom SMTP-serveren %2.")
            .arg(DelMottakere(m_epost->text(), ubrukt).join(QStringLiteral(", ")), m_server->text().trimmed()));
}
