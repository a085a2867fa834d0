/*
 * Builds the page where the working-time group is chosen, and finishes the wizard for an employee
 * entered from scratch. The heading is supplied from outside through settOverskrift. FullfoerClick
 * checks answers collected from the whole wizard, so a refusal may lead back to another page.
 */
#include "admin/employees/TWizF.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/employees/Ansattveiviser.h"
#include "admin/employees/TWizB.h"
#include "admin/employees/TWizC.h"
#include "admin/employees/TWizE.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "windows/common/Lydsignal.h"

TWizF::TWizF(Ansattveiviser& veiviser, QWidget* parent)
    : Ansattveiviserside(veiviser, SideArbeidstid, QStringLiteral("Ny ansatt -  Arbeidstid"), parent)
{
    setObjectName(QStringLiteral("WizF"));
    auto* boks = new QGroupBox(this);
    auto* l = new QVBoxLayout(boks);
    // The heading for the same time all year stands until settOverskrift replaces it.
    m_overskrift = new QLabel(ArbeidstidOverskrift(false), boks);
    m_overskrift->setObjectName(QStringLiteral("Overskrift"));
    QFont fet = m_overskrift->font();
    fet.setBold(true);
    m_overskrift->setFont(fet);
    l->addWidget(m_overskrift);
    l->addWidget(new QLabel(QStringLiteral("Velg arbeidstidgruppe"), boks));
    m_gruppe = new QComboBox(boks);
    m_gruppe->setObjectName(QStringLiteral("Gruppe"));
    l->addWidget(m_gruppe);
    m_lagNy = Ansattfelt::LagNyArbeidstidKnapp(boks);
    auto* rad = new QHBoxLayout;
    rad->addWidget(m_lagNy);
    rad->addStretch();
    l->addLayout(rad);
    m_innhold->addWidget(boks);
    // Enter is to finish the wizard on this page, so the default moves from the next button to the
    // finish button.
    nesteKnapp()->setDefault(false);
    fullfoerKnapp()->setDefault(true);
    // The group wizard opens up and to the left of this page, so that both can be seen.
    connect(m_lagNy, &QPushButton::clicked, this,
            [this] { m_veiviser.LagNyArbeidstid(m_gruppe, QPoint(x() - 100, y() - 100)); });
}

int TWizF::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// Clearing first keeps groups from an earlier filling out of the list. The button needs someone
// logged in who may change groups.
void TWizF::DefaultVerdier()
{
    m_gruppe->clear();
    m_veiviser.FyllGrupper(m_gruppe, 0);
    m_lagNy->setEnabled(InnloggetAnsatt && KanEndreArbeidstidgrupper(*InnloggetAnsatt));
}

void TWizF::settOverskrift(const QString& tekst)
{
    m_overskrift->setText(tekst);
}

// The names and the code were typed on other pages, so they are taken from the wizard's collected
// answers and not from widgets here.
void TWizF::FullfoerClick()
{
    const Ansattsvar s = m_veiviser.svar();
    Nyansattkontroll k;
    k.fornavn = s.fornavn;
    k.etternavn = s.etternavn;
    k.kode = s.kode;
    SjekkRegisteret(k);
    if (const std::optional<Avvisning> a = FullfoerAvvisning(SideArbeidstid, k)) {
        PipOgMeld(a->tekst);
        // The refusal names the page it concerns, and the wizard goes there once the message has
        // been given.
        gaaTil(a->side);
        return;
    }
    gaaTil(0);
}
