/*
 * Works out which of an employee's hours on a day earn shift allowance, and the column texts for
 * the levels. BeregnSkifttillegg picks the windows from the configured scheme, the special day or
 * the group, and BeregnSkifttilleggTimer turns each window into hours by running the ordinary day
 * calculation on an adjusted copy of the day. The group is looked up by date through the shared
 * active working time, so an activation precedes each read of the current group. Entitlement is a
 * separate question, answered by HarSkifttillegg; the hour calculation does not ask it.
 */
#include "core/engine/Skifttillegg.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Fridag.h"
#include "core/engine/GruppeHurtigbuffer.h"

namespace {

constexpr int Soendag = 0;
constexpr int Loerdag = 6;
// In decimal hours, so 11.45 on the clock; a plan starting exactly then still qualifies.
constexpr double ZelTidligsteNormaltid = 11.75;

// GjeldendeGruppe takes no date, so the activation has to come first and succeed; otherwise the
// result is null.
const List* GruppePaaDato(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    return AktiverArbeidstid(ansatt, dag, mnd, aar) != 0 ? GjeldendeGruppe() : nullptr;
}

// The special day of the employee's group on the date, if any.
const Fridag* FridagPaaDato(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    const List* gruppe = GruppePaaDato(ansatt, dag, mnd, aar);
    return gruppe ? FinnFridag(*gruppe, dag, mnd, aar) : nullptr;
}

// Null for a level outside 1 to 3. LesFridagSkifttillegg yields no such level, which is why
// BeregnSkifttillegg can dereference the result directly.
double* Nivaafelt(PeriodeTotaler& r, int nivaa)
{
    switch (nivaa) {
    case 1:
        return &r.SkifttilleggI;
    case 2:
        return &r.SkifttilleggII;
    case 3:
        return &r.SkifttilleggIII;
    default:
        return nullptr;
    }
}

// A level's window from S to E of the group's own scheme; across midnight it is two windows.
double EgetVindu(const Skifttilleggsdag& dag, double s, double e, int lunsj)
{
    // A window from 22 to 6 counts 0 to 6 and 22 to 24 of the same date, not the following
    // morning. Equal start and end mean no window, and give 0.
    if (Klokketid::stoerre(e, s))
        return BeregnSkifttilleggTimer(dag, s, e, lunsj);
    if (Klokketid::mindre(e, s))
        return BeregnSkifttilleggTimer(dag, 0, e, lunsj) + BeregnSkifttilleggTimer(dag, s, 24, lunsj);
    return 0;
}

} // namespace

// The setting must match exactly; another value, or none, gives the group's own scheme.
Skifttilleggsordning HentSkifttilleggsordning()
{
    if (Oppsett.SKIFT_TILLEGG_TYPE == u"QRT")
        return Skifttilleggsordning::QRT;
    if (Oppsett.SKIFT_TILLEGG_TYPE == u"ZEL")
        return Skifttilleggsordning::ZEL;
    return Skifttilleggsordning::Egen;
}

// "-ST2:15" gives level 2 from 15, and "-ST" alone gives level 1 from 0. The hour is a whole
// number after the first colon in the name; text that does not parse counts as 0.
std::optional<FridagSkifttillegg> LesFridagSkifttillegg(const QByteArray& navn)
{
    const qsizetype st = navn.indexOf("-ST");
    if (st < 0)
        return std::nullopt;
    FridagSkifttillegg regel;
    const qsizetype etter = st + 3;
    if (etter < navn.size() && navn[etter] >= '1' && navn[etter] <= '3')
        regel.nivaa = navn[etter] - '0';
    const qsizetype kolon = navn.indexOf(':');
    if (kolon >= 0) {
        bool ok = false;
        const int time = navn.mid(kolon + 1).trimmed().toInt(&ok);
        regel.fra = ok ? time : 0;
    }
    return regel;
}

bool HarSkifttillegg(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    // The group's own flag is enough under every scheme; the department list only adds employees
    // under QRT and ZEL.
    if (const List* gruppe = GruppePaaDato(ansatt, dag, mnd, aar); gruppe && gruppe->UBAktiv)
        return true;
    if (HentSkifttilleggsordning() == Skifttilleggsordning::Egen)
        return false;
    // The department is compared as stored, letter for letter.
    const QString avdeling = TekstFraLagret(ansatt.Avdeling);
    return !avdeling.isEmpty() && Oppsett.SKIFT_TILLEGG_AVD.contains(avdeling);
}

TUBSkiftTillegg HentSkifttillegg(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    const List* gruppe = GruppePaaDato(ansatt, dag, mnd, aar);
    if (!gruppe)
        throw TimelisteFeil(QStringLiteral("Feil [719]. Finner ingen skifttillegg for ") + HentFulltNavn(ansatt) +
                            QStringLiteral(" for dato ") +
                            QDate(aar, mnd, dag).toString(QStringLiteral("dd'/'MM'/'yyyy")));
    return gruppe->Skifttillegg;
}

void HentSkifttilleggTekst(const Ansatt& ansatt, int nivaa, int dag, int mnd, int aar, QString& tekst)
{
    if (nivaa < 1 || nivaa > 3 || !HarSkifttillegg(ansatt, dag, mnd, aar))
        return;
    switch (HentSkifttilleggsordning()) {
    case Skifttilleggsordning::QRT: {
        static const char* const tekster[] = {"S.tillegg 25%", "S.tillegg 40%", "S.tillegg 100%"};
        tekst = QString::fromLatin1(tekster[nivaa - 1]);
        return;
    }
    case Skifttilleggsordning::ZEL:
        tekst = nivaa == 1 ? QStringLiteral("S.tillegg") : QStringLiteral("-");
        return;
    case Skifttilleggsordning::Egen:
        break;
    }
    // HentSkifttillegg does not throw for want of a group here: under this scheme HarSkifttillegg
    // is true only when the date has one.
    const TUBSkiftTillegg s = HentSkifttillegg(ansatt, dag, mnd, aar);
    tekst = nivaa == 1 ? s.Tekst1 : nivaa == 2 ? s.Tekst2 : s.Tekst3;
}

namespace {

// The day's numbers as the QDate of them gives them: an invalid date has the parts 0.
bool UtbetalVedFravaer(const Ansatt& ansatt, char fravaerskode, int d, int m, int a)
{
    // Matches the QDate overload below, so both callers get the same answer for an invalid date.
    const bool gyldig = QDate::isValid(a, m, d);
    if (Er100ProsentSyk(ansatt, gyldig ? d : 0, gyldig ? m : 0, gyldig ? a : 0))
        return true;
    const Fravaerskode* kode = AlleFravaerskoder.Finn(fravaerskode);
    return kode && kode->HarEgenskap(6);
}

} // namespace

bool UtbetalSkifttilleggVedFravaer(const Ansatt& ansatt, char fravaerskode, const QDate& dato)
{
    return UtbetalVedFravaer(ansatt, fravaerskode, dato.day(), dato.month(), dato.year());
}

double BeregnSkifttilleggTimer(const Skifttilleggsdag& dag, double fra, double til, int lunsj)
{
    DagTider kopi = dag.dag;
    if (UtbetalVedFravaer(dag.ansatt, dag.dag.DagsStatus, dag.d, dag.m, dag.a)) {
        // Paid absence on a day without normal time earns nothing.
        if (HentNormaltid(dag.ansatt, dag.d, dag.m, dag.a) == 0)
            return 0;
        const ArbeidsDag* plan = HentArbeidsdag(dag.ansatt, dag.d, dag.m, dag.a);
        NullstillDag(kopi);
        // The plan's start and end replace the real stampings. Without a plan both are 0, end up
        // equal after the clamping and give no hours.
        kopi.Stemplingstider[0] = plan ? NormaltidStart(*plan) : 0;
        kopi.Stemplingstider[1] = plan ? NormaltidSlutt(*plan) : 0;
    }
    // Only the copy gets this status, after the absence test above has read the real one. The
    // other schemes ignore lunsj.
    if (HentSkifttilleggsordning() == Skifttilleggsordning::Egen && lunsj == 0 && dag.miljoe.fravaerskoder)
        kopi.DagsStatus = dag.miljoe.fravaerskoder->FinnIkkeTattLunsjKode();
    const int n = AntallStemplinger(kopi);
    // Stampings 14, 17, 18 and 20 in the window 15 to 19 become 15, 17, 18 and 19. A pair wholly
    // outside collapses to zero length.
    for (int i = 0; i < n; ++i) {
        double& t = kopi.Stemplingstider[static_cast<std::size_t>(i)];
        if (t < fra)
            t = fra;
        if (t > til)
            t = til;
    }
    // Equal first and last times mean nothing fell inside the window; a single open stamping ends
    // here too.
    if (n == 0 || Klokketid::lik(kopi.Stemplingstider[static_cast<std::size_t>(n - 1)], kopi.Stemplingstider[0]))
        return 0;
    const PeriodeTotaler t = BeregnPeriodeTotaler(dag.plan, dag.regler, kopi, dag.sykeprosent, dag.miljoe);
    // Absence and sick hours are included so that normal time paid during absence counts as well
    // as worked time.
    return t.Timer + t.Betfravaer + t.Syketimer + t.Reisetid;
}

void BeregnSkifttillegg(const Skifttilleggsdag& dag, PeriodeTotaler& r)
{
    r.SkifttilleggI = r.SkifttilleggII = r.SkifttilleggIII = 0;
    const int ukedag = Ukedag(dag.d, dag.m, dag.a);
    const Skifttilleggsordning ordning = HentSkifttilleggsordning();
    // Tested before the special days, which therefore have no effect under ZEL.
    if (ordning == Skifttilleggsordning::ZEL) {
        if (ukedag != Soendag && ukedag != Loerdag &&
            !Klokketid::mindre(NormaltidStart(dag.plan), ZelTidligsteNormaltid))
            r.SkifttilleggI = BeregnSkifttilleggTimer(dag, 12, 24, 0);
        return;
    }
    // A special day replaces the ordinary windows even when its name holds no rule; all levels
    // then stay 0.
    if (const Fridag* fridag = FridagPaaDato(dag.ansatt, dag.d, dag.m, dag.a)) {
        if (const auto regel = LesFridagSkifttillegg(fridag->Navn))
            *Nivaafelt(r, regel->nivaa) = BeregnSkifttilleggTimer(dag, regel->fra, 24, regel->nivaa == 1 ? 1 : 0);
        return;
    }
    if (ordning == Skifttilleggsordning::QRT) {
        if (ukedag == Soendag)
            r.SkifttilleggII = BeregnSkifttilleggTimer(dag, 0, 24, 1);
        else if (ukedag == Loerdag)
            r.SkifttilleggII = BeregnSkifttilleggTimer(dag, 15, 24, 1);
        else
            r.SkifttilleggI = BeregnSkifttilleggTimer(dag, 19, 24, 1);
        return;
    }
    const List* gruppe = GruppePaaDato(dag.ansatt, dag.d, dag.m, dag.a);
    if (!gruppe)
        return;
    const TUBSkiftTillegg& s = gruppe->Skifttillegg;
    const bool hverdag = ukedag != Soendag && ukedag != Loerdag;
    // Held as a copy, so the windows stay the same while the calculations below look up plans and
    // groups.
    const TUBSkiftTilleggDag vinduer = ukedag == Soendag ? s.Sondager : ukedag == Loerdag ? s.Lordager : s.Hverdager;
    // Each level is calculated on its own, so an hour inside two overlapping windows counts in
    // both.
    r.SkifttilleggI = EgetVindu(dag, vinduer.UB1Start, vinduer.UB1Slutt, 1);
    r.SkifttilleggII = EgetVindu(dag, vinduer.UB2Start, vinduer.UB2Slutt, hverdag ? 0 : 1);
    r.SkifttilleggIII = EgetVindu(dag, vinduer.UB3Start, vinduer.UB3Slutt, hverdag ? 0 : 1);
}
