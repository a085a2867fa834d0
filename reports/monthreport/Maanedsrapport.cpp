/*
 * Works out which months can be reported and builds one employee's row for the chosen month. The
 * month list and MaanedForValg count back from the same starting month, so a list position is
 * enough to find its month again. SkrivRad takes most figures from the month totals in
 * TimelisteBuffer and a few from a summation of the days, which means that the buffer and the
 * employee's status record must be loaded before it is called.
 */
#include "reports/monthreport/Maanedsrapport.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Dagtotaler.h"
#include "reports/frame/Feltverdi.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/TExcelKolonne.h"
#include "reports/frame/TRapportramme.h"

// SkrivRad recognises a field by this exact text, so a caption changed here must be changed there
// too. The first six have no branch of their own in SkrivRad and depend on AnsattFeltverdi.
QStringList Maanedsrapport::FeltListe()
{
    return {QStringLiteral("Lønnsnr"),
            QStringLiteral("Fornavn"),
            QStringLiteral("Etternavn"),
            QStringLiteral("Kjønn"),
            QStringLiteral("Avdeling"),
            QStringLiteral("Arbeidstidgruppe"),
            QStringLiteral("Normaltid d.m."),
            QStringLiteral("Timer totalt"),
            QStringLiteral("Saldo fleksitid"),
            QStringLiteral("Saldo avspasering"),
            QStringLiteral("Timer på jobb"),
            QStringLiteral("Betalt fravær"),
            QStringLiteral("Ut lunsj"),
            QStringLiteral("Syk timer"),
            QStringLiteral("Overtid I"),
            QStringLiteral("Overtid II"),
            QStringLiteral("Overtid III"),
            QStringLiteral("Syk dager"),
            QStringLiteral("Ferie m/lønn"),
            QStringLiteral("Ferie u/lønn"),
            QStringLiteral("Perm m/lønn"),
            QStringLiteral("Perm u/lønn"),
            QStringLiteral("Reisetid"),
            QStringLiteral("UB/Skifttillegg I"),
            QStringLiteral("UB/Skifttillegg II"),
            QStringLiteral("UB/Skifttillegg III")};
}

QStringList Maanedsrapport::Maanedsliste(int mnd, int aar)
{
    QStringList liste;
    // The year limit stops the walk back even if files were found for every month. With files for
    // February 2014, January 2014 and December 2013 but not November 2013, starting in February
    // 2014 gives three items; if the starting month itself has no file, the list is empty.
    while (aar >= 1900 && FilFinnes(HentMaanedsfilnavn(mnd, aar))) {
        liste << MaanedNavn(mnd) + u' ' + QString::number(aar);
        ForrigeMnd(mnd, aar);
    }
    return liste;
}

void Maanedsrapport::MaanedForValg(int valg, int& mnd, int& aar)
{
    // Subtracting in running month numbers takes care of the turn of the year: item 3 counted from
    // February 2014 is November 2013. mnd and aar are both input and result; the old values are
    // used up before the new ones are written.
    MndNrTilMndAar(MndNr(mnd, aar) - valg, mnd, aar);
}

QString Maanedsrapport::Tittel(int mnd, int aar)
{
    return QStringLiteral("Månedsrapport ") + MaanedNavn(mnd) + u' ' + QString::number(aar);
}

bool Maanedsrapport::Rapporteres(const Ansatt& ansatt, int mnd, int aar)
{
    // The start month itself counts: someone who started in March 2013 is reported for March 2013
    // but not for February 2013.
    return MndNr(mnd, aar) >= MndNr(ansatt.StartMnd, ansatt.StartAar);
}

void Maanedsrapport::SkrivRad(const Ansatt& ansatt, int mnd, int aar, const QList<TExcelKolonne*>& kolonner,
                              Rapportutdata& utdata)
{
    const Tider& b = TimelisteBuffer;
    // The day sums are the same for all four fields that use them: computed once, when needed.
    bool harSum = false;
    // Reisetid and the three supplement fields share this sum; a report without them never runs
    // through the days.
    PeriodeTotaler s;
    const auto sum = [&]() -> const PeriodeTotaler& {
        if (!harSum) {
            s = SummerDager(ansatt, mnd, aar, 1, DagerIMnd(mnd, aar), false, false);
            harSum = true;
        }
        // Returned by reference to the outer s, so later calls reuse the stored sums.
        return s;
    };
    const auto timer = [](double t, int klasse = 0) { return Feltverdi::Timer(t, klasse); };
    const auto dager = [](int d) { return Feltverdi::Dager(d); };

    QList<Feltverdi> verdier;
    for (TExcelKolonne* k : kolonner) {
        const QString& f = k->Tittel;
        Feltverdi v;
        // The employee's own fields are tried first; only when AnsattFeltverdi returns false is
        // the caption compared with the month fields below.
        if (AnsattFeltverdi(ansatt, f, mnd, aar, v)) {
            // The employee's own fields, alike in every report.
        } else if (f == u"Normaltid d.m.")
            v = timer(SummerNormaltidMaaned(ansatt, mnd, aar));
        else if (f == u"Timer totalt")
            v = timer(b.SyketimerHitilMnd + b.BetfravaerHitilMnd + b.TimerHitilMnd);
        else if (f == u"Saldo fleksitid")
            v = timer(b.FlexitidHitilMnd);
        else if (f == u"Saldo avspasering")
            v = timer(ansatt.Status.Avspasering);
        else if (f == u"Timer på jobb")
            v = timer(b.TimerHitilMnd);
        else if (f == u"Betalt fravær")
            v = timer(b.BetfravaerHitilMnd);
        else if (f == u"Ut lunsj")
            v = timer(UtLunsjMaaned(b, mnd, aar));
        else if (f == u"Syk timer")
            v = timer(b.SyketimerHitilMnd);
        else if (f == u"Overtid I")
            v = timer(b.OvertidHitilMndI, 1);
        else if (f == u"Overtid II")
            v = timer(b.OvertidHitilMndII, 2);
        else if (f == u"Overtid III")
            v = timer(b.OvertidHitilMndIII, 3);
        else if (f == u"Syk dager")
            v = dager(b.SykedagerHitilMnd);
        else if (f == u"Ferie m/lønn")
            v = dager(b.BetFerieDagerHitilMnd);
        else if (f == u"Ferie u/lønn")
            v = dager(b.UBetFerieDagerHitilMnd);
        else if (f == u"Perm m/lønn")
            v = dager(b.BetPermisjonHitilMnd);
        else if (f == u"Perm u/lønn")
            v = dager(b.UBetPermisjonHitilMnd);
        else if (f == u"Reisetid")
            v = timer(sum().Reisetid);
        else if (f == u"UB/Skifttillegg I")
            v = timer(sum().SkifttilleggI, 4);
        else if (f == u"UB/Skifttillegg II")
            v = timer(sum().SkifttilleggII, 5);
        else if (f == u"UB/Skifttillegg III")
            v = timer(sum().SkifttilleggIII, 6);

        // One value is added for every column, even when no branch matched and v is still in its
        // default state. Skipping it would shift the later values against kolonner.
        verdier << v;
    }
    SkrivFeltrad(ansatt, kolonner, verdier, 1, mnd, aar, utdata);
}
