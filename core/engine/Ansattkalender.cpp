/*
 * Searches the calendar on behalf of one employee: his first month with a file, his next working
 * day, his next day without an absence code. What a day holds is asked of the installed
 * Arbeidsdagoppslag, and until one is installed the neutral object answers, for which no day is a
 * working day. The day searches share FinnNesteDag and differ only in their test.
 */
#include "core/engine/Ansattkalender.h"

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Timelistefil.h"
#include "core/data/Timelistegodkjenning.h"

namespace {

Arbeidsdagoppslag g_noeytralt;
// Never null: settAktivt turns nullptr into the neutral object. An installed object must live
// until it is replaced.
Arbeidsdagoppslag* g_aktivt = &g_noeytralt;

constexpr int MaksMaanedsskifter = 36;

bool ErArbeidsdag(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    const Arbeidsdagoppslag& o = Arbeidsdagoppslag::aktivt();
    return o.normaltimer(ansatt, dag, mnd, aar) > 0 && !o.er100ProsentSyk(ansatt, dag, mnd, aar);
}

// Steps day by day after the given date until the test holds; gives up once 36 month ends have
// been passed, so a search can never run past the calendar's last day.
template <typename Test> bool FinnNesteDag(int& dag, int& mnd, int& aar, Test test)
{
    int d = dag, m = mnd, a = aar;
    int maanedsskifter = 0;
    for (;;) {
        NesteDag(d, m, a);
        // Counted before the test, so the 36th first of a month is not tried. From 15 March 2024
        // that is 1 March 2027, and the last day tried is 28 February 2027.
        if (d == 1 && ++maanedsskifter >= MaksMaanedsskifter)
            return false;
        if (test(d, m, a)) {
            dag = d, mnd = m, aar = a;
            return true;
        }
    }
}

bool ErUtenFravaerskode(char kode)
{
    return kode == 0 || kode == ' ' || kode == 'e';
}

} // namespace

Arbeidsdagoppslag& Arbeidsdagoppslag::aktivt()
{
    return *g_aktivt;
}

void Arbeidsdagoppslag::settAktivt(Arbeidsdagoppslag* oppslag)
{
    g_aktivt = oppslag ? oppslag : &g_noeytralt;
}

bool FinnFoersteTimeliste(const Ansatt& ansatt, int& mnd, int& aar)
{
    // Set before the search, so that the start month is what the caller gets when no file is
    // found.
    mnd = ansatt.StartMnd;
    aar = ansatt.StartAar;
    if (mnd < 1 || mnd > 12 || aar < 1900)
        return false;
    HentDagensDato();
    const int siste = MndNr(DagensMaaned, DagensAar);
    for (int m = mnd, a = aar; MndNr(m, a) <= siste; NesteMnd(m, a)) {
        if (FilFinnes(HentMaanedsfilnavn(m, a))) {
            mnd = m;
            aar = a;
            return true;
        }
    }
    return false;
}

bool FinnNesteArbeidsdag(const Ansatt& ansatt, int& dag, int& mnd, int& aar)
{
    return FinnNesteDag(dag, mnd, aar, [&](int d, int m, int a) { return ErArbeidsdag(ansatt, d, m, a); });
}

bool FinnNesteDagUtenFravaer(const Ansatt& ansatt, int& dag, int& mnd, int& aar)
{
    // The same 36 month ends bound the whole search, however many working days carry a code.
    int lestMnd = 0, lestAar = 0;
    bool harTimeliste = false;
    return FinnNesteDag(dag, mnd, aar, [&](int d, int m, int a) {
        if (!ErArbeidsdag(ansatt, d, m, a))
            return false;
        // The month is loaded once and kept while the search stays in it. The zeros in lestMnd and
        // lestAar match no real month, so the first working day loads its own.
        if (m != lestMnd || a != lestAar) {
            harTimeliste = Arbeidsdagoppslag::aktivt().harTimeliste(ansatt, m, a);
            lestMnd = m;
            lestAar = a;
        }
        return !harTimeliste || ErUtenFravaerskode(TimelisteBuffer.Dato[d - 1].DagsStatus);
    });
}

bool HarOvertidsprosent(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    const std::optional<bool> somTekst = Arbeidsdagoppslag::aktivt().satserSomTekst(ansatt, dag, mnd, aar);
    // No group that day gives false, just as rates shown as texts do.
    return somTekst.has_value() && !*somTekst;
}

int HentPayxferStatus(const Ansatt& ansatt, int mnd, int aar)
{
    const QString navn = HentMaanedsfilnavn(mnd, aar);
    TypetFil fil;
    if (!AapneFil(fil, TimelisteFilRec::Storrelse, navn, LesDelAlle)) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Finner ikke filen: ") + navn);
        return 0;
    }
    TimelisteFilRec post;
    if (!fil.lesPost(ansatt.AnsattNr, post.data.data()))
        return 0;
    // Low byte first: the bytes 2 and 1 give 2 + 256 = 258.
    return post.data[PayxferStatusPosisjon] | post.data[PayxferStatusPosisjon + 1] << 8;
}
