#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <list>
#include <memory>

#include "core/engine/ArbeidsDag.h"
#include "core/engine/Beregningsregler.h"
#include "core/engine/Fridag.h"

// Group numbers: 1 to 250 for new groups; 255 is the largest one-byte number and also the
// answer for "no valid number"; 0 is no group.
constexpr int HoyesteNyeGruppeNr = 250;
constexpr int IngenGyldigGruppeNr = 255;

// One weekday plan of a group; it knows its weekday (0 Sunday .. 6 Saturday).
class Ukedagsplan : public ArbeidsDag {
public:
    std::uint16_t Ukedag = 0;
};

// The group's own flexitime carry-over limits of one month (whole hours).
struct FleksMaaned {
    std::uint8_t Aktiv = 0;
    std::int16_t Max = 0;
    std::int16_t Min = 0;

    bool operator==(const FleksMaaned&) const = default;
};

// The windows of shift-allowance levels I to III on one kind of day (decimal clock hours).
struct TUBSkiftTilleggDag {
    double UB1Start = 0;
    double UB1Slutt = 0;
    double UB2Start = 0;
    double UB2Slutt = 0;
    double UB3Start = 0;
    double UB3Slutt = 0;

    bool operator==(const TUBSkiftTilleggDag&) const = default;
};

struct TUBSkiftTillegg {
    double MinTimerPrUke = 0;
    QString Tekst1; // column texts of levels I to III, as read from the group's settings file
    QString Tekst2;
    QString Tekst3;
    TUBSkiftTilleggDag Hverdager; // Monday to Friday
    TUBSkiftTilleggDag Lordager;
    TUBSkiftTilleggDag Sondager;

    bool operator==(const TUBSkiftTillegg&) const = default;
};

// One loaded working-time group: the weekday plans of one rota variant and everything that is the
// same for all variants (special days, overtime rates and rules, flexitime carry-over limits,
// on-call schemes and shift allowance). Texts of the group files are kept as stored bytes; those
// of the settings file as read. The plans and special days belong to the group and point back to
// it, so a group stays where it was made.
class List {
public:
    List(int gruppeNr, int variant);
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    std::uint8_t GruppeNr = 0;
    QByteArray Navn;    // at most 20
    QByteArray Merknad; // at most 196
    std::uint8_t Variant = 0;
    std::uint8_t FridagStatus = 0;      // 2 after a special day was left out because it overlapped
    std::array<Ukedagsplan, 7> Ukeplan; // index 0 Sunday .. 6 Saturday
    std::list<Fridag> Fridager;         // in date order

    std::uint8_t OT1Prosent = 40;
    std::uint8_t OT2Prosent = 50;
    std::uint8_t OT3Prosent = 100;
    std::uint8_t PaalagtOvertidStart = 0; // 0: imposed overtime only after the normal day
    double MinTimerFoerPaalagtOvertid = 0;
    bool SatserSomTekst = false;
    QString OT1Tekst; // at most 255 characters
    QString OT2Tekst;
    QString OT3Tekst;
    std::int32_t OvertidAvrunding = 0; // 0 none, 1 to the half hour, 2 to the hour
    bool PaalagtOvertidSomStandard = false;
    bool AdminKanOverstyre = false;
    std::uint8_t Stillingstype = 1;
    double MinFleksOverfoering = -999;
    double MaxFleksOverfoering = 999; // also carries the limit mode, see FleksGrensemodus
    std::array<FleksMaaned, 12> FleksMnd{};

    bool UBAktiv = false;
    TUBSkiftTillegg Skifttillegg;

    // On-call scheme 1: duty with standby at home. The letters are this group's own: the letters
    // that a timesheet stores for on-call and call-out stampings are the program's (Koder) and
    // never change with the group last loaded.
    bool Vakt1Aktiv = false;
    char StartVaktKode = 'V';
    char StartUtkallingKode = 'U';
    double FridagEkstraAvspasering = 0;
    std::uint8_t VaktTimerPrTime = 0;
    std::int32_t ResterendeTimerTil = 0;
    double ProsentTilAvspasering = 0;
    std::array<VaktTider, 2> Vakt1Tider{}; // working day, free day
    std::uint8_t TimerUtkallingLeggesTil = 0;

    // On-call scheme 2: counter duty outside ordinary hours.
    bool Vakt2Aktiv = false;
    char Vakt2StartVaktKode = 'V';
    std::int32_t GodtgjorelseTimerTil = 0;
    double ProsentGodtgjorelse = 0;
    std::array<VaktTider, 2> Vakt2Tider{}; // working day, free day
    bool SummerOgTimer = false;

    bool OpptrappingAktiv = false;
    double OpptrappingII = 0;
    double OpptrappingIII = 0;

    std::int32_t Treff = 0; // times the cache handed this group out again
};

using ListPtr = List*;

// A new group with the defaults of a new group: empty plans and name, no special days, limits
// -999 and 999, rates 40, 50 and 100 %, full time counted in the sick-leave statistics.
std::unique_ptr<List> InitGruppe(int gruppeNr, int variant);

// How MaxFleksOverfoering (M) says which carry-over limits apply:
//   below 10000          limits on: M and MinFleksOverfoering;
//   10000 to below 50000 limits off (stored as the limit + 40000): 9999 and -9999;
//   50000 and above      per month (stored as the limit + 50000): the month's own limits when
//                        that month is active, else 9999 and -9999.
enum class FleksGrensemodus { Grenser, IngenGrenser, PerMaaned };
constexpr double IngenMaksGrense = 9999;
constexpr double IngenMinGrense = -9999;
FleksGrensemodus HentFleksGrensemodus(double maxFleksOverfoering);
FleksGrensemodus HentFleksGrensemodus(const List& liste);
// The limit itself with the mode band taken off.
double FleksGrenseUtenModus(double maxFleksOverfoering);
// The stored form of a limit in a mode.
double FleksGrenseMedModus(double grense, FleksGrensemodus modus);
// The carried maximum and minimum of the month (1..12).
double MaxFleksOverfoering(const List& liste, int mnd);
double MinFleksOverfoering(const List& liste, int mnd);

// The name as text, not converted from the stored code page.
QString GruppeNavnTekst(const List& liste);
// The rate of overtime class 1..3 as shown: the group's text, or the percentage with "%".
QString OvertidSatsTekst(const List& liste, int klasse);

// The settings of the group that the day calculation reads.
Beregningsregler HentBeregningsregler(const List& liste);
