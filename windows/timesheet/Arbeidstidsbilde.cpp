/*
 * Turns one employee's date into finished texts for the working-time dialog. Lag goes from the
 * sick-leave percentage to the day's plan and on to the group, and each step limits the next: a
 * full sick leave ends the work at once, and without a plan neither a special day nor an
 * escalation note is looked for. Fields that are not reached keep their declared defaults.
 */
#include "windows/timesheet/Arbeidstidsbilde.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tekstverktoy.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Fridag.h"
#include "core/engine/Gruppe.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"
#include "core/engine/PaalagtOvertid.h"

namespace {

bool HarKategori(const ArbeidsDag& plan, Tidskategori ordinaer, Tidskategori paalagt)
{
    // Imposed overtime is stored apart from the ordinary intervals, so both are summed, over the
    // whole day from 0 to 24.
    return SumKategori(plan.Ordinaer, ordinaer, 0, 24) > 0 || SumKategori(plan.PaalagtOvertid, paalagt, 0, 24) > 0;
}

QString Opptrappingsmerknad(const ArbeidsDag& plan, const List& gruppe)
{
    const bool ot1 = HarKategori(plan, Tidskategori::OvertidI, Tidskategori::PaalagtOvertidI);
    const bool ot2 = HarKategori(plan, Tidskategori::OvertidII, Tidskategori::PaalagtOvertidII);
    if (ot1 && gruppe.OpptrappingII != 0) {
        QString merknad = QStringLiteral("Overtid I økes til Overtid II etter ") + TimerTekst(gruppe.OpptrappingII) +
                          QStringLiteral(" timer");
        if (gruppe.OpptrappingIII != 0)
            merknad += QStringLiteral(" og til Overtid III etter nye ") + TimerTekst(gruppe.OpptrappingIII) +
                       QStringLiteral(" timer");
        return merknad + u'.';
    }
    if (ot2 && gruppe.OpptrappingIII != 0)
        return QStringLiteral("Overtid II økes til Overtid III etter ") + TimerTekst(gruppe.OpptrappingIII) +
               QStringLiteral(" timer.");
    return {};
}

} // namespace

Arbeidstidsbilde Arbeidstidsbilde::Lag(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    Arbeidstidsbilde b;
    const double p = HentSykeprosent(ansatt, dag, mnd, aar);
    // Only exactly 100 stops here; a partial sick leave goes on and gets its percentage as the
    // heading.
    if (p == 100) {
        b.helSykemeldt = true;
        return b;
    }
    // The lookup makes the date's group the current one, which the special day and the
    // escalation below are read from.
    const ArbeidsDag* plan = HentArbeidsdag(ansatt, dag, mnd, aar);
    if (plan) {
        TidsromTilTekst(*plan, 1, b.ordinaer);
        TidsromTilTekst(*plan, 2, b.paalagt);
    }
    b.vindustittel =
        QStringLiteral("Arbeidstid ") + UkedagNavn(Ukedag(dag, mnd, aar)).toLower() + u' ' + DagMndTekst(dag, mnd);
    const int g = HentGruppeNrPaaDato(ansatt, dag, mnd, aar, true, true);
    if (p > 0 || g != 0) {
        // A group is taken only when there is a plan, which is also what makes it valid to
        // dereference plan for the note below.
        const List* gruppe = plan ? GjeldendeGruppe() : nullptr;
        const Fridag* fridag = gruppe ? FinnFridag(*gruppe, dag, mnd, aar) : nullptr;
        // A special day's name replaces the heading and leaves the rota week empty.
        if (fridag) {
            b.overskrift = TekstFraLagret(fridag->Navn);
        } else {
            if (p > 0)
                b.overskrift = QStringLiteral("Sykemeldt ") + DesimaltallTilTekst(p, 2 + 2, 2) + QStringLiteral(" %");
            else
                b.overskrift = u'"' + HentGruppeNavn(g).trimmed() + u'"';
            const int varianter = AntallTurnusUker(g);
            // A group with a single variant has no rota week to tell apart. The number is shown
            // one higher than calculated, so 0 becomes "Turnusuke 1".
            if (varianter > 1) {
                if (const Gruppe* periode = FinnGruppePaaDato(ansatt, dag, mnd, aar, false, true, true))
                    b.turnusuke = QStringLiteral("Turnusuke ") +
                                  QString::number(BeregnTurnusuke(*periode, varianter, dag, mnd, aar) + 1);
            }
        }
        if (gruppe && gruppe->OpptrappingAktiv) {
            const QString merknad = Opptrappingsmerknad(*plan, *gruppe);
            if (!merknad.isEmpty())
                b.merknad = QStringLiteral("Merk: ") + merknad;
        }
    }
    // The normal length and the rates are filled in even when the date has no group.
    b.normaltid =
        QStringLiteral("Arbeidsdagens lengde (Normaltid): ") + TimerTekst(HentNormaltid(ansatt, dag, mnd, aar));
    const std::array<QString, 3> forran = {QStringLiteral("Overtid I   : "), QStringLiteral("Overtid II  : "),
                                           QStringLiteral("Overtid III : ")};
    for (int k = 0; k < 3; ++k)
        b.overtid[std::size_t(k)] = forran[std::size_t(k)] + HentOvertidSatsTekst(ansatt, dag, mnd, aar, k + 1);
    return b;
}
