#include "admin/wizard/TWiz3.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/wizard/Arbeidstidveiviser.h"
#include "admin/wizard/TWiz5.h"
#include "admin/wizard/TWiz6.h"
#include "windows/common/Lydsignal.h"

TWiz3::TWiz3(Arbeidstidveiviser& veiviser, QWidget* parent)
    : Gruppeveiviserside(veiviser, QStringLiteral("Overtidssatser"), parent)
{
    setObjectName(QStringLiteral("Wiz3"));
    auto* boks =
        new QGroupBox(QStringLiteral("Velg hvilke overtidssatser du vil benytte på en vanlig arbeidsdag? "), this);
    auto* g = new QGridLayout(boks);
    const QString navn[] = {QStringLiteral("Overtid I"), QStringLiteral("Overtid II"), QStringLiteral("Overtid III")};
    const int standard[] = {40, 50, 100};
    for (int i = 0; i < 3; ++i) {
        m_boks[i] = new QCheckBox(navn[i], boks);
        m_boks[i]->setToolTip(
            QStringLiteral("Sett kryss hvis overtidssatsen skal kunne benyttes for en vanlig arbeidsdag"));
        m_boks[i]->setChecked(true);
        m_prosent[i] = new QSpinBox(boks);
        m_prosent[i]->setRange(0, 250); // the rate is one byte
        m_prosent[i]->setSingleStep(10);
        m_prosent[i]->setSuffix(QStringLiteral(" %"));
        m_prosent[i]->setValue(standard[i]);
        g->addWidget(m_boks[i], i, 0);
        g->addWidget(m_prosent[i], i, 1);
    }
    m_opp = new QToolButton(boks);
    m_opp->setArrowType(Qt::UpArrow);
    m_ned = new QToolButton(boks);
    m_ned->setArrowType(Qt::DownArrow);
    for (QToolButton* k : {m_opp, m_ned})
        k->setToolTip(QStringLiteral("Andre forlslag"));
    g->addWidget(m_opp, 0, 2);
    g->addWidget(m_ned, 2, 2);
    m_innhold->addWidget(boks);
    // The up arrow moves to a higher proposal number, which need not mean higher percentages.
    connect(m_opp, &QToolButton::clicked, this, [this] { UpDown1Click(1); });
    connect(m_ned, &QToolButton::clicked, this, [this] { UpDown1Click(-1); });
}

int TWiz3::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

std::array<bool, 3> TWiz3::satsValgt() const
{
    return {m_boks[0]->isChecked(), m_boks[1]->isChecked(), m_boks[2]->isChecked()};
}

std::array<int, 3> TWiz3::prosent() const
{
    return {m_prosent[0]->value(), m_prosent[1]->value(), m_prosent[2]->value()};
}

// Steps through the proposals without wrapping round. From the starting position 1, one step down
// gives 0 and fills the page; another gives -1, which beeps and changes nothing. At the top, 5 + 1
// = 6 is refused in the same way.
void TWiz3::UpDown1Click(int retning)
{
    const int ny = ForrigeUpDownPos + retning;
    if (ny < 0 || ny >= AntallSatsforslag) {
        Pip();
        return;
    }
    // Stored only after the range check, so the position stays a valid argument for
    // HentSatsforslag however often the user clicks at an end.
    ForrigeUpDownPos = ny;
    const Satsforslag f = HentSatsforslag(ny);
    // A proposal replaces all three percentages and ticks, including values the user has typed.
    for (int i = 0; i < 3; ++i) {
        m_prosent[i]->setValue(f.prosent[i]);
        m_boks[i]->setChecked(f.valgt[i]);
    }
}

// The clock times are updated before pages 5 and 6 are given their defaults, so those pages can
// build on times that fit the rates chosen here. This runs on each Next, also after the user has
// come back to this page.
void TWiz3::NesteClick()
{
    m_veiviser.OppdaterKlokkeslett();
    m_veiviser.wiz5()->DefaultVerdier();
    m_veiviser.wiz6()->DefaultVerdier();
    gaaTil(NesteSide(3, m_veiviser.navigasjon()).side);
}

void TWiz3::TilbakeClick()
{
    gaaTil(ForrigeSide(3, m_veiviser.navigasjon()));
}
