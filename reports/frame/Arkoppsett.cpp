/*
 * Lays out the report page and sends each row value to a sheet cell or a CSV line. The writers
 * that take Rapportutdata choose by utdata.excel: the workbook branch places the value by
 * utdata.rad and kolonne, while the CSV branch ignores both and appends to linje, so calls must
 * come in column order. AvsluttCsvLinje then ends the row. Moving utdata.rad on is left to the
 * caller.
 */
#include "reports/frame/Arkoppsett.h"

#include "core/data/DatoKlokke.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/Regneark.h"
#include "reports/frame/TRapportramme.h"

void SkrivArktittel(Regneark& ark, const QString& tittel, int punkt)
{
    ark.skrivTekst(1, 1, tittel);
    ark.settPunkt(1, 1, punkt);
}

void SkrivTidsromblokk(Regneark& ark, int kolonne, const QString& ord, const QDate& fra, const QDate& til,
                       const QString& datoformat)
{
    ark.skrivTekst(1, kolonne, ord);
    ark.settPunkt(1, kolonne, 16);
    ark.skrivTekst(2, kolonne, QStringLiteral("Fra"));
    ark.skrivTekst(2, kolonne + 1, QStringLiteral("Til"));
    for (int k = kolonne; k <= kolonne + 1; ++k) {
        ark.settFet(2, k);
        ark.settPunkt(2, k, 10);
    }
    ark.skrivDato(3, kolonne, fra, datoformat);
    ark.skrivDato(3, kolonne + 1, til, datoformat);
    for (int rad = 1; rad <= 3; ++rad) {
        for (int k = kolonne; k <= kolonne + 1; ++k) {
            ark.skygge(rad, k);
            // Each cell gets only its outer edges, so no lines appear inside the block: the top
            // left cell gets Venstre and Topp, the middle left one only Venstre.
            int kanter = k == kolonne ? Regneark::Venstre : Regneark::Hoeyre;
            if (rad == 1)
                kanter |= Regneark::Topp;
            if (rad == 3)
                kanter |= Regneark::Bunn;
            ark.boks(rad, k, kanter);
        }
    }
}

void SkrivOverskriftsrad(Regneark& ark, int rad, const QStringList& titler)
{
    for (int i = 0; i < titler.size(); ++i) {
        ark.skrivTekst(rad, i + 1, titler.at(i));
        ark.skygge(rad, i + 1);
        ark.boks(rad, i + 1);
    }
}

void SkrivDesimalcelle(Regneark& ark, int rad, int kolonne, double verdi, const QString& nummerformat)
{
    // Rounding comes before the test for 0, so 0.004 also leaves the cell blank. The number format
    // is set even then.
    const double avrundet = AvrundDesimaler(verdi, 2);
    if (!nummerformat.trimmed().isEmpty())
        ark.settNummerformat(rad, kolonne, nummerformat.trimmed());
    if (avrundet != 0)
        ark.skrivTall(rad, kolonne, avrundet);
}

void SkrivHeltallcelle(Regneark& ark, int rad, int kolonne, int verdi)
{
    ark.skrivTall(rad, kolonne, verdi);
}

void SkrivTekstcelle(Regneark& ark, int rad, int kolonne, const QString& tekst)
{
    ark.skrivTekst(rad, kolonne, tekst);
}

void SkrivTall(Rapportutdata& utdata, QString& linje, int kolonne, double verdi, const QString& nummerformat)
{
    // The number format has no effect in CSV. There a 0 still adds its field, since a missing one
    // would shift the columns after it.
    if (utdata.excel)
        SkrivDesimalcelle(utdata.ark, utdata.rad, kolonne, verdi, nummerformat);
    else
        linje += LagCsvTall(2, verdi);
}

void SkrivTekst(Rapportutdata& utdata, QString& linje, int kolonne, const QString& tekst)
{
    if (utdata.excel)
        SkrivTekstcelle(utdata.ark, utdata.rad, kolonne, tekst);
    else
        linje += CsvTekst(tekst) + u',';
}

void SkrivHeltall(Rapportutdata& utdata, QString& linje, int kolonne, int verdi)
{
    if (utdata.excel)
        SkrivHeltallcelle(utdata.ark, utdata.rad, kolonne, verdi);
    else
        linje += u'"' + QString::number(verdi) + QStringLiteral("\",");
}

void AvsluttCsvLinje(Rapportutdata& utdata, QString& linje)
{
    // Workbook cells are already written one by one, so there is no line to end.
    if (utdata.excel)
        return;
    // Removes just the comma left by the last writer: "7","Ola", becomes "7","Ola".
    if (linje.endsWith(u','))
        linje.chop(1);
    utdata.csv.skrivLinje(linje);
    // The caller's string is emptied for reuse; otherwise the next row would begin with this one.
    linje.clear();
}

void SkrivBunntekst(Regneark& ark, int rad)
{
    // Today comes from the program's own date variables, not from QDate. In Qt's format MM is the
    // month and mm the minutes, unlike the workbook's dd.mm.yyyy.
    ark.skrivTekst(rad, 1,
                   QStringLiteral("Dato: ") +
                       QDate(DagensAar, DagensMaaned, DagensDag).toString(QStringLiteral("dd.MM.yyyy")));
    ark.skrivTekst(rad, 3, QStringLiteral("Attesteres:"));
    for (int k = 4; k <= 6; ++k)
        ark.boks(rad, k, Regneark::Bunn);
}
