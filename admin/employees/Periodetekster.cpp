/*
 * Words one period as four cells: the two dates, then group and rotation start for working time,
 * or percentage and group for sick leave.
 */
#include "admin/employees/Periodetekster.h"

#include "core/data/DatoKlokke.h"
#include "core/engine/Gruppe.h"

namespace {

QString toSifre(int tall)
{
    return QStringLiteral("%1").arg(tall, 2, 10, QLatin1Char('0'));
}

QString dato(int dag, int mnd, int aar)
{
    QString tekst = toSifre(dag) + QLatin1Char('/') + toSifre(mnd);
    // Year 0 stands for no year: day 1, month 5 gives "01/05", and with 2024 "01/05/2024".
    if (aar != 0)
        tekst += QLatin1Char('/') + QString::number(aar);
    return tekst;
}

QString turnusStart(const Gruppe& periode)
{
    // Day number 0 means that no rotation start is set, and the cell stays empty.
    if (periode.TurnusStart == 0)
        return {};
    int dag = 0;
    int mnd = 0;
    int aar = 0;
    DagNrTilDato(periode.TurnusStart, dag, mnd, aar);
    return toSifre(dag) + QLatin1Char('/') + toSifre(mnd) + QLatin1Char('/') + toSifre(aar % 100);
}

} // namespace

QStringList PeriodeTekster(const Gruppe& periode, const QString& gruppenavn)
{
    const QString navn = gruppenavn.isEmpty() ? QStringLiteral("Mangler fil") : gruppenavn;
    // Main working time repeats every year, so its dates carry none.
    const bool hovedarbeidstid = periode.Art == Hovedarbeidstid;
    const QString fra = dato(periode.FraDag, periode.FraMnd, hovedarbeidstid ? 0 : periode.FraAar);
    const QString til = dato(periode.TilDag, periode.TilMnd, hovedarbeidstid ? 0 : periode.TilAar);
    if (periode.Art != Sykemelding)
        return {fra, til, navn, turnusStart(periode)};
    // A sick leave has either a percentage or, when that is 0, a working-time group; the cell not
    // in use shows "-".
    if (periode.SykeProsent != 0)
        return {fra, til,
                QString::number(static_cast<double>(periode.SykeProsent), 'f', 2)
                        .replace(QLatin1Char('.'), QLatin1Char(',')) +
                    QStringLiteral(" %"),
                QStringLiteral("-")};
    return {fra, til, QStringLiteral("-"), navn};
}
