/*
 * Shows a run's progress in a small window whose label and bar are fed through one
 * Fremdriftsmaler, which paces the painting. Call visNaa() first, since it replaces that painter
 * with a fresh one; settFremdrift() and settPosisjon() then feed it.
 */
#include "reports/frame/TFilKopieringDlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint with only the title hint leaves a title bar without a close button.
TFilKopieringDlg::TFilKopieringDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_label(new QLabel(QStringLiteral("Forbereder kopiering..."), this)), m_fremdrift(new QProgressBar(this)),
      m_avbryt(new QPushButton(QStringLiteral("&Avbryt"), this))
{
    setWindowTitle(QStringLiteral("Kopierer filer..."));
    setFont(QApplication::font());
    m_fremdrift->setRange(0, 110);
    m_fremdrift->setValue(0);
    m_fremdrift->setTextVisible(false);
    // The run cannot be stopped from here; the button only shows where it would be.
    m_avbryt->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_fremdrift);
    layout->addWidget(m_avbryt, 0, Qt::AlignHCenter);
    setMinimumWidth(320);
}

// Writes to the bar directly, past the painter, and starts over after the end: 108 goes to 110,
// and the next value, 112, exceeds the maximum and becomes 0.
void TFilKopieringDlg::StepIt()
{
    const int neste = m_fremdrift->value() + 2;
    m_fremdrift->setValue(neste > m_fremdrift->maximum() ? m_fremdrift->minimum() : neste);
}

void TFilKopieringDlg::visNaa()
{
    m_maler = Fremdriftsmaler();
    Fremdriftsmaler::visOgMal(this);
}

void TFilKopieringDlg::settFremdrift(const QString& etikett, int posisjon)
{
    m_maler.settTekst(m_label, etikett);
    settPosisjon(posisjon);
}

void TFilKopieringDlg::settPosisjon(int posisjon)
{
    m_maler.settVerdi(m_fremdrift, posisjon);
    m_maler.takt();
}

void TFilKopieringDlg::malNaa()
{
    m_maler.malNaa();
}
