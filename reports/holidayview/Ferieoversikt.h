#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "reports/holidayview/Dagmerking.h"

class Ansatt;
class Regneark;
struct Tider;

// One employee's row of a month: his name and the mark of every day.
struct Ferierad {
    QString navn;
    std::array<Dagmerke, 31> merker{};
    std::vector<std::pair<int, QString>> kommentarer; // (day, note)
};

// A chosen month and the rows of its employees, in the order they were taken.
struct Maanedsblokk {
    int mnd = 0;
    int aar = 0;
    std::vector<Ferierad> rader;
};

// Where a month's block lies in the sheet: the first of its four header rows and its last row
// (the last header row when no employee has a row that month).
struct Blokkplass {
    int hodeRad = 0;
    int sisteRad = 0;
};

// The holiday overview without its window: the months offered, the sheet with its legend and, per
// chosen month, the header rows and one row of day marks per employee.
class Ferieoversikt {
public:
    static constexpr int ForsteRad = 6;     // the legend holds rows 1 to 5
    static constexpr int SisteKolonne = 32; // AF: column A and 31 days
    static constexpr int Hoderader = 4;
    static constexpr int Hodefyll = 0xC0DCC0;

    // (month, year) from the current month of next year back to January nine years before the
    // current year, newest first.
    static QList<QPair<int, int>> Maanedsliste(const QDate& idag);
    // "Desember 2013".
    static QString Maanedstekst(int mnd, int aar);
    // "Holidayview pr 12.05.2026.xlsx", or ".pdf".
    static QString Filnavn(const QDate& idag, bool pdf);
    // The sheet column of a day of the month (B for the 1st).
    static int Dagkolonne(int dag) { return dag + 1; }

    // The legend A1 to A5, each with a sample of its mark in B, and the title in M2.
    static void SkrivForklaring(Regneark& ark);
    // The title, week, date and weekday rows of the month from the given row.
    static void SkrivMaanedshode(Regneark& ark, int rad, int mnd, int aar);
    // The employee's row of the month from his timesheet and his status record (ansatt.Status).
    static Ferierad BehandleFerieAnsatt(const Ansatt& ansatt, const Tider& tider, int mnd, int aar);
    static void SkrivRad(Regneark& ark, int rad, const Ferierad& ferierad, int dager);
    // The whole sheet: the legend, then each block from row 6. Where each block went.
    static std::vector<Blokkplass> ByggArk(std::vector<Maanedsblokk> blokker, Regneark& ark);
};
