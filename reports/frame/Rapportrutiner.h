#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>

class Ansatt;
struct Tider;

// Small routines that every report program shares: the department and section filters, the
// letters of a sheet column, and the texts of numbers and names as the reports write them.

// The first item of a department list that allows several departments.
QString AlleAvdelingerTekst();

// The employee's stored department (DOS letters) against the chosen item of the list.
bool AvdelingPasser(const QByteArray& avdeling, const QString& valgt);
// The section given on the command line against the employee's stored section (DOS letters).
bool SeksjonPasser(const QString& valgt, const QByteArray& seksjon);

QString KjonnTegn(int kode);
QString StorForbokstav(const QString& tekst);
// The column letters after the given ones in sheet order (A gives B, Z gives AA); "" gives A.
QString NesteKolonne(const QString& bokstaver);
// The name of the working-time group of the period valid on the date; empty when there is none.
QString HentGruppenavnPaaDato(const Ansatt& ansatt, int d, int m, int aar);

// The employees of a run in the order they are reported: for every chosen department item in
// list order, the register's employees of that department and the section. An employee who
// matches more than one item is taken once, at his first match.
QList<Ansatt*> AnsatteIUtvalg(const QStringList& valgteAvdelinger, const QString& seksjon);

// Time out at lunch over the month's days in the timesheet: every L or l slot (2 to 11) followed
// by a later time adds the difference.
double UtLunsjMaaned(const Tider& tider, int mnd, int aar);

// A decimal number in a CSV field: two decimals with a decimal comma, whatever the machine's
// locale. Mode 11 gives an empty text for 0; a mode above 0 puts the text in double quotes and
// mode 2 adds a comma after it.
QString LagCsvTall(int modus, double verdi);
// The same field added to a line being built in UTF-8, for reports of millions of fields.
void LeggTilCsvTall(QByteArray& linje, int modus, double verdi);
void LeggTilCsvTall(std::string& linje, int modus, double verdi);
// The room the same field takes, but for a value of 10^13 hours or more.
constexpr int CsvTallplass = 48;
// The same field written at felt, which has room for CsvTallplass bytes: the end of what was
// written, or nullptr for a value the room does not take (LeggTilCsvTall writes it).
char* SkrivCsvTall(char* felt, int modus, double verdi);
// A text in a CSV field: in double quotes, a quote inside the text doubled.
QString CsvTekst(const QString& tekst);
// The same field added to a line being built in UTF-8.
void LeggTilCsvTekst(QByteArray& linje, const QString& tekst);
void LeggTilCsvTekst(std::string& linje, const QString& tekst);
// A CSV heading line: each caption as a text field, separated by commas.
QString CsvTittellinje(const QStringList& titler);

// What the command line of a report program asks: after the start token (which comes through
// the environment) the department, then the section; a NOEXCEL switch anywhere, never counted as
// either, and neither are the settings the programs take on their command line (/KEY=value).
struct Rapportkommandolinje {
    QString avdeling; // upper case; empty for all departments
    QString seksjon;  // empty for all sections
    bool ingenExcel = false;

    static Rapportkommandolinje fra(const QStringList& argumenter);
    // The department names one department (not empty and not ALLE).
    bool harAvdeling() const;
};
