#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

#include "core/engine/Tidsrom.h"

class List;

// One day plan: what kind of time every part of the day is. Ordinary intervals (categories 1
// to 8) and imposed-overtime intervals (10 to 12) are kept in two separate chains, each in
// increasing Start and without overlaps. Special days extend the plan with their own fields.
class ArbeidsDag {
public:
    ArbeidsDag() = default;
    virtual ~ArbeidsDag() = default;
    ArbeidsDag(const ArbeidsDag&) = default;
    ArbeidsDag& operator=(const ArbeidsDag&) = default;

    // 0 after an interval was placed, 2 when the last one was left out because it overlapped.
    std::uint8_t Status = 0;
    TidsromKjede Ordinaer;
    TidsromKjede PaalagtOvertid;
    List* Eier = nullptr;         // the working-time group the plan belongs to, if any
    double EkstraAvspasering = 0; // extra compensatory hours of an on-call special day
};

using ArbeidsDagPtr = ArbeidsDag*;

// The plan's chains, 48 half-hour cells of a day.
using HalvtimeTabell = std::array<Tidskategori, 48>;

constexpr double IkkeNaaelig = 25.0; // a clock time that cannot be reached before 24.00

void InitArbeidsDag(ArbeidsDag& plan);
void TomArbeidsDag(ArbeidsDag& plan);
bool HarTidsrom(const ArbeidsDag& plan);

void LeggTilTidsrom(ArbeidsDag& plan, Tidskategori kategori, double start, double slutt);
void SettInnTidsromSortert(ArbeidsDag& plan, const Tidsrom& tidsrom, TidsromKjede& kjede);
// Merges the first pair of touching neighbours of the same category; true when none is left.
bool SlaaSammenTidsrom(ArbeidsDag& plan, bool paalagtOvertid);
void KopierTidsrom(const ArbeidsDag& kilde, ArbeidsDag& maal);

void SettNormaltid(ArbeidsDag& plan, double fra, double til);
void SettInnTidsrom(ArbeidsDag& plan, Tidskategori kategori, double fra, double til);

double BetaltNormaltid(const ArbeidsDag& plan, double sykeprosent);
bool PlanHarFleksitid(const ArbeidsDag& plan);
double NormaltidStart(const ArbeidsDag& plan);
double NormaltidSlutt(const ArbeidsDag& plan);
double LunsjStart(const ArbeidsDag& plan);
double LunsjSlutt(const ArbeidsDag& plan);

// Hours of the category inside [fra, til] (fra <= til); allocates nothing.
double SumKategori(const TidsromKjede& kjede, Tidskategori kategori, double fra, double til);
Tidskategori KategoriVedTidspunkt(const TidsromKjede& kjede, double tid);
double TimerUtenLunsj(const ArbeidsDag& plan, double fra, double til);

// Every overriding interval plus the parts of the base intervals no overriding interval covers.
TidsromKjede OverlagrePaalagtOvertid(ArbeidsDag& plan, const TidsromKjede& overstyrende, const TidsromKjede& grunn);

// The clock time at which the hours of work counted from the clock time are reached;
// IkkeNaaelig when the plan ends first.
double KlokkeslettEtterTimer(const ArbeidsDag& plan, double timer, double tid);

// velger 1 is the ordinary chain, anything else the imposed-overtime chain.
void LagHalvtimeTabell(ArbeidsDag& plan, int velger, HalvtimeTabell& tabell);
void TidsromTilTekst(const ArbeidsDag& plan, int velger, QStringList& linjer);
