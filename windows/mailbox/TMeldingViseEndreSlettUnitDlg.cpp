/*
 * Shows an existing message to the switchboard with its return date and time, and lets the user
 * keep it, use the middle button or delete it. The choice is only returned as a result code;
 * nothing is stored or deleted here. Buttons, timeout, Escape and the close box all end in done,
 * which also stops the timer.
 */
#include "windows/mailbox/TMeldingViseEndreSlettUnitDlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Makes a sunken, wrapping label for a value; the owner deletes it as its child.
QLabel* Panel(QWidget* eier, const QString& navn)
{
    auto* panel = new QLabel(eier);
    panel->setObjectName(navn);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setWordWrap(true);
    return panel;
}

} // namespace

TMeldingViseEndreSlettUnitDlg::TMeldingViseEndreSlettUnitDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MeldingViseEndreSlettUnitDlg"));
    setWindowTitle(QStringLiteral("Melding til sentralbord"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The existing flags are kept and one is added, since setWindowFlags replaces the whole set.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    auto* overskrift = new QLabel(QStringLiteral("Melding til sentralbord finnes:"), this);
    QFont stor = overskrift->font();
    stor.setPointSize(20);
    overskrift->setFont(stor);
    m_melding = Panel(this, QStringLiteral("MeldingPanel"));
    m_dato = Panel(this, QStringLiteral("DatoPanel"));
    m_klokke = Panel(this, QStringLiteral("KlokkePanel"));
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("InfoLabel"));
    m_info->setWordWrap(true);
    m_behold = new QPushButton(QStringLiteral("&Behold melding"), this);
    m_midt = new QPushButton(QStringLiteral("&Endre melding"), this);
    m_slett = new QPushButton(QStringLiteral("&Slett melding og tidspunkt"), this);
    m_timer = new QTimer(this);
    // Single shot, so one showing can time out at most once.
    m_timer->setSingleShot(true);

    auto* tilbake = new QHBoxLayout;
    tilbake->addWidget(new QLabel(QStringLiteral("Tilbake"), this));
    tilbake->addWidget(m_dato, 1);
    tilbake->addWidget(new QLabel(QStringLiteral("kl"), this));
    tilbake->addWidget(m_klokke, 1);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(m_behold);
    knapper->addWidget(m_midt);
    knapper->addWidget(m_slett);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(overskrift);
    oppsett->addWidget(m_melding);
    oppsett->addLayout(tilbake);
    oppsett->addWidget(m_info);
    oppsett->addLayout(knapper);

    connect(m_behold, &QPushButton::clicked, this, [this] { done(ResultatBehold); });
    connect(m_midt, &QPushButton::clicked, this, [this] { done(ResultatMidtknapp); });
    connect(m_slett, &QPushButton::clicked, this, [this] { done(ResultatSlett); });
    connect(m_timer, &QTimer::timeout, this, &TMeldingViseEndreSlettUnitDlg::TimerTimer);
}

// Fills the dialog anew on each call, so the same object can be shown again. The timer is stopped
// first in case an earlier run is still pending. A closing time of 5000 ends the dialog after five
// seconds with ResultatTidsavbrudd; zero or less leaves it open until the user answers.
int TMeldingViseEndreSlettUnitDlg::vis(const Stemplingsvinduer::Meldingsdialog& dialog)
{
    m_info->setText(dialog.info);
    m_melding->setText(dialog.melding);
    m_dato->setText(dialog.dato);
    m_klokke->setText(dialog.klokke);
    m_midt->setText(dialog.midtknapp);
    m_midt->setEnabled(dialog.midtknappAktiv);
    m_timer->stop();
    if (dialog.lukketidMs > 0) {
        m_timer->setInterval(dialog.lukketidMs);
        m_timer->start();
    }
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TMeldingViseEndreSlettUnitDlg::TimerTimer()
{
    done(ResultatTidsavbrudd);
}

// Leaving the dialog without choosing counts as keeping the message, so callers do not get the
// ordinary Rejected result from here.
void TMeldingViseEndreSlettUnitDlg::reject()
{
    done(ResultatBehold);
}

// Stopping the timer here covers every way out, so it cannot fire later and end a dialog that is
// already closed.
void TMeldingViseEndreSlettUnitDlg::done(int resultat)
{
    m_timer->stop();
    QDialog::done(resultat);
}

// Picks the button that Enter will press from the wording of the info text: with "slett" in it,
// delete gets the focus, otherwise keep. The match is case-sensitive, so "Slett" does not count,
// and rewording the text can change the preselected button. The text must be set before the window
// is shown, as vis does.
void TMeldingViseEndreSlettUnitDlg::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    if (m_info->text().contains(QStringLiteral("slett")))
        m_slett->setFocus();
    else
        m_behold->setFocus();
}

// Only a plain Escape closes the dialog. Together with Shift, Ctrl or Alt it is swallowed, because
// passing it on would let QDialog handle it.
void TMeldingViseEndreSlettUnitDlg::keyPressEvent(QKeyEvent* hendelse)
{
    if (hendelse->key() == Qt::Key_Escape) {
        if (hendelse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return;
        reject();
        return;
    }
    QDialog::keyPressEvent(hendelse);
}
