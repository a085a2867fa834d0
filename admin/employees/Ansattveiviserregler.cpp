/*
 * Holds the wizard's rules as functions that work on plain values and the register, without
 * touching the pages. They settle which page a button leads to, when finishing is refused, which
 * periods of the year a group covers and how the new employee is put together. SjekkRegisteret
 * must run before FullfoerAvvisning, which only reads the two in-use flags it sets. ByggNyAnsatt
 * gets its periods from Aarsperioder, except for a copy, where they come from the source employee.
 */
#include "admin/employees/Ansattveiviserregler.h"

#include <QDate>
#include <algorithm>

#include "admin/employees/Ansattdetaljer.h"
#include "admin/employees/Ansattfeltkontroll.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"

// Gives the next page, 0 when the wizard is finished, a negative number when it is cancelled, and
// nullopt when the button leads nowhere from this page.
std::optional<int> AnsattveiviserSteg(int side, Veiviserknapp knapp, const Ansattnavigasjon& n)
{
    if (knapp == Veiviserknapp::Avbryt)
        return side == SideNyAnsatt ? -1 : -99;
    switch (side) {
    case SideNyAnsatt:
        // The empty form answers only to Fullfoer and the other choices only to Neste, so the two
        // buttons never compete here.
        if (knapp == Veiviserknapp::Neste && n.valg != Ansattvalg::Tom)
            return n.valg == Ansattvalg::Kopier ? SideKopier : SideOpplysninger;
        if (knapp == Veiviserknapp::Fullfoer && n.valg == Ansattvalg::Tom)
            return 0;
        return std::nullopt;
    case SideOpplysninger:
    case SideBrukertilgang:
        // Stepping by one holds only while the page numbers from SideNyAnsatt to
        // SideArbeidstidsavtale are consecutive.
        if (knapp == Veiviserknapp::Tilbake)
            return side - 1;
        if (knapp == Veiviserknapp::Neste)
            return side + 1;
        return std::nullopt;
    case SideArbeidstidsavtale:
        if (knapp == Veiviserknapp::Tilbake)
            return SideBrukertilgang;
        if (knapp == Veiviserknapp::Neste)
            return n.sommertid ? SideSommertid : SideArbeidstid;
        return std::nullopt;
    case SideSommertid:
        if (knapp == Veiviserknapp::Tilbake)
            return SideArbeidstidsavtale;
        if (knapp == Veiviserknapp::Neste)
            return SideArbeidstid;
        return std::nullopt;
    case SideArbeidstid:
        // Tests the same answer as Neste on SideArbeidstidsavtale, so the way back passes the
        // summer page only if the way forward does.
        if (knapp == Veiviserknapp::Tilbake)
            return n.sommertid ? SideSommertid : SideArbeidstidsavtale;
        if (knapp == Veiviserknapp::Fullfoer)
            return 0;
        return std::nullopt;
    case SideKopier:
        if (knapp == Veiviserknapp::Tilbake)
            return SideNyAnsatt;
        if (knapp == Veiviserknapp::Fullfoer && n.kopiValgt)
            return 0;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QString ArbeidstidOverskrift(bool sommertid)
{
    return sommertid ? QStringLiteral("Fyll inn opplysninger om vintertid") : QStringLiteral("Velg arbeidstid");
}

QString NavnTegn(const QString& feltet, const QString& tegn)
{
    // After "Ole " the letter "h" becomes "H". A hyphen does not count, so "m" after "Anne-" stays
    // small.
    if (feltet.isEmpty() || feltet.endsWith(u' '))
        return tegn.toUpper();
    return tegn;
}

int DagerIMaanedsliste(int mnd)
{
    // Any leap year: the dates have no year, so February may have its 29th.
    return QDate(2000, std::clamp(mnd, 1, 12), 1).daysInMonth();
}

QStringList Maanedsnavn()
{
    return {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
            QStringLiteral("mai"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
            QStringLiteral("sep"), QStringLiteral("okt"), QStringLiteral("nov"), QStringLiteral("des")};
}

std::optional<Avvisning> FullfoerAvvisning(int side, const Nyansattkontroll& k)
{
    // The copy page has all the fields itself, so its refusals stay there; otherwise each refusal
    // names the page where the field is typed.
    const bool kopi = side == SideKopier;
    if (k.etternavn.trimmed().isEmpty())
        return Avvisning{QStringLiteral("Feil. Etternavn må fylles inn!"), kopi ? side : SideOpplysninger,
                         Avvistfelt::Etternavn};
    if (k.kode.trimmed().isEmpty())
        return Avvisning{QStringLiteral("Feil. Kode må fylles inn!"), kopi ? side : SideBrukertilgang,
                         Avvistfelt::Kode};
    if (k.kodeIBruk)
        return Avvisning{QStringLiteral("Feil. Kode er i bruk fra før. Finn på en annen kode!"),
                         kopi ? side : SideBrukertilgang, Avvistfelt::Kode};
    if (k.navnIBruk)
        return Avvisning{QStringLiteral("Feil. Navnet på den nye brukeren finnes fra før. Alle navn må være unike!"),
                         kopi ? side : SideOpplysninger, Avvistfelt::Fornavn};
    // Department and section share one stored field with a separator between them.
    if (kopi && TekstTilLagret(k.avdeling).size() + TekstTilLagret(k.seksjon).size() > MaksAvdelingOgSeksjon)
        return Avvisning{AnsattRegistreringsfeilTekst(5), side, Avvistfelt::Avdeling};
    return std::nullopt;
}

// Sets both flags anew on each call, so the same k can be checked again after the register has
// changed.
void SjekkRegisteret(Nyansattkontroll& k)
{
    AnsattPtr funnet = nullptr;
    const QString kode = k.kode.trimmed();
    // A blank code is not looked up; FullfoerAvvisning has its own refusal for it.
    k.kodeIBruk = !kode.isEmpty() && FinnAnsattMedKode(kode, funnet, QString(), true);
    k.navnIBruk = FinnAnsattMedNavn(k.fornavn.trimmed() + u' ' + k.etternavn.trimmed(), funnet, QString());
}

bool KodeIBruk(const QByteArray& kode)
{
    AnsattPtr funnet = nullptr;
    return FinnAnsattMedKode(TekstFraLagret(kode), funnet, QString(), true);
}

QByteArray LedigTilfeldigKode(const std::function<bool(const QByteArray&)>& iBruk)
{
    // There are far more codes (36^4) than employee numbers, so a free one is always found.
    QByteArray kode = LagTilfeldigKode();
    // Ends only when iBruk answers false, so an iBruk that always answers true would loop for
    // ever.
    while (iBruk(kode))
        kode = LagTilfeldigKode();
    return kode;
}

namespace {

struct Dag {
    int dag;
    int mnd;
};

// The year matters for February: 28 days in 2023, 29 in 2024. mnd must be 1 to 12, as an invalid
// date has 0 days.
int Dager(int mnd, int aar)
{
    return QDate(aar, mnd, 1).daysInMonth();
}

// Compared by month and day alone.
int Rang(const Dag& d)
{
    // The factor 100 leaves room for the day: 31 January gives 131, below 201 for 1 February.
    return d.mnd * 100 + d.dag;
}

Dag DagenFoer(const Dag& d, int aar)
{
    // min keeps the result inside the month: in 2023 a day typed as 30 February gives 28, not 29.
    // The first of a month goes to the last day of the month before, and 1 January to 31 December.
    if (d.dag > 1)
        return {std::min(d.dag - 1, Dager(d.mnd, aar)), d.mnd};
    return d.mnd > 1 ? Dag{Dager(d.mnd - 1, aar), d.mnd - 1} : Dag{31, 12};
}

Dag DagenEtter(const Dag& d, int aar)
{
    // With < a day past the month's end also moves on: 29 February in 2023 gives 1 March. 31
    // December wraps to 1 January.
    if (d.dag < Dager(d.mnd, aar))
        return {d.dag + 1, d.mnd};
    return d.mnd < 12 ? Dag{1, d.mnd + 1} : Dag{1, 1};
}

// Drops a period without a group and one whose end lies before its start, so callers need not test
// for either.
void Legg(std::vector<Aarsperiode>& ut, int gruppe, const Dag& fra, const Dag& til)
{
    if (gruppe != 0 && Rang(fra) <= Rang(til))
        ut.push_back({gruppe, fra.dag, fra.mnd, til.dag, til.mnd});
}

} // namespace

std::vector<Aarsperiode> Aarsperioder(bool sommertid, const Sommerperiode& sommer, int sommerGruppe, int gruppe,
                                      int aar)
{
    std::vector<Aarsperiode> ut;
    const Dag nyttaar{1, 1};
    const Dag nyttaarsaften{31, 12};
    if (!sommertid) {
        Legg(ut, gruppe, nyttaar, nyttaarsaften);
        return ut;
    }
    const Dag start{sommer.fraDag, sommer.fraMnd};
    const Dag slutt{sommer.tilDag, sommer.tilMnd};
    // Summer from 15 May to 14 September ranks 515 to 914 and gives winter 1 January to 14 May,
    // then summer, then winter 15 September to 31 December.
    if (Rang(slutt) >= Rang(start)) {
        // Without this test a summer starting on 1 January would have 31 December as the day
        // before, and winter would cover the whole year. The test on the end below guards the same
        // wrap.
        if (Rang(start) > Rang(nyttaar))
            Legg(ut, gruppe, nyttaar, DagenFoer(start, aar));
        Legg(ut, sommerGruppe, start, slutt);
        if (Rang(slutt) < Rang(nyttaarsaften))
            Legg(ut, gruppe, DagenEtter(slutt, aar), nyttaarsaften);
    } else {
        // Summer over the year end: from its start to 31 December and from 1 January to its end,
        // winter in between.
        Legg(ut, sommerGruppe, nyttaar, slutt);
        // If summer ends on 31 March and starts on 1 April, this runs from 1 April to 31 March,
        // and Legg drops it since no winter is left.
        Legg(ut, gruppe, DagenEtter(slutt, aar), DagenFoer(start, aar));
        Legg(ut, sommerGruppe, start, nyttaarsaften);
    }
    return ut;
}

std::unique_ptr<Ansatt> ByggNyAnsatt(const Ansattsvar& svar, const Ansatt* administrator, int aar,
                                     const std::function<QByteArray()>& tilfeldigKode)
{
    std::unique_ptr<Ansatt> ny = NyAnsatt();
    const bool systemansvarlig = administrator && HarTilgang(*administrator, SystemansvarligTilgang);
    AnsattDetaljer f;
    f.fornavn = svar.fornavn;
    f.etternavn = svar.etternavn;
    f.lonnsnr = svar.lonnsnr;
    f.avdeling = svar.avdeling;
    f.kjoenn = svar.kjoenn;
    f.kode = svar.kode;
    if (svar.valg == Ansattvalg::Kopier && svar.kopierFra) {
        const Ansatt& kilde = *svar.kopierFra;
        // The typed text is an external ID here, so it goes to that field with its longer limit
        // and the code is left blank for now.
        if (svar.kodeErId) {
            f.eksternId = svar.kode;
            f.kode.clear();
        }
        FelterInniAnsatt(f, *ny);
        // Must follow FelterInniAnsatt, which has just written the blank section of f. The bytes
        // are already in stored form and need no conversion.
        ny->Seksjon = kilde.Seksjon;
        // Also after FelterInniAnsatt, which would otherwise overwrite the drawn code with the
        // blank one.
        if (svar.kodeErId)
            ny->Kode = tilfeldigKode();
        // Anyone else's copy keeps the rights NyAnsatt gave, so he cannot pass on rights by
        // copying.
        if (systemansvarlig)
            ny->Tilgang = kilde.Tilgang;
        for (const Gruppe& g : kilde.Hovedarbeidstider)
            LeggTilGruppe(*ny, g.GruppeNr, g.FraDag, g.FraMnd, g.FraAar, g.TilDag, g.TilMnd, g.TilAar, g.TurnusStart,
                          Hovedarbeidstid, 0);
        return ny;
    }
    // A department administrator adds people to his own department and section.
    if (administrator && !systemansvarlig && HarTilgang(*administrator, AvdelingsansvarligTilgang))
        f.seksjon = TekstFraLagret(administrator->Seksjon);
    FelterInniAnsatt(f, *ny);
    // Clears just these two bits; when the box is ticked they stay as NyAnsatt set them.
    if (!svar.timelisteKanEndres)
        ny->Tilgang &= static_cast<std::uint16_t>(~((1u << KlokkeslettTilgang) | (1u << FravaerskodeTilgang)));
    if (svar.sentralbord)
        ny->Tilgang |= static_cast<std::uint16_t>(1u << SentralbordTilgang);
    // The same tick gives the full right only when a system administrator made it, otherwise the
    // department right.
    if (svar.systemansvarlig)
        ny->Tilgang |=
            static_cast<std::uint16_t>(1u << (systemansvarlig ? SystemansvarligTilgang : AvdelingsansvarligTilgang));
    // aar only settles the length of February; the years are stored as 0.
    for (const Aarsperiode& p : Aarsperioder(svar.sommertid, svar.sommer, svar.sommerGruppe, svar.gruppe, aar))
        LeggTilGruppe(*ny, p.gruppe, p.fraDag, p.fraMnd, 0, p.tilDag, p.tilMnd, 0, 0, Hovedarbeidstid, 0);
    return ny;
}
