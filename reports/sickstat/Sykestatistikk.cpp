/*
 * Turns an employee's classified days into absence periods and books them by month, position type
 * and sex. ByggPerioder walks the days and closes an absence when the class changes,
 * BokfoerPeriode picks the entry from its length, and Summer adds the months upward after the last
 * employee. The two look functions measure how far an absence reaches outside the quarter; those
 * days help choose the entry but are not booked.
 */
#include "reports/sickstat/Sykestatistikk.h"

#include <cmath>

#include "core/data/Filtilgang.h"
#include "core/data/Timelistefil.h"

namespace {

constexpr int MaksDagerFoer = 381;
constexpr int MaksDagerEtter = 56;

} // namespace

void Fstatmnd::Legg(const Fstatmnd& fra)
{
    MDagsverk += fra.MDagsverk;
    for (std::size_t i = 1; i < FType.size(); ++i) {
        FType[i].Antall += fra.FType[i].Antall;
        FType[i].Dager += fra.FType[i].Dager;
    }
}

bool Sykestatistikk::KvartalFinnes(int aar, int kvartal)
{
    for (int m = 3 * kvartal - 2; m <= 3 * kvartal; ++m)
        if (!FilFinnes(HentMaanedsfilnavn(m, aar)))
            return false;
    return true;
}

QStringList Sykestatistikk::Kvartalsliste(const QDate& idag)
{
    int kvartal = KvartalForMaaned(idag.month()) - 1;
    int aar = idag.year();
    if (kvartal == 0) {
        kvartal = 4;
        --aar;
    }
    QStringList liste;
    // The list ends at the first quarter lacking a month file, even if older ones exist. In
    // February 2026 it starts at quarter 4 of 2025.
    while (aar >= 1900 && KvartalFinnes(aar, kvartal)) {
        liste << QString::number(kvartal) + QStringLiteral(". kvartal, ") + QString::number(aar);
        if (--kvartal == 0) {
            kvartal = 4;
            --aar;
        }
    }
    return liste;
}

Fravaersspenn Sykestatistikk::FravaerFoerKvartal(const QDate& kvartalStart, const QDate& ansattStart, int type,
                                                 const KlasseForDato& klasse)
{
    Fravaersspenn spenn;
    // Kalenderdager moves only on a day of the type, so skipped days count once the absence
    // continues beyond them: before a quarter starting on Monday, an absent Friday and an
    // uncounted weekend give 3 calendar days and 1 counted.
    for (QDate d = kvartalStart.addDays(-1); d >= ansattStart; d = d.addDays(-1)) {
        const int steg = static_cast<int>(d.daysTo(kvartalStart));
        if (steg > MaksDagerFoer) {
            // Marks the absence as older than the look-back reaches.
            spenn.Kalenderdager = steg;
            break;
        }
        const int c = klasse(d);
        if (c == IkkeTelt)
            continue;
        if (c != type)
            break;
        spenn.Kalenderdager = steg;
        ++spenn.Telte;
    }
    return spenn;
}

Fravaersspenn Sykestatistikk::FravaerEtterKvartal(const QDate& etterKvartal, const QDate& idag, int type,
                                                  const KlasseForDato& klasse)
{
    Fravaersspenn spenn;
    for (QDate d = etterKvartal; d <= idag && etterKvartal.daysTo(d) < MaksDagerEtter; d = d.addDays(1)) {
        const int c = klasse(d);
        if (c == IkkeTelt)
            continue;
        if (c != type)
            break;
        spenn.Kalenderdager = static_cast<int>(etterKvartal.daysTo(d)) + 1;
        ++spenn.Telte;
    }
    return spenn;
}

void Sykestatistikk::BokfoerPeriode(const Periode& p, FStatRec::Kjonnsdel& maal)
{
    const double dager = p.DagerFoer + p.Dager[0] + p.Dager[1] + p.Dager[2] + p.DagerEtter;
    for (std::size_t k = 0; k < 3; ++k) {
        Fstatmnd& m = maal.Mnd[k];
        m.MDagsverk += p.Dagsverk[k];
        const auto bokfoer = [&](int post) {
            m.FType[static_cast<std::size_t>(post)].Antall += p.Antall[k];
            m.FType[static_cast<std::size_t>(post)].Dager += p.Dager[k];
        };
        if (p.Type == SykemeldtKlasse) {
            // Calendar length decides first, then counted days. A leave of 60 days goes into both
            // entry 10 and entry 9, one of 20 days into 9, and one of 5 days with 3 counted into
            // 2.
            if (p.Lengde > 56)
                bokfoer(10);
            if (p.Lengde > 16)
                bokfoer(9);
            else if (dager > 3.0)
                bokfoer(8);
            else
                bokfoer(2);
        } else if (ErFravaerstype(p.Type))
            bokfoer(p.Type - 1);
    }
}

void Sykestatistikk::ByggPerioder(const Kvartalsdager& dager, FStatRec& stat, int stillingstype, int kjonn)
{
    // The look-back returns 382 for a leave older than it reaches; the employee then adds nothing,
    // not even man-days.
    if (dager.StartType == SykemeldtKlasse && dager.DagerFoer > MaksDagerFoer)
        return;
    int siste = -1;
    for (int i = 0; i < dager.AntallDager; ++i)
        if (dager.Klasse[static_cast<std::size_t>(i)] != IkkeTelt)
            siste = i;
    if (siste < 0)
        return;
    FStatRec::Kjonnsdel& maal =
        stat.Stillingstype[static_cast<std::size_t>(stillingstype)].Kjonn[static_cast<std::size_t>(kjonn)];

    Periode p;
    int foersteDag = -1; // first day of the open period inside the quarter
    bool foersteTelte = true;
    std::size_t k = 0;
    for (int i = 0; i <= siste; ++i) {
        while (k < 2 && i >= dager.MndSlutt[k])
            ++k;
        const int c = dager.Klasse[static_cast<std::size_t>(i)];
        // A day that is not counted neither breaks nor extends an absence: weekends inside a sick
        // leave belong to it by its calendar length.
        if (c == IkkeTelt)
            continue;
        // Classes 9 and 10 are no man-days. The day is added before a change of class is handled,
        // so it may be booked with the previous period; the month's sum is the same.
        if (c != 9 && c != 10)
            ++p.Dagsverk[k];
        const double pr = dager.Prosent[static_cast<std::size_t>(i)];
        // A percentage of 50 books half a day; 0, or 100 and above, books a whole one.
        const double vekt = pr > 0 && pr < 100 ? pr / 100 : 1.0;
        if (foersteTelte) {
            foersteTelte = false;
            // An absence running in is no new case, so Antall stays 0. With 10 calendar days
            // before, foersteDag is -10 and the quarter's first day gives length 11.
            if (k == 0 && ErFravaerstype(c) && c == dager.StartType) {
                p.Type = c;
                p.DagerFoer = dager.TelteFoer;
                // The whole calendar span counts, from the absence's first day before the quarter.
                foersteDag = -dager.DagerFoer;
                p.Dager[k] += vekt;
                p.Lengde = i - foersteDag + 1;
                continue;
            }
        }
        if (c != p.Type) {
            // Work is not booked when it ends: its man-days stay in p and follow the next absence.
            // A counted work day between two absences makes them two cases.
            if (ErFravaerstype(p.Type)) {
                BokfoerPeriode(p, maal);
                p = Periode();
            }
            if (ErFravaerstype(c)) {
                p.Antall[k] = 1;
                p.Dager[k] += vekt;
                foersteDag = i;
            }
            p.Type = c;
            p.Lengde = ErFravaerstype(c) ? 1 : 0;
        } else if (ErFravaerstype(c)) {
            p.Dager[k] += vekt;
            p.Lengde = i - foersteDag + 1;
        }
    }
    if (ErFravaerstype(p.Type) && dager.Klasse[static_cast<std::size_t>(siste)] == p.Type &&
        p.Type == dager.SluttType) {
        // Length 10 inside the quarter and 12 days after it make 22, which puts a sick leave in
        // entry 9 instead of 8 or 2.
        p.Lengde += dager.DagerEtter;
        p.DagerEtter = dager.TelteEtter;
    }
    if (!ErFravaerstype(p.Type))
        p.Type = 0;
    // Booked even when it is no absence, or the man-days since the last one would be lost.
    BokfoerPeriode(p, maal);
}

void Sykestatistikk::Summer(FStatRec& stat)
{
    for (std::size_t s = 1; s <= 2; ++s) {
        auto& del = stat.Stillingstype[s];
        for (std::size_t kj = 1; kj <= 2; ++kj) {
            auto& mnd = del.Kjonn[kj].Mnd;
            // This adds to what is already there, so a second call on the same stat would inflate
            // the sums.
            for (std::size_t k = 0; k < 3; ++k)
                mnd[3].Legg(mnd[k]);
            del.Sum.Legg(mnd[3]);
        }
        stat.SumTotalt.Legg(del.Sum);
    }
}

double Sykestatistikk::SykeDager(const Fstatmnd& m)
{
    // Entry 10 is left out because its days are already in 9.
    return m.FType[1].Dager + m.FType[2].Dager + m.FType[8].Dager + m.FType[9].Dager;
}

double Sykestatistikk::SykeProsent(const Fstatmnd& m)
{
    if (m.MDagsverk == 0)
        return 0;
    return std::round(SykeDager(m) / static_cast<double>(m.MDagsverk) * 10000) / 100;
}

double Sykestatistikk::SykeProsent(const Fstatmnd& a, const Fstatmnd& b)
{
    // Days and man-days are summed before dividing: 1 of 10 and 0 of 90 give 1 percent, not the
    // average 5.
    Fstatmnd sum = a;
    sum.Legg(b);
    return SykeProsent(sum);
}
