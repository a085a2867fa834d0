/*
 * Passes questions along a chain: what is not about groups goes to the answerer behind, or to a
 * shared default object when none was given. The overtime texts come from the group that the
 * installed lookup names, which is first selected with VelgGruppe and then read through
 * GjeldendeGruppe.
 */
#include "core/engine/Gruppetjenester.h"

#include "core/data/Filtilgang.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"

Motortjenester& Gruppetjenester::videre() const
{
    static Motortjenester noytrale;
    return m_videre ? *m_videre : noytrale;
}

int Gruppetjenester::hoyesteAnsattnummer() const
{
    return videre().hoyesteAnsattnummer();
}

QByteArray Gruppetjenester::ansattNavn(int ansattnummer) const
{
    return videre().ansattNavn(ansattnummer);
}

QByteArray Gruppetjenester::innloggetNavn() const
{
    return videre().innloggetNavn();
}

QStringList Gruppetjenester::overtidsTekster(int ansattnummer, int dag, int mnd, int aar) const
{
    if (!m_oppslag)
        return videre().overtidsTekster(ansattnummer, dag, mnd, aar);
    const auto valg = m_oppslag(ansattnummer, dag, mnd, aar);
    // Three empty texts keep the list as long as for an employee with a group, so a caller can
    // index the classes either way.
    if (!valg || valg->gruppeNr == 0)
        return {QString(), QString(), QString()};
    VelgGruppe(valg->gruppeNr, valg->variant);
    const List& g = *GjeldendeGruppe();
    return {OvertidSatsTekst(g, 1), OvertidSatsTekst(g, 2), OvertidSatsTekst(g, 3)};
}

QStringList Gruppetjenester::gruppeFilnavn(int gruppenummer) const
{
    QStringList navn{GruppeHodeFilNavn(gruppenummer), FleksitidFilNavn(gruppenummer), GruppeIniFilNavn(gruppenummer),
                     FridagFilNavn(gruppenummer), GruppeFilNavn(gruppenummer, 0)};
    // Variant 0 is listed above without a check; variants 1 to 99 are added when their file
    // exists.
    for (int v = 1; v <= 99; ++v) {
        const QString u = GruppeFilNavn(gruppenummer, v);
        if (FilFinnes(u))
            navn << u;
    }
    return navn;
}

void Gruppetjenester::frigiGruppeBuffer()
{
    FrigiGruppeHurtigbuffer();
    videre().frigiGruppeBuffer();
}
