/*
 * Supplies the selectable statistics and formats their values for the week, month and year pages.
 * Verdi first copies the page's own totals type into the common Tall, so that one switch on the
 * item's tag serves all three pages. Ukesum produces the week totals that Verdi takes, and works
 * on the shared timesheet buffer while doing so.
 */
#include "windows/timesheet/Statistikkverdier.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/TimelisteBufferVakt.h"

namespace {

// The totals of one column of the table, whatever page they came from.
struct Tall {
    // The Fra functions below fill these fields by position, so their order here must match the
    // order in each of those lists. Swapping two fields of the same type would compile and show
    // wrong figures.
    double timer = 0, betfravaer = 0, syketimer = 0, fleksitid = 0, ot1 = 0, ot2 = 0, ot3 = 0;
    int betFerie = 0, ubetFerie = 0, betPerm = 0, ubetPerm = 0;
};

Tall FraUke(const PeriodeTotaler& t)
{
    return {t.Timer,      t.Betfravaer,    t.Syketimer,      t.Fleksitid,         t.OvertidI,          t.OvertidII,
            t.OvertidIII, t.BetFerieDager, t.UBetFerieDager, t.BetPermisjonDager, t.UBetPermisjonDager};
}

Tall FraMaaned(const Tider& t)
{
    return {t.TimerHitilMnd,          t.BetfravaerHitilMnd,   t.SyketimerHitilMnd,    t.FlexitidHitilMnd,
            t.OvertidHitilMndI,       t.OvertidHitilMndII,    t.OvertidHitilMndIII,   t.BetFerieDagerHitilMnd,
            t.UBetFerieDagerHitilMnd, t.BetPermisjonHitilMnd, t.UBetPermisjonHitilMnd};
}

// The fourth value is a fixed 0 that holds the flexitime place, so that the overtime values after
// it land in the right fields. Verdi does not show this 0 for the year page.
Tall FraAar(const AarsTotal& t)
{
    return {t.Timer,          t.Betfravaer,        t.Syketimer,         0,
            t.OvertidI,       t.OvertidII,         t.OvertidIII,        t.BetFerieDager,
            t.UBetFerieDager, t.BetPermisjonDager, t.UBetPermisjonDager};
}

// Shown where a page has no figure, so that it cannot be mistaken for a real zero.
const QString IkkeAktuelt = QStringLiteral("N/A");

} // namespace

// The tags tie each item to its case in Verdi: a new item needs a case there, or its value is
// empty. The list is built once, and the returned reference stays valid for the rest of the
// program.
const std::vector<Statistikkverdier::Element>& Statistikkverdier::Elementer()
{
    static const std::vector<Element> elementer = {
        {QStringLiteral("Timer (alle)"), 1000, false},       {QStringLiteral("Timer"), 1010, true},
        {QStringLiteral("Bet.frav.timer"), 1020, true},      {QStringLiteral("Syk timer"), 1030, true},
        {QStringLiteral("Fleksitid"), 3000, false},          {QStringLiteral("Overtid (alle)"), 2000, false},
        {QStringLiteral("Overtid I"), 2010, true},           {QStringLiteral("Overtid II"), 2020, true},
        {QStringLiteral("Overtid III"), 2030, true},         {QStringLiteral("Ferie benyttet (alle)"), 4000, false},
        {QStringLiteral("Ferie m/lønn"), 4010, true},        {QStringLiteral("Ferie u/lønn"), 4020, true},
        {QStringLiteral("Feriedager tilgode"), 4030, false}, {QStringLiteral("Inngående feriesaldo"), 4040, true},
        {QStringLiteral("Permisjon (alle)"), 5000, false},   {QStringLiteral("Permisjon m/lønn"), 5010, true},
        {QStringLiteral("Permisjon u/lønn"), 5020, true},
    };
    return elementer;
}

// Only the totals belonging to the chosen side are converted, but the two holiday balance items
// read the year totals directly, as Tall has no field for the opening balance.
QString Statistikkverdier::Verdi(int tag, Side side, const PeriodeTotaler& uke, const Tider& maaned,
                                 const AarsTotal& aar)
{
    const Tall t = side == Uke ? FraUke(uke) : side == Maaned ? FraMaaned(maaned) : FraAar(aar);
    const auto dager = [](int n) { return QString::number(n); };
    switch (tag) {
    case 1000:
        // This total includes paid absence and sick hours: 30 worked, 5 absence and 2.5 sick hours
        // add up to 37.5 before formatting.
        return TimerTekst(t.timer + t.betfravaer + t.syketimer);
    case 1010:
        return TimerTekst(t.timer);
    case 1020:
        return TimerTekst(t.betfravaer);
    case 1030:
        return TimerTekst(t.syketimer);
    case 3000:
        // The year totals keep no flexitime.
        return side == Aar ? IkkeAktuelt : TimerTekst(t.fleksitid);
    case 2000:
        return TimerTekst(t.ot1 + t.ot2 + t.ot3);
    case 2010:
        return TimerTekst(t.ot1);
    case 2020:
        return TimerTekst(t.ot2);
    case 2030:
        return TimerTekst(t.ot3);
    case 4000:
        return dager(t.betFerie + t.ubetFerie);
    case 4010:
        return dager(t.betFerie);
    case 4020:
        return dager(t.ubetFerie);
    case 4030:
        // Opening balance less paid holiday taken: 25 and 10 give 15. Unpaid holiday does not
        // reduce it, and the result is negative when more has been taken than the balance held.
        return side == Aar ? dager(int(aar.InngaaendeFeriesaldo) - int(aar.BetFerieDager)) : IkkeAktuelt;
    case 4040:
        return side == Aar ? dager(aar.InngaaendeFeriesaldo) : IkkeAktuelt;
    case 5000:
        return dager(t.betPerm + t.ubetPerm);
    case 5010:
        return dager(t.betPerm);
    case 5020:
        return dager(t.ubetPerm);
    default:
        return {};
    }
}

PeriodeTotaler Statistikkverdier::Ukesum(const Ansatt& ansatt, const QDate& mandag)
{
    // The six days from Monday are the engine's sum; Sunday is added here, so that work on a
    // Sunday counts in its week.
    PeriodeTotaler r = SummerDagerFraDato(ansatt, mandag);
    const QDate soendag = mandag.addDays(6);
    // Refreshes the Dagens globals that the next test reads; a Sunday after today adds nothing.
    HentDagensDato();
    if (soendag > QDate(DagensAar, DagensMaaned, DagensDag))
        return r;
    // Must exist before the calls below, which may work on another month than the open one.
    TimelisteBufferVakt vakt;
    // The Sunday can fall in another month than its Monday: the week from Monday 29 April 2024
    // ends on 5 May. The check therefore uses the Sunday's own month and year.
    if (!HarTimeliste(ansatt, soendag.month(), soendag.year()))
        return r;
    // The same day is given as first and last, so the sum covers just the Sunday.
    const PeriodeTotaler s =
        SummerDager(ansatt, soendag.month(), soendag.year(), soendag.day(), soendag.day(), false, false);
    // Added field by field, so a total left out here would lack its Sunday share.
    r.Timer += s.Timer;
    r.Betfravaer += s.Betfravaer;
    r.Syketimer += s.Syketimer;
    r.Fleksitid += s.Fleksitid;
    r.OvertidI += s.OvertidI;
    r.OvertidII += s.OvertidII;
    r.OvertidIII += s.OvertidIII;
    r.Sykedager += s.Sykedager;
    r.BetFerieDager += s.BetFerieDager;
    r.UBetFerieDager += s.UBetFerieDager;
    r.BetPermisjonDager += s.BetPermisjonDager;
    r.UBetPermisjonDager += s.UBetPermisjonDager;
    return r;
}

QString Statistikkverdier::Valgnoekkel()
{
    return QStringLiteral("Statistikk\\StatistikkValg");
}
