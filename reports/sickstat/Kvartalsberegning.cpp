/*
 * Counts one quarter's absence for the employees in the register who qualify. Beregn drives it: it
 * checks the month files, lets AnsattMedIStatistikk select, has Dager turn the timesheets into one
 * class per day, and hands the result to ByggPerioder. Timesheets are read through timeliste,
 * which keeps one employee's months at a time, so the work should stay employee by employee. Sums
 * exist only after the closing Summer.
 */
#include "reports/sickstat/Kvartalsberegning.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Lesemodus.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/PaalagtOvertid.h"

namespace {

// Sick leave from ErSykemeldt wins over the code written on the day, and a code not found in the
// list counts as worked.
int KodeKlasse(const Ansatt& ansatt, char kode, const QDate& dato)
{
    if (ErSykemeldt(ansatt, dato.day(), dato.month(), dato.year()))
        return SykemeldtKlasse;
    const Fravaerskode* f = AlleFravaerskoder.Finn(kode);
    return f ? f->Type : int(Arbeidet);
}

bool ErStemplet(const DagTider& dag)
{
    return dag.Stemplingstider[0] != 0;
}

} // namespace

Kvartalsberegning::Kvartalsberegning(int aar, int kvartal, const QDate& idag)
    : m_aar(aar), m_kvartal(kvartal), m_idag(idag)
{}

Kvartalsberegning::~Kvartalsberegning() = default;

bool Kvartalsberegning::AnsattMedIStatistikk(const Ansatt& ansatt, const QString& avdeling) const
{
    // ByggPerioder uses the sex as an array index, so only 1 and 2 may pass.
    if (ansatt.Kjonn != 1 && ansatt.Kjonn != 2)
        return false;
    const QString valgt = avdeling.trimmed().toUpper();
    if (!valgt.isEmpty() && valgt != QStringLiteral("(ALLE AVDELINGER)") &&
        FraDosTegn(QString::fromLatin1(ansatt.Avdeling)).trimmed().toUpper() != valgt)
        return false;
    // Quarter 2 gives month 4, so a start in April passes and a start in May does not.
    const int m1 = 3 * m_kvartal - 2;
    if (MndNr(ansatt.StartMnd, ansatt.StartAar) > MndNr(m1, m_aar))
        return false;
    // The quarter's last day stands for its third month, so a change of group late in the quarter counts.
    const int siste = DagerIMnd(m1 + 2, m_aar);
    // Type 1 or 2 must hold on all three dates, for quarter 2 the 1st and 15th of April and the
    // 30th of June; a change between them goes unseen.
    for (const auto& [d, m] : {std::pair{1, m1}, std::pair{15, m1}, std::pair{siste, m1 + 2}}) {
        const int type = HentStillingstypeKode(ansatt, d, m, m_aar);
        if (type != 1 && type != 2)
            return false;
    }
    return true;
}

int Kvartalsberegning::KlasseForKvartalsdag(const Ansatt& ansatt, const DagTider& dag, const QDate& dato, bool utelat)
{
    const int d = dato.day(), m = dato.month(), a = dato.year();
    // Stamps come before the status: a stamped day that counts is sick leave or work, whatever
    // code stands on it.
    if (ErStemplet(dag)) {
        if (utelat && HentNormaltid(ansatt, d, m, a) == 0)
            return IkkeTelt;
        return ErSykemeldt(ansatt, d, m, a) ? int(SykemeldtKlasse) : int(Arbeidet);
    }
    // Without stamps, these statuses leave the day out even during a sick leave, since ErSykemeldt
    // is not asked.
    if (dag.DagsStatus == ' ' || dag.DagsStatus == 'e' || dag.DagsStatus == 0)
        return IkkeTelt;
    return KodeKlasse(ansatt, dag.DagsStatus, dato);
}

const Tider* Kvartalsberegning::timeliste(const Ansatt& ansatt, int mnd, int aar)
{
    // The returned pointer survives loading other months of the same employee, because map nodes
    // do not move; asking for another employee clears the map and ends it.
    if (m_timelisteAnsatt != ansatt.AnsattNr) {
        m_timelister.clear();
        m_skadet.clear();
        m_timelisteAnsatt = ansatt.AnsattNr;
    }
    const int nr = MndNr(mnd, aar);
    auto it = m_timelister.find(nr);
    // A failed read is kept as an empty optional, so the file is not tried again and damage is
    // reported once while this employee is current.
    if (it == m_timelister.end()) {
        std::optional<Tider> t;
        t.emplace();
        switch (m_leser.lesTimeliste(ansatt.AnsattNr, mnd, aar, *t)) {
        case Maanedsleser::Utfall::Lest:
        case Maanedsleser::Utfall::IngenPost: // the empty timesheet a writer would add
            break;
        case Maanedsleser::Utfall::IngenFil:
            t.reset();
            break;
        case Maanedsleser::Utfall::Avrevet:
        case Maanedsleser::Utfall::Korrupt:
            t.reset();
            m_skadet[nr] = true;
            Lesemodus::meldSkade(
                {Timelisteskade::Art::Korrupt, ansatt.AnsattNr, mnd, aar, HentMaanedsfilnavn(mnd, aar)});
            break;
        }
        it = m_timelister.emplace(nr, std::move(t)).first;
    }
    return it->second ? &*it->second : nullptr;
}

int Kvartalsberegning::klasseForDato(const Ansatt& ansatt, const QDate& dato)
{
    const Tider* t = timeliste(ansatt, dato.month(), dato.year());
    // -1 is neither IkkeTelt nor an absence type, so it ends the loops that step over uncounted
    // days.
    if (!t)
        return -1;
    if (HentNormaltid(ansatt, dato.day(), dato.month(), dato.year()) == 0)
        return IkkeTelt;
    return KodeKlasse(ansatt, t->Dato[static_cast<std::size_t>(dato.day() - 1)].DagsStatus, dato);
}

Kvartalsdager Kvartalsberegning::Dager(const Ansatt& ansatt, bool utelat)
{
    Kvartalsdager k;
    const int m1 = 3 * m_kvartal - 2;
    const QDate start(m_aar, m1, 1);
    const QDate etter = start.addMonths(3);
    const QDate ansattStart(ansatt.StartAar, ansatt.StartMnd, 1);
    const auto klasse = [this, &ansatt](const QDate& d) { return klasseForDato(ansatt, d); };

    // The absence running at the end of the month before: its last day with normal hours.
    if (ansattStart < start) {
        // Only the month before is searched, and its last counted day decides: work there, or a
        // missing file, means nothing runs in. FravaerFoerKvartal then starts again from the
        // quarter and may go further back.
        for (QDate d = start.addDays(-1); d.month() == start.addDays(-1).month(); d = d.addDays(-1)) {
            const int c = klasse(d);
            if (c == IkkeTelt)
                continue;
            if (Sykestatistikk::ErFravaerstype(c)) {
                k.StartType = c;
                const Fravaersspenn s = Sykestatistikk::FravaerFoerKvartal(start, ansattStart, c, klasse);
                k.DagerFoer = s.Kalenderdager;
                k.TelteFoer = s.Telte;
            }
            break;
        }
    }
    // The absence running at the start of the month after, never past today.
    for (QDate d = etter; d.day() <= 29 && d <= m_idag; d = d.addDays(1)) {
        const int c = klasse(d);
        if (c == IkkeTelt)
            continue;
        if (Sykestatistikk::ErFravaerstype(c)) {
            k.SluttType = c;
            // Days before its first day with normal hours are none of it.
            const Fravaersspenn s = Sykestatistikk::FravaerEtterKvartal(etter, m_idag, c, klasse);
            k.DagerEtter = s.Kalenderdager;
            k.TelteEtter = s.Telte;
        }
        break;
    }

    int i = 0;
    m_kvartalSkadet = false;
    for (int n = 0; n < 3; ++n) {
        const int m = m1 + n;
        const Tider* t = timeliste(ansatt, m, m_aar);
        // m_skadet also holds months met by the two looks above, so only the quarter's own months
        // are looked up.
        m_kvartalSkadet = m_kvartalSkadet || m_skadet.count(MndNr(m, m_aar)) > 0;
        // i runs on through the three months and reaches 92 at most, the size of the arrays;
        // quarter 2 gives MndSlutt 30, 61 and 91.
        for (int d = 1; d <= DagerIMnd(m, m_aar); ++d, ++i) {
            const QDate dato(m_aar, m, d);
            k.Prosent[static_cast<std::size_t>(i)] = HentSykeprosent(ansatt, d, m, m_aar);
            k.Klasse[static_cast<std::size_t>(i)] =
                t ? KlasseForKvartalsdag(ansatt, t->Dato[static_cast<std::size_t>(d - 1)], dato, utelat)
                  : int(IkkeTelt);
        }
        k.MndSlutt[static_cast<std::size_t>(n)] = i;
    }
    k.AntallDager = i;
    return k;
}

bool Kvartalsberegning::Beregn(const QString& avdeling, bool utelat, FStatRec& stat, int& totaltMed, QString& feil,
                               const std::function<void(const Ansatt&)>& underveis)
{
    stat = FStatRec();
    totaltMed = 0;
    const int m1 = 3 * m_kvartal - 2;
    for (int m = m1; m < m1 + 3; ++m)
        if (!m_leser.harMaanedsfil(m, m_aar)) {
            feil = QStringLiteral("Finner ikke fil ") + HentMaanedsfilnavn(m, m_aar);
            return false;
        }
    for (const auto& ansatt : AnsattListe) {
        if (!AnsattMedIStatistikk(*ansatt, avdeling))
            continue;
        if (underveis)
            underveis(*ansatt);
        const Kvartalsdager dager = Dager(*ansatt, utelat);
        // Half a quarter would count his absence short against whole man-days: he is named instead.
        if (m_kvartalSkadet)
            continue;
        ++totaltMed;
        // The type on the quarter's first day books the whole quarter; AnsattMedIStatistikk has
        // made sure it is 1 or 2, as the array index needs.
        const int stillingstype = HentStillingstypeKode(*ansatt, 1, m1, m_aar);
        Sykestatistikk::ByggPerioder(dager, stat, stillingstype, ansatt->Kjonn);
    }
    Sykestatistikk::Summer(stat);
    return true;
}
