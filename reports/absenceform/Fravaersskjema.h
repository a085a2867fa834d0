#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "reports/absenceform/Fravaersperiodefinner.h"
#include "reports/frame/Ansattmaaneder.h"

class Ansatt;
class FravaerskodeListe;
struct Rapportutdata;

// The absence form without its window: one row per absence period of an employee in a date range,
// written into the sheet or the CSV file.
class Fravaersskjema {
public:
    using Maanedsleser = Ansattmaaneder::Maanedsleser;
    using Statusleser = Ansattmaaneder::Statusleser;

    static QStringList Titler();
    static constexpr int TittelRad = 5;
    // The dates of the sheet, the period block's included.
    static QString Datoformat() { return QStringLiteral("dd.mm.yy"); }

    // Feeds the finder his days from fra to til (none when til is before fra), month by month as
    // they can be read, and closes it after the last.
    static void FinnFravaersperioder(Ansatt& ansatt, const QDate& fra, const QDate& til, const Maanedsleser& lesMaaned,
                                     const Statusleser& lesStatus, Fravaersperiodefinner& finner);
    // The period's row in the current row of the run; the row counter then moves on.
    static void SkrivPeriodeRad(const Ansatt& ansatt, const Fravaersperiodefinner::Periode& periode,
                                const FravaerskodeListe& koder, Rapportutdata& utdata);
    // The title, the period block and the header row, or the CSV caption line.
    static void SkrivTitler(const QDate& fra, const QDate& til, Rapportutdata& utdata);
    // A date in a CSV field: the short Norwegian form.
    static QString DatoTekst(const QDate& dato);
};
