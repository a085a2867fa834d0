/*
 * Asks whether new mail should be read and answers no by itself when nobody reacts. Every showing
 * refills the bar and starts the timer, whose ticks empty it step by step. Buttons, Escape and the
 * timeout all end in the overridden done(), which stops the countdown before the dialog closes.
 */
#include "clock/TNyMeldingForm.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "windows/common/Vindusplassering.h"

TNyMeldingForm::TNyMeldingForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NyMeldingForm"));
    setWindowTitle(QStringLiteral("Korvanta: Ny melding i postkassa"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_label1 = new QLabel(QStringLiteral("Du har fått melding i postkassa. "), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label2 = new QLabel(QStringLiteral("Vil du lese den nå?"), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    QFont stor = m_label1->font();
    stor.setPointSize(stor.pointSize() + 4);
    stor.setBold(true);
    m_label1->setFont(stor);
    m_label2->setFont(stor);

    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setRange(0, Fullt);
    m_progressBar1->setValue(Fullt);
    m_progressBar1->setTextVisible(false);

    m_ja = new QPushButton(QStringLiteral("&Ja"), this);
    m_ja->setObjectName(QStringLiteral("JaKnapp"));
    // Enter answers yes.
    m_ja->setDefault(true);
    m_nei = new QPushButton(QStringLiteral("&Nei"), this);
    m_nei->setObjectName(QStringLiteral("NeiKnapp"));
    connect(m_ja, &QPushButton::clicked, this, [this] { done(Ja); });
    connect(m_nei, &QPushButton::clicked, this, [this] { done(Nei); });

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // 1000 steps of 25 ms make up the 25 seconds.
    m_timer1->setInterval(25);
    connect(m_timer1, &QTimer::timeout, this, &TNyMeldingForm::Timer1Timer);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_ja);
    knapper->addWidget(m_nei);
    knapper->addStretch(1);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(m_label1);
    oppsett->addWidget(m_label2);
    oppsett->addSpacing(8);
    oppsett->addWidget(m_progressBar1);
    oppsett->addLayout(knapper);
    // Ties the window to the size its contents need, so the user cannot resize it.
    oppsett->setSizeConstraint(QLayout::SetFixedSize);
}

int TNyMeldingForm::visModalt()
{
    // The callback gives the helper a way to end the dialog with no.
    return visModaltEllerSkript(*this, [this] { done(Nei); });
}

void TNyMeldingForm::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // In front of the clock, wherever the main window happens to be.
    SentrerPaaForelder(this);
    FormActivate();
}

void TNyMeldingForm::FormActivate()
{
    // Needed when the dialog is shown again: after a timeout the bar stands at 0, and the first
    // tick would close it at once.
    m_progressBar1->setValue(Fullt);
    m_timer1->start();
    m_ja->setFocus();
}

void TNyMeldingForm::Timer1Timer()
{
    m_progressBar1->setValue(m_progressBar1->value() - 1);
    if (m_progressBar1->value() <= 0) {
        m_timer1->stop();
        done(Nei);
    }
}

void TNyMeldingForm::reject()
{
    // QDialog's own reject() would end with 0, which is neither Ja nor Nei.
    done(Nei);
}

void TNyMeldingForm::done(int resultat)
{
    // Otherwise the repeating timer would keep ticking after an answer and call done() on a closed
    // dialog.
    m_timer1->stop();
    QDialog::done(resultat);
}
