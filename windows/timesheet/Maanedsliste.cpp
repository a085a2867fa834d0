/*
 * Builds the newest-first menu of months and decides which months belong in it. Bygg asks the
 * supplied predicate about one month at a time and stores a coded name in each month item;
 * TolkNavn later turns such a name back into month and year.
 */
#include "windows/timesheet/Maanedsliste.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"

namespace {

// The month is not padded: March 2024 gives "M32024", December 2024 "M122024".
QString Navn(int mnd, int aar)
{
    return u'M' + QString::number(mnd) + QString::number(aar);
}

} // namespace

QList<Maanedspunkt> Maanedsliste::Bygg(int mnd, int aar, const Valgbar& valgbar)
{
    QList<Maanedspunkt> liste;
    for (int m = mnd; m >= 1; --m) {
        if (!valgbar(m, aar))
            return liste;
        liste.append({MaanedNavn(m) + u' ' + QString::number(aar), Navn(m, aar), {}});
    }
    for (int a = aar - 1; a >= 1900; --a) {
        Maanedspunkt aarspunkt{QString::number(a), QStringLiteral("AARSTALL"), {}};
        // Set by the first refused month, which ends both loops. If October 2023 is refused, 2023
        // still gets its December and November, and no older year follows.
        bool slutt = false;
        for (int m = 12; m >= 1 && !slutt; --m) {
            if (valgbar(m, a))
                aarspunkt.under.append({MaanedNavn(m), Navn(m, a), {}});
            else
                slutt = true;
        }
        // A year none of whose months can be chosen would be an empty menu.
        if (!aarspunkt.under.isEmpty())
            liste.append(aarspunkt);
        if (slutt)
            break;
    }
    return liste;
}

bool Maanedsliste::ErValgbar(const Ansatt& ansatt, int mnd, int aar)
{
    if (MndNr(mnd, aar) < MndNr(ansatt.StartMnd, ansatt.StartAar))
        return false;
    return FilFinnes(HentMaanedsfilnavn(mnd, aar));
}

bool Maanedsliste::TolkNavn(const QString& navn, int& mnd, int& aar)
{
    if (!navn.startsWith(u'M') || (navn.size() != 6 && navn.size() != 7))
        return false;
    bool okM = false;
    bool okA = false;
    // The last four characters are the year, so size minus 5 leaves one or two month digits.
    const int m = navn.mid(1, navn.size() - 5).toInt(&okM);
    const int a = navn.right(4).toInt(&okA);
    if (!okM || !okA || m < 1 || m > 12)
        return false;
    // Written only after the checks, so a refused name leaves the caller's values alone.
    mnd = m;
    aar = a;
    return true;
}
