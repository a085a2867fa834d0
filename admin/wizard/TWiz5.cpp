/*
 * Builds a page of seven rows, each a tick box and a list of compensations, and keeps the two in
 * step. A click on a box goes to ComboOnOff, which opens or empties that row's list;
 * DefaultVerdier ticks the weekend and then runs the same routine on all seven rows. The proposal
 * is worked out from the wizard's current answers, so those have to be given before DefaultVerdier
 * runs.
 */
#include "admin/wizard/TWiz5.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "admin/wizard/Arbeidstidveiviser.h"
#include "admin/wizard/TWiz2.h"
#include "admin/wizard/TWiz3.h"

// The order matters: ForeslaaFriOvertid's result and GodtIngen are used as indexes into this list,
// so a change here must follow those values.
QStringList Godtgjorelsesvalg()
{
    return {QStringLiteral("Overtid III"), QStringLiteral("Overtid II"), QStringLiteral("Overtid I"),
            QStringLiteral("Fleksitid"),   QStringLiteral("Timer"),      QStringLiteral("Ingen godtgjørelse")};
}

TWiz5::TWiz5(Arbeidstidveiviser& veiviser, QWidget* parent)
    : Gruppeveiviserside(veiviser, QStringLiteral("Fri i uka"), parent)
{
    setObjectName(QStringLiteral("Wiz5"));
    auto* boks = new QGroupBox(QStringLiteral("Velg fridagene i uken "), this);
    auto* g = new QGridLayout(boks);
    auto* tekst = new QLabel(QStringLiteral("&Overtidssats/godtgjørelse på fridager i uka"), boks);
    g->addWidget(tekst, 0, 1);
    const QString navn[7] = {QStringLiteral("&Mandag"),  QStringLiteral("T&irsdag"), QStringLiteral("&Onsdag"),
                             QStringLiteral("To&rsdag"), QStringLiteral("&Fredag"),  QStringLiteral("&Lørdag"),
                             QStringLiteral("&Søndag")};
    for (int i = 0; i < 7; ++i) {
        m_dag[i] = new QCheckBox(navn[i], boks);
        m_dag[i]->setToolTip(QStringLiteral("Sett kryss hvis dagen er å betrakte som en fridag"));
        m_liste[i] = new QComboBox(boks);
        m_liste[i]->addItems(Godtgjorelsesvalg());
        g->addWidget(m_dag[i], i + 1, 0);
        g->addWidget(m_liste[i], i + 1, 1);
        // clicked reports the user's press but not setChecked, which is why DefaultVerdier calls
        // ComboOnOff itself.
        connect(m_dag[i], &QCheckBox::clicked, this, [this, i] { ComboOnOff(i); });
    }
    tekst->setBuddy(m_liste[0]);
    m_innhold->addWidget(boks);
}

int TWiz5::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

int TWiz5::ForeslaaFriOvertid() const
{
    const Veiviservalg v = m_veiviser.valg();
    // The leading :: reaches the free function, which the member of the same name hides.
    return ::ForeslaaFriOvertid(v.fleksitid, Overtidstype(v), v.satsValgt);
}

void TWiz5::DefaultVerdier()
{
    const int forslag = ForeslaaFriOvertid();
    for (int i = 0; i < 7; ++i)
        m_dag[i]->setChecked(i >= 5);
    // Set before the loop below, because ComboOnOff copies Saturday's index to Sunday: a proposal
    // of 3 leaves both at "Fleksitid".
    m_liste[5]->setCurrentIndex(forslag);
    m_liste[6]->setCurrentIndex(forslag);
    for (int i = 0; i < 7; ++i)
        ComboOnOff(i);
}

void TWiz5::ComboOnOff(int i)
{
    QComboBox* l = m_liste[i];
    if (m_dag[i]->isChecked()) {
        l->setEnabled(true);
        // Saturday (5) is the source of the copy and keeps its own choice. While Saturday is
        // unticked its list stands at -1, so a day ticked then starts with no choice.
        if (i != 5)
            l->setCurrentIndex(m_liste[5]->currentIndex());
    } else {
        l->setEnabled(false);
        l->setCurrentIndex(-1);
    }
}

void TWiz5::NesteClick()
{
    gaaTil(NesteSide(5, m_veiviser.navigasjon()).side);
}

void TWiz5::TilbakeClick()
{
    gaaTil(ForrigeSide(5, m_veiviser.navigasjon()));
}
