/*
 * Turns a stream of days into periods, with m_start as the state: valid while a period is open,
 * null otherwise. Dag lengthens the open period, or closes it and lets the same day open the next;
 * IkkeLest and Avslutt close it. Days must come in date order and Avslutt after the last, or a
 * period still open never reaches m_perioder.
 */
#include "reports/absenceform/Fravaersperiodefinner.h"

#include "core/data/FravaerskodeListe.h"

namespace {

bool IngenKode(char kode)
{
    // Three values stand for a day without an absence code: the null character, a space and 'e'.
    return kode == 0 || kode == ' ' || kode == 'e';
}

} // namespace

Fravaersperiodefinner::Fravaersperiodefinner(const FravaerskodeListe& koder)
    : m_koder(koder), m_sykKode(koder.FinnSykKode())
{}

void Fravaersperiodefinner::nullstill()
{
    m_perioder.clear();
    m_start = QDate();
}

QString Fravaersperiodefinner::HentDagensFravaerstekst(char kode, bool syk) const
{
    return m_koder.HentBeskrivelse(syk ? m_sykKode : kode);
}

bool Fravaersperiodefinner::ErIkkeTattLunsjKode(char kode) const
{
    // A code that is unknown or inactive gives false here, so starterPeriode still counts it as an
    // absence.
    const Fravaerskode* k = m_koder.Finn(kode);
    return k && k->ErAktiv() && k->HarEgenskap(5);
}

bool Fravaersperiodefinner::starterPeriode(char kode, bool syk) const
{
    if (syk)
        return true;
    return !IngenKode(kode) && !ErIkkeTattLunsjKode(kode);
}

void Fravaersperiodefinner::Dag(const QDate& dato, bool arbeidsdag, char kode, bool syk)
{
    if (!arbeidsdag)
        return;
    if (m_start.isValid()) {
        // Only a day that is itself an absence lengthens a period: a plain day must not, even when
        // the period's code happens to have no description, like the plain day.
        if (starterPeriode(kode, syk) && HentDagensFravaerstekst(kode, syk) == m_tekst) {
            ++m_arbeidsdager;
            m_sisteArbeidsdag = dato;
            return;
        }
        // The day that breaks a period may open another: two sick days followed by a day with a
        // differently described code give a period of 2 working days and a new one starting at 1.
        SkrivFravaersperiode();
    }
    StartFravaersperiode(dato, kode, syk);
}

void Fravaersperiodefinner::StartFravaersperiode(const QDate& dato, char kode, bool syk)
{
    if (!starterPeriode(kode, syk))
        return;
    m_start = dato;
    // The period keeps the code of its first day, even when later days join it under another code
    // with the same description.
    m_kode = syk ? m_sykKode : kode;
    m_tekst = m_koder.HentBeskrivelse(m_kode);
    m_arbeidsdager = 1;
    m_sisteArbeidsdag = dato;
}

void Fravaersperiodefinner::SkrivFravaersperiode()
{
    m_perioder.push_back({m_start, m_sisteArbeidsdag, m_kode, m_arbeidsdager});
    // Only the start date marks the period as closed; the other fields keep their old values until
    // the next start overwrites them.
    m_start = QDate();
}

void Fravaersperiodefinner::IkkeLest()
{
    if (m_start.isValid())
        SkrivFravaersperiode();
}

void Fravaersperiodefinner::Avslutt()
{
    if (m_start.isValid())
        SkrivFravaersperiode();
}
