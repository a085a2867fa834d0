#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

#include "core/data/PeriodeTotaler.h"
#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"
#include "core/engine/ArbeidsDag.h"
#include "core/engine/Beregningsregler.h"
#include "core/engine/Dagberegning.h"
#include "core/engine/List.h"

// Shift allowance: extra pay for the hours worked inside given clock windows, in three levels.
// The hours of a level are what the ordinary day calculation gives when every stamping is pulled
// into the level's window. The windows are the group's own, or those of a built-in site scheme
// (setting SKIFT_TILLEGG_TYPE "QRT" or "ZEL") for the departments named in SKIFT_TILLEGG_AVD; a
// special day can name its own rule ("-ST<level>:<from hour>").

enum class Skifttilleggsordning { Egen, QRT, ZEL };
Skifttilleggsordning HentSkifttilleggsordning();

// The rule a special day's name gives: level 1 to 3 from the hour to 24.00; none without "-ST".
struct FridagSkifttillegg {
    int nivaa = 1;
    double fra = 0;
};
std::optional<FridagSkifttillegg> LesFridagSkifttillegg(const QByteArray& navn);

bool HarSkifttillegg(const Ansatt& ansatt, int dag, int mnd, int aar);
// The windows of the employee's group on the date. Throws TimelisteFeil when he has no group then.
TUBSkiftTillegg HentSkifttillegg(const Ansatt& ansatt, int dag, int mnd, int aar);
// The column text of level 1 to 3; the text is left as it is without shift allowance or for
// another level.
void HentSkifttilleggTekst(const Ansatt& ansatt, int nivaa, int dag, int mnd, int aar, QString& tekst);
// A 100 % sick day or an absence code that keeps the allowance pays the normal time as worked.
bool UtbetalSkifttilleggVedFravaer(const Ansatt& ansatt, char fravaerskode, const QDate& dato);

// The day being calculated, as the allowance needs it.
struct Skifttilleggsdag {
    const Ansatt& ansatt;
    const ArbeidsDag& plan;
    const Beregningsregler& regler;
    double sykeprosent = 0;
    const DagTider& dag;
    int d = 0, m = 0, a = 0;
    const Dagmiljoe& miljoe;
};

// The allowance hours of one window [fra, til]; lunsj 0 keeps the lunch out of the window under
// the group's own scheme.
double BeregnSkifttilleggTimer(const Skifttilleggsdag& dag, double fra, double til, int lunsj);
// Sets SkifttilleggI to III of the day (only the levels that apply; the others are left at 0).
void BeregnSkifttillegg(const Skifttilleggsdag& dag, PeriodeTotaler& resultat);
