#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "reports/frame/Ansattmaaneder.h"

class Ansatt;
struct Rapportutdata;

// The overtime statistics without their window: per employee the overtime of classes I to III
// together in the last 7, 28 and 365 days before the moment the program started.
class Overtidsstatistikk {
public:
    using Maanedsleser = Ansattmaaneder::Maanedsleser;
    using Statusleser = Ansattmaaneder::Statusleser;

    struct Summer {
        double uke = 0;    // 7 days
        double maaned = 0; // 28 days
        double aar = 0;    // 365 days
    };

    static constexpr int TittelRad = 5;
    static QStringList Titler();

    // Is the date (taken at midnight) less than the given number of days before tildato. "Less
    // than" keeps a window at its number of calendar days also when the program starts at
    // midnight exactly.
    static bool IVindu(const QDateTime& tildato, const QDate& dato, int dager);
    // The first date in the window: the dates in it are that one and every later one.
    static QDate ForsteDatoIVindu(const QDateTime& tildato, int dager);

    static Summer SummerOvertidAnsatt(Ansatt& ansatt, const QDateTime& fraDato, const QDateTime& tildato,
                                      const Maanedsleser& lesMaaned, const Statusleser& lesStatus);
    // His row in the current row of the run; the row counter then moves on.
    static void SkrivOvertidRad(const Ansatt& ansatt, const Summer& s, const QString& nummerformat,
                                Rapportutdata& utdata);
    static void SkrivTitler(const QDateTime& fraDato, const QDateTime& tildato, Rapportutdata& utdata);
};
