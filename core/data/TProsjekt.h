#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct DagTider;

// The project register: the projects a stamping may be booked on, one line per project of the
// form "<number> | <name>#1#" (active) or "... #0#" (inactive). The list comes from the project
// file, or from one or two databases when the settings name them.
class TProsjekt {
public:
    // The search text of the picker; emptied when the list is loaded from a file.
    QString Sokestreng;
    // The project file in use.
    QString KV_Prosjekt_Fil;
    // The project lines in load order.
    QStringList PStringList;

    // Empties the list and loads it from the databases (the second one first) when
    // PROSJEKT_DBCONNECTION is set, else from PROSJEKT_FIL or "Prosjekt.dta" of the data
    // directory. A missing file gives an empty list. A database failure shows its message and
    // gives false; the list then holds what was read before the failure.
    bool Lesinn();
    // Appends the projects of one database. False, after the message, on failure.
    bool LesinnfraDB(const QString& koblingsfil, const QString& sql);

    static QString StripAktivFlag(const QString& linje);
    static QString HentProsjektnummer(const QString& linje);
    static QString StripProsjektnummer(const QString& linje);
    // Active: the line carries "#1#" and not "#0#".
    static bool ErAktiv(const QString& linje);

    // Index of the first line of the project number; -1 when there is none.
    int GetProsjektIndex(qint64 nummer) const;
    // The project's name without number and flag; empty when the number is not in the list.
    QString HentProsjektNavn(qint64 nummer) const;
    // Number and name of the active projects in list order; with a search text only those whose
    // number or name contains it, whatever the case.
    std::vector<std::pair<QString, QString>> AktiveProsjekter(const QString& sokestreng) const;

    // The first arrival of the day (an odd slot with a time above 0) booked on the project; 0
    // when there is none.
    static double StartPaaProsjektetIdag(const DagTider& dag, qint64 nummer);

    // The messages of a failed database load.
    static QString TekstOppkoblingsfeil(const QString& koblingsfil);
    static QString TekstSporringsfeil(const QString& sql);
    static QString TekstFeltnavnfeil(const QString& sql);
};

// The program's one project register.
extern TProsjekt Prosjekter;
