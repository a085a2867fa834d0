/*
 * Sums each employee's overtime in three windows that all end at the same moment, and writes the
 * sums as one row in the sheet or the CSV file. IVindu defines when a date belongs to a window,
 * ForsteDatoIVindu turns that into a first date, and SummerOvertidAnsatt compares every day with
 * the three first dates. The day records come from the global TimelisteBuffer, one month at a
 * time.
 */
#include "reports/overtimestat/Overtidsstatistikk.h"

#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Dagtotaler.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/TRapportramme.h"

QStringList Overtidsstatistikk::Titler()
{
    return {QStringLiteral("Lønnsnr"),
            QStringLiteral("Fornavn"),
            QStringLiteral("Etternavn"),
            QStringLiteral("Avdeling"),
            QStringLiteral("Overtid siste 7 dager"),
            QStringLiteral("Overtid siste 4 uker"),
            QStringLiteral("Overtid siste år")};
}

bool Overtidsstatistikk::IVindu(const QDateTime& tildato, const QDate& dato, int dager)
{
    // Midnight is taken in the same time specification as tildato, so both ends of the difference
    // follow the same clock.
    const QDateTime midnatt(dato, QTime(0, 0), tildato.timeSpec());
    // With tildato 15 March 10:00 and 7 days, 9 March lies 554400 seconds back, under the limit of
    // 604800, and is in; 8 March lies 640800 back and is out. That leaves seven dates, 9 to 15
    // March. Dates after tildato give a negative difference and count as inside.
    return midnatt.secsTo(tildato) < qint64(dager) * 86400;
}

QDate Overtidsstatistikk::ForsteDatoIVindu(const QDateTime& tildato, int dager)
{
    // A later date has a later midnight, so membership only ever begins. The date that many days
    // back lies at the edge, give or take a change of clock.
    QDate d = tildato.date().addDays(-dager);
    // The first loop moves back while the day before is also inside, the second forward until the
    // date is inside. For 15 March 10:00 and 7 days the start is 8 March, the first loop does
    // nothing and the second stops at 9 March.
    while (IVindu(tildato, d.addDays(-1), dager))
        d = d.addDays(-1);
    while (!IVindu(tildato, d, dager))
        d = d.addDays(1);
    return d;
}

void Overtidsstatistikk::SkrivTitler(const QDateTime& fraDato, const QDateTime& tildato, Rapportutdata& utdata)
{
    if (!utdata.excel) {
        utdata.csv.skrivLinje(CsvTittellinje(Titler()));
        return;
    }
    SkrivArktittel(utdata.ark, QStringLiteral("Statistikk overtid"));
    SkrivTidsromblokk(utdata.ark, 6, QStringLiteral("Uttrekk/datagrunnlag"), fraDato.date(), tildato.date());
    utdata.ark.settKolonnebredde(2, 19, 17);
    SkrivOverskriftsrad(utdata.ark, TittelRad, Titler());
    utdata.rad = TittelRad + 1;
}

Overtidsstatistikk::Summer Overtidsstatistikk::SummerOvertidAnsatt(Ansatt& ansatt, const QDateTime& fraDato,
                                                                   const QDateTime& tildato,
                                                                   const Maanedsleser& lesMaaned,
                                                                   const Statusleser& lesStatus)
{
    // The edges are found once per run: a local midnight per day and employee costs a time zone
    // lookup each.
    struct Grenser {
        QDateTime tildato;
        QDate uke, maaned, aar;
    };
    static Grenser grenser;
    // Equal QDateTime values mean the same instant, even in different time specifications, where
    // the calendar dates may differ; hence the separate timeSpec test. The cache is shared by all
    // calls, so they must not overlap in different threads.
    if (grenser.tildato != tildato || grenser.tildato.timeSpec() != tildato.timeSpec()) {
        grenser = {tildato, ForsteDatoIVindu(tildato, 7), ForsteDatoIVindu(tildato, 28),
                   ForsteDatoIVindu(tildato, 365)};
    }
    Summer s;
    Ansattmaaneder maaneder(ansatt, lesMaaned, lesStatus);
    bool lastet = false;
    // No day before fraDato is looked at, so it must not be later than the first date of the
    // 365-day window, or the year sum loses days.
    const QDate fra = fraDato.date();
    for (QDate d = fra; d <= tildato.date(); d = d.addDays(1)) {
        const int dag = d.day(), mnd = d.month(), aar = d.year();
        // Read on the first day and on each 1st; the outcome holds for the rest of that month.
        if (d == fra || dag == 1)
            lastet = maaneder.les(mnd, aar) == Rapportlesing::Lest;
        if (!lastet)
            continue;
        const PeriodeTotaler t =
            BeregnDag(ansatt, TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)], true, dag, mnd, aar);
        const double x = t.OvertidI + t.OvertidII + t.OvertidIII;
        // The windows overlap, so a day can count in several sums. With tildato 15 March 2014
        // 10:00, 2 hours on 12 March go into all three; 2 hours on 1 March go into maaned and aar
        // only.
        if (d >= grenser.uke)
            s.uke += x;
        if (d >= grenser.maaned)
            s.maaned += x;
        if (d >= grenser.aar)
            s.aar += x;
    }
    return s;
}

void Overtidsstatistikk::SkrivOvertidRad(const Ansatt& ansatt, const Summer& s, const QString& nummerformat,
                                         Rapportutdata& utdata)
{
    QString linje;
    SkrivTekst(utdata, linje, 1, TekstFraLagret(ansatt.Lonnsnr));
    SkrivTekst(utdata, linje, 2, TekstFraLagret(ansatt.Fornavn));
    SkrivTekst(utdata, linje, 3, TekstFraLagret(ansatt.Etternavn));
    // A blank section or department leaves no stray space at either end.
    SkrivTekst(utdata, linje, 4, TekstFraLagret(ansatt.Avdeling + ' ' + ansatt.Seksjon).trimmed());
    SkrivTall(utdata, linje, 5, s.uke, nummerformat);
    SkrivTall(utdata, linje, 6, s.maaned, nummerformat);
    SkrivTall(utdata, linje, 7, s.aar, nummerformat);
    AvsluttCsvLinje(utdata, linje);
    ++utdata.rad;
}
