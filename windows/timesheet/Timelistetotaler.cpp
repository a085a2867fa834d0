/*
 * Builds the texts of the hour totals and the whole-day totals as fixed-size tables, leaving the
 * painting to the caller. For the hours, the headings are settled first, and the choice made for
 * each of the last three columns then decides which value goes under it. Figures come partly from
 * sums over the employee's days and partly from the shared month and year buffers, which are only
 * read here. Those buffers must therefore already hold the same employee, month and year as the
 * caller asks for.
 */
#include "windows/timesheet/Timelistetotaler.h"

#include "core/data/AarsTotal.h"
#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/PeriodeTotaler.h"
#include "core/data/Tider.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/PaalagtOvertid.h"
#include "core/engine/Skifttillegg.h"

namespace {

// What the three columns after sick hours show; the heading decides the values too.
enum class Ekstra { Tom, Reisetid, Timelonn, Utkalling50, Utkalling100, SumTimer, InnUtSum, Skift1, Skift2, Skift3 };

// Covers the kinds that are a single field of the totals. SumTimer and InnUtSum are worked out in
// Timetotaler itself and would give 0 here, as would Tom.
double Verdi(Ekstra e, const PeriodeTotaler& t)
{
    switch (e) {
    case Ekstra::Reisetid:
        return t.Reisetid;
    case Ekstra::Timelonn:
        return t.Timelonn;
    case Ekstra::Utkalling50:
        return t.UtkallingOvertidI;
    case Ekstra::Utkalling100:
        return t.UtkallingOvertidII;
    case Ekstra::Skift1:
        return t.SkifttilleggI;
    case Ekstra::Skift2:
        return t.SkifttilleggII;
    case Ekstra::Skift3:
        return t.SkifttilleggIII;
    default:
        return 0.0;
    }
}

// Keeps the heading short when the rate text is long: "50 %" has 4 characters and becomes "Overtid
// 50 %", while a text of 6 or more gets the prefix "OT: ".
QString OvertidOverskrift(const QString& sats)
{
    return (sats.size() < 6 ? QStringLiteral("Overtid ") : QStringLiteral("OT: ")) + sats;
}

} // namespace

QString Timelistetotaler::Formater(double verdi, bool desimal)
{
    if (desimal)
        return QString::asprintf("%4.2f", verdi).replace(u'.', u',');
    // The digits after the point are minutes here, so 7.5 hours reads "7.30". Such texts cannot be
    // added or parsed as decimal numbers; do the arithmetic on the values before formatting.
    return QString::asprintf("%4.2f", DesimalTilTimeMin(verdi));
}

// Row 0 holds the headings, rows 1 to 3 the day, the month and the year, and column 0 the row
// names. Cells that are not assigned stay empty strings.
Timelistetotaler::Timetabell Timelistetotaler::Timetotaler(const Ansatt& ansatt, const Valg& v)
{
    Timetabell t;
    const int m = v.mnd;
    const int a = v.aar;
    const int sisteDag = DagerIMnd(m, a);
    // The on-call scheme and the shift supplement are looked up for the window's day, not the
    // selected row, so moving the selection within the month does not change the headings.
    const int vakt = HentVaktordning(ansatt, v.vinduDag, m, a);
    const bool skift = HarSkifttillegg(ansatt, v.vinduDag, m, a);
    auto skifttekst = [&](int nivaa) {
        QString tekst;
        HentSkifttilleggTekst(ansatt, nivaa, v.vinduDag, m, a, tekst);
        return tekst;
    };

    std::array<Ekstra, 3> ekstra{Ekstra::Tom, Ekstra::Tom, Ekstra::Tom};
    auto& h = t[0];
    h[1] = v.fleksitidDefinert ? QStringLiteral("Fleksitid") : QStringLiteral("Timer +/-");
    h[2] = QStringLiteral("Timer");
    // The rate texts are those of the first of the month; levels 1 to 3 land in columns 3 to 5.
    for (int k = 1; k <= 3; ++k)
        h[static_cast<std::size_t>(2 + k)] = OvertidOverskrift(HentOvertidSatsTekst(ansatt, 1, m, a, k));
    h[6] = QStringLiteral("Avspasering");
    h[7] = QStringLiteral("Bet.fravær");
    h[8] = QStringLiteral("Syk");
    // The first match wins: travel time, then on-call scheme 1, then shift level 1. Each column
    // chooses for itself and nothing moves over, so with a travel code and a shift supplement,
    // level 1 is not shown while levels 2 and 3 may still fill the next two columns. Heading and
    // kind must be set together, or the values would not match the heading.
    if (HarReisetidKode()) {
        h[9] = QStringLiteral("Reisetid");
        ekstra[0] = Ekstra::Reisetid;
    } else if (vakt == 1) {
        h[9] = QStringLiteral("Timelønn");
        ekstra[0] = Ekstra::Timelonn;
    } else if (skift) {
        h[9] = skifttekst(1);
        ekstra[0] = Ekstra::Skift1;
    }
    if (vakt == 1) {
        h[10] = QStringLiteral("Timel. +50%");
        // The configured sum column gives way to on-call scheme 1 but goes before shift level 2.
        // The column after this one follows the same order with its own setting.
        ekstra[1] = Ekstra::Utkalling50;
    } else if (Oppsett.VIS_TIMELISTE_TIMETOTALER_SUMTIMER) {
        h[10] = QStringLiteral("Sum timer");
        ekstra[1] = Ekstra::SumTimer;
    } else if (skift) {
        h[10] = skifttekst(2);
        ekstra[1] = Ekstra::Skift2;
    }
    if (vakt == 1) {
        h[11] = QStringLiteral("Timel. +100%");
        ekstra[2] = Ekstra::Utkalling100;
    } else if (Oppsett.VIS_TIMELISTE_TIMETOTALER_INNUTSUM) {
        h[11] = QStringLiteral("inn/ut sum");
        ekstra[2] = Ekstra::InnUtSum;
    } else if (skift) {
        h[11] = skifttekst(3);
        ekstra[2] = Ekstra::Skift3;
    }
    t[1][0] = QStringLiteral("Denne dagen");
    t[2][0] = QStringLiteral("Denne mnd");
    t[3][0] = QStringLiteral("Hittil i år");

    // A row outside the month is moved to the nearest day: row 31 in a month of 30 days gives day
    // 30, and 0 gives day 1. This also keeps the index into the month's days below within range.
    const int dag = qBound(1, v.valgtDag, sisteDag);
    const PeriodeTotaler d = SummerDager(ansatt, m, a, dag, dag, false, false);
    const PeriodeTotaler mnd = SummerDager(ansatt, m, a, 1, sisteDag, false, false);
    const Tider& b = TimelisteBuffer;
    const AarsTotal& aar = AarstotalBuffer;
    const bool des = v.desimal;
    // Day values and the month's balance and extra columns are left empty at zero; everything else
    // shows its zeros.
    auto tomVedNull = [des](double x) {
        QString s = Formater(x, des);
        return s == QLatin1String("0.00") ? QString() : s;
    };
    auto f = [des](double x) { return Formater(x, des); };

    auto& r1 = t[1];
    r1[1] = tomVedNull(v.fleksitidDefinert ? d.Fleksitid : d.DagSaldo);
    r1[2] = tomVedNull(d.Timer);
    r1[3] = tomVedNull(d.OvertidI);
    r1[4] = tomVedNull(d.OvertidII);
    r1[5] = tomVedNull(d.OvertidIII);
    r1[6] = tomVedNull(d.Avspasering);
    r1[7] = tomVedNull(d.Betfravaer);
    r1[8] = tomVedNull(d.Syketimer);

    auto& r2 = t[2];
    if (v.fleksitidDefinert)
        r2[1] = tomVedNull(b.FlexitidHitilMnd);
    else
        r2[1] = tomVedNull(SummerDager(ansatt, m, a, 1, sisteDag, true, false).DagSaldo);
    r2[2] = f(b.TimerHitilMnd);
    r2[3] = f(b.OvertidHitilMndI);
    r2[4] = f(b.OvertidHitilMndII);
    r2[5] = f(b.OvertidHitilMndIII);
    // Time off in lieu is taken from the employee's status record, not from a sum over the month's
    // days.
    r2[6] = f(ansatt.Status.Avspasering);
    r2[7] = f(b.BetfravaerHitilMnd);
    r2[8] = f(b.SyketimerHitilMnd);

    // The year row has no figures for the balance, time off in lieu or the three extra columns.
    auto& r3 = t[3];
    r3[2] = f(aar.Timer);
    r3[3] = f(aar.OvertidI);
    r3[4] = f(aar.OvertidII);
    r3[5] = f(aar.OvertidIII);
    r3[7] = f(aar.Betfravaer);
    r3[8] = f(aar.Syketimer);

    // Days are numbered from 1 but stored from index 0.
    const DagTider& dagen = b.Dato[static_cast<std::size_t>(dag - 1)];
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(9 + i);
        switch (ekstra[static_cast<std::size_t>(i)]) {
        case Ekstra::Tom:
            break;
        case Ekstra::SumTimer:
            r1[k] =
                tomVedNull(d.Syketimer + d.Betfravaer + d.Timer + d.OvertidI + d.OvertidII + d.OvertidIII + d.Reisetid);
            // Travel time comes from the summed days, the other parts from the month buffer.
            r2[k] = tomVedNull(b.TimerHitilMnd + b.OvertidHitilMndI + b.OvertidHitilMndII + b.OvertidHitilMndIII +
                               b.BetfravaerHitilMnd + b.SyketimerHitilMnd + mnd.Reisetid);
            break;
        // The sum of in and out times is given for the day only; its month cell stays empty.
        case Ekstra::InnUtSum:
            r1[k] = tomVedNull(SumArbeidstid(dagen));
            break;
        default:
            r1[k] = tomVedNull(Verdi(ekstra[static_cast<std::size_t>(i)], d));
            r2[k] = tomVedNull(Verdi(ekstra[static_cast<std::size_t>(i)], mnd));
            break;
        }
    }
    return t;
}

// Counts are whole days written as plain integers, so a zero shows as "0". The month row has no
// figure for holiday in credit, which is worked out for the year only.
Timelistetotaler::Dagtabell Timelistetotaler::Heledager()
{
    Dagtabell t;
    t[0] = {QString(),
            QStringLiteral("Ferie m/lønn"),
            QStringLiteral("Ferie u/lønn"),
            QStringLiteral("Ferie tilgode"),
            QStringLiteral("Sykedager"),
            QStringLiteral("Perm m/lønn"),
            QStringLiteral("Perm u/lønn")};
    const Tider& b = TimelisteBuffer;
    const AarsTotal& a = AarstotalBuffer;
    auto n = [](int x) { return QString::number(x); };
    t[1] = {QStringLiteral("Denne mnd"), n(b.BetFerieDagerHitilMnd), n(b.UBetFerieDagerHitilMnd), QString(),
            n(b.SykedagerHitilMnd),      n(b.BetPermisjonHitilMnd),  n(b.UBetPermisjonHitilMnd)};
    // Holiday in credit is the opening balance less the paid holiday taken: 25 and 10 give 15, and
    // taking more than the balance gives a negative number. An opening balance of 0 leaves the
    // cell empty.
    const QString tilgode = a.InngaaendeFeriesaldo != 0 ? n(a.InngaaendeFeriesaldo - a.BetFerieDager) : QString();
    t[2] = {QStringLiteral("Dette år"), n(a.BetFerieDager),     n(a.UBetFerieDager), tilgode, n(a.Sykedager),
            n(a.BetPermisjonDager),     n(a.UBetPermisjonDager)};
    return t;
}
