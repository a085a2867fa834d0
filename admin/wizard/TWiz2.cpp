/*
 * Collects the flexitime and overtime answers, with a sub-choice of how overtime is started that
 * applies only while overtime is ticked. Each click on these controls asks the wizard to update
 * the clock times, since they depend on the answers. Unticking overtime remembers and clears the
 * sub-choice, and ticking it again brings it back. Both buttons take their target page from the
 * shared navigation rules.
 */
#include "admin/wizard/TWiz2.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "admin/wizard/Arbeidstidveiviser.h"

TWiz2::TWiz2(Arbeidstidveiviser& veiviser, QWidget* parent)
    : Gruppeveiviserside(veiviser, QStringLiteral("Arbeidstidsavtale"), parent)
{
    setObjectName(QStringLiteral("Wiz2"));
    auto* boks = new QGroupBox(QStringLiteral("Hvordan skal arbeidstiden settes opp?"), this);
    auto* l = new QVBoxLayout(boks);
    m_flex = new QCheckBox(QStringLiteral("&Arbeidstiden skal baseres på en fleksitidordning"), boks);
    m_flex->setObjectName(QStringLiteral("FlexCheckBox"));
    m_flex->setChecked(true);
    m_overtid = new QCheckBox(QStringLiteral("&Det gis mulighet for bruk av overtid ..."), boks);
    m_overtid->setObjectName(QStringLiteral("OvertidCheckBox"));
    m_overtid->setChecked(true);
    m_otBoks = new QGroupBox(boks);
    auto* ol = new QVBoxLayout(m_otBoks);
    m_otAutomatikk = new QButtonGroup(this);
    const QString valg[] = {QStringLiteral("automatisk i &forhåndsdefinerte intervaller"),
                            QStringLiteral("når bruker &velger dette manuelt via knapp/timeliste")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(valg[i], m_otBoks);
        m_otAutomatikk->addButton(r, i);
        ol->addWidget(r);
    }
    m_otAutomatikk->button(1)->setChecked(true);
    l->addWidget(m_flex);
    l->addWidget(m_overtid);
    l->addWidget(m_otBoks);
    m_innhold->addWidget(boks);
    // The clicked signals come from the user's clicks and not from setChecked, so code that sets
    // these boxes or buttons must itself call for the update that follows here.
    connect(m_flex, &QCheckBox::clicked, this, [this] { m_veiviser.OppdaterKlokkeslett(); });
    connect(m_overtid, &QCheckBox::clicked, this, [this] { OvertidClick(); });
    connect(m_otAutomatikk, &QButtonGroup::idClicked, this, [this] { m_veiviser.OppdaterKlokkeslett(); });
}

int TWiz2::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

int TWiz2::OTItemIndex() const
{
    return m_otAutomatikk->checkedId();
}

// Keeps the sub-choice in step with the overtime box. With choice 1, unticking stores 1 and leaves
// OTItemIndex at -1; ticking again restores 1. A stored -1 falls back to button 0, as no button
// has a negative id.
void TWiz2::OvertidClick()
{
    if (m_overtid->isChecked()) {
        m_otBoks->setEnabled(true);
        m_otAutomatikk->button(HuskOTItemIndex < 0 ? 0 : HuskOTItemIndex)->setChecked(true);
    } else {
        // Must be read before the buttons are cleared, or the remembered value would be -1.
        HuskOTItemIndex = OTItemIndex();
        // A group of radio buttons can only be cleared while it lets none be chosen.
        m_otAutomatikk->setExclusive(false);
        for (QAbstractButton* b : m_otAutomatikk->buttons())
            b->setChecked(false);
        m_otAutomatikk->setExclusive(true);
        m_otBoks->setEnabled(false);
    }
    // Comes last so that the wizard finds the radio buttons already restored or cleared when it
    // reads the answers.
    m_veiviser.OppdaterKlokkeslett();
}

void TWiz2::NesteClick()
{
    gaaTil(NesteSide(2, m_veiviser.navigasjon()).side);
}

void TWiz2::TilbakeClick()
{
    gaaTil(ForrigeSide(2, m_veiviser.navigasjon()));
}
