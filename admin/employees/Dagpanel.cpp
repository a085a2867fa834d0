/*
 * Turns one date of one employee into the texts of the day panel, in two stages.
 * HentDagpanelgrunnlag does the lookups in the working-time engine and leaves plain values behind;
 * LagDagpanel words them without asking the engine again. The gathering leans on a current group
 * that the plan lookup selects, so the plan has to be fetched before the group is read.
 */
#include "admin/employees/Dagpanel.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/PaalagtOvertid.h"

namespace {

QString timer(double t)
{
    return TimerTekst(t).trimmed();
}

QString prosent(double p)
{
    // QString::number writes a decimal point whatever the locale, hence the exchange: 33.3 becomes
    // "33,30".
    return QString::number(p, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString iAnfoersel(const QString& tekst)
{
    return QLatin1Char('"') + tekst + QLatin1Char('"');
}

bool harKategori(const ArbeidsDag& plan, Tidskategori ordinaer, Tidskategori paalagt)
{
    return SumKategori(plan.Ordinaer, ordinaer, 0, 24) > 0 || SumKategori(plan.PaalagtOvertid, paalagt, 0, 24) > 0;
}

} // namespace

Dagpanel LagDagpanel(const Dagpanelgrunnlag& g)
{
    Dagpanel p;
    p.aktivert = g.sykeprosent != 100;
    p.overskrift1 = QStringLiteral("Ordinær arbeidstid ") + g.dato.toString(QStringLiteral("dd/MM/yyyy"));
    // Without a plan the panel keeps its title and first heading while the lists and rate lines
    // stay empty; full sick leave has already disabled it above.
    if (!g.harPlan) {
        p.tittel = QStringLiteral("Ingen arbeidstid definert");
        return p;
    }
    p.ordinaer = g.ordinaer;
    p.paalagt = g.paalagt;
    bool visTurnusuke = false;
    // The first case that fits wins: full sick leave, then the special day, then partial sick
    // leave, then the group's name. At 50 % on a named day the title is the day's name, and no
    // rotation week is shown.
    if (g.sykeprosent == 100) {
        p.tittel = QStringLiteral("100% sykemeldt");
    } else if (!g.fridagnavn.isEmpty()) {
        p.tittel = iAnfoersel(g.fridagnavn);
    } else if (g.sykeprosent > 0) {
        p.tittel = QStringLiteral("Sykemeldt ") + prosent(g.sykeprosent) + QStringLiteral(" %");
        visTurnusuke = true;
    } else {
        p.tittel = iAnfoersel(g.gruppenavn);
        visTurnusuke = true;
    }
    // The week is stored from 0 and shown from 1, so 1 gives "Turnusuke 2". A group with a single
    // variant has no week to tell apart.
    if (visTurnusuke && g.antallTurnusvarianter >= 2)
        p.overskrift2 = QStringLiteral("Turnusuke ") + QString::number(g.turnusuke + 1);
    if (g.opptrappingAktiv) {
        QString tekst;
        if (g.harOvertidI && g.opptrappingII != 0) {
            tekst = QStringLiteral("Overtid I økes til Overtid II etter ") + timer(g.opptrappingII) +
                    QStringLiteral(" timer");
            if (g.opptrappingIII != 0)
                tekst += QStringLiteral(" og til Overtid III etter nye ") + timer(g.opptrappingIII) +
                         QStringLiteral(" timer");
            tekst += QLatin1Char('.');
        } else if (g.harOvertidII && g.opptrappingIII != 0) {
            tekst = QStringLiteral("Overtid II økes til Overtid III etter ") + timer(g.opptrappingIII) +
                    QStringLiteral(" timer.");
        }
        if (!tekst.isEmpty())
            p.merknad = QStringLiteral("Merk: ") + tekst;
    }
    p.overskrift3 = QStringLiteral("Arbeidsdagens lengde (Normaltid): ") + timer(g.normaltid);
    p.satslinjer = {QStringLiteral("Overtid I   : ") + g.satser[0], QStringLiteral("Overtid II  : ") + g.satser[1],
                    QStringLiteral("Overtid III : ") + g.satser[2]};
    const bool helg = g.dato.dayOfWeek() >= 6;
    const double min = g.minTimerFoerPaalagt;
    // The weekend (day 6 and 7) drops the note only when a minimum is set: a Saturday with minimum
    // 4 gets none, a Saturday with minimum 0 and a normal time of 7.5 does.
    if (g.paalagtEtterNormaldag && g.fridagnavn.isEmpty() && (g.normaltid > 0 || min > 0) && !(helg && min > 0)) {
        QString tekst = QStringLiteral(" Må jobbe full arbeidsdag før pålagt overtid kan startes.");
        if (min > 0)
            tekst += QStringLiteral(" (Minimum ") + timer(min) + QStringLiteral(" timer)");
        p.merknad = p.merknad.isEmpty() ? QStringLiteral("Merk: ") + tekst : tekst;
    }
    return p;
}

Dagpanelgrunnlag HentDagpanelgrunnlag(const Ansatt& ansatt, const QDate& dato)
{
    Dagpanelgrunnlag g;
    g.dato = dato;
    const int d = dato.day();
    const int m = dato.month();
    const int a = dato.year();
    // Read ahead of the early return, so that a date without a plan still carries its sick-leave
    // percentage.
    g.sykeprosent = HentSykeprosent(ansatt, d, m, a);
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, d, m, a);
    const List* gruppe = plan ? GjeldendeGruppe() : nullptr;
    if (!plan || !gruppe)
        return g;
    g.harPlan = true;
    TidsromTilTekst(*plan, 1, g.ordinaer);
    TidsromTilTekst(*plan, 2, g.paalagt);
    g.harOvertidI = harKategori(*plan, Tidskategori::OvertidI, Tidskategori::PaalagtOvertidI);
    g.harOvertidII = harKategori(*plan, Tidskategori::OvertidII, Tidskategori::PaalagtOvertidII);
    g.gruppenavn = TekstFraLagret(gruppe->Navn);
    g.turnusuke = gruppe->Variant;
    g.antallTurnusvarianter = HurtigAntallTurnusUker(gruppe->GruppeNr);
    g.opptrappingAktiv = gruppe->OpptrappingAktiv;
    g.opptrappingII = gruppe->OpptrappingII;
    g.opptrappingIII = gruppe->OpptrappingIII;
    g.paalagtEtterNormaldag = gruppe->PaalagtOvertidStart == 0;
    g.minTimerFoerPaalagt = gruppe->MinTimerFoerPaalagtOvertid;
    // The lookups below select the same group again, so what was read from it above stays right.
    g.fridagnavn = HentFridagTekst(ansatt, d, m, a);
    g.normaltid = HentNormaltid(ansatt, d, m, a);
    // The lookup counts the rates from 1 to 3, the array from 0 to 2.
    for (int k = 0; k < 3; ++k)
        g.satser[static_cast<std::size_t>(k)] = HentOvertidSatsTekst(ansatt, d, m, a, k + 1);
    return g;
}
