#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Ansatt;
class TExcelKolonne;
struct Rapportutdata;

// The annual report without its window: the year list, the fields it offers, the months that
// count for an employee and his row for the chosen year.
class Aarsrapport {
public:
    static QStringList FeltListe();
    // The years from the given one back, as long as their year-total files exist; a gap ends it.
    static QStringList Aarsliste(int aar);
    // The sheet's title in A1: the year, or "hittil i år" with today's date for the current year.
    static QString Tittel(int aar, int dagensDag, int dagensMnd, int dagensAar);
    // Is the employee reported for the year: his start month is not after December of it.
    static bool Rapporteres(const Ansatt& ansatt, int aar);
    // The month whose flexitime balance is the year's: the last stamping month in the current year;
    // for an earlier year the last stamping month when it lies in that year, else December. 0 when
    // he never stamped.
    static int FleksitidMaaned(int sisteStemplingMnd, int sisteStemplingAar, int aar, int dagensAar);

    // The sums over his counted months: a month counts when he has stamped, it is not after his
    // last stamping month and he has a timesheet for it (a record that does not hold together
    // adds nothing).
    struct Maanedssummer {
        double normaltid = 0;
        double lunsj = 0;
        double reisetid = 0;
        double fleksitid = 0;
        QList<int> talteMaaneder;
    };
    // lesMaaned reads month m into TimelisteBuffer and says whether it is there.
    template <typename Leser>
    static Maanedssummer SummerMaaneder(const Ansatt& ansatt, int aar, int dagensAar, Leser lesMaaned);

    // Writes his row from the year totals in AarstotalBuffer, his status record and the sums.
    static void SkrivRad(const Ansatt& ansatt, int aar, int dagensMnd, const Maanedssummer& summer,
                         const QList<TExcelKolonne*>& kolonner, Rapportutdata& utdata);

private:
    static void LeggTilMaaned(const Ansatt& ansatt, int m, int aar, bool fleksitid, Maanedssummer& summer);
};

#include "core/data/DatoKlokke.h"
#include "core/engine/Ansatt.h"

template <typename Leser>
Aarsrapport::Maanedssummer Aarsrapport::SummerMaaneder(const Ansatt& ansatt, int aar, int dagensAar, Leser lesMaaned)
{
    Maanedssummer summer;
    const int sisteMnd = ansatt.Status.SisteStemplingMnd;
    const int sisteAar = ansatt.Status.SisteStemplingAar;
    if (sisteMnd == 0)
        return summer;
    const int fleksMnd = FleksitidMaaned(sisteMnd, sisteAar, aar, dagensAar);
    for (int m = 1; m <= 12; ++m) {
        if (MndNr(m, aar) > MndNr(sisteMnd, sisteAar))
            break;
        if (MndNr(m, aar) < MndNr(ansatt.StartMnd, ansatt.StartAar) || !lesMaaned(m))
            continue;
        LeggTilMaaned(ansatt, m, aar, m == fleksMnd, summer);
    }
    return summer;
}
