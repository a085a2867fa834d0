/*
 * Converts between decimal hours and h.mm, where 7.30 means seven hours and thirty minutes held in
 * a plain double. Typed text passes from TolkKlokkeslett through HundredelerTilMinutter, which
 * turns a comma text into h.mm, and ends in TimeMinTilDesimal; TimerTekstMedSkille goes the other
 * way by means of DesimalTilTimeMin.
 */
#include "windows/Klokkehjelp.h"

#include <cmath>

namespace Klokkehjelp {

namespace {

// Round half to even at two decimals, as every clock-time conversion of the system rounds.
double RundTilHundredeler(double verdi)
{
    return std::nearbyint(verdi * 100.0) / 100.0;
}

} // namespace

double TimeMinTilDesimal(double timeMin)
{
    const double hele = std::trunc(timeMin);
    return hele + RundTilHundredeler((timeMin - hele) / 0.6);
}

double DesimalTilTimeMin(double timer)
{
    double hele = std::trunc(timer);
    double minutter = RundTilHundredeler((timer - hele) * 0.6);
    // 7.999 hours gives 0.5994, rounded to 0.60, which is no valid minute part, so the result
    // becomes 8.00. The small margin catches a 0.60 stored slightly low, and negative hours carry
    // away from zero.
    if (std::fabs(minutter) >= 0.6 - 1e-9) {
        minutter = 0.0;
        hele += timer < 0 ? -1.0 : 1.0;
    }
    return hele + minutter;
}

QString TimerTekstMedSkille(double timer, const QString& skille)
{
    const double timeMin = DesimalTilTimeMin(timer);
    const int hundredeler = static_cast<int>(std::lround(std::fabs(timeMin) * 100.0));
    const QString fortegn = timeMin < 0 ? QStringLiteral("-") : QString();
    return fortegn + QStringLiteral("%1").arg(hundredeler / 100, 2, 10, QLatin1Char('0')) + skille +
           QStringLiteral("%1").arg(hundredeler % 100, 2, 10, QLatin1Char('0'));
}

QString HundredelerTilMinutter(const QString& tekst)
{
    const qsizetype komma = tekst.indexOf(QLatin1Char(','));
    if (komma < 0)
        return tekst;
    int hundredeler = 0;
    if (komma + 1 < tekst.size() && tekst.at(komma + 1).isDigit()) {
        hundredeler = tekst.at(komma + 1).digitValue() * 10;
        if (komma + 2 < tekst.size() && tekst.at(komma + 2).isDigit())
            hundredeler += tekst.at(komma + 2).digitValue();
    }
    // At most 99 hundredths reach this point, giving 59, so the minutes never become 60. Decimals
    // after the second are ignored, and a comma with nothing after it gives 00.
    const int minutter = static_cast<int>(std::nearbyint(hundredeler * 0.6));
    return tekst.left(komma) + QLatin1Char('.') + QStringLiteral("%1").arg(minutter, 2, 10, QLatin1Char('0'));
}

double TolkKlokkeslett(const QString& tekst)
{
    QString t = HundredelerTilMinutter(tekst.trimmed());
    const qsizetype kolon = t.indexOf(QLatin1Char(':'));
    if (kolon >= 0)
        t[kolon] = QLatin1Char('.');
    if (t == QLatin1String("00.00"))
        t.clear();
    if (t.isEmpty())
        return 0.0;

    bool erTall = false;
    double v = t.toDouble(&erTall);
    if (!erTall || !std::isfinite(v))
        return -1.0;
    // Without a separator, more than two characters are read as hmm: 730 becomes 7.30, while 12
    // stays twelve hours.
    if (!t.contains(QLatin1Char('.')) && t.size() > 2)
        v /= 100.0;
    // Minutes are compared in whole hundredths so that 7.60 is not let through by 7.6 - 7 < 0.6.
    const double minutter = std::nearbyint((v - std::trunc(v)) * 100.0);
    if (v >= 0.0 && minutter < 60.0 && v <= 24.0)
        return TimeMinTilDesimal(v);
    return -1.0;
}

} // namespace Klokkehjelp
