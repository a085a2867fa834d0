#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "core/data/Korreksjon.h"
#include "reports/check/Reparasjon.h"
#include "reports/check/Sjekkvalg.h"

class Ansatt;
class TypetFil;
struct Tider;

// One check run of the data directory, from reading the fixed data to the summary line: its
// report lines go to the caller one at a time, and after every employee it asks whether the user
// has stopped the run. Months and year totals are only read; the repairs whose box is on are the
// only writes.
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

    // Runs just before a repair is carried out; tests let another program write there.
    std::function<void(const Reparasjon&)> foerReparasjon;

private:
    enum class Lesing { Lest, Mangler, Uleselig };

    void linje(const QString& tekst) { m_linje(tekst); }
    void feil() { ++m_feil; }
    bool stopp() { return m_avbrutt(); }
    // True when the change was made; otherwise its dry-run line follows when the plan is shown.
    bool reparer(const Reparasjon& r, bool utfoer, const QString& navn);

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
    QHash<QString, Ansatt*> m_ansattMedNavn; // upper-cased full name: the first employee of the list
};
