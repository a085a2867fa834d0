/*
 * Asks whether the working time is the same all year or split into summer and winter, and passes
 * the answer on as the heading of the working-time page.
 */
#include "admin/employees/TWizD.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "admin/employees/Ansattveiviser.h"
#include "admin/employees/TWizF.h"

TWizD::TWizD(Ansattveiviser& veiviser, QWidget* parent)
    : Ansattveiviserside(veiviser, SideArbeidstidsavtale, QStringLiteral("Arbeidstidsavtale"), parent)
{
    setObjectName(QStringLiteral("WizD"));
    auto* boks = new QGroupBox(QStringLiteral("Beskriv avtalen med vedkommende"), this);
    auto* l = new QVBoxLayout(boks);
    m_radioGroup1 = new QButtonGroup(this);
    const QString valg[] = {QStringLiteral("Samme arbeidstid gjennom &hele året"),
                            QStringLiteral("&Sommertid/vintertid")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(valg[i], boks);
        // The button's id is its place in valg, and sommertid() relies on id 1 being the
        // summer/winter choice.
        m_radioGroup1->addButton(r, i);
        l->addWidget(r);
    }
    m_radioGroup1->button(0)->setChecked(true);
    m_innhold->addWidget(boks);
}

int TWizD::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

bool TWizD::sommertid() const
{
    return m_radioGroup1->checkedId() == 1;
}

void TWizD::NesteClick()
{
    // Set before moving on and on each press, so a choice changed after going back also reaches
    // the heading.
    m_veiviser.wizF()->settOverskrift(ArbeidstidOverskrift(sommertid()));
    gaaTilSteg(Veiviserknapp::Neste);
}
