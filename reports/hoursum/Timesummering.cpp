/*
 * Sums one employee's timesheet days over a date range and writes the totals as one row, in the
 * Excel sheet or as a CSV line depending on utdata.excel. SkrivTitler comes first in a run, since
 * it sets the row counter for the sheet; each employee then goes through SummerAnsattPeriode and
 * SkrivSumRad. The day records are taken from the global TimelisteBuffer, so it must hold the
 * right employee and month while his days are summed.
 */
#include "reports/hoursum/Timesummering.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/PaalagtOvertid.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/TRapportramme.h"

// Caption number n stands over column n in SkrivSumRad, so a caption added, removed or moved here
// needs the same change there.
QStringList Timesummering::Titler()
{
    return {QStringLiteral("Lønnsnr"),         QStringLiteral("Fornavn"),        QStringLiteral("Etternavn"),
            QStringLiteral("Avdeling"),        QStringLiteral("Timer på jobb"),  QStringLiteral("Betalt fravær"),
            QStringLiteral("Syk timer"),       QStringLiteral("Timer totalt"),   QStringLiteral("Fleksitid"),
            QStringLiteral("Overtid I"),       QStringLiteral("Overtid I sats"), QStringLiteral("Overtid II"),
            QStringLiteral("Overtid II sats"), QStringLiteral("Overtid III"),    QStringLiteral("Overtid III sats"),
            QStringLiteral("Syk dager"),       QStringLiteral("Ferie m/lønn"),   QStringLiteral("Ferie u/lønn"),
            QStringLiteral("Perm m/lønn"),     QStringLiteral("Perm u/lønn")};
}

void Timesummering::SkrivTitler(const QDate& fra, const QDate& til, Rapportutdata& utdata)
{
    // A CSV run gets a single caption line and leaves the row counter alone; title, period block
    // and column widths exist only in the sheet.
    if (!utdata.excel) {
        utdata.csv.skrivLinje(CsvTittellinje(Titler()));
        return;
    }
    SkrivArktittel(utdata.ark, QStringLiteral("Hoursummering"));
    SkrivTidsromblokk(utdata.ark, 8, QStringLiteral("Tidsrom"), fra, til);
    utdata.ark.settKolonnebredde(2, 4, 16);
    utdata.ark.settKolonnebredde(5, 19, 12);
    SkrivOverskriftsrad(utdata.ark, TittelRad, Titler());
    // With TittelRad 5 the first employee lands in row 6.
    utdata.rad = TittelRad + 1;
}

PeriodeTotaler Timesummering::SummerAnsattPeriode(Ansatt& ansatt, const QDate& fra, const QDate& til,
                                                  const Maanedsleser& lesMaaned, const Statusleser& lesStatus)
{
    PeriodeTotaler p;
    Ansattmaaneder maaneder(ansatt, lesMaaned, lesStatus);
    bool lastet = false;
    for (QDate d = fra; d <= til; d = d.addDays(1)) {
        const int dag = d.day(), mnd = d.month(), aar = d.year();
        // A month is read once, on the first day of the range and then on the 1st of each later
        // month. From 15 March to 10 April that is two reads, on 15 March and 1 April.
        if (d == fra || dag == 1)
            lastet = maaneder.les(mnd, aar) == Rapportlesing::Lest;
        // lastet keeps its value until the next 1st, so an unread month is skipped whole and stale
        // buffer contents are not added.
        if (!lastet)
            continue;
        // The buffer's days count from 0: the 15th is Dato[14].
        const PeriodeTotaler t =
            BeregnDag(ansatt, TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)], true, dag, mnd, aar);
        p.Fleksitid += t.Fleksitid;
        p.Betfravaer += t.Betfravaer;
        p.Timer += t.Timer;
        p.OvertidI += t.OvertidI;
        p.OvertidII += t.OvertidII;
        p.OvertidIII += t.OvertidIII;
        p.Syketimer += t.Syketimer;
        p.Sykedager += t.Sykedager;
        p.UBetFerieDager += t.UBetFerieDager;
        p.BetFerieDager += t.BetFerieDager;
        p.UBetPermisjonDager += t.UBetPermisjonDager;
        p.BetPermisjonDager += t.BetPermisjonDager;
        p.Avspasering += t.Avspasering;
    }
    return p;
}

void Timesummering::SkrivSumRad(const Ansatt& ansatt, const PeriodeTotaler& p, const QDate& satsdato,
                                const QString& nummerformat, Rapportutdata& utdata)
{
    QString linje;
    SkrivTekst(utdata, linje, 1, TekstFraLagret(ansatt.Lonnsnr));
    SkrivTekst(utdata, linje, 2, TekstFraLagret(ansatt.Fornavn));
    SkrivTekst(utdata, linje, 3, TekstFraLagret(ansatt.Etternavn));
    // The trim removes the joining space when section or department is blank.
    SkrivTekst(utdata, linje, 4, TekstFraLagret(ansatt.Avdeling + ' ' + ansatt.Seksjon).trimmed());
    SkrivTall(utdata, linje, 5, p.Timer, nummerformat);
    SkrivTall(utdata, linje, 6, p.Betfravaer, nummerformat);
    SkrivTall(utdata, linje, 7, p.Syketimer, nummerformat);
    // Hours worked, sick hours and paid absence make up the total: 140 + 7.5 + 2.5 gives 150.
    // Flexitime and overtime stay outside it.
    SkrivTall(utdata, linje, 8, p.Timer + p.Syketimer + p.Betfravaer, nummerformat);
    SkrivTall(utdata, linje, 9, p.Fleksitid, nummerformat);
    const double overtid[3] = {p.OvertidI, p.OvertidII, p.OvertidIII};
    for (int klasse = 1; klasse <= 3; ++klasse) {
        // Each overtime class takes two columns, hours and then rate text: class 1 gives 10 and
        // 11, class 2 gives 12 and 13, class 3 gives 14 and 15. Column 16 follows directly after.
        const int kolonne = 8 + 2 * klasse;
        SkrivTall(utdata, linje, kolonne, overtid[klasse - 1], nummerformat);
        SkrivTekst(utdata, linje, kolonne + 1,
                   HentOvertidSatsTekst(ansatt, satsdato.day(), satsdato.month(), satsdato.year(), klasse));
    }
    SkrivHeltall(utdata, linje, 16, p.Sykedager);
    SkrivHeltall(utdata, linje, 17, p.BetFerieDager);
    SkrivHeltall(utdata, linje, 18, p.UBetFerieDager);
    SkrivHeltall(utdata, linje, 19, p.BetPermisjonDager);
    SkrivHeltall(utdata, linje, 20, p.UBetPermisjonDager);
    AvsluttCsvLinje(utdata, linje);
    ++utdata.rad;
}
