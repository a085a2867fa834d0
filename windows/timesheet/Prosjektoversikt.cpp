/*
 * Sums one employee's stamped hours per project and month for a year and lays them out as table
 * rows. Init resets the sums through settProsjekter, then walks the months' stampings and passes
 * each complete interval to LeggTilTimer. Rader reads the result in register order; the line list
 * and the accumulators share the same index, so they must be replaced together.
 */
#include "windows/timesheet/Prosjektoversikt.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/TProsjekt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/PaalagtOvertid.h"
#include "core/engine/TimelisteBufferVakt.h"

void Prosjektoversikt::settProsjekter(const QStringList& prosjektlinjer)
{
    m_prosjekterListe = prosjektlinjer;
    m_indeks.clear();
    m_akkumulatorer.assign(std::size_t(prosjektlinjer.size()), std::nullopt);
    for (int i = 0; i < prosjektlinjer.size(); ++i) {
        // The register's own rule: the number is what stands before the blank and "| ".
        const QString& linje = prosjektlinjer[i];
        const qsizetype p = linje.indexOf(QLatin1String("| "));
        // At least one character must stand before the blank. For "12 | Name#1#" the mark is at 3,
        // and left(2) gives "12".
        if (p < 2)
            continue;
        const QString nr = linje.left(p - 1);
        // With a repeated number the first line keeps the hours; later ones get no row.
        if (!m_indeks.contains(nr))
            m_indeks.insert(nr, i);
    }
}

void Prosjektoversikt::Init(const Ansatt& ansatt, int aar, const QStringList& prosjektlinjer)
{
    settProsjekter(prosjektlinjer);
    // Held for the whole loop because AapneTimeliste changes the shared TimelisteBuffer.
    TimelisteBufferVakt vakt;
    for (int m = 1; m <= 12; ++m) {
        if (!FilFinnes(HentMaanedsfilnavn(m, aar)) || MndNr(m, aar) < MndNr(ansatt.StartMnd, ansatt.StartAar))
            continue;
        AapneTimeliste(ansatt, m, aar);
        for (int d = 1; d <= DagerIMnd(m, aar); ++d) {
            // A copy: the hours of an interval may read other days of the month.
            const DagTider dag = TimelisteBuffer.Dato[std::size_t(d - 1)];
            // Slots come in pairs, in time then out time, and the project is read from the in
            // slot.
            for (std::size_t s = 0; s + 1 < DagTider::AntallSlots; s += 2) {
                const double inn = dag.Stemplingstider[s];
                const double ut = dag.Stemplingstider[s + 1];
                const qint64 prosjekt = dag.Prosjektnr[s];
                // An interval still lacking its out time, or without a project, adds nothing.
                if (inn > 0 && prosjekt != 0 && ut > 0)
                    LeggTilTimer(prosjekt, m, BeregnTimerIIntervall(ansatt, d, m, aar, inn, ut));
            }
        }
    }
}

void Prosjektoversikt::LeggTilTimer(qint64 prosjekt, int mnd, double timer)
{
    // Written as a negation so that NaN is refused along with zero and negative hours.
    if (!(timer > 0) || mnd < 1 || mnd > 12)
        return;
    const auto funnet = m_indeks.constFind(QString::number(prosjekt));
    if (funnet == m_indeks.cend() || *funnet >= m_prosjekterListe.size())
        return;
    auto& akk = m_akkumulatorer[std::size_t(*funnet)];
    // Created on the first hours added, so an empty optional means no hours and Rader skips the
    // project.
    if (!akk)
        akk.emplace();
    akk->Pd_mnd[std::size_t(mnd - 1)] += timer;
}

QList<QStringList> Prosjektoversikt::Rader() const
{
    QList<QStringList> rader;
    for (int i = 0; i < m_prosjekterListe.size(); ++i) {
        const auto& akk = m_akkumulatorer[std::size_t(i)];
        if (!akk)
            continue;
        QStringList rad(Kolonner);
        rad[0] = TProsjekt::StripAktivFlag(m_prosjekterListe[i]);
        double sum = 0;
        for (int m = 0; m < 12; ++m) {
            const double t = akk->Pd_mnd[std::size_t(m)];
            sum += t;
            // Columns 0 and 1 hold the project and the sum, so January (m = 0) lands in column 2
            // and December in 13.
            if (t > 0)
                rad[m + 2] = TimerTekstBred(t);
        }
        rad[1] = TimerTekstBred(sum);
        rader << rad;
    }
    return rader;
}
