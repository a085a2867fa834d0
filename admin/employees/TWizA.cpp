/*
 * Asks which of three ways a new employee is to be made and hands the answer out as an Ansattvalg.
 * Each change of choice runs Valgt, which updates the wizard's buttons and moves the focus to the
 * one that leads on.
 */
#include "admin/employees/TWizA.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "admin/employees/Ansattveiviser.h"

TWizA::TWizA(Ansattveiviser& veiviser, QWidget* parent)
    : Ansattveiviserside(veiviser, SideNyAnsatt, QStringLiteral("Ny ansatt"), parent)
{
    setObjectName(QStringLiteral("WizA"));
    auto* boks = new QGroupBox(QStringLiteral("Hva vil du gjøre?"), this);
    auto* l = new QVBoxLayout(boks);
    m_radioGroup1 = new QButtonGroup(this);
    const QString valg[] = {QStringLiteral("&Bruke veiviser for å opprette en ny bruker av Korvanta"),
                            QStringLiteral("&Lage en ny ved å kopiere fra en annen ansatt"),
                            QStringLiteral("&Opprette en ny bruker (ansatt) uten bruk av veiviser")};
    // The loop index becomes the button id, which ItemIndex casts straight to Ansattvalg, so the
    // order of the texts must follow that enum's values.
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(valg[i], boks);
        m_radioGroup1->addButton(r, i);
        l->addWidget(r);
    }
    // Checked before the signal is connected, so Valgt does not run during construction.
    m_radioGroup1->button(0)->setChecked(true);
    m_innhold->addWidget(boks);
    // One change toggles two buttons, the old one off and the new one on; only the latter counts.
    connect(m_radioGroup1, &QButtonGroup::idToggled, this, [this](int, bool paa) {
        if (paa)
            Valgt();
    });
}

int TWizA::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

Ansattvalg TWizA::ItemIndex() const
{
    // checkedId is -1 when no button is checked; that becomes 0, the first choice.
    return static_cast<Ansattvalg>(std::max(0, m_radioGroup1->checkedId()));
}

void TWizA::Valgt()
{
    OppdaterKnapper();
    if (ItemIndex() == Ansattvalg::Tom)
        fullfoerKnapp()->setFocus();
    else
        nesteKnapp()->setFocus();
}

void TWizA::showEvent(QShowEvent* hendelse)
{
    Ansattveiviserside::showEvent(hendelse);
    if (ItemIndex() == Ansattvalg::Tom)
        fullfoerKnapp()->setFocus();
}
