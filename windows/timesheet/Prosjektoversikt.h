#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class Ansatt;

// The hours one employee stamped on each project in each month of a year, in the order of the
// project register, as the rows of the hours-per-project window.
class Prosjektoversikt {
public:
    static constexpr int Kolonner = 14; // project, "Sum", January to December
    // The grid has this many rows until the projects need more; one empty row stays below the last.
    static constexpr int MinsteRadantall = 20;

    // The hours of one project, January to December.
    struct TProsjektDataPrMnd {
        std::array<double, 12> Pd_mnd{};
    };

    // prosjektlinjer: the register's lines, "<number> | <name>#1#"; the rows follow their order.
    void Init(const Ansatt& ansatt, int aar, const QStringList& prosjektlinjer);

    // Adds the hours to the project's month; nothing for hours not above 0 or a number the register
    // does not hold.
    void LeggTilTimer(qint64 prosjekt, int mnd, double timer);

    // One row per project with hours: the project line without its flag, the year's sum and the
    // twelve months ("h.mm", empty for a month without hours).
    QList<QStringList> Rader() const;
    static int Radantall(int prosjektrader) { return std::max(MinsteRadantall, prosjektrader + 2); }

    // Sets the register's lines without reading any month.
    void settProsjekter(const QStringList& prosjektlinjer);

private:
    QStringList m_prosjekterListe;
    // The first line of each project number, so that a stamping's project is found without a scan.
    QHash<QString, int> m_indeks;
    std::vector<std::optional<TProsjektDataPrMnd>> m_akkumulatorer;
};
