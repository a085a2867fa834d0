#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "core/data/Tider.h"
#include "reports/sickstat/Sykestatistikk.h"

class Ansatt;
class TypetFil;

// One quarter's statistics counted from the month files: each month file is opened at most once,
// read only, and nothing is written.
class Kvartalsberegning {
public:
    Kvartalsberegning(int aar, int kvartal, const QDate& idag);
    ~Kvartalsberegning();

    // The department as chosen: empty or "(Alle avdelinger)" for all.
    bool AnsattMedIStatistikk(const Ansatt& ansatt, const QString& avdeling) const;
    // The class of one quarter day from his timesheet of the month.
    static int KlasseForKvartalsdag(const Ansatt& ansatt, const DagTider& dag, const QDate& dato, bool utelat);

    // Counts every employee of the register taken into the statistics. False, with "Finner ikke fil "
    // and the name in feil, when a month of the quarter is missing; the run then ends with nothing
    // counted.
    bool Beregn(const QString& avdeling, bool utelat, FStatRec& stat, int& totaltMed, QString& feil,
                const std::function<void(const Ansatt&)>& underveis = {});

    // One employee's days of the quarter, with the absence running in and running on.
    Kvartalsdager Dager(const Ansatt& ansatt, bool utelat);

private:
    const TypetFil* maanedsfil(int mnd, int aar);
    const Tider* timeliste(const Ansatt& ansatt, int mnd, int aar);
    // The class of a day as the look-back and look-forward see it.
    int klasseForDato(const Ansatt& ansatt, const QDate& dato);

    int m_aar;
    int m_kvartal;
    QDate m_idag;
    std::map<int, std::unique_ptr<TypetFil>> m_filer; // by month number; empty for a missing month
    std::map<int, std::optional<Tider>> m_timelister; // the current employee's months
    int m_timelisteAnsatt = -1;
};
