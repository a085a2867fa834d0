/*
 * Proposes and writes intervals of paid absence, imposed overtime and on-call duty, and opens
 * blank slots, in one day's stamping slots. The proposal functions leave the day alone and return
 * texts for a dialog; the insert functions change the DagTider passed to them and report whether
 * they wrote or why they refused. Slots alternate arrival and departure, so an odd count means a
 * running arrival, which several functions handle in a branch of its own. Within a single
 * insertion the checks come before the first write, so a refusal leaves the day as it was.
 */
#include "windows/timesheet/Timelisteinnsetting.h"

#include <cmath>

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"

namespace Timelisteinnsetting {

namespace {

char& Bokstav(DagTider& dag, int slot)
{
    return dag.Statuskoder[static_cast<std::size_t>(slot - 1)];
}

void SettTid(DagTider& dag, int slot, double tid)
{
    SettStemplingstid(dag, slot, tid);
}

// Overwrites the given slot in place and shifts nothing, so the caller must know that the slot is
// free.
void SettSlot(DagTider& dag, int slot, double tid, char kode)
{
    SettTid(dag, slot, tid);
    Bokstav(dag, slot) = MerkSomEndret(kode);
}

// Passes no slot number: placing the stamping among the others is left to SettInnStempling.
void SettInn(DagTider& dag, double tid, char kode)
{
    SettInnStempling(dag, MerkSomEndret(kode), tid);
}

void SettInnPar(DagTider& dag, double tid1, char kode1, double tid2, char kode2)
{
    SettInnStemplingPar(dag, MerkSomEndret(kode1), MerkSomEndret(kode2), tid1, tid2);
}

// Times are compared by the minute the user sees, so 16.00 typed and 15.9999 stored are the same.
bool Lik(double a, double b)
{
    return Tekst(a) == Tekst(b);
}

// The order is that of the texts, so it depends on Tekst giving hours a fixed width: unpadded,
// 9.00 would sort after 10.00.
bool Foer(double a, double b)
{
    return Tekst(a) < Tekst(b);
}

bool Etter(double a, double b)
{
    return Tekst(a) > Tekst(b);
}

// Letters match in either case. Going through unsigned char keeps bytes above 127 from being
// sign-extended into another character where char is signed.
bool ErKode(char c, char kode)
{
    return QChar::toUpper(static_cast<char16_t>(static_cast<unsigned char>(c))) ==
           QChar::toUpper(static_cast<char16_t>(static_cast<unsigned char>(kode)));
}

// A day holds twelve slots; an insertion that would push stampings off it is refused whole.
bool HarPlass(const DagTider& dag, int nye)
{
    return AntallStemplinger(dag) + nye <= DagTider::AntallSlots;
}

Utfall Avslag(const QString& tekst)
{
    return Utfall{false, tekst};
}

const Utfall Skrevet{true, {}};

// Hundredths of an hour, so that a search in steps of 0.01 does not drift.
double Hundredeler(double tid)
{
    return std::round(tid * 100.0) / 100.0;
}

} // namespace

QString Tekst(double tid)
{
    return TimerTekstMedSkille(tid, QStringLiteral("."));
}

Forslag ForslagBetaltFravaer(const DagTider& dag, double ns, double ne)
{
    const int n = AntallStemplinger(dag);
    if (n == 0)
        return ne != 0 ? Forslag{Tekst(ns), Tekst(ne)} : Forslag{};
    const double first = SlotTid(dag, 1);
    const double last = SlotTid(dag, n);
    // With a running arrival, the rest of the day up to ne is proposed, or nothing once the
    // arrival is at or past ne.
    if (n % 2 == 1)
        return last < ne ? Forslag{Tekst(last), Tekst(ne)} : Forslag{};
    if (ne <= 0)
        return {};
    // The larger gap wins, and a tie goes to the end of the day. With ns 8 and ne 16, stampings 10
    // to 15 leave 2 hours before and 1 after, so 8.00 to 10.00 is proposed; stampings 8 to 12 give
    // 12.00 to 16.00.
    if (first - ns > ne - last || last > ne)
        return first > ns ? Forslag{Tekst(ns), Tekst(first)} : Forslag{};
    return {Tekst(last), Tekst(ne)};
}

Utfall SettInnBetaltFravaer(DagTider& dag, double fra, double til, double ns, double ne)
{
    const char E = Koder.EndretKode;
    const char K = Koder.BetaltFravaerKode;
    const int n = AntallStemplinger(dag);
    if (n == 0) {
        if (!HarPlass(dag, 4))
            return Avslag(IkkePlassAvslag);
        // The absence is framed by a normal day: ns 8, ne 16 and absence 10 to 12 give 8.00,
        // 10.00K, 12.00, 16.00. When ne is 0, fra and til are each written twice, so the work
        // periods around the absence have no length.
        SettSlot(dag, 1, ne == 0 ? fra : ns, E);
        SettSlot(dag, 2, fra, K);
        SettSlot(dag, 3, til, E);
        SettSlot(dag, 4, ne == 0 ? til : ne, E);
        return Skrevet;
    }
    const double first = SlotTid(dag, 1);
    const double last = SlotTid(dag, n);
    if (n % 2 == 1) {
        // An interval that starts before the running arrival is ignored without a word.
        if (Etter(last, fra))
            return {};
        if (!HarPlass(dag, 3))
            return Avslag(IkkePlassAvslag);
        // The absence letter sits on the departure that ends the running period. Arrival 8.00 with
        // absence 12 to 14 becomes 8.00, 12.00K, 14.00, 14.00, and the last pair closes the day
        // with an even count.
        SettSlot(dag, n + 1, fra, K);
        SettTid(dag, n + 2, til);
        SettTid(dag, n + 3, til);
        return Skrevet;
    }
    if (HarStemplingIIntervall(dag, fra, til))
        return Avslag(IntervallAvslag);
    // An interval detached from the stampings needs its own pair at each end: 8 to 12 with absence
    // 13 to 15 adds 13.00, 13.00K, 15.00, 15.00. If it ends exactly at the first arrival, that
    // arrival serves as the return and two stampings are enough.
    const bool fire = Foer(last, fra) || (Foer(fra, first) && !Lik(til, first));
    if (fire || Foer(fra, first)) {
        if (!HarPlass(dag, fire ? 4 : 2))
            return Avslag(IkkePlassAvslag);
        SettInn(dag, fra, E);
        SettInn(dag, fra, K);
        if (fire) {
            SettInn(dag, til, E);
            SettInn(dag, til, E);
        }
        return Skrevet;
    }
    // Between the first and the last stamping.
    if (Lik(fra, last)) {
        if (!HarPlass(dag, 2))
            return Avslag(IkkePlassAvslag);
        // The existing last departure becomes the start of the absence: 8.00, 14.00 with absence
        // 14 to 16 turns into 8.00, 14.00K, 16.00, 16.00.
        Bokstav(dag, n) = MerkSomEndret(K);
        SettTid(dag, n + 1, til);
        SettTid(dag, n + 2, til);
        return Skrevet;
    }
    if (!HarPlass(dag, 2))
        return Avslag(IkkePlassAvslag);
    SettInn(dag, fra, K);
    SettInn(dag, til, E);
    return Skrevet;
}

Overtidsforslag ForslagPaalagtOvertid(const DagTider& dag, int markoerSlot, double ns, double ne, double normaltid,
                                      bool vedUtstempling, const Overtidssjekk& sjekk)
{
    const char O = Koder.PaalagtOvertidKode;
    const int n = AntallStemplinger(dag);
    Overtidsforslag svar;
    // Trials are made on a copy, so the caller's day stays unchanged however many times sjekk is
    // asked.
    DagTider kopi = dag;
    int aarsak = 0;
    if (n == 0) {
        // An empty day gets no interval proposed; one trial arrival at ns only finds out which
        // message, if any, to give.
        SettTid(kopi, 1, ns);
        if (!sjekk(kopi, 1, aarsak)) {
            if (aarsak == 2)
                svar.melding = AlleredeOvertidMelding;
            else if (aarsak != 5 && normaltid != 0)
                svar.melding = FullArbeidsdagMelding;
        }
        return svar;
    }
    if (n % 2 == 1) {
        Bokstav(kopi, n) = O;
        // The running arrival is moved forward until sjekk accepts it as overtime, and only the
        // start is proposed. From 8.00 this takes at most 1601 trials up to 24.00.
        for (double t = Hundredeler(SlotTid(dag, n)); t <= 24.0; t = Hundredeler(t + 0.01)) {
            SettTid(kopi, n, t);
            aarsak = 0;
            if (sjekk(kopi, n, aarsak)) {
                svar.forslag.fra = Tekst(t);
                break;
            }
        }
        return svar;
    }
    if (markoerSlot > 2 && markoerSlot <= DagTider::AntallSlots && SlotTid(dag, markoerSlot) == 0)
        return svar;
    const double ankomst = SlotTid(dag, 1);
    const double avgang = SlotTid(dag, 2);
    double x = ankomst;
    // When ne falls inside the first period, the search need not begin at the arrival. For 8 to 18
    // with ne 16 and 7.5 normal hours it starts at 15.5 if vedUtstempling is set, otherwise at 16.
    if (ne > 0 && ne > ankomst && ne < avgang)
        x = vedUtstempling ? ankomst + normaltid : ne;
    // The proposal is made in the first worked period: the copy gets its overtime pair as slots 2 and 3.
    for (int s = DagTider::AntallSlots; s > 3; --s) {
        // Slot 2 and those after it move two places up, so the first departure lands in slot 4.
        // Reading from dag keeps the sources intact while the copy is overwritten.
        kopi.Stemplingstider[std::size_t(s - 1)] = dag.Stemplingstider[std::size_t(s - 3)];
        kopi.Statuskoder[std::size_t(s - 1)] = dag.Statuskoder[std::size_t(s - 3)];
    }
    Bokstav(kopi, 2) = MerkSomEndret(Koder.EndretKode);
    Bokstav(kopi, 3) = MerkSomEndret(O);
    // Slots 2 and 3 share the trial time, which splits the period into ordinary work and overtime.
    // If 16.00 is the first accepted time in 8 to 18, the proposal is 16.00 to 18.00.
    for (x = Hundredeler(x); !Etter(x, avgang); x = Hundredeler(x + 0.01)) {
        SettTid(kopi, 2, x);
        SettTid(kopi, 3, x);
        aarsak = 0;
        if (sjekk(kopi, 3, aarsak)) {
            svar.forslag = {Tekst(x), Tekst(SlotTid(kopi, 4))};
            break;
        }
    }
    return svar;
}

Utfall SettInnPaalagtOvertid(DagTider& dag, double fra, double til)
{
    const char E = Koder.EndretKode;
    const char O = Koder.PaalagtOvertidKode;
    const int n = AntallStemplinger(dag);
    if (n == 0) {
        SettSlot(dag, 1, fra, O);
        SettSlot(dag, 2, til, E);
        return Skrevet;
    }
    const double first = SlotTid(dag, 1);
    const double last = SlotTid(dag, n);
    if (n % 2 == 1) {
        if (Lik(fra, last)) {
            if (!ErKode(Bokstav(dag, n), O))
                Bokstav(dag, n) = MerkSomEndret(O);
            // No room check is needed here: an odd count is at most eleven, so one slot is left
            // for the departure.
            SettTid(dag, n + 1, til);
            return Skrevet;
        }
        if (HarStemplingIIntervall(dag, fra, til))
            return Avslag(IntervallAvslag);
        if (!HarPlass(dag, 3))
            return Avslag(IkkePlassAvslag);
        // The running period is closed where the overtime starts: arrival 8.00 with overtime 16 to
        // 18 gives 8.00, 16.00, 16.00O, 18.00.
        SettInn(dag, fra, E);
        SettInn(dag, fra, O);
        SettInn(dag, til, E);
        return Skrevet;
    }
    if (HarStemplingIIntervall(dag, fra, til))
        return Avslag(IntervallAvslag);
    if (!HarPlass(dag, 2))
        return Avslag(IkkePlassAvslag);
    if (!Foer(fra, last)) {
        // Times equal to the minute may differ in their stored fractions, so the stored value is
        // taken over and the two stampings meet exactly.
        if (Lik(fra, last))
            fra = last;
        SettInn(dag, fra, O);
        SettInn(dag, til, E);
        return Skrevet;
    }
    if (!Etter(til, first)) {
        if (Lik(til, first))
            til = first;
        SettInn(dag, fra, O);
        SettInn(dag, til, E);
        return Skrevet;
    }
    // The day's last departure also ends the overtime, so only the split at fra is added: 8 to 18
    // with overtime 16 to 18 gains 16.00 and 16.00O.
    if (Lik(til, last)) {
        SettInn(dag, fra, E);
        SettInn(dag, fra, O);
        return Skrevet;
    }
    // Overtime inside the day needs a split at both ends, two slots more than checked above: 8 to
    // 18 with overtime 12 to 14 gives 8.00, 12.00, 12.00O, 14.00, 14.00, 18.00.
    if (!HarPlass(dag, 4))
        return Avslag(IkkePlassAvslag);
    SettInn(dag, fra, E);
    SettInn(dag, fra, O);
    SettInn(dag, til, E);
    SettInn(dag, til, E);
    return Skrevet;
}

Forslag ForslagVakt(const DagTider& dag, int kolonne, const Vaktintervaller& vakt)
{
    const int n = AntallStemplinger(dag);
    const double first = n > 0 ? SlotTid(dag, 1) : 0.0;
    const double last = n > 0 ? SlotTid(dag, n) : 0.0;
    // An undefined window (-1) proposes nothing for its end.
    auto tekst = [](double t) { return t < 0 ? QString() : Tekst(t); };
    const bool senDefinert = vakt.SenFra != -1.0 && vakt.SenTil != -1.0;
    // Columns above 4 lie past the first pair of slots and get the late window, as does any column
    // when there is no early one. A late window 16 to 22 after a last stamping at 17 is proposed
    // as 17.00 to 22.00.
    if ((kolonne > 4 && senDefinert) || !(vakt.TidligFra > 0)) {
        const double fra = n > 0 && last > vakt.SenFra ? last : vakt.SenFra;
        return {tekst(fra), tekst(vakt.SenTil)};
    }
    // The early window is cut at the first stamping: 6 to 8 with an arrival at 7.5 is proposed as
    // 6.00 to 7.30.
    const double til = n > 0 && first < vakt.TidligTil ? first : vakt.TidligTil;
    const double fra = n > 0 && last < vakt.TidligFra ? last : vakt.TidligFra;
    return {tekst(fra), tekst(til)};
}

Utfall SettInnVakt(DagTider& dag, double fra, double til)
{
    const char E = Koder.EndretKode;
    const char V = Koder.VaktKode;
    const int n = AntallStemplinger(dag);
    if (n == 0) {
        SettInnPar(dag, fra, V, til, E);
        return Skrevet;
    }
    const double last = SlotTid(dag, n);
    if (n % 2 == 1) {
        // An interval that ends before the running arrival becomes a pair of its own and leaves
        // that arrival open.
        if (Etter(last, til)) {
            if (!HarPlass(dag, 2))
                return Avslag(IkkePlassAvslag);
            SettInnPar(dag, fra, V, til, E);
            return Skrevet;
        }
        // Otherwise the running arrival itself becomes the on-call start and keeps its own time:
        // 16.00 with til 20 gives 16.00V, 20.00.
        if (!ErKode(Bokstav(dag, n), V))
            Bokstav(dag, n) = MerkSomEndret(V);
        SettTid(dag, n + 1, til);
        return Skrevet;
    }
    if (HarStemplingIIntervall(dag, fra, til))
        return Avslag(IntervallAvslag);
    if (!HarPlass(dag, 2))
        return Avslag(IkkePlassAvslag);
    if (!Etter(last, fra))
        SettInnPar(dag, fra, V, til, E);
    else if (Lik(til, last))
        SettInnPar(dag, fra, E, fra, V);
    else
        SettInnPar(dag, fra, V, til, E);
    return Skrevet;
}

Utfall SettInnVaktperiode(DagTider& dag, double fra, double til)
{
    const char E = Koder.EndretKode;
    const char V = Koder.VaktKode;
    const int n = AntallStemplinger(dag);
    if (!HarPlass(dag, 2))
        return Avslag(IkkePlassAvslag);
    const double first = n > 0 ? SlotTid(dag, 1) : 0.0;
    const double last = n > 0 ? SlotTid(dag, n) : 0.0;
    // A window clear of the stampings is written whole, while one that overlaps an end of the day
    // is cut there. With 8 to 16 stamped, 6 to 9 is written as 6.00V, 8.00 and 14 to 22 as 16.00V,
    // 22.00.
    if (n == 0 || (!Etter(fra, first) && !Etter(til, first)) || (!Foer(fra, last) && !Foer(til, last)))
        SettInnPar(dag, fra, V, til, E);
    else if (Foer(fra, first))
        SettInnPar(dag, fra, V, first, E);
    else if (Etter(til, last))
        SettInnPar(dag, last, V, til, E);
    else
        SettInnPar(dag, fra, E, fra, V);
    return Skrevet;
}

AutomatiskVakt SettInnVaktAutomatisk(DagTider& dag, const Vaktintervaller& vakt)
{
    AutomatiskVakt svar;
    // An on-call window takes two slots: a day of eleven or twelve has no room for one and is refused
    // as the other insertions are, never handed on without a word.
    if (!HarPlass(dag, 2)) {
        svar.avslag = IkkePlassAvslag;
        return svar;
    }
    if (AntallStemplinger(dag) % 2 == 1) {
        svar.visDialog = true;
        return svar;
    }
    // The plan gives -1 for a window it does not define; such a window is never written.
    auto definert = [](double fra, double til) { return fra > 0 && til >= 0; };
    bool handtert = false;
    for (const auto& [fra, til] : {std::pair{vakt.TidligFra, vakt.TidligTil}, std::pair{vakt.SenFra, vakt.SenTil}}) {
        if (!definert(fra, til))
            continue;
        handtert = true;
        // The late window is fitted to the day as the early one left it, so its room check counts
        // the slots just taken.
        const Utfall u = SettInnVaktperiode(dag, fra, til);
        // Both results can be set at once: with ten stampings the early window can fill the day
        // and the late one is then refused.
        svar.skrevet = svar.skrevet || u.skrevet;
        if (!u.avslag.isEmpty() && svar.avslag.isEmpty())
            svar.avslag = u.avslag;
    }
    // A defined window keeps the dialog away even when it was refused; the dialog is asked for
    // when the plan defines neither.
    svar.visDialog = !handtert;
    return svar;
}

bool SettInnBlanke(DagTider& dag, int slot)
{
    const int n = AntallStemplinger(dag);
    if (n + 2 > DagTider::AntallSlots || slot < 1 || slot > DagTider::AntallSlots)
        return false;
    // A departure that is not the day's last keeps its place; the blanks follow it.
    const int start = slot % 2 == 0 && slot != n ? slot + 1 : slot;
    // Moving from the top down reads each slot before it is overwritten; upwards, the same pair
    // would be copied along the day. With stampings 8, 12, 13, 16, a cursor on slot 2 opens slots
    // 3 and 4, and one on slot 4 opens slots 4 and 5.
    for (int s = DagTider::AntallSlots; s >= start + 2; --s) {
        const auto til = static_cast<std::size_t>(s - 1);
        const auto fra = static_cast<std::size_t>(s - 3);
        dag.Stemplingstider[til] = dag.Stemplingstider[fra];
        dag.Statuskoder[til] = dag.Statuskoder[fra];
        dag.Prosjektnr[til] = dag.Prosjektnr[fra];
    }
    // The upper bound matters for a cursor on slot 12: start is then 13 and nothing is blanked.
    for (int s = start; s <= start + 1 && s <= DagTider::AntallSlots; ++s) {
        const auto i = static_cast<std::size_t>(s - 1);
        dag.Stemplingstider[i] = 0;
        dag.Statuskoder[i] = ' ';
        dag.Prosjektnr[i] = 0;
    }
    return true;
}

} // namespace Timelisteinnsetting
