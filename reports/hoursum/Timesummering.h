#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/data/PeriodeTotaler.h"
#include "reports/frame/Ansattmaaneder.h"

class Ansatt;
struct Rapportutdata;

// The hour summation without its window: one row per employee with his day totals summed over a
// date range, written into the sheet or the CSV file.
class Timesummering {
public:
    using Maanedsleser = Ansattmaaneder::Maanedsleser;
    using Statusleser = Ansattmaaneder::Statusleser;

    static QStringList Titler();
    static constexpr int TittelRad = 5;

    // The sums of his days from fra to til (none when til is before fra). Days of a month that
    // could not be read add nothing.
    static PeriodeTotaler SummerAnsattPeriode(Ansatt& ansatt, const QDate& fra, const QDate& til,
                                              const Maanedsleser& lesMaaned, const Statusleser& lesStatus);
    // His row in the current row of the run; the row counter then moves on. satsdato: the day whose
    // overtime rate texts the row shows.
    static void SkrivSumRad(const Ansatt& ansatt, const PeriodeTotaler& p, const QDate& satsdato,
                            const QString& nummerformat, Rapportutdata& utdata);
    // The title, the period block and the header row, or the CSV caption line.
    static void SkrivTitler(const QDate& fra, const QDate& til, Rapportutdata& utdata);
};
