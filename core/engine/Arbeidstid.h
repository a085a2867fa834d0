#pragma once

#include <QDate>
#include <QString>

#include "core/engine/Ansatt.h"
#include "core/engine/ArbeidsDag.h"

// An employee's working time on a date: which of his periods applies, which working-time group and
// rota variant that makes current, the day plan of the date, special days, sick leave and on-call
// windows. Every lookup that finds a plan changes the program's current group (VelgGruppe): a
// caller uses a plan before asking about another employee or date.

// The first period of the asked lists (searched sick leave, time-limited, main) that applies on
// the date. A sick leave with a percentage above 0 on a date without a working-time period gives
// none: there is nothing to be partly sick from. In a Lesemodus a period whose group has no header
// file gives none either, and the mode is told (Timelisteskade::Art::Gruppe).
const Gruppe* FinnGruppePaaDato(const Ansatt& ansatt, int dag, int mnd, int aar, bool sykemelding, bool tidsavgrenset,
                                bool hovedarbeidstid);
// The group of the period found (main periods always searched); 0 when none.
int HentGruppeNrPaaDato(const Ansatt& ansatt, int dag, int mnd, int aar, bool sykemelding, bool tidsavgrenset);
bool HarHovedarbeidstid(const Ansatt& ansatt);
bool BrukerGruppe(const Ansatt& ansatt, int gruppeNr);

// Makes the group and rota variant of the date current; the group number, 0 when he has none (the
// current group is then left as it was). On a partial sick leave the group and the rota week are
// those of the working-time period of the date.
int AktiverArbeidstid(const Ansatt& ansatt, int dag, int mnd, int aar);
// As AktiverArbeidstid with the given rota variant, when he works by a rota and the group has that
// variant; otherwise variant 0.
int AktiverArbeidstidVariant(const Ansatt& ansatt, int dag, int mnd, int aar, int variant);

// The day plan of the date: the special day's plan, or the weekday plan of the rota week. On a
// special day whose name carries a shift-allowance rule ("-ST") an employee with shift allowance
// works by the weekday plan. None without a group. The plan belongs to the group cache.
const ArbeidsDag* HentArbeidsdag(const Ansatt& ansatt, int dag, int mnd, int aar);
const ArbeidsDag* HentArbeidsdagVariant(const Ansatt& ansatt, int dag, int mnd, int aar, int variant);

bool ErFridag(const Ansatt& ansatt, int dag, int mnd, int aar);
// The special day's name for the screen; empty when the date is no special day.
QString HentFridagTekst(const Ansatt& ansatt, int dag, int mnd, int aar);

bool ErSykemeldt(const Ansatt& ansatt, int dag, int mnd, int aar);
// 0 when not on sick leave or when the sick leave names another group than the working period.
double HentSykeprosent(const Ansatt& ansatt, int dag, int mnd, int aar);
bool Er100ProsentSyk(const Ansatt& ansatt, int dag, int mnd, int aar);
bool Er100ProsentSykDato(const Ansatt& ansatt, const QDate& dato);
bool SykemeldingGjelderAnnenGruppe(const Ansatt& ansatt, int dag, int mnd, int aar);

// 1 or 2 for the on-call scheme active in the group of the date (scheme 1 first), 0 for none or
// without a day plan.
int HentVaktordning(const Ansatt& ansatt, int dag, int mnd, int aar);
struct Vaktintervaller {
    double TidligFra = -1.0;
    double TidligTil = -1.0;
    double SenFra = -1.0;
    double SenTil = -1.0;
};
// The on-call windows of the date; all -1.0 without a day plan or an active scheme.
Vaktintervaller HentVaktintervaller(const Ansatt& ansatt, int dag, int mnd, int aar);
bool HarReisetidKode();
