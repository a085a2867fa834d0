/*
 * Produces the rows of the absence form, for a sheet or a CSV file as utdata.excel decides.
 * SkrivTitler comes first and sets the row counter for the sheet; for each employee
 * FinnFravaersperioder then feeds the finder day by day, and SkrivPeriodeRad writes one row per
 * period found. The month being read lies in the shared TimelisteBuffer, so nothing else may load
 * a month into it while the days are being walked.
 */
#include "reports/absenceform/Fravaersskjema.h"

#include <QLocale>

#include "core/data/FravaerskodeListe.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "reports/frame/Arkoppsett.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/TRapportramme.h"

QStringList Fravaersskjema::Titler()
{
    return {QStringLiteral("Lønnsnr"),  QStringLiteral("Fornavn"), QStringLiteral("Etternavn"),
            QStringLiteral("Avdeling"), QStringLiteral("FKode"),   QStringLiteral("FKode tekst"),
            QStringLiteral("Fra"),      QStringLiteral("Til"),     QStringLiteral("Ant arb.dager")};
}

QString Fravaersskjema::DatoTekst(const QDate& dato)
{
    // The locale is fixed, so the CSV dates do not follow the language settings of the machine.
    // The format is looked up once and kept.
    static const QString format = QLocale(QLocale::NorwegianBokmal, QLocale::Norway).dateFormat(QLocale::ShortFormat);
    return dato.toString(format);
}

void Fravaersskjema::SkrivTitler(const QDate& fra, const QDate& til, Rapportutdata& utdata)
{
    // A CSV file gets its caption line only; title, period block and column widths belong to the
    // sheet.
    if (!utdata.excel) {
        utdata.csv.skrivLinje(CsvTittellinje(Titler()));
        return;
    }
    SkrivArktittel(utdata.ark, QStringLiteral("Registreringsskjema for fravær"));
    SkrivTidsromblokk(utdata.ark, 8, QStringLiteral("Tidsrom"), fra, til, Datoformat());
    utdata.ark.settKolonnebredde(5, 5, 6);
    utdata.ark.settKolonnebredde(6, 6, 21);
    utdata.ark.settKolonnebredde(7, 8, 8);
    SkrivOverskriftsrad(utdata.ark, TittelRad, Titler());
    // The first period goes right under the header row: with TittelRad 5 that is row 6.
    utdata.rad = TittelRad + 1;
}

void Fravaersskjema::FinnFravaersperioder(Ansatt& ansatt, const QDate& fra, const QDate& til,
                                          const Maanedsleser& lesMaaned, const Statusleser& lesStatus,
                                          Fravaersperiodefinner& finner)
{
    Ansattmaaneder maaneder(ansatt, lesMaaned, lesStatus);
    bool lastet = false;
    for (QDate d = fra; d <= til; d = d.addDays(1)) {
        const int dag = d.day();
        // A month is loaded on the first day of the range and on the 1st of each later month. A
        // range from the 28th to the 3rd of the next month thus loads twice, and the days between
        // use what is already in the buffer.
        if (d == fra || dag == 1)
            lastet = maaneder.les(d.month(), d.year()) == Rapportlesing::Lest;
        // Every day of a month that did not load is passed on as unread. The first of them closes
        // an open period; the rest change nothing.
        if (!lastet) {
            finner.IkkeLest();
            continue;
        }
        const char kode = TimelisteBuffer.Dato[static_cast<std::size_t>(dag - 1)].DagsStatus;
        // Most days carry no code, lie outside any period and outside sick leave: whether they are
        // working days changes nothing, and the normal hours are the dearest question of the day.
        const bool syk = Er100ProsentSykDato(ansatt, d);
        if (!finner.harApenPeriode() && !finner.starterPeriode(kode, syk))
            continue;
        const bool arbeidsdag = HentNormaltidDato(ansatt, d) > 0;
        // Sick leave on a day without normal hours is passed on as false; Dag ignores such a day
        // anyway.
        finner.Dag(d, arbeidsdag, kode, arbeidsdag && syk);
    }
    finner.Avslutt();
}

void Fravaersskjema::SkrivPeriodeRad(const Ansatt& ansatt, const Fravaersperiodefinner::Periode& periode,
                                     const FravaerskodeListe& koder, Rapportutdata& utdata)
{
    // Collects the fields of a CSV row, and is handed to the same write calls when the output is a
    // sheet.
    QString linje;
    SkrivTekst(utdata, linje, 1, TekstFraLagret(ansatt.Lonnsnr));
    SkrivTekst(utdata, linje, 2, TekstFraLagret(ansatt.Fornavn));
    SkrivTekst(utdata, linje, 3, TekstFraLagret(ansatt.Etternavn));
    // Trimming removes the joining space when the department or the section is empty.
    SkrivTekst(utdata, linje, 4, TekstFraLagret(ansatt.Avdeling + ' ' + ansatt.Seksjon).trimmed());
    SkrivTekst(utdata, linje, 5, koder.HentVisningstekst(periode.kode));
    SkrivTekst(utdata, linje, 6, koder.HentBeskrivelse(periode.kode));
    int kolonne = 7;
    // Columns 7 and 8. The sheet gets date values with a display format, the CSV line the date as
    // text with its separator added by hand, so the number in column 9 follows in the right place.
    for (const QDate& dato : {periode.fra, periode.til}) {
        if (utdata.excel)
            utdata.ark.skrivDato(utdata.rad, kolonne, dato, Datoformat());
        else
            linje += CsvTekst(DatoTekst(dato)) + u',';
        ++kolonne;
    }
    SkrivHeltall(utdata, linje, 9, periode.arbeidsdager);
    AvsluttCsvLinje(utdata, linje);
    ++utdata.rad;
}
