/*
 * Runs a day's stampings and absence code through a fixed series of checks and stops at the first
 * refusal, so the order decides which message the user sees. The absence code is checked first,
 * then the order and letters of the stampings, open periods on days other than today, imposed
 * overtime, duty starts and project numbers. Slots count from 1: odd slots are arrivals, even
 * slots departures, and the loops that step by two depend on it.
 */
#include "core/engine/Dagvalidering.h"

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/PaalagtOvertid.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double EttMinutt = 1.0 / 60.0;

// Flags of an absence code.
constexpr int TillattPaaFridag = 3;
// Lifts both stamping checks for the code: stampings inside normal time, and a day whose stampings
// surround it.
constexpr int TillattMedStemplingINormaltid = 4;
constexpr int IngenLunsjtrekk = 5;

// A blank letter is an ordinary stamping: a stamping-type letter left blank in the set-up is not
// in use and matches nothing.
bool ErKode(char bokstav, char kode)
{
    // The blank test must come first: without it an unused letter would match every slot that has
    // no letter.
    return kode != ' ' && StorKode(bokstav) == StorKode(kode);
}

char Bokstav(const DagTider& dag, int slot)
{
    // Slots count from 1 and the array from 0. Slot 0 would wrap round to a huge index, so callers
    // must start at 1.
    return dag.Statuskoder[std::size_t(slot - 1)];
}

bool ErBokstavAZ(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool ManglerFlagg(const Fravaerskode* kode, int flagg)
{
    // A code that is not in the list counts as lacking the flag, so it gets the strict treatment.
    return !kode || !kode->HarEgenskap(flagg);
}

bool ErIdag(int d, int m, int a)
{
    HentDagensDato();
    return d == DagensDag && m == DagensMaaned && a == DagensAar;
}

bool Innenfor(double tid, double fra, double til)
{
    // The moment is tested as an interval of zero length, so Overlapper decides whether the end
    // points count.
    return Overlapper(tid, tid, fra, til);
}

Dagsjekk Avvist(const QString& melding)
{
    return {false, melding};
}

} // namespace

Dagsjekk SjekkDagsStemplinger(const Ansatt& ansatt, const DagTider& dag, int d, int m, int a, double krediterteTimer,
                              const Ansatt* bruker)
{
    const Stemplingskoder& koder = Koder;
    const int n = AntallStemplinger(dag);
    const bool kodeSatt = HarDagskode(dag.DagsStatus);
    // Null both when no code is set and when the code is not found; kodeSatt tells the two apart.
    const Fravaerskode* fravaer = kodeSatt ? AlleFravaerskoder.Finn(dag.DagsStatus) : nullptr;

    // Stands before the day-off check because HentNormaltid takes the sick percentage into
    // account; a full sick day gets its own message this way.
    if (kodeSatt && Er100ProsentSyk(ansatt, d, m, a))
        return Avvist(u"Det er ikke tillatt å sette fraværskode på en dag som du allerede er 100% sykemeldt."_s);
    if (kodeSatt && !Klokketid::stoerre(HentNormaltid(ansatt, d, m, a), 0.0) && ManglerFlagg(fravaer, TillattPaaFridag))
        return Avvist(u"Det er ikke tillatt å sette fraværskode på en fridag."_s);
    // A blank lunch letter is ruled out before the search, since it means the letter is not in
    // use. An unknown absence code passes here, as there is no flag to read.
    if (koder.LunsjKode != ' ' && HarStatuskode(dag, koder.LunsjKode) && fravaer &&
        fravaer->HarEgenskap(IngenLunsjtrekk))
        return Avvist(u"Det er ikke tillatt å benytte koden \""_s +
                      AlleFravaerskoder.HentVisningstekst(dag.DagsStatus) + u"\" samtidig som ut til lunsj koden ("_s +
                      QLatin1Char(koder.LunsjKode) + u") er benyttet."_s);
    if (n > 0 && kodeSatt && ManglerFlagg(fravaer, TillattMedStemplingINormaltid)) {
        // Stampings during lunch, paid or not, count as inside normal time, so the three
        // categories are tried in turn.
        for (Tidskategori k : {Tidskategori::Normaltid, Tidskategori::LunsjIkkeBetalt, Tidskategori::LunsjBetalt}) {
            if (HarStemplingINormaltid(ansatt, dag, d, m, a, k))
                return Avvist(u"Det er ikke tillatt å ha inn-/utstemplinger innenfor normaltiden når man samtidig har "
                              u"benyttet fraværskode. Tast CTRL+T for å se hvordan arbeidstiden er satt opp."_s);
        }
        // Catches what the loop cannot: with a plan from 08.00 to 16.00, in at 06.00 and out at
        // 18.00 puts no stamping inside normal time, yet covers all of it.
        if (HarStemplingFoerOgEtterNormaltid(ansatt, dag, d, m, a))
            return Avvist(u"Det er ikke tillatt å ha en innstempling før normaltiden og en utstempling etter "
                          u"normaltiden når man samtidig har benyttet fraværskode. Tast CTRL+T for å se hvordan "
                          u"arbeidstiden er satt opp."_s);
    }

    // Stops at n - 1 because each round also reads slot k + 1.
    for (int k = 1; k <= n - 1; ++k) {
        // A slot may be up to a minute later than the next: times typed in minutes and times
        // stamped in hundredths do not always line up.
        if (SlotTid(dag, k) > SlotTid(dag, k + 1) + EttMinutt)
            return Avvist(u"Tidene må være i riktig rekkefølge."_s);
        const char c = Bokstav(dag, k);
        if (k % 2 == 0 && ErKode(c, koder.PaalagtOvertidKode))
            return Avvist(u"Kode for start av pålagt overtid kan bare benyttes på en innstempling."_s);
        // These three periods begin when he leaves, so their letters belong on even slots.
        if (k % 2 == 1 &&
            (ErKode(c, koder.BetaltFravaerKode) || ErKode(c, koder.SykKode) || ErKode(c, koder.ReiseKode)))
            return Avvist(
                u"Kode for start av betalt fravær,sykdom eller reisetid kan bare benyttes på en utstempling."_s);
    }

    // Today may still be unfinished: he can be at lunch or at work right now, so open periods are
    // accepted.
    const bool idag = ErIdag(d, m, a);
    if (n > 0 && !idag) {
        const char c = Bokstav(dag, n);
        if (ErKode(c, koder.BetaltFravaerKode))
            return Avvist(u"Du må avslutte det betalte fraværet."_s);
        // The day may end in travel when the travel letter is E or is not a letter from A to Z.
        if (ErBokstavAZ(koder.ReiseKode) && StorKode(koder.ReiseKode) != 'E' && ErKode(c, koder.ReiseKode))
            return Avvist(u"Du må avslutte reisetiden."_s);
        if (ErKode(c, koder.LunsjKode))
            return Avvist(u"Du må avslutte lunsjen."_s);
        if (ErKode(c, koder.SykKode))
            return Avvist(u"Du må avslutte sykefraværet."_s);
        if (ErKode(c, koder.PaalagtOvertidKode))
            return Avvist(u"Du må avslutte pålagt overtid."_s);
    }
    // An odd count means the last arrival has no departure. Tested after the letters, which give a
    // more precise message.
    if (n % 2 == 1 && !idag)
        return Avvist(u"Du må avslutte dagen. "_s);

    for (int k = 1; k <= n; k += 2) {
        if (!ErKode(Bokstav(dag, k), koder.PaalagtOvertidKode))
            continue;
        double sluttid = 0;
        int aarsak = PaalagtOvertidTillatt;
        if (SjekkPaalagtOvertid(ansatt, dag, k, krediterteTimer, d, m, a, sluttid, aarsak))
            continue;
        // The continue statements below go on to the next arrival in the outer loop. A reason
        // without a case of its own does not refuse the day.
        switch (aarsak) {
        // The one reason a manager can override; without a bruker the refusal stands.
        case PaalagtOvertidUtenforArbeidstid:
            // A manager overrides for the people he manages, never on his own timesheet.
            if (bruker && bruker->AnsattNr != ansatt.AnsattNr && ErLederFor(ansatt, bruker) &&
                LederKanOverstyrePaalagtOvertid(ansatt, d, m, a))
                continue;
            return Avvist(u"Du må jobbe full arbeidsdag for å kunne sette pålagt overtid."_s);
        case PaalagtOvertidAlleredeOvertid:
            return Avvist(u"Du har allerede overtid, og du kan derfor ikke sette kode for pålagt overtid."_s);
        case PaalagtOvertidIngenArbeidstid:
            return Avvist(u"Det er ikke satt opp noe arbeistid for denne dagen. Du kan derfor ikke benytte deg av "
                          u"pålagt overtid. Be Korvanta systemansvarlig om å legge deg inn i en arbeidstidgruppe."_s);
        case PaalagtOvertidIkkeOvertidsintervall:
            return Avvist(u"I henhold til arbeidstidsavtale er pålagt overtid ikke tillatt for dette klokkeslettet. "
                          u"Kontakt personalavdelingen. For å sjekke hvordan arbeidstiden er definert for denne "
                          u"dagen, tast Ctrl + T"_s);
        default:
            break;
        }
    }

    int tidligvakter = 0;
    int senvakter = 0;
    for (int k = 1; k <= n; ++k) {
        if (!ErKode(Bokstav(dag, k), koder.VaktKode))
            continue;
        if (k % 2 == 0)
            return Avvist(u"Beklager, men det er ikke tillatt å ha vaktkode på en utstempling. Kode for vakt (v) er "
                          u"bare gyldig på innstemplinger."_s);
        const Vaktintervaller v = HentVaktintervaller(ansatt, d, m, a);
        const double t = SlotTid(dag, k);
        const bool tidlig = Innenfor(t, v.TidligFra, v.TidligTil);
        const bool sen = Innenfor(t, v.SenFra, v.SenTil);
        if (!tidlig && !sen)
            return Avvist(u"Beklager, men det er ikke tillatt å sette en vaktkode på dette klokkeslettet. Koden for "
                          u"start av vakt må ligge innenfor tidligvakt eller senvakt intervallet definert av din "
                          u"Korvanta Administrator."_s);
        // With an early interval of 05-08 and a late one of 13-16, starts at 06.00 and 14.00 give
        // 1 and 1 and pass; another at 07.00 makes tidligvakter 2 and is refused.
        tidligvakter += tidlig ? 1 : 0;
        senvakter += sen ? 1 : 0;
        if (tidligvakter >= 2 || senvakter >= 2)
            return Avvist(u"Beklager, men du har startet flere vakter innenfor samme vakt-intervallet. Dette er ikke "
                          u"tillatt for denne vaktordningen."_s);
    }

    if (KreverProsjektnummer(ansatt)) {
        for (int k = 1; k <= n; k += 2) {
            // Project number 0 means none given. The message shows the slot number, so the second
            // arrival is reported as number 3.
            if (dag.Prosjektnr[std::size_t(k - 1)] != 0)
                continue;
            const QString& navn = Oppsett.PROSJEKT_GENERELL_TEKST_NR_ENTALL;
            return Avvist(u"Manglende "_s + navn + u" (registrering nr. "_s + QString::number(k) +
                          u"). Du må fylle inn "_s + navn + u" på alle innstemplinger før endringen kan godkjennes."_s);
        }
    }
    return {true, QString()};
}
