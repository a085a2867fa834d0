#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/data/Korreksjon.h"
#include "reports/check/Reparasjon.h"
#include "reports/check/Sjekkvalg.h"

class Ansatt;
class TypetFil;
struct Gruppe;
struct Tider;

// One check run of the data directory, from finding it and reading the fixed data to the summary
// line: its report lines go to the caller one at a time, and after every employee it asks whether
// the user has stopped the run. Months and year totals are only read; the repairs whose box is on
// are the only writes, each made under the timesheet locks of the employees whose records it
// writes. Whatever goes wrong for one employee is reported and counted and the run goes on; what
// goes wrong before any employee (no data directory, no fixed data) ends the run with that fault
// as its finding.
class Helsesjekk {
public:
    enum class Utfall { Fullfoert, Avbrutt };

    Helsesjekk(const Sjekkvalg& valg, std::function<void(const QString&)> linje, std::function<bool()> avbrutt);

    Utfall kjoer();

    qint64 antallFeil() const { return m_feil; }
    // Nothing was found that stops the repetition.
    bool uendeligLoekke() const { return m_uendeligLoekke; }
    // Every change the run found a reason for, carried out or not.
    const QList<Reparasjon>& plan() const { return m_plan; }
    // The data directory the run checked; empty when it was not found.
    const QString& datakatalog() const { return m_datakatalog; }
    // The report lines of the repairs left undone because another program held an employee's
    // timesheet (or its lock file could not be opened).
    const QStringList& iBruk() const { return m_iBruk; }

    // Runs just before a repair is carried out; tests let another program write there.
    std::function<void(const Reparasjon&)> foerReparasjon;

private:
    enum class Lesing { Lest, Mangler, Uleselig };

    void linje(const QString& tekst) { m_linje(tekst); }
    void feil() { ++m_feil; }
    bool stopp() { return m_avbrutt(); }
    // True when the change was made; otherwise its dry-run line follows when the plan is shown, or
    // the line naming who holds a timesheet it would write.
    bool reparer(const Reparasjon& r, bool utfoer, const QString& navn);
    // Runs one employee's part of a section; an error it meets is reported under his name and
    // counted, and the section goes on with the next employee.
    void forAnsatt(const QString& navn, const std::function<void()>& arbeid);
    void forbered();
    void oppsummering();

    // The findings of a period of his working-time groups, as section 4 reports them; empty when
    // the period is sound.
    QStringList gruppefunn(const QString& navn, const Gruppe& g);
    bool harGruppefeil(const Ansatt& ansatt);

    bool antallRecords();
    bool statusfil();
    bool maanedsfiler();
    bool maaned(int mnd, int aar);
    bool aarstotaler();
    bool arbeidstidsgrupper();
    bool rekalkuler();

    Lesing lesMaanedspost(const TypetFil& fil, const Ansatt& ansatt, Tider& tider) const;
    void sjekkKorreksjoner(const Ansatt& ansatt, const QList<Korreksjon>& korreksjoner);

    Sjekkvalg m_valg;
    std::function<void(const QString&)> m_linje;
    std::function<bool()> m_avbrutt;
    qint64 m_feil = 0;
    bool m_uendeligLoekke = true;
    QList<Reparasjon> m_plan;
    QString m_datakatalog;
    QStringList m_iBruk;
    QHash<int, bool> m_gruppeFinnes;         // group number: its header file exists
    QHash<QString, Ansatt*> m_ansattMedNavn; // upper-cased full name: the first employee of the list
};
