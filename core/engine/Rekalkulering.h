#pragma once

#include <QString>

#include "core/data/AarsTotal.h"
#include "core/data/Korreksjon.h"
#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"

// Flexitime carried from one month into the next, within the limits of the employee's working-time
// group, and the checks and recalculations of the month totals that the month files keep.

// The balance clamped to [minimum, maximum]; a maximum below the minimum wins.
double BegrensTilGrenser(double saldo, double maks, double min);

// The limits of the month of the date in the group of the date; 9999 / -9999 (no limit) when he
// has no plan that day.
double HentMaksFleksitidOverfoering(const Ansatt& ansatt, int d, int m, int a);
double HentMinFleksitidOverfoering(const Ansatt& ansatt, int d, int m, int a);
// The balance carried out of the month, clamped to the limits of day 28 of it.
double BegrensFleksitidOverfoering(const Ansatt& ansatt, int mnd, int aar, double saldo);
bool HarFleksitidIMaaned(const Ansatt& ansatt, int mnd, int aar);

// Names the category for the caller; true when stored and calculated differ by two minutes or more.
bool ErTotalAvvik(const QString& kategori, double lagret, double beregnet, QString& avvik);
// Whether the stored month totals in TimelisteBuffer deviate from a fresh calculation; the name of
// the first deviating category (in the order of the totals), empty when none does.
bool TrengerRekalkulering(const Ansatt& ansatt, int mnd, int aar, QString& kategori);
// The same with the sum of his corrections of the month already at hand (SummerKorreksjoner).
bool TrengerRekalkulering(const Ansatt& ansatt, int mnd, int aar, const Korreksjon& korreksjoner, QString& kategori);
// Recalculates the month totals of the timesheet from its days, the flexitime carried in and the
// month's corrections. Writes no file.
void RekalkulerMaaned(const Ansatt& ansatt, int mnd, int aar, Tider& tider);
// The year totals as the sum of the stored totals of his months of the year from his start month.
// The incoming holiday balance is left as it is; months that cannot be read are skipped.
void SummerAarstotal(const Ansatt& ansatt, int aar, AarsTotal& aarstotal);
