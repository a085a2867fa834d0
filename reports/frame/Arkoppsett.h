#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Regneark;

// The page of the reports with fixed columns: the title in A1, the period block, the header row
// and how numbers and texts go into the cells.

// The report title in A1. The workbook's title property is left unset.
void SkrivArktittel(Regneark& ark, const QString& tittel, int punkt = 20);
// The 2 x 3 block from row 1 at the column: the word ("Tidsrom") in 16-point type, "Fra" and
// "Til" in bold 10-point type, the dates as date values (in the date format given in workbook
// form); shaded and outlined.
void SkrivTidsromblokk(Regneark& ark, int kolonne, const QString& ord, const QDate& fra, const QDate& til,
                       const QString& datoformat = QStringLiteral("dd.mm.yyyy"));
// The header row (row 5): every caption from column A, shaded, outlined with lines between.
void SkrivOverskriftsrad(Regneark& ark, int rad, const QStringList& titler);
// A decimal value rounded to hundredths (half to even); the format typed in the window goes on
// the cell when it is not blank; a 0 is not written.
void SkrivDesimalcelle(Regneark& ark, int rad, int kolonne, double verdi, const QString& nummerformat);
// A whole number, 0 included.
void SkrivHeltallcelle(Regneark& ark, int rad, int kolonne, int verdi);
// A text that must stay as it is (leading zeros of a payroll number, a name): a text cell, never
// a formula.
void SkrivTekstcelle(Regneark& ark, int rad, int kolonne, const QString& tekst);

struct Rapportutdata;

// The writers of a row with fixed columns, in the current row of the run. In the workbook each
// fills its cell; in CSV each adds its field to the line, in double quotes and followed by a
// comma. A decimal is rounded to hundredths (half to even): blank for 0 in the workbook, with the
// typed number format when it is not blank; "0,00" in CSV.
void SkrivTall(Rapportutdata& utdata, QString& linje, int kolonne, double verdi, const QString& nummerformat);
void SkrivTekst(Rapportutdata& utdata, QString& linje, int kolonne, const QString& tekst);
void SkrivHeltall(Rapportutdata& utdata, QString& linje, int kolonne, int verdi);
// Ends the CSV line: the last field is not followed by a comma.
void AvsluttCsvLinje(Rapportutdata& utdata, QString& linje);
// The foot of the sheet in the given row: today's date, the word for the signature and the line
// to sign on (D to F).
void SkrivBunntekst(Regneark& ark, int rad);
