#pragma once

#include <QList>
#include <QString>

class Ansatt;
class TExcelKolonne;
struct Rapportutdata;

// The value of one chosen field in an employee's row, and how the reports with a field list write
// a row: into the columns' cells (zeros left blank), or as a CSV line with texts in quotes, hours
// with two decimals and day counts as plain integers (empty for 0).
struct Feltverdi {
    enum class Art { Tekst, Timer, Dager };
    Art art = Art::Tekst;
    QString tekst;
    double timer = 0;
    int dager = 0;
    int satsKlasse = 0; // 1..3: overtime rate text of that class; 4..6: shift-allowance level 1..3

    static Feltverdi Tekst(const QString& t) { return {Art::Tekst, t, 0, 0, 0}; }
    static Feltverdi Timer(double t, int klasse = 0) { return {Art::Timer, QString(), t, 0, klasse}; }
    static Feltverdi Dager(int d) { return {Art::Dager, QString(), 0, d, 0}; }
};

// The employee's own fields that the reports show alike (pay number, names, gender, department,
// working-time group on the first of the month); false when the title is none of them.
bool AnsattFeltverdi(const Ansatt& ansatt, const QString& tittel, int mnd, int aar, Feltverdi& verdi);

// One value per column, in column order. The rate texts are those of the date d.m.aar.
void SkrivFeltrad(const Ansatt& ansatt, const QList<TExcelKolonne*>& kolonner, const QList<Feltverdi>& verdier, int d,
                  int m, int aar, Rapportutdata& utdata);
