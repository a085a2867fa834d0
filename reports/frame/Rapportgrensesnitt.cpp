/*
 * Shows messages and questions as modal boxes, and long file work as a small progress window. The
 * boxes return when the user has answered. Progress runs through start, steg and slutt, with
 * m_vindu telling whether a window is up; steg and slutt do nothing without one.
 */
#include "reports/frame/Rapportgrensesnitt.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include "reports/frame/TFilKopieringDlg.h"
#include "widgets/Eiervindu.h"
#include "widgets/Meldingsikon.h"

void Rapportgrensesnitt::melding(const QString& tekst)
{
    meld({tekst, QApplication::applicationDisplayName(), Ikon::Ingen});
}

void Rapportgrensesnitt::meld(const Melding& melding)
{
    // Over the report window even when nothing is active yet, as at start-up on a bare X server.
    QMessageBox boks(Meldingsikon(melding.ikon), melding.tittel, melding.tekst, QMessageBox::NoButton, EierVindu());
    QPushButton* ok = boks.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boks.setDefaultButton(ok);
    boks.setEscapeButton(ok);
    boks.exec();
}

bool Rapportgrensesnitt::spoersmaal(const QString& tekst)
{
    QMessageBox boks(QMessageBox::Question, QApplication::applicationDisplayName(), tekst, QMessageBox::NoButton,
                     QApplication::activeWindow());
    QPushButton* ja = boks.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nei = boks.addButton(QStringLiteral("&Nei"), QMessageBox::NoRole);
    boks.setDefaultButton(ja);
    // Esc or closing the box counts as Nei, while Enter takes the default, Ja.
    boks.setEscapeButton(nei);
    boks.exec();
    return boks.clickedButton() == ja;
}

void Rapportgrensesnitt::alvorligFeil(const QString& tekst)
{
    QMessageBox boks(QMessageBox::Critical, QStringLiteral("Alvorlig feil"), tekst, QMessageBox::NoButton,
                     QApplication::activeWindow());
    QPushButton* ok = boks.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boks.setDefaultButton(ok);
    boks.setEscapeButton(ok);
    boks.exec();
}

Rapportfremdrift::~Rapportfremdrift()
{
    slutt();
}

void Rapportfremdrift::start(const QString& tekst, int maks)
{
    // A second start without a slutt first ends the earlier progress; otherwise that window would
    // leak and its wait cursor would stay on Qt's cursor stack.
    slutt();
    m_vindu = new TFilKopieringDlg;
    m_vindu->setWindowTitle(QStringLiteral("Vennligst vent"));
    m_vindu->Label1()->setText(tekst);
    // QProgressBar takes the range 0 to 0 as a busy indicator, so a maks of 0 gives the range 0 to
    // 1.
    m_vindu->ProgressBar1()->setRange(0, qMax(1, maks));
    m_vindu->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the window be drawn before the work goes on. Mouse and key input stays queued, so the
    // user cannot set off something else in the middle of it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Rapportfremdrift::steg(int posisjon)
{
    if (!m_vindu)
        return;
    m_vindu->ProgressBar1()->setValue(posisjon);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Rapportfremdrift::slutt()
{
    if (!m_vindu)
        return;
    delete m_vindu;
    m_vindu = nullptr;
    // Undoes the one cursor set by start; the test of m_vindu above keeps the two calls paired
    // when slutt is called twice.
    QApplication::restoreOverrideCursor();
}
