/*
 * Ties the window and the wait cursor together: start sets both up, steg moves the bar, and slutt
 * undoes both, doing nothing when no window is open.
 */
#include "windows/common/Fremdriftsvindu.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "windows/common/Vindusplassering.h"

Fremdriftsvindu::~Fremdriftsvindu()
{
    slutt();
}

void Fremdriftsvindu::start(const QString& tekst, int maks)
{
    if (m_vindu)
        slutt();
    m_vindu = new TForm11(EierVindu());
    m_vindu->setAttribute(Qt::WA_DeleteOnClose);
    m_vindu->label2()->setText(tekst);
    // A range of 0 to 0 would turn the bar into Qt's endless busy indicator, so no maximum means
    // 100.
    m_vindu->progressBar1()->setRange(0, maks > 0 ? maks : 100);
    m_vindu->progressBar1()->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_maler = Fremdriftsmaler();
    Fremdriftsmaler::visOgMal(m_vindu);
}

void Fremdriftsvindu::steg(int posisjon)
{
    if (!m_vindu)
        return;
    m_maler.settVerdi(m_vindu->progressBar1(), posisjon);
    m_maler.takt();
}

void Fremdriftsvindu::slutt()
{
    if (!m_vindu)
        return;
    m_maler.glem();
    QApplication::restoreOverrideCursor();
    m_vindu->close();
    m_vindu = nullptr;
}
