/*
 * Works out which menus and commands are open from the administrator's rights and a snapshot of
 * the screen, and finds neighbouring duplicate names for the status bar. Nothing here changes any
 * state, so the same input gives the same answer.
 */
#include "admin/Menyvalg.h"

#include "core/engine/Ansatt.h"

Menyvalg BeregnMenyvalg(const Ansatt* innlogget, const Skjermtilstand& tilstand)
{
    Menyvalg valg;
    // The edit commands belong to the focused field, whoever is logged in.
    valg.klippUt = tilstand.redigeringsfelt && tilstand.merketTekst;
    valg.kopier = valg.klippUt;
    valg.limInn = tilstand.redigeringsfelt;
    if (!innlogget)
        return valg;
    const Ansatt& a = *innlogget;
    const bool system = HarTilgang(a, SystemansvarligTilgang);
    const bool avdeling = HarTilgang(a, AvdelingsansvarligTilgang);
    valg.verktoey = system || (avdeling && HarTilgang(a, VerktoeymenyTilgang));
    valg.rapporter = system || (avdeling && HarTilgang(a, RapportmenyTilgang));
    valg.endreArbeidstidgrupper = KanEndreArbeidstidgrupper(a);
    // A working-time group is opened one at a time, hence exactly 1, while the employee command
    // below accepts several.
    valg.arbeidstid = tilstand.valgteGrupper == 1 && tilstand.aktivt == AktivtBarn::Arbeidstid;
    valg.ansatt = tilstand.valgteAnsatte > 0 && tilstand.aktivt == AktivtBarn::Ansatte;
    valg.merkAnsatte = tilstand.aktivt != AktivtBarn::Ingen;
    // A focused edit field claims delete for its own text, even when rows are selected in the
    // active child window.
    if (tilstand.redigeringsfelt)
        valg.slett = tilstand.merketTekst;
    else if (tilstand.aktivt == AktivtBarn::Ansatte)
        valg.slett = tilstand.valgteAnsatte > 0;
    else if (tilstand.aktivt == AktivtBarn::Arbeidstid)
        valg.slett = tilstand.valgteGrupper > 0;
    return valg;
}

QString FinnDublett(const QStringList& navn)
{
    // Compares neighbours only, so equal names must already stand together: "A", "B", "a" gives no
    // hit, "A", "a", "B" returns "a".
    for (qsizetype i = 1; i < navn.size(); ++i) {
        if (navn[i - 1].compare(navn[i], Qt::CaseInsensitive) == 0)
            return navn[i];
    }
    return {};
}

QString DublettMerknad(const QString& navn)
{
    return QStringLiteral("Merk: Dubletter dvs ansatte med like navn finnes. Se ansatt: ") + navn;
}
