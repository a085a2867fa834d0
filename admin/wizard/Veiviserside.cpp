/*
 * Gives a wizard page its four buttons and turns each way of leaving it into a step number for the
 * loop in Veiviser. Handlers leave through gaaTil, which stores the step and closes the dialog;
 * done catches the closings that did not come that way and makes them a cancel. The window
 * position travels from page to page through the wizard's shared plass, written in done and read
 * in showEvent.
 */
#include "admin/wizard/Veiviserside.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/wizard/Veiviser.h"
#include "core/data/Sistevakt.h"

Veiviserside::Veiviserside(Veiviser& styring, const QString& tittel, QWidget* parent)
    : QDialog(parent), m_styring(styring)
{
    setWindowTitle(tittel);
    auto* hoved = new QVBoxLayout(this);
    m_innhold = new QVBoxLayout;
    hoved->addLayout(m_innhold, 1);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    m_tilbake = new QPushButton(QStringLiteral("< &Tilbake"), this);
    m_neste = new QPushButton(QStringLiteral("&Neste >"), this);
    m_fullfoer = new QPushButton(QStringLiteral("&Fullfør"), this);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    m_tilbake->setObjectName(QStringLiteral("TilbakeKnapp"));
    m_neste->setObjectName(QStringLiteral("NesteKnapp"));
    m_fullfoer->setObjectName(QStringLiteral("FullfoerKnapp"));
    m_avbryt->setObjectName(QStringLiteral("AvbrytKnapp"));
    // Finish starts disabled; a page that can end the wizard enables it itself.
    m_fullfoer->setEnabled(false);
    m_neste->setDefault(true);
    for (QPushButton* k : {m_tilbake, m_neste, m_fullfoer, m_avbryt})
        knapper->addWidget(k);
    hoved->addLayout(knapper);
    // Each button's handler runs where the press starts: an error ends the press, not the run.
    connect(m_neste, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { NesteClick(); }); });
    connect(m_tilbake, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { TilbakeClick(); }); });
    connect(m_fullfoer, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { FullfoerClick(); }); });
    connect(m_avbryt, &QPushButton::clicked, this, [this] { AvbrytClick(); });
}

void Veiviserside::AvbrytClick()
{
    gaaTil(m_styring.side(1) == this ? -1 : -99);
}

void Veiviserside::gaaTil(int side)
{
    m_styring.NesteSide = side;
    // Set before accept, which calls done: otherwise done would take this for a cancel and
    // overwrite the step.
    m_viaKnapp = true;
    accept();
}

void Veiviserside::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // The page object can be shown again after Back, so the mark from its last closing has to go.
    m_viaKnapp = false;
    const Veiviserplass& p = m_styring.plass();
    // A negative coordinate leaves the placing to the window system: after a page closed at x =
    // -20 the next one is not moved.
    if (p.topp >= 0 && p.venstre >= 0)
        move(p.venstre, p.topp);
    m_neste->setFocus();
}

void Veiviserside::done(int resultat)
{
    // Closing the page by its frame or Esc is "&Avbryt".
    if (!m_viaKnapp) {
        m_viaKnapp = true;
        m_styring.NesteSide = m_styring.side(1) == this ? -1 : -99;
    }
    // Saved before QDialog::done hides the page, so the next page can open in the same spot.
    m_styring.plass() = {y(), x()};
    QDialog::done(resultat);
}
