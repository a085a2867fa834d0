/*
 * Works out an employee's row of the annual report, and the years and columns the report offers.
 * SummerMaaneder in the header walks the months and calls LeggTilMaaned for those that count;
 * SkrivRad then joins the sums with the year totals and the employee's own fields. Timesheets and
 * year totals arrive through the shared TimelisteBuffer and AarstotalBuffer, so the caller must
 * have filled the right one just before.
 */
#include "reports/yearreport/Aarsrapport.h"

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Dagtotaler.h"
#include "reports/frame/Feltverdi.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/TExcelKolonne.h"

// These titles are also the keys SkrivRad compares with, so a spelling must be changed in both
// places. The first six have no branch there and rely on AnsattFeltverdi.
QStringList Aarsrapport::FeltListe()
{
    return {QStringLiteral("Lønnsnr"),      QStringLiteral("Fornavn"),         QStringLiteral("Etternavn"),
            QStringLiteral("Kjønn"),        QStringLiteral("Avdeling"),        QStringLiteral("Arbeidstidgruppe"),
            QStringLiteral("Normaltid"),    QStringLiteral("Saldo fleksitid"), QStringLiteral("Saldo avspasering"),
            QStringLiteral("Timer"),        QStringLiteral("Betalt fravær"),   QStringLiteral("Ut lunsj"),
            QStringLiteral("Syk timer"),    QStringLiteral("Overtid I"),       QStringLiteral("Overtid II"),
            QStringLiteral("Overtid III"),  QStringLiteral("Syk dager"),       QStringLiteral("Inngående feriesaldo"),
            QStringLiteral("Ferie m/lønn"), QStringLiteral("Ferie u/lønn"),    QStringLiteral("Ferie tilgode"),
            QStringLiteral("Perm m/lønn"),  QStringLiteral("Perm u/lønn"),     QStringLiteral("Reisetid")};
}

QStringList Aarsrapport::Aarsliste(int aar)
{
    // Newest first and without holes, so row n is the year aar - n. With files for 2026, 2025 and
    // 2023, the list from 2026 is 2026, 2025.
    QStringList liste;
    while (aar >= 1900 && FilFinnes(HentAarstotalfilnavn(aar)))
        liste << QString::number(aar--);
    return liste;
}

QString Aarsrapport::Tittel(int aar, int dagensDag, int dagensMnd, int dagensAar)
{
    if (aar != dagensAar)
        return QStringLiteral("Årsrapport ") + QString::number(aar);
    return QStringLiteral("Årsrapport - hittil i år pr. %1.%2.%3")
        .arg(dagensDag, 2, 10, QLatin1Char('0'))
        .arg(dagensMnd, 2, 10, QLatin1Char('0'))
        .arg(dagensAar);
}

bool Aarsrapport::Rapporteres(const Ansatt& ansatt, int aar)
{
    // MndNr puts month and year on one scale: a start in December of the year is reported, one in
    // the January after it is not.
    return MndNr(ansatt.StartMnd, ansatt.StartAar) <= MndNr(12, aar);
}

int Aarsrapport::FleksitidMaaned(int sisteStemplingMnd, int sisteStemplingAar, int aar, int dagensAar)
{
    // With today in 2026: for 2025, a last stamping in August 2025 gives 8 and one in April 2026
    // gives 12; for 2026, one in November 2025 gives 0. No month in SummerMaaneder equals 0, so
    // the balance then stays 0.
    if (sisteStemplingMnd == 0)
        return 0;
    if (aar >= dagensAar)
        return sisteStemplingAar == aar ? sisteStemplingMnd : 0;
    // Someone who left during the year keeps the balance of his last month, not a December he
    // never had.
    return sisteStemplingAar == aar ? sisteStemplingMnd : 12;
}

void Aarsrapport::LeggTilMaaned(const Ansatt& ansatt, int m, int aar, bool fleksitid, Maanedssummer& summer)
{
    // Expects the month's timesheet in TimelisteBuffer. These three are added up, while the
    // flexitime balance is a running figure and is assigned, from one month only.
    summer.reisetid += SummerReisetid(ansatt, m, aar);
    summer.normaltid += SummerNormaltidMaaned(ansatt, m, aar);
    summer.lunsj += UtLunsjMaaned(TimelisteBuffer, m, aar);
    // To the minute, as the month report and the timesheet show a month's balance.
    if (fleksitid)
        summer.fleksitid = AvrundTimerTilMinutt(TimelisteBuffer.FlexitidHitilMnd);
    summer.talteMaaneder << m;
}

void Aarsrapport::SkrivRad(const Ansatt& ansatt, int aar, int dagensMnd, const Maanedssummer& summer,
                           const QList<TExcelKolonne*>& kolonner, Rapportutdata& utdata)
{
    // Must already hold this employee's totals for aar, since nothing here reads them.
    const AarsTotal& y = AarstotalBuffer;
    const auto timer = [](double t) { return Feltverdi::Timer(t); };
    const auto dager = [](int d) { return Feltverdi::Dager(d); };
    QList<Feltverdi> verdier;
    for (TExcelKolonne* k : kolonner) {
        const QString& f = k->Tittel;
        Feltverdi v;
        // The common fields get the first chance, the chain below the rest. Ferie tilgode is the
        // opening balance less paid holiday only: 25 and 20 give 5. The subtraction is done in
        // int, so 5 and 8 give -3.
        if (AnsattFeltverdi(ansatt, f, dagensMnd, aar, v)) {
            // The employee's own fields, alike in every report.
        } else if (f == u"Normaltid")
            v = timer(summer.normaltid);
        else if (f == u"Saldo fleksitid")
            v = timer(summer.fleksitid);
        else if (f == u"Saldo avspasering")
            v = timer(ansatt.Status.Avspasering);
        else if (f == u"Timer")
            v = timer(y.Timer);
        else if (f == u"Betalt fravær")
            v = timer(y.Betfravaer);
        else if (f == u"Ut lunsj")
            v = timer(summer.lunsj);
        else if (f == u"Syk timer")
            v = timer(y.Syketimer);
        else if (f == u"Overtid I")
            v = timer(y.OvertidI);
        else if (f == u"Overtid II")
            v = timer(y.OvertidII);
        else if (f == u"Overtid III")
            v = timer(y.OvertidIII);
        else if (f == u"Syk dager")
            v = dager(y.Sykedager);
        else if (f == u"Inngående feriesaldo")
            v = dager(y.InngaaendeFeriesaldo);
        else if (f == u"Ferie m/lønn")
            v = dager(y.BetFerieDager);
        else if (f == u"Ferie u/lønn")
            v = dager(y.UBetFerieDager);
        else if (f == u"Ferie tilgode")
            v = dager(int(y.InngaaendeFeriesaldo) - int(y.BetFerieDager));
        else if (f == u"Perm m/lønn")
            v = dager(y.BetPermisjonDager);
        else if (f == u"Perm u/lønn")
            v = dager(y.UBetPermisjonDager);
        else if (f == u"Reisetid")
            v = timer(summer.reisetid);
        // One value per column even when no branch matched, so values and columns stay paired by
        // position.
        verdier << v;
    }
    SkrivFeltrad(ansatt, kolonner, verdier, 1, dagensMnd, aar, utdata);
}
