/*
 * Lets one step table decide both which buttons of a wizard page are enabled and where their
 * clicks lead, asked each time with the wizard's current answers.
 */
#include "admin/employees/Ansattveiviserside.h"

#include <QPushButton>

#include "admin/employees/Ansattveiviser.h"

Ansattveiviserside::Ansattveiviserside(Ansattveiviser& veiviser, int side, const QString& tittel, QWidget* parent)
    : Veiviserside(veiviser, tittel, parent), m_veiviser(veiviser), m_side(side)
{
    // Dialog windows without window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Ansattveiviserside::OppdaterKnapper()
{
    const Ansattnavigasjon n = m_veiviser.navigasjon();
    tilbakeKnapp()->setEnabled(AnsattveiviserSteg(m_side, Veiviserknapp::Tilbake, n).has_value());
    nesteKnapp()->setEnabled(AnsattveiviserSteg(m_side, Veiviserknapp::Neste, n).has_value());
    fullfoerKnapp()->setEnabled(AnsattveiviserSteg(m_side, Veiviserknapp::Fullfoer, n).has_value());
}

void Ansattveiviserside::showEvent(QShowEvent* hendelse)
{
    // The answers may have changed while another page was up, so the buttons are set before this
    // one is seen.
    OppdaterKnapper();
    Veiviserside::showEvent(hendelse);
}

void Ansattveiviserside::gaaTilSteg(Veiviserknapp knapp)
{
    // Finish (0) and cancel (below 0) are steps as well; only nullopt leaves the click without
    // effect.
    if (const std::optional<int> steg = AnsattveiviserSteg(m_side, knapp, m_veiviser.navigasjon()))
        gaaTil(*steg);
}
