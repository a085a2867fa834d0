/*
 * Ties the seven wizard pages to the rules in Gruppeveiviser. ArbeidstidWizzard prepares the pages
 * that must start fresh, runs them, and on completion lets Fullfoer create the group and mark it
 * in the group window. The pages hold the choices themselves; valg and navigasjon read them anew
 * at each call, so nothing here has to be kept in step with them.
 */
#include "admin/wizard/Arbeidstidveiviser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "admin/wizard/TWiz1.h"
#include "admin/wizard/TWiz2.h"
#include "admin/wizard/TWiz3.h"
#include "admin/wizard/TWiz4.h"
#include "admin/wizard/TWiz5.h"
#include "admin/wizard/TWiz6.h"
#include "admin/wizard/TWiz7.h"
#include "windows/common/Lydsignal.h"

Arbeidstidveiviser::Arbeidstidveiviser(TJobbMedArbeidstidgrupper& grupper, QWidget* eier) : m_grupper(grupper)
{
    // The order matters to valg, which allows for page 5 being absent but not pages 1 to 4 or 6.
    // Those five exist by the time page 5 is built, and the default values wait until every page
    // is made.
    m_wiz1 = std::make_unique<TWiz1>(*this, eier);
    m_wiz2 = std::make_unique<TWiz2>(*this, eier);
    m_wiz3 = std::make_unique<TWiz3>(*this, eier);
    m_wiz4 = std::make_unique<TWiz4>(*this, eier);
    m_wiz6 = std::make_unique<TWiz6>(*this, eier);
    m_wiz5 = std::make_unique<TWiz5>(*this, eier);
    m_wiz7 = std::make_unique<TWiz7>(*this, eier);
    m_wiz5->DefaultVerdier();
    m_wiz6->DefaultVerdier();
}

// Defined here because unique_ptr needs the complete page types to delete them, and the header
// only declares them.
Arbeidstidveiviser::~Arbeidstidveiviser() = default;

Veiviserside* Arbeidstidveiviser::side(int n) const
{
    switch (n) {
    case 1:
        return m_wiz1.get();
    case 2:
        return m_wiz2.get();
    case 3:
        return m_wiz3.get();
    case 4:
        return m_wiz4.get();
    case 5:
        return m_wiz5.get();
    case 6:
        return m_wiz6.get();
    case 7:
        return m_wiz7.get();
    default:
        return nullptr;
    }
}

Veiviservalg Arbeidstidveiviser::valg() const
{
    Veiviservalg v;
    // A negative index, as when nothing is chosen, counts as 0.
    v.maate = static_cast<Veivisermaate>(std::max(0, m_wiz1->ItemIndex()));
    v.fleksitid = m_wiz2->flexCheckBox()->isChecked();
    v.overtid = m_wiz2->overtidCheckBox()->isChecked();
    v.overtidsvalg = m_wiz2->OTItemIndex();
    v.satsValgt = m_wiz3->satsValgt();
    v.prosent = m_wiz3->prosent();
    v.klokkeslett = m_wiz4->klokkeslett();
    v.betaltLunsj = m_wiz4->betLunsjbox()->isChecked();
    if (m_wiz5) {
        for (int i = 0; i < 7; ++i) {
            v.fri[i] = m_wiz5->dag(i)->isChecked();
            v.friGodtgjorelse[i] = m_wiz5->liste(i)->currentIndex();
        }
    }
    v.fridagGodtgjorelse = m_wiz6->godtgjorelse_ComboBox()->currentIndex();
    v.faeroesk = m_wiz6->faeroesk();
    v.fridager = m_wiz6->valgteFridager();
    v.reduserte = m_wiz6->reduserteDager();
    return v;
}

Navigasjon Arbeidstidveiviser::navigasjon() const
{
    Navigasjon n;
    n.maate = static_cast<Veivisermaate>(std::max(0, m_wiz1->ItemIndex()));
    n.fleksitid = m_wiz2->flexCheckBox()->isChecked();
    n.overtid = m_wiz2->overtidCheckBox()->isChecked();
    n.gruppeValgt = m_grupper.valgtGruppe() != nullptr;
    return n;
}

void Arbeidstidveiviser::OppdaterKlokkeslett()
{
    const Veiviservalg v = valg();
    m_wiz4->DefaultVerdier(v.fleksitid, Overtidstype(v), v.satsValgt);
}

QString Arbeidstidveiviser::ArbeidstidWizzard(int startside)
{
    m_wiz2->HuskOTItemIndex = 0;
    const Veiviservalg v = valg();
    // Without flexitime the page starts with -1, the value Overtidstype uses for no overtime;
    // OppdaterKlokkeslett later passes the type that follows from the pages.
    m_wiz4->DefaultVerdier(v.fleksitid, v.fleksitid ? Overtidstype(v) : -1, v.satsValgt);
    m_wiz7->settKopiPanel(false);
    m_wiz7->edit1()->setText(QStringLiteral("Arbeidstid1"));
    // A run that starts on page 2 has no page 1 to go back to.
    m_wiz2->tilbakeKnapp()->setEnabled(startside != 2);
    if (!KjoerSider(startside))
        return {};
    return Fullfoer();
}

QString Arbeidstidveiviser::Fullfoer()
{
    const Veiviservalg v = valg();
    const QString navn = m_wiz7->edit1()->text();
    const ListPtr kilde = m_grupper.valgtGruppe();
    const Veiviserresultat r =
        OpprettGruppe(v, navn, kilde ? kilde->GruppeNr : 0, innloggetNavn ? innloggetNavn() : QByteArray());
    if (!r.feil.isEmpty()) {
        PipOgMeld(r.feil);
    }
    // Number 0 means that no group was made, with or without an error text, so there is nothing to
    // mark. An empty or copied group is marked too, but its name is not returned.
    if (r.gruppeNr == 0)
        return {};
    m_grupper.MarkerGruppe(r.gruppeNr);
    return v.maate == Veivisermaate::Veiviser ? navn : QString();
}
