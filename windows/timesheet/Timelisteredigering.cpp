/*
 * Turns text typed in the day grid into changes of a day and decides beforehand whether the day
 * may be changed. Redigeringsavslag and DagOkForEndring judge a prepared situation, and the Sett
 * functions then write to the day without repeating those checks, so the caller must ask first.
 * Stamping text goes through TolkStempling both for normal input and for undo. Throughout, slots
 * count from 1 while the day's arrays count from 0, and a time of 0.0 means an empty slot.
 */
#include "windows/timesheet/Timelisteredigering.h"

#include <cmath>

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Tegnsett.h"
#include "windows/timesheet/Timelisteceller.h"

namespace Timelisteredigering {

namespace {

// Flag bits of an absence code.
constexpr int AnsattKanEndre = 1;
constexpr int UtenLunsjtrekk = 5;

bool ErKonfigurertBokstav(QChar tegn)
{
    // Tested before the narrowing to char, which could otherwise turn another character into a
    // configured letter.
    if (tegn.unicode() > 0x7F)
        return false;
    const char c = static_cast<char>(StorBokstav(tegn).unicode());
    for (char k : {Koder.EndretKode, Koder.BetaltFravaerKode, Koder.SykKode, Koder.PaalagtOvertidKode, Koder.LunsjKode,
                   Koder.VaktKode, Koder.UtkallingKode, Koder.ReiseKode})
        if (c == k)
            return true;
    return false;
}

} // namespace

int Slot(int kolonne)
{
    // Column 5 is slot 3. The result 0 means no slot, and callers must rule it out before
    // subtracting 1 for an array index.
    return kolonne >= Timelisteceller::FoersteSlotkolonne && kolonne < Timelisteceller::Kolonner ? kolonne - 2 : 0;
}

int Maksimallengde(int kolonne)
{
    if (kolonne == Timelisteceller::Fravaerskolonne)
        return 3;
    if (kolonne == Timelisteceller::Merknadskolonne)
        return 255;
    return 6;
}

QString Redigeringsavslag(int kolonne, const Dagssituasjon& s)
{
    // The first matching reason wins, and an empty result means that editing may start. The remark
    // column meets only the three checks that come before the column is looked at.
    if (s.sperregrunn > 0)
        return s.sperretekst;
    if (s.syk100)
        return QStringLiteral("Beklager, men du kan ikke endre timelisten fordi du er 100% sykemeldt denne dagen.");
    if (s.dagensdato < s.statusdato)
        return FeilDatoTekst;
    if (kolonne == Timelisteceller::Fravaerskolonne) {
        const bool satt = s.kode != '\0' && s.kode != ' ' && s.kode != 'e';
        if (satt && !s.administrator && s.kodeLaastForAnsatt)
            return QStringLiteral("Denne fraværskoden er sperret for endring.");
    } else if (Slot(kolonne) > 0) {
        if (s.endredato > s.dagensdato)
            return FremITidTekst;
        if (s.endredato == s.dagensdato && s.statusdato != s.dagensdato)
            return TilbyInnstemplingMarkoer;
    }
    return {};
}

// An administrator passes both date checks but still gets the message, meant for the status line;
// others are refused. Locks and full sick leave stop administrators too. When no check matches,
// the answer keeps its default values.
Endringssvar DagOkForEndring(bool harRett4, const Dagssituasjon& s)
{
    Endringssvar svar;
    if (!harRett4) {
        svar.utfall = Endringssvar::Nei;
        return svar;
    }
    if (s.sperregrunn > 0) {
        svar.utfall = Endringssvar::Nei;
        svar.melding = s.sperretekst;
        return svar;
    }
    if (s.syk100) {
        svar.utfall = Endringssvar::Nei;
        svar.melding =
            QStringLiteral("Beklager! Du kan ikke endre fraværskode fordi du er 100% sykemeldt denne dagen.");
        return svar;
    }
    if (s.dagensdato < s.statusdato) {
        svar.melding = FeilDatoTekst;
        svar.iStatuslinjen = s.administrator;
        svar.utfall = s.administrator ? Endringssvar::Ja : Endringssvar::Nei;
        return svar;
    }
    if (s.endredato > s.dagensdato) {
        svar.melding = FremITidTekst;
        svar.iStatuslinjen = s.administrator;
        svar.avsluttRedigering = !s.administrator;
        svar.utfall = s.administrator ? Endringssvar::Ja : Endringssvar::Nei;
        return svar;
    }
    if (s.endredato == s.dagensdato && s.statusdato != s.dagensdato)
        svar.utfall = Endringssvar::TilbyInnstemping;
    return svar;
}

// No result means invalid text, while empty text is a valid result with tom set. The small
// tolerance in the minute check is needed because 15.60 minus 15 comes out slightly below 0.60 in
// floating point and would otherwise pass.
std::optional<TolketStempling> TolkStempling(const QString& inn)
{
    TolketStempling t;
    QString tekst = KolonTilPunktum(inn);
    // The letter is split off only from three characters upwards: "12" plus a letter is read as 12
    // with that letter, while "8" plus a letter stays whole and fails as a number.
    if (tekst.size() >= 3 && ErKonfigurertBokstav(tekst.back())) {
        t.bokstav = static_cast<char>(tekst.back().unicode());
        tekst.chop(1);
    }
    // Exactly "00.00" counts as an empty cell, whereas "0" or "0.00" is a real midnight.
    if (tekst == u"00.00")
        tekst.clear();
    tekst = tekst.trimmed();
    t.tom = tekst.isEmpty();
    if (t.tom)
        return t;
    bool ok = false;
    double verdi = tekst.toDouble(&ok);
    if (!ok || !std::isfinite(verdi))
        return std::nullopt;
    // "1530" becomes 15.30 and "730" becomes 7.30, but "15" has only two digits and stays 15
    // hours.
    if (!tekst.contains(u'.') && tekst.size() > 2)
        verdi /= 100.0;
    // Clock times in h.mm: the minutes stop at 59, the day at 24.00.
    if (verdi < 0.0 || verdi - std::floor(verdi) >= 0.60 - 1e-9 || verdi > 24.0)
        return std::nullopt;
    t.tid = TimeMinTilDesimal(verdi);
    return t;
}

// Returns the time the slot holds afterwards, or 0.0 for a column without a slot.
double SettStemplingFraTekst(DagTider& dag, const QString& tekst, int kolonne, const QString& orgTekst,
                             bool velgerHarProsjekt)
{
    const int k = Slot(kolonne);
    if (k == 0)
        return 0.0;
    auto tolket = TolkStempling(tekst);
    if (!tolket) {
        // Invalid times are not reported: the cell gets back what it held.
        tolket = TolkStempling(orgTekst);
        if (!tolket)
            return dag.Stemplingstider[std::size_t(k - 1)];
    }
    const auto i = std::size_t(k - 1);
    dag.Statuskoder[i] = MerkSomEndret(tolket->bokstav ? *tolket->bokstav : Koder.EndretKode);
    double t = tolket->tid;
    // The project is taken from the same side of the previous pair, slot 3 from slot 1 and slot 4
    // from slot 2. From slot 3 on, index i - 2 exists, and a project already set is kept.
    if (t != 0.0 && velgerHarProsjekt && k >= 3 && dag.Prosjektnr[i] == 0)
        dag.Prosjektnr[i] = dag.Prosjektnr[i - 2];
    // A typed midnight arrival needs its own value, since 0.0 in the first slot would read as no
    // stamping.
    if (t == 0.0 && k == 1 && !tolket->tom)
        t = MidnattsankomstTid;
    dag.Stemplingstider[i] = t;
    return t;
}

// Unlike normal input, text without a letter clears the status code here instead of marking the
// slot as changed. The project is left alone, and unreadable text changes nothing.
void SettStemplingFraAngretekst(DagTider& dag, const QString& tekst, int kolonne)
{
    const int k = Slot(kolonne);
    const auto tolket = TolkStempling(tekst);
    if (k == 0 || !tolket)
        return;
    const auto i = std::size_t(k - 1);
    dag.Statuskoder[i] = tolket->bokstav ? MerkSomEndret(*tolket->bokstav) : ' ';
    double t = tolket->tid;
    if (t == 0.0 && k == 1 && !tolket->tom)
        t = MidnattsankomstTid;
    dag.Stemplingstider[i] = t;
}

QString SettFravaerskodeFraTekst(DagTider& dag, const QString& tekst, bool etterSisteStempling, bool harRett3,
                                 bool administrator)
{
    const QByteArray navn = TekstTilLagret(tekst);
    const Fravaerskode* valgt = AlleFravaerskoder.Finn(AlleFravaerskoder.HentKode(navn));
    // Checked before anything is written, so this refusal leaves the day's code as it was. An
    // unknown code gives no entry and skips the check.
    if (valgt && valgt->HarEgenskap(UtenLunsjtrekk) && HarStatuskode(dag, Koder.LunsjKode))
        return QStringLiteral("Feil. Denne fraværskoden er ikke tillatt når koden for lunsj (") +
               QChar::fromLatin1(Koder.LunsjKode) + QStringLiteral(") allerede er benytte for denne dagen.");
    dag.DagsStatus =
        etterSisteStempling && harRett3 ? AlleFravaerskoder.HentKode(navn) : AlleFravaerskoder.HentEndretKode(navn);
    // The stored code is looked up again because it may differ from the one checked above. A
    // refusal here blanks the day's code; the earlier one is not brought back.
    const Fravaerskode* lagret = AlleFravaerskoder.Finn(dag.DagsStatus);
    if (!administrator && lagret && !lagret->HarEgenskap(AnsattKanEndre)) {
        dag.DagsStatus = ' ';
        return QStringLiteral("Feil. Denne fraværskoden er reservert for personalavdelingen og kan derfor ikke "
                              "benyttes av den ansatte.");
    }
    return {};
}

void SettMerknadFraTekst(DagTider& dag, const QString& tekst)
{
    // Cut after the conversion, so the limit of 255 counts stored bytes.
    dag.merknad = TekstTilLagret(tekst).left(255);
}

void SlettSlot(DagTider& dag, int slot)
{
    if (slot < 1 || slot > DagTider::AntallSlots)
        return;
    const auto i = std::size_t(slot - 1);
    dag.Stemplingstider[i] = 0.0;
    dag.Statuskoder[i] = MerkSomEndret(Koder.EndretKode);
    // Slots 1 and 2 form a pair, then 3 and 4, and so on: the partner of an odd slot is the next
    // one, that of an even slot the one before.
    const std::size_t annen = slot % 2 == 1 ? i + 1 : i - 1;
    if (dag.Stemplingstider[annen] != 0.0) {
        dag.Prosjektnr[i] = 0;
        return;
    }
    // With both halves empty the pair is closed up. Clearing slot 4 while slot 3 is empty moves
    // slots 5 and 6 to 3 and 4, with their codes and projects, and later pairs follow.
    const std::size_t forste = std::min(i, annen);
    for (std::size_t s = forste; s + 2 < DagTider::AntallSlots; ++s) {
        dag.Stemplingstider[s] = dag.Stemplingstider[s + 2];
        dag.Statuskoder[s] = dag.Statuskoder[s + 2];
        dag.Prosjektnr[s] = dag.Prosjektnr[s + 2];
    }
    // The last pair has been copied down and would otherwise appear twice.
    BlankStemplinger(dag, DagTider::AntallSlots - 1, DagTider::AntallSlots);
}

// Choices not assigned here keep what the caller passed in: all of them without rett4, and vakt
// when there is no on-call scheme. Odd slots are arrivals and even slots departures.
InnUtValg InnUtTilgjengelig(int slot, const InnUtRettigheter& r, InnUtValg v)
{
    if (!r.rett4)
        return v;
    const bool inn = slot % 2 == 1;
    v.betaltFravaer = !inn && r.rett0;
    v.reisetid = !inn && r.reisebokstav;
    v.syk = !inn && r.kanSyk;
    v.lunsj = !inn;
    v.startOvertid = inn && r.rett2;
    if (r.vaktordning > 0) {
        v.vakt = inn;
        if (r.vaktordning == 1)
            v.utkalling = inn;
    }
    return v;
}

} // namespace Timelisteredigering
