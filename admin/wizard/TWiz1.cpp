/*
 * Asks how the new group is to be made and leaves the page through Next. The three radio buttons
 * carry the ids of the wizard's modes, so the checked id is itself the answer. Next lets the
 * shared navigation rules decide, and either shows their refusal or prepares page 7 and moves on.
 */
#include "admin/wizard/TWiz1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "admin/wizard/Arbeidstidveiviser.h"
#include "admin/wizard/TWiz7.h"
#include "windows/common/Lydsignal.h"

TWiz1::TWiz1(Arbeidstidveiviser& veiviser, QWidget* parent)
    : Gruppeveiviserside(veiviser, QStringLiteral("Ny arbeidstidgruppe"), parent)
{
    setObjectName(QStringLiteral("Wiz1"));
    auto* boks = new QGroupBox(QStringLiteral("Hva vil du gjøre?"), this);
    auto* l = new QVBoxLayout(boks);
    m_radioGroup1 = new QButtonGroup(this);
    const QString valg[] = {QStringLiteral("&Bruke veiviser for å lage en ny arbeidstidgruppe "),
                            QStringLiteral("&Lage en ny ved å kopiere fra den valgte arbeidstidgruppen"),
                            QStringLiteral("&Opprette en tom arbeidstidgruppe")};
    // The ids 0, 1 and 2 must match Veivisermaate, because NesteClick compares the checked id with
    // that enum; reordering the texts changes what each choice does.
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(valg[i], boks);
        m_radioGroup1->addButton(r, i);
        l->addWidget(r);
    }
    m_radioGroup1->button(0)->setChecked(true);
    m_innhold->addWidget(boks);
    tilbakeKnapp()->setEnabled(false);
}

int TWiz1::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

int TWiz1::ItemIndex() const
{
    return m_radioGroup1->checkedId();
}

void TWiz1::NesteClick()
{
    // A refusal returns before page 7 is touched. Otherwise the copy panel is set on each Next, on
    // or off, so a choice changed after going back replaces the earlier one.
    const Sidevalg s = NesteSide(1, m_veiviser.navigasjon());
    if (!s.feil.isEmpty()) {
        PipOgMeld(s.feil);
        return;
    }
    m_veiviser.wiz7()->settKopiPanel(ItemIndex() == int(Veivisermaate::Kopier));
    gaaTil(s.side);
}
