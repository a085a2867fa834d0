/*
 * Turns the dialog's choice into periods in an employee's lists. SjekkTilknytning runs first and
 * reads the percentage, which the caller hands on to EndreTilknytning, OpprettForEn or
 * OpprettForFlere. These take their date numbers from HentDatoer and insert through the engine,
 * whose verdict is then read from the employee with HentGruppeStatus. An overlap is rolled back,
 * refused or put to the user, depending on the path. Saving is left to the caller, directly or
 * through the lagre callback.
 */
#include "admin/groups/Tilknytningsregler.h"

#include <QLocale>
#include <cmath>

#include "core/data/DatoKlokke.h"
#include "core/engine/Gruppe.h"

// A const at namespace scope is local to its file by default; the extern declarations in the
// header are what let other files link to these two texts.
const QString OverlappSykemelding =
    QStringLiteral("Feil: Datoene overlapper hverandre! En ansatt kan ikke ha to sykemeldinger i samme tidsrom.");
const QString OverlappArbeidstid =
    QStringLiteral("Feil: Datoene overlapper hverandre! En ansatt kan ikke ha to ulike hovedarbeidstidgrupper eller "
                   "tidsavgrensede arbeidstidgrupper på samme dato.");

namespace {

const QString FraTil = QStringLiteral("Feil. Tidsrom \"fra\" må være mindre enn tidsrom \"til\"");

struct Datoer {
    int fraDag, fraMnd, fraAar, tilDag, tilMnd, tilAar;
};

// Main working time gets year 0, since it returns every year: 1 March 2024 to 31 August 2024
// becomes {1, 3, 0, 31, 8, 0}. Other kinds keep their years.
Datoer HentDatoer(const Tilknytningsvalg& v)
{
    const bool aarlig = ErHovedarbeidstid(v);
    return {v.fra.day(), v.fra.month(), aarlig ? 0 : v.fra.year(),
            v.til.day(), v.til.month(), aarlig ? 0 : v.til.year()};
}

void Legg(Ansatt& a, const Tilknytningsvalg& v, float prosent, bool erstatt, const Datoer& d)
{
    // Both engine functions take the same arguments, so one call serves adding and replacing. A
    // rota start is passed on only when it was chosen in this dialog, otherwise 0.
    const auto f = erstatt ? ErstattGruppe : LeggTilGruppe;
    f(a, v.gruppeNr, d.fraDag, d.fraMnd, d.fraAar, d.tilDag, d.tilMnd, d.tilAar, v.turnusValgt ? v.turnusStart : 0,
      TilknytningsArt(v), prosent);
}

// The period in its list that holds these values: the inserts give back none on success.
GruppePtr Finn(Ansatt& a, const Gruppe& g)
{
    // The lists are searched by value and the first equal period is the answer, null when none
    // matches.
    for (Gruppeliste* liste : {&a.Hovedarbeidstider, &a.Tidsavgrensede, &a.Sykemeldinger}) {
        for (Gruppe& p : *liste) {
            if (p == g)
                return &p;
        }
    }
    return nullptr;
}

} // namespace

int TilknytningsArt(const Tilknytningsvalg& v)
{
    // Sick leave is tested first, so tidsavgrenset has no effect when both are set.
    if (v.sykemelding)
        return Sykemelding;
    return v.tidsavgrenset ? Tidsavgrenset : Hovedarbeidstid;
}

bool ErHovedarbeidstid(const Tilknytningsvalg& v)
{
    return TilknytningsArt(v) == Hovedarbeidstid;
}

bool KrysserAarsskiftet(const QDate& fra, const QDate& til)
{
    // Only month and day count: 1 November to 31 March crosses, while equal dates do not.
    return til.month() < fra.month() || (til.month() == fra.month() && til.day() < fra.day());
}

QString SjekkTilknytning(const Tilknytningsvalg& v, float& prosent, bool endring)
{
    // Stays 0 except for sick leave given as a percentage.
    prosent = 0;
    if (v.sykemelding && v.prosentsats) {
        bool ok = false;
        QString t = v.prosentTekst.trimmed();
        // The Norwegian reading takes "12,5"; the C locale is the second try, so "12.5" is read as
        // well.
        double p = QLocale(QLocale::NorwegianBokmal, QLocale::Norway).toDouble(t, &ok);
        if (!ok)
            p = QLocale::c().toDouble(t, &ok);
        // The finite test must come before the range test: a NaN compares false both ways and
        // would pass it.
        if (!ok || !std::isfinite(p))
            return QStringLiteral("Beklager, men \"") + t + QStringLiteral("\" er en ugyldig verdi!");
        if (p > 100 || p < 1)
            return QStringLiteral("Feil. Tallet for prosentvis sykemelding må være mellom 1 og 100.");
        prosent = float(p);
    }
    if (!ErHovedarbeidstid(v)) {
        // Dated periods may begin and end on the same day; only an end before the start is
        // refused.
        if (v.til < v.fra)
            return FraTil + QStringLiteral(" ved behandling av flere ansatte. ");
        return {};
    }
    // A yearly period whose end comes before its start matches no date at all: only a new one for
    // a single employee is split at the year end instead.
    if ((v.flereAnsatte || endring) && KrysserAarsskiftet(v.fra, v.til))
        return FraTil + QStringLiteral(". ");
    return {};
}

Endringsresultat EndreTilknytning(Ansatt& ansatt, GruppePtr periode, const Tilknytningsvalg& v, float prosent)
{
    // Copied before the period is taken out, because periode no longer points at it afterwards and
    // the rollback needs the old values.
    const Gruppe gammel = *periode;
    Gruppe ny = gammel;
    const Datoer d = HentDatoer(v);
    ny.FraDag = std::uint16_t(d.fraDag);
    ny.FraMnd = std::uint16_t(d.fraMnd);
    ny.FraAar = std::uint16_t(d.fraAar);
    ny.TilDag = std::uint16_t(d.tilDag);
    ny.TilMnd = std::uint16_t(d.tilMnd);
    ny.TilAar = std::uint16_t(d.tilAar);
    if (v.sykemelding)
        ny.SykeProsent = prosent;
    // Three cases: a newly chosen start is stored, a start that is not possible is cleared to 0,
    // and a possible one left alone keeps the old value.
    if (v.turnusValgt)
        ny.TurnusStart = std::uint16_t(v.turnusStart);
    else if (!v.turnusMulig)
        ny.TurnusStart = 0;
    ny.GruppeNr = std::uint8_t(v.gruppeNr);
    // The old period leaves the list before the new one goes in, so that a changed period is not
    // set against its own former dates.
    TaUtGruppe(ansatt, periode);
    ny.Art = std::uint16_t(TilknytningsArt(v));
    Endringsresultat r;
    LeggInnGruppe(ansatt, ny);
    if (HentGruppeStatus(ansatt) == GruppeOverlapper) {
        r.feil = v.sykemelding ? OverlappSykemelding : OverlappArbeidstid;
        LeggInnGruppe(ansatt, gammel);
        // The reinserted period is looked up again, so the caller must go on with r.periode and
        // drop the pointer it passed in.
        r.periode = Finn(ansatt, gammel);
        return r;
    }
    r.periode = Finn(ansatt, ny);
    return r;
}

Opprettelse OpprettForEn(Ansatt& ansatt, const Tilknytningsvalg& v, float prosent,
                         const std::function<Svar(const QString& tekst)>& spoer)
{
    Opprettelse r;
    const Datoer d = HentDatoer(v);
    // A yearly period over the new year is stored as two: 1 November to 31 March gives 1 January
    // to 31 March and 1 November to 31 December. Both replace what they meet, without a question.
    if (ErHovedarbeidstid(v) && KrysserAarsskiftet(v.fra, v.til)) {
        Legg(ansatt, v, prosent, true, {1, 1, 0, d.tilDag, d.tilMnd, 0});
        Legg(ansatt, v, prosent, true, {d.fraDag, d.fraMnd, 0, 31, 12, 0});
        r.lagret = r.lukk = true;
        return r;
    }
    // Adding is tried first; the status then tells whether the question is needed at all.
    Legg(ansatt, v, prosent, false, d);
    if (HentGruppeStatus(ansatt) != GruppeOverlapper) {
        r.lagret = r.lukk = true;
        return r;
    }
    if (v.sykemelding) {
        r.feil = QStringLiteral("Feil. Sykemeldingsdatoene/periodene overlapper hverandre! En ansatt kan ikke ha to "
                                "sykemeldinger definert på samme dato.");
        return r;
    }
    const Svar svar = spoer(QStringLiteral("Datoene overlapper hverandre! En ansatt kan ikke ha to ulike "
                                           "arbeidstidgrupper på samme dato. Vil du overskrive eksisterende "
                                           "tilknyttning/medlemskap?"));
    // Yes repeats the insert as a replacement, No closes without saving, and Avbryt leaves both
    // flags false so that the dialog stays open.
    if (svar == Svar::Ja || svar == Svar::JaTilAlt) {
        Legg(ansatt, v, prosent, true, d);
        r.lagret = r.lukk = true;
    } else if (svar == Svar::Nei) {
        r.lukk = true;
    }
    return r;
}

Flereresultat OpprettForFlere(const std::vector<AnsattPtr>& ansatte, const Tilknytningsvalg& v, float prosent,
                              const std::function<void(const Ansatt&)>& behandler,
                              const std::function<Svar(const Ansatt&)>& spoer,
                              const std::function<void(Ansatt&)>& lagre)
{
    Flereresultat r;
    const Datoer d = HentDatoer(v);
    bool jaTilAlt = false;
    // Dates across the year end are not split here, because SjekkTilknytning refuses them when
    // flereAnsatte is set.
    for (const AnsattPtr a : ansatte) {
        behandler(*a);
        Legg(*a, v, prosent, false, d);
        if (HentGruppeStatus(*a) == GruppeOverlapper) {
            // Ja is the starting value, so once JaTilAlt has been answered the later overlaps are
            // replaced without asking.
            Svar svar = Svar::Ja;
            if (!jaTilAlt) {
                svar = spoer(*a);
                jaTilAlt = svar == Svar::JaTilAlt;
            }
            // Stops the whole run. Employees handled earlier are already saved and stay counted in
            // lagret.
            if (svar == Svar::Avbryt) {
                r.stoppet = true;
                break;
            }
            if (svar == Svar::Nei)
                continue;
            Legg(*a, v, prosent, true, d);
        }
        lagre(*a);
        ++r.lagret;
    }
    return r;
}

QString TurnusukeTekst(int turnusStart, int antallUker, const QDate& dato)
{
    // A scratch group carries just the rota start into the calculation. The result counts from 0,
    // so 0 is shown as week 1.
    Gruppe g;
    g.TurnusStart = std::uint16_t(turnusStart);
    return QStringLiteral("Turnusuke nr ") +
           QString::number(BeregnTurnusuke(g, antallUker, dato.day(), dato.month(), dato.year()) + 1);
}
