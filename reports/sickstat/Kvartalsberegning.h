#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "core/data/Maanedsleser.h"
#include "core/data/Tider.h"
#include "reports/sickstat/Sykestatistikk.h"

class Ansatt;

// One quarter's statistics counted from the month files: each month file is opened at most once,
// read only, and nothing is written. A damaged month record (one that does not hold together, or
// one lost where its file was cut off) is handed to the active Lesemodus; an employee with a damaged
// month of the quarter is left out of the statistics, and a damaged month before or after the
// quarter ends the look there as a missing month does.
class Kvartalsberegning {
public:
    Kvartalsberegning(int aar, int kvartal, const QDate& idag);
    ~Kvartalsberegning();

    // The department as chosen: empty or "(Alle avdelinger)" for all.
    bool AnsattMedIStatistikk(const Ansatt& ansatt, const QString& avdeling) const;
    // The class of one quarter day from his timesheet of the month.
    static int KlasseForKvartalsdag(const Ansatt& ansatt, const DagTider& dag, const QDate& dato, bool utelat);

    // Counts every employee of the register taken into the statistics whose months of the quarter
    // could be read; totaltMed is their number. False, with "Finner ikke fil " and the name in feil,
    // when a month of the quarter is missing; the run then ends with nothing counted.
    bool Beregn(const QString& avdeling, bool utelat, FStatRec& stat, int& totaltMed, QString& feil,
                const std::function<void(const Ansatt&)>& underveis = {});

    // One employee's days of the quarter, with the absence running in and running on.
    Kvartalsdager Dager(const Ansatt& ansatt, bool utelat);

    // Whether the last Dager met a damaged month of the quarter.
    bool kvartalSkadet() const { return m_kvartalSkadet; }

private:
    // His timesheet of the month; none when the file is missing or the record damaged.
    const Tider* timeliste(const Ansatt& ansatt, int mnd, int aar);
    // The class of a day as the look-back and look-forward see it.
    int klasseForDato(const Ansatt& ansatt, const QDate& dato);

    int m_aar;
    int m_kvartal;
    QDate m_idag;
    Maanedsleser m_leser;
    std::map<int, std::optional<Tider>> m_timelister; // the current employee's months
    std::map<int, bool> m_skadet;                     // his months whose record is damaged
    int m_timelisteAnsatt = -1;
    bool m_kvartalSkadet = false;
};
