/*
 * Asks for one short text to a list of recipients and reports whether it is to be sent; the
 * sending itself is left to the caller. The caller runs Forbered, then visModalt, and reads
 * meldingstekst if the answer was true. The enabled state of the Send button carries that answer,
 * so Forbered is needed before each showing.
 */
#include "windows/mailbox/TKortMelding.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/MeldingRec.h"
#include "windows/common/Lesefelt.h"

// The window has no parent to delete it, so aboutToQuit does. The pointer is then cleared, so a
// later call would make a new window instead of returning a deleted one.
TKortMelding& TKortMelding::instans()
{
    static TKortMelding* vindu = nullptr;
    if (!vindu) {
        vindu = new TKortMelding;
        // A window must go before the application does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete vindu;
            vindu = nullptr;
        });
    }
    return *vindu;
}

TKortMelding::TKortMelding(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KortMelding"));
    setWindowTitle(QStringLiteral("Kort-melding til flere ansatte"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_fra = new QLineEdit(this);
    m_fra->setObjectName(QStringLiteral("Fra"));
    SettLesefelt(m_fra, true);
    m_til = new QPlainTextEdit(this);
    m_til->setObjectName(QStringLiteral("Til"));
    SettLesefelt(m_til, true);
    m_til->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_til->setFocusPolicy(Qt::NoFocus);
    m_til->setMaximumHeight(80);
    m_melding = new QLineEdit(this);
    m_melding->setObjectName(QStringLiteral("Melding"));
    // The field stops at the length a message record can hold, so the text needs no cutting
    // afterwards.
    m_melding->setMaxLength(MeldingRec::TekstLengde);
    auto* felt = new QFormLayout;
    felt->addRow(QStringLiteral("Fra:"), m_fra);
    felt->addRow(QStringLiteral("Til:"), m_til);
    auto* meldingEtikett = new QLabel(QStringLiteral("&Melding:"), this);
    meldingEtikett->setBuddy(m_melding);
    felt->addRow(meldingEtikett, m_melding);

    m_send = new QPushButton(QStringLiteral("&Send"), this);
    m_send->setDefault(true);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    connect(m_send, &QPushButton::clicked, this, &TKortMelding::SendClick);
    connect(m_avbryt, &QPushButton::clicked, this, &TKortMelding::AvbrytClick);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_send);
    knapper->addWidget(m_avbryt);

    auto* oppsett = new QVBoxLayout(this);
    oppsett->addLayout(felt);
    oppsett->addLayout(knapper);
    resize(460, 220);
}

// Turning Send on again is essential: left off after an earlier send, it would make visModalt
// return true even when the user cancels. Each name is followed by a separator, so "Ola" and
// "Kari" give "Ola; Kari; ", and an empty list gives an empty field.
void TKortMelding::Forbered(const QString& fra, const QStringList& til)
{
    m_til->clear();
    m_send->setEnabled(true);
    m_melding->clear();
    m_fra->setText(fra);
    QString mottakere;
    for (const QString& navn : til)
        mottakere += navn + QStringLiteral("; ");
    m_til->setPlainText(mottakere);
}

bool TKortMelding::visModalt()
{
    visModaltEllerSkript(*this, [this] { AvbrytClick(); });
    // "&Send" turns itself off when pressed; still on means the window was left otherwise.
    return !m_send->isEnabled();
}

QString TKortMelding::meldingstekst() const
{
    return m_melding->text();
}

// Turns the button off before closing, since visModalt reads its state once the dialog has ended.
void TKortMelding::SendClick()
{
    m_send->setEnabled(false);
    accept();
}

void TKortMelding::AvbrytClick()
{
    reject();
}
