#pragma once

#include <QDate>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

// One month or a sum of the statistics: the man-days that could have been worked and, per entry 1
// to 11, the absence cases and days. Held only in memory, so its sums are as wide as a quarter of
// the largest site needs (5 000 employees give some 460 000 man-days), whole days and fractions of
// days alike.
struct Fstatmnd {
    struct Post {
        int Antall = 0;
        double Dager = 0;
    };
    int MDagsverk = 0;
    std::array<Post, 12> FType{}; // entry 1 to 11; 0 unused

    void Legg(const Fstatmnd& fra);
};

// The quarter's statistics by position type (1 full time, 2 part time) and sex (1 men, 2 women):
// the three months and the quarter, then the position type's sum; last the grand total.
struct FStatRec {
    struct Kjonnsdel {
        std::array<Fstatmnd, 4> Mnd{}; // the three months, then the quarter
    };
    struct Stillingsdel {
        std::array<Kjonnsdel, 3> Kjonn{}; // 1 men, 2 women
        Fstatmnd Sum;
    };
    std::array<Stillingsdel, 3> Stillingstype{}; // 1 full time, 2 part time
    Fstatmnd SumTotalt;
};

// Day classes beyond the statistics types 1 to 11.
enum Dagklasse : int {
    SykemeldtKlasse = 3,
    IkkeTelt = 255,
    Arbeidet = 254,
};

// One employee's quarter as the counting sees it.
struct Kvartalsdager {
    int StartType = 0; // absence running at the end of the month before the quarter
    int DagerFoer = 0; // its calendar days there
    int TelteFoer = 0; // its counted days there
    int SluttType = 0; // absence running at the start of the month after
    int DagerEtter = 0;
    int TelteEtter = 0;
    std::array<int, 92> Klasse{};
    std::array<double, 92> Prosent{};
    int AntallDager = 0;
    std::array<int, 3> MndSlutt{}; // index of the first day after each month
};

// A look-back or look-forward: calendar days stepped and days counted.
struct Fravaersspenn {
    int Kalenderdager = 0;
    int Telte = 0;
};

class Sykestatistikk {
public:
    static int KvartalForMaaned(int mnd) { return (mnd - 1) / 3 + 1; }
    static bool KvartalFinnes(int aar, int kvartal);
    // "2. kvartal, 2026" and back, from the quarter before today's, while whole quarters exist.
    static QStringList Kvartalsliste(const QDate& idag);

    static bool ErFravaerstype(int klasse) { return klasse >= 2 && klasse <= 8; }

    // The class of a date as the look-back sees it: -1 when its month file is missing, IkkeTelt for
    // a day without normal hours (stepped over), otherwise the day's class.
    using KlasseForDato = std::function<int(const QDate&)>;
    // Steps back from the day before the quarter while days keep the type; stops at the employee's
    // start (first day counted), after more than 381 days or at a missing month.
    static Fravaersspenn FravaerFoerKvartal(const QDate& kvartalStart, const QDate& ansattStart, int type,
                                            const KlasseForDato& klasse);
    // Steps forward from the first day after the quarter, at most 56 days and not past today.
    static Fravaersspenn FravaerEtterKvartal(const QDate& etterKvartal, const QDate& idag, int type,
                                             const KlasseForDato& klasse);

    // Books one employee's quarter into the statistics of his position type and sex.
    static void ByggPerioder(const Kvartalsdager& dager, FStatRec& stat, int stillingstype, int kjonn);
    static void Summer(FStatRec& stat);

    static double SykeDager(const Fstatmnd& m);
    static double SykeProsent(const Fstatmnd& m);
    static double SykeProsent(const Fstatmnd& a, const Fstatmnd& b);

    struct Periode {
        std::array<int, 3> Antall{};
        std::array<double, 3> Dager{};
        std::array<int, 3> Dagsverk{};
        int Type = 0;
        int Lengde = 0;
        int DagerFoer = 0;
        int DagerEtter = 0;
    };
    static void BokfoerPeriode(const Periode& p, FStatRec::Kjonnsdel& maal);
};
