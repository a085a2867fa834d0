/*
 * Builds the page for the summer period and its working-time group. Each month drop-down drives
 * the day drop-down beside it, so a day the month lacks cannot be chosen. DefaultVerdier proposes
 * a period and refills the groups, and periode() turns the four list positions into day and month
 * numbers.
 */
#include "admin/employees/TWizE.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "admin/employees/Ansattveiviser.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"

namespace {

// The day list follows the month: only days that exist in it, keeping the chosen day where it can.
void KnyttDagTilMaaned(QComboBox* dag, QComboBox* mnd)
{
    const auto fyll = [dag, mnd] {
        // Read before clear(), which loses the chosen position.
        const int valgt = dag->currentIndex();
        const int antall = DagerIMaanedsliste(mnd->currentIndex() + 1);
        // The list always runs from 1 upwards, so an equal count means equal content and the
        // chosen day is left untouched.
        if (dag->count() == antall)
            return;
        dag->clear();
        for (int d = 1; d <= antall; ++d)
            dag->addItem(QString::number(d));
        // With the 31st chosen (position 30), a change to a month of 30 days gives clamp(30, 0,
        // 29) = 29, the 30th. No chosen day, -1, becomes the 1st. The clamp needs antall to be at
        // least 1.
        dag->setCurrentIndex(std::clamp(valgt, 0, antall - 1));
    };
    QObject::connect(mnd, &QComboBox::currentIndexChanged, dag, fyll);
    // The first filling is done directly, as no month change has been signalled yet. With no month
    // chosen the count is asked for month 0.
    fyll();
}

} // namespace

namespace Ansattfelt {

QPushButton* LagNyArbeidstidKnapp(QWidget* eier)
{
    auto* knapp = new QPushButton(QStringLiteral("&Lag ny arbeidstid"), eier);
    knapp->setObjectName(QStringLiteral("LagNyArbeidstid"));
    return knapp;
}

} // namespace Ansattfelt

TWizE::TWizE(Ansattveiviser& veiviser, QWidget* parent)
    : Ansattveiviserside(veiviser, SideSommertid, QStringLiteral("Sommertid"), parent)
{
    setObjectName(QStringLiteral("WizE"));
    auto* boks = new QGroupBox(QStringLiteral("Fyll inn opplysninger om sommertid"), this);
    auto* rutenett = new QGridLayout(boks);
    m_fraDag = new QComboBox(boks);
    m_fraMnd = new QComboBox(boks);
    m_tilDag = new QComboBox(boks);
    m_tilMnd = new QComboBox(boks);
    m_fraDag->setObjectName(QStringLiteral("FraDag"));
    m_fraMnd->setObjectName(QStringLiteral("FraMnd"));
    m_tilDag->setObjectName(QStringLiteral("TilDag"));
    m_tilMnd->setObjectName(QStringLiteral("TilMnd"));
    for (QComboBox* mnd : {m_fraMnd, m_tilMnd}) {
        mnd->addItems(Maanedsnavn());
        // A combo box selects its first entry when it is filled. It is set back to none because
        // DefaultVerdier takes -1 to mean that no period has been chosen.
        mnd->setCurrentIndex(-1);
    }
    KnyttDagTilMaaned(m_fraDag, m_fraMnd);
    KnyttDagTilMaaned(m_tilDag, m_tilMnd);
    // "&Tidsrom:" would share its Alt key with "< &Tilbake".
    auto* tidsrom = new QLabel(QStringLiteral("T&idsrom:"), boks);
    tidsrom->setBuddy(m_fraDag);
    rutenett->addWidget(tidsrom, 0, 0);
    rutenett->addWidget(m_fraDag, 0, 1);
    rutenett->addWidget(m_fraMnd, 0, 2);
    rutenett->addWidget(new QLabel(QStringLiteral("-"), boks), 0, 3);
    rutenett->addWidget(m_tilDag, 0, 4);
    rutenett->addWidget(m_tilMnd, 0, 5);
    m_gruppe = new QComboBox(boks);
    m_gruppe->setObjectName(QStringLiteral("Gruppe"));
    auto* velg = new QLabel(QStringLiteral("&Velg arbeidstidgruppe"), boks);
    velg->setBuddy(m_gruppe);
    rutenett->addWidget(velg, 1, 0, 1, 6);
    rutenett->addWidget(m_gruppe, 2, 0, 1, 6);
    m_lagNy = Ansattfelt::LagNyArbeidstidKnapp(boks);
    rutenett->addWidget(m_lagNy, 3, 0, 1, 3);
    m_innhold->addWidget(boks);
    connect(m_lagNy, &QPushButton::clicked, this, [this] { m_veiviser.LagNyArbeidstid(m_gruppe, std::nullopt); });
}

int TWizE::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TWizE::DefaultVerdier()
{
    // A period already chosen survives a new call; if either month is missing, both ends are set.
    // Positions count from 0, so 4 and 14 are 15 May. Each month is set before its day, so that
    // the day is picked from that month's list.
    if (m_fraMnd->currentIndex() < 0 || m_tilMnd->currentIndex() < 0) {
        m_fraMnd->setCurrentIndex(4);
        m_fraDag->setCurrentIndex(14);
        m_tilMnd->setCurrentIndex(8);
        m_tilDag->setCurrentIndex(13);
    }
    m_gruppe->clear();
    m_veiviser.FyllGrupper(m_gruppe, 0);
    // With nobody logged in the button is off.
    m_lagNy->setEnabled(InnloggetAnsatt && KanEndreArbeidstidgrupper(*InnloggetAnsatt));
}

// Positions become numbers from 1: 14, 4, 13, 8 gives 15, 5, 14, 9. A month not chosen comes out
// as 0.
Sommerperiode TWizE::periode() const
{
    return {m_fraDag->currentIndex() + 1, m_fraMnd->currentIndex() + 1, m_tilDag->currentIndex() + 1,
            m_tilMnd->currentIndex() + 1};
}
