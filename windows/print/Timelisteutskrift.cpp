/*
 * Lays out an employee's timesheet on landscape pages, as one month or as an hour-sum report over
 * a range of dates. BokserCreate comes first and BokserFree last; in between, ToppTekst opens a
 * page, places and draws the heading boxes and decides which columns are in use. The day, sum and
 * balance rows take their edges from those boxes and draw through the single box liten, while one
 * PeriodeTotaler gathers the sums across rows and pages. Day data comes from the shared
 * TimelisteBuffer, which must hold the right month when a row is drawn.
 */
#include "windows/print/Timelisteutskrift.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <cmath>

#include "core/data/Aarstotaler.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstid.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/PaalagtOvertid.h"
#include "core/engine/Rekalkulering.h"
#include "core/engine/Skifttillegg.h"

namespace {

// The page height, in layout units, that one unit is a part of.
constexpr double EnheterPerSide = 28.4;
// Rows are measured at the landscape height of 28.4 units: 32 rows take 32 * 0.58 = 18.56 of them,
// which leaves room for the heading and a sum row of 1.25.
constexpr double Radhoeyde = 0.58;
constexpr int RaderPerSide = 32;

// A value of the form, or nothing for zero.
QString Verdi(double timer)
{
    // The formatted text is tested, not the number, so a tiny remainder that prints as 0.00 or
    // -0.00 leaves its cell empty too.
    const QString t = TimerTekst(timer);
    return t == QLatin1String("0.00") || t == QLatin1String("-0.00") ? QString() : t;
}

bool ErNull(double timer)
{
    return Verdi(timer).isEmpty();
}

} // namespace

// Starting at the portrait height lets BokserCreate work out the pen before ToppTekst has run.
Timelisteutskrift::Timelisteutskrift(const Sideflate& flate)
    : m_flate(flate), m_hoeyde(flate.hoeyde(QPageLayout::Portrait))
{}

// At a height of 2840 pixels one unit is 100 pixels and a day row 58. ToppTekst changes m_hoeyde
// on its way, so the same units give other pixels before and after that point.
int Timelisteutskrift::EnhetTilPunkter(double enheter) const
{
    return static_cast<int>(std::lround(enheter * m_hoeyde / EnheterPerSide));
}

// The function reads m_hoeyde at each call, so it follows a change of scale, but it must not
// outlive this object.
Boks::Enhet Timelisteutskrift::enhet() const
{
    return [this](double e) { return EnhetTilPunkter(e); };
}

// Needs an earlier ToppTekst, as there is no page before it. Do not keep the reference across
// another ToppTekst, since adding a job may move the pages.
Utskriftsside& Timelisteutskrift::side()
{
    return m_jobber.last().sider.last();
}

// Hands out the owning pointers themselves, so that BokserCreate and BokserFree can fill and reset
// them. A box left out here would still be null when it is drawn, and an array size above the
// number of entries would add null pointers that both loops follow.
std::array<std::unique_ptr<Boks>*, 22> Timelisteutskrift::alleBokser()
{
    return {&Overskrift,
            &navn,
            &avdeling,
            &lonnsnr,
            &Arbeidstidgruppe,
            &normaltid,
            &avspasering,
            &ferietilgode,
            &Utskriftsdato,
            &dato,
            &Fravaerskode,
            &kommentar,
            &inn,
            &ut,
            &inn2,
            &ut2,
            &Fleksitid,
            &timer,
            &o1,
            &o2,
            &o3,
            &liten};
}

void Timelisteutskrift::BokserCreate()
{
    // A height of 4960 pixels gives 0.01 * 4960 / 28.4 = 1.75, so a pen of 2 pixels.
    const int penn = EnhetTilPunkter(0.01);
    for (auto* b : alleBokser())
        *b = std::make_unique<Boks>(penn);
}

void Timelisteutskrift::BokserFree()
{
    for (auto* b : alleBokser())
        b->reset();
}

void Timelisteutskrift::SkrivutLogo(int X, int Y)
{
    const QString fil = QDir(Programkatalog).filePath(QStringLiteral("logo.bmp"));
    if (!QFileInfo::exists(fil))
        return;
    const QSize str = QImageReader(fil).size();
    // A picture that cannot be read has no size and is left out like an absent one; this also
    // keeps the division below from a zero height.
    if (str.isEmpty())
        return;
    // The height is fixed and the width follows the picture: 300 by 100 pixels become 7.5 by 2.5
    // units.
    const int h = EnhetTilPunkter(2.5);
    const int b = static_cast<int>(std::lround(double(h) * str.width() / str.height()));
    Tegneoperasjon op;
    op.art = Tegneoperasjon::Art::Bilde;
    op.rect = QRect(X, Y, b, h);
    op.bildefil = fil;
    side().operasjoner << op;
}

// Besides drawing the heading this sets what the rows below depend on: the column flags,
// NormaltidDenneMnd, Flex and the frames. It reads a.Status and AarstotalBuffer as they stand, so
// both must already belong to the employee. In a range report m and aa stay at the first month, so
// later pages are set up from that month too.
void Timelisteutskrift::ToppTekst(const QString& PeriodeTekst, int SideNr)
{
    Ansatt& a = *AnsattP;
    const bool qam = ErQam();
    OT1Benyttes = true;
    OT2Benyttes = true;
    // The third overtime column and the paid absence column share the box o3, so exactly one of
    // OT3Benyttes and BetFrBenyttes is true.
    OT3Benyttes = !qam;
    BetFrBenyttes = qam;
    // The range report keeps to the overtime columns.
    UB_benyttes = !m_hoursum && HarSkifttillegg(a, 1, m, aa);
    NormaltidDenneMnd = SummerNormaltidMaaned(a, m, aa);
    Flex = HarFleksitidIMaaned(a, m, aa);
    FleksitidForrigeMnd = Flex ? HentFleksitidForrigeMaaned(a, m, aa) : 0.0;

    // The portrait height is the width of the landscape page, so at this scale the right edge at
    // 27.9 of 28.4 units falls just inside the paper. It must be set anew here because the
    // previous page left m_hoeyde at the landscape height.
    m_hoeyde = m_flate.hoeyde(QPageLayout::Portrait);
    auto E = [this](double e) { return EnhetTilPunkter(e); };
    // Places boxes side by side from their left edges and links each to the next. Only the last
    // gets its right edge here; the others have 0 until skriv copies it from the neighbour, so
    // navn ends at 9.1 where avdeling begins. The rows read these right edges and therefore come
    // after the drawing.
    auto rad = [&](std::initializer_list<std::pair<Boks*, double>> bokser, double topp, double bunn, double hoeyre) {
        Boks* forrige = nullptr;
        for (const auto& [b, venstre] : bokser) {
            b->ramme = {E(venstre), E(topp), 0, E(bunn)};
            b->H_nabo = nullptr;
            b->U_nabo = nullptr;
            b->linje1.clear();
            b->linje2.clear();
            b->linje3.clear();
            if (forrige)
                forrige->H_nabo = b;
            forrige = b;
        }
        forrige->ramme.hoeyre = E(hoeyre);
    };
    rad({{Overskrift.get(), 1.1},
         {navn.get(), 4.8},
         {avdeling.get(), 9.1},
         {lonnsnr.get(), 11.9},
         {Arbeidstidgruppe.get(), 14.7},
         {normaltid.get(), 18.9},
         {avspasering.get(), 21.3},
         {ferietilgode.get(), 23.4},
         {Utskriftsdato.get(), 25.8}},
        2.5, 3.7, 27.9);
    rad({{dato.get(), 1.1},
         {Fravaerskode.get(), 2.4},
         {kommentar.get(), 4.8},
         {inn.get(), 11.1},
         {ut.get(), 12.5},
         {inn2.get(), 13.9},
         {ut2.get(), 15.3},
         {Fleksitid.get(), 16.7},
         {timer.get(), 19.0},
         {o1.get(), 21.2},
         {o2.get(), 23.4},
         {o3.get(), 25.6}},
        3.7, 4.6, 27.9);

    Overskrift->linje1 = QStringLiteral("Timeliste for");
    Overskrift->linje2 = PeriodeTekst;
    // A period of 14 characters is set in 12 points, one of 15 in 10, so that a date range fits
    // the box.
    Overskrift->Font.punkt = PeriodeTekst.size() < 15 ? 12 : 10;
    Overskrift->linjeavstand = 0.8;

    navn->linje1 = QStringLiteral("Navn");
    navn->linje3 = HentFulltNavn(a);
    const QString avd = TekstFraLagret(a.Avdeling).trimmed();
    const QString seksjon = TekstFraLagret(a.Seksjon).trimmed();
    // The lowest line is filled either way: with a section it stands there under the department,
    // without one the department moves down.
    avdeling->linje1 = QStringLiteral("Avdeling");
    avdeling->linje2 = seksjon.isEmpty() ? QString() : avd;
    avdeling->linje3 = seksjon.isEmpty() ? avd : seksjon;
    lonnsnr->linje1 = QStringLiteral("Lønnsnr");
    lonnsnr->linje3 = TekstFraLagret(a.Lonnsnr).trimmed();
    // Day 28 exists in every month and stands for its later part. A change of group between the
    // two days prints both names, the earlier one above; otherwise the name appears once.
    const QString gruppe1 = HentGruppeNavn(HentGruppeNrPaaDato(a, 1, m, aa, false, true));
    const QString gruppe28 = HentGruppeNavn(HentGruppeNrPaaDato(a, 28, m, aa, false, true));
    Arbeidstidgruppe->linje1 = QStringLiteral("Arbeidstidgruppe");
    Arbeidstidgruppe->linje2 = gruppe1 == gruppe28 ? QString() : gruppe1;
    Arbeidstidgruppe->linje3 = gruppe28;
    normaltid->linje1 = QStringLiteral("Normaltid");
    // Page number 0 means an unnumbered month sheet, which has room for the month's normal time; a
    // numbered report page shows its number instead.
    if (SideNr != 0) {
        normaltid->linje2 = QStringLiteral("   Side ") + QString::number(SideNr);
    } else {
        normaltid->linje2 = QStringLiteral("denne mnd");
        normaltid->linje3 = QStringLiteral("   ") + TimerTekst(NormaltidDenneMnd);
    }
    avspasering->linje1 = QStringLiteral("Avspasering");
    avspasering->linje3 = QStringLiteral("   ") + TimerTekst(a.Status.Avspasering);
    const AarsTotal& aar = AarstotalBuffer;
    // One box serves three purposes in this order: travel time if there is some, otherwise the
    // holiday left if the year began with a balance, otherwise the holiday taken. A balance of 25
    // with 10 days taken prints 15.
    const double reisetid = HarReisetidKode() ? SummerDager(a, m, aa, 1, DagerIMnd(m, aa), false, false).Reisetid : 0.0;
    if (reisetid > 0) {
        ferietilgode->linje1 = QStringLiteral("Reisetid");
        ferietilgode->linje3 = QStringLiteral("  ") + TimerTekst(reisetid);
    } else if (aar.InngaaendeFeriesaldo != 0) {
        ferietilgode->linje1 = QStringLiteral("Ferie til gode");
        ferietilgode->linje3 =
            QStringLiteral("  ") + QString::number(int(aar.InngaaendeFeriesaldo) - aar.BetFerieDager);
    } else {
        ferietilgode->linje1 = QStringLiteral("Ferie hittil i år");
        ferietilgode->linje3 = QStringLiteral("  ") + QString::number(aar.BetFerieDager);
    }
    HentDagensDato();
    Utskriftsdato->linje1 = QStringLiteral("Utskriftsdato");
    Utskriftsdato->linje3 = QStringLiteral(" %1/%2-%3").arg(DagensDag).arg(DagensMaaned).arg(DagensAar);

    dato->linje1 = QStringLiteral("Dato");
    Fravaerskode->linje1 = QStringLiteral("Fraværskode");
    kommentar->linje1 = QStringLiteral("Kommentar");
    inn->linje1 = QStringLiteral("INN");
    ut->linje1 = QStringLiteral("UT");
    inn2->linje1 = QStringLiteral("INN");
    ut2->linje1 = QStringLiteral("UT");
    if (Flex) {
        Fleksitid->linje1 = QStringLiteral("Fleksitid");
        if (!ErNull(FleksitidForrigeMnd))
            Fleksitid->linje2 = QStringLiteral("(o.f.=>") + TimerTekst(FleksitidForrigeMnd) + u')';
    } else {
        Fleksitid->linje1 = QStringLiteral("Timer +/-");
    }
    timer->linje1 = QStringLiteral("Timer");
    // With UB the box names two rates, because the cells below then hold overtime and supplement
    // as a pair. Without it only the overtime rate is shown, taken for the day passed in
    // dagUtenSkift.
    auto overtid = [&](Boks& b, int nivaa, int dagUtenSkift) {
        if (UB_benyttes) {
            QString skift;
            HentSkifttilleggTekst(a, nivaa, 1, m, aa, skift);
            b.linje1 = QStringLiteral("OT%1: ").arg(nivaa) + HentOvertidSatsTekst(a, 1, m, aa, nivaa) + u'/';
            b.linje2 = QStringLiteral("UB%1: ").arg(nivaa) + skift;
        } else {
            b.linje1 = QStringLiteral(" Overtid");
            b.linje2 = QStringLiteral("   ") + HentOvertidSatsTekst(a, dagUtenSkift, m, aa, nivaa);
        }
    };
    overtid(*o1, 1, 1);
    overtid(*o2, 2, 28);
    if (BetFrBenyttes) {
        o3->linje1 = QStringLiteral(" Betalt");
        o3->linje2 = QStringLiteral(" fravær");
    } else {
        overtid(*o3, 3, 28);
    }

    // Each page becomes a job of its own, so a report of three pages adds three jobs. Once it is
    // appended, side() means this new page.
    Utskriftsjobb jobb;
    jobb.tittel = QStringLiteral("Korvanta timeliste for ") + HentFulltNavn(a);
    if (SideNr > 1)
        jobb.tittel += QStringLiteral(" Side ") + QString::number(SideNr);
    jobb.retning = QPageLayout::Landscape;
    jobb.sider << Utskriftsside();
    m_jobber << jobb;
    // From here margins and row heights use the landscape height, while the frames keep the pixels
    // set above. On paper of 297 by 210 mm a unit shrinks to about 0.71 of its former size.
    m_hoeyde = m_flate.hoeyde(QPageLayout::Landscape);

    SkrivutLogo(Overskrift->ramme.venstre, EnhetTilPunkter(0.2));
    for (Boks* b : {Overskrift.get(),
                    navn.get(),
                    avdeling.get(),
                    lonnsnr.get(),
                    Arbeidstidgruppe.get(),
                    normaltid.get(),
                    avspasering.get(),
                    ferietilgode.get(),
                    Utskriftsdato.get(),
                    dato.get(),
                    Fravaerskode.get(),
                    kommentar.get(),
                    inn.get(),
                    ut.get(),
                    inn2.get(),
                    ut2.get(),
                    Fleksitid.get(),
                    timer.get(),
                    o1.get(),
                    o2.get(),
                    o3.get()})
        b->skriv(side(), enhet());
}

// Draws one cell by refilling liten. The neighbours are cleared so that the edges passed in stand.
// Line spacing is not set here, so callers set it first, and the frame stays in liten afterwards,
// which the dots in dagsrad rely on.
void Timelisteutskrift::celle(int venstre, int hoeyre, int topp, int bunn, const QString& tekst, double venstremarg,
                              double toppmarg, int punkt, bool fet, const QString& linje2)
{
    Boks& b = *liten;
    b.ramme = {venstre, topp, hoeyre, bunn};
    b.H_nabo = nullptr;
    b.U_nabo = nullptr;
    b.linje1 = tekst;
    b.linje2 = linje2;
    b.linje3.clear();
    b.venstremarg = venstremarg;
    b.toppmarg = toppmarg;
    b.Font.punkt = punkt;
    b.Font.fet = fet;
    b.skriv(side(), enhet());
}

// Prints one day and adds its figures to sum. When lesbar is true, TimelisteBuffer must hold the
// month mnd/aar, which in a range report may differ from m and aa.
void Timelisteutskrift::dagsrad(int d, int mnd, int aar, int topp, bool hoursum, bool lesbar, PeriodeTotaler& sum)
{
    const int bunn = topp + EnhetTilPunkter(Radhoeyde);
    const QString ukedag = UkedagNavn(Ukedag(d, mnd, aar)).toLower();
    liten->linjeavstand = 0.47;
    // In a month sheet a one-digit day starts 0.27 units further in than a two-digit one, which
    // brings 9 and 10 roughly into line on their last digit.
    if (hoursum)
        celle(dato->ramme.venstre, Fravaerskode->ramme.venstre, topp, bunn, DagMndTekst(d, mnd) + u' ' + ukedag.left(1),
              0.03, 0.015);
    else
        celle(dato->ramme.venstre, Fravaerskode->ramme.venstre, topp, bunn,
              QString::number(d) + QStringLiteral(". ") + ukedag.left(2), d >= 10 ? 0.05 : 0.32, 0.015);

    // A day whose month could not be read keeps its frames and its date only.
    const DagTider tom;
    const DagTider& dag = lesbar ? TimelisteBuffer.Dato[std::size_t(d - 1)] : tom;
    celle(Fravaerskode->ramme.venstre, Fravaerskode->ramme.hoeyre, topp, bunn,
          lesbar ? AlleFravaerskoder.HentVisningstekst(dag.DagsStatus) : QString(), 0.32, 0.015);
    QString merknad = TekstFraLagret(dag.merknad);
    // The day's own note comes first; the description of its absence code only fills an empty one.
    if (merknad.isEmpty() && lesbar)
        merknad = AlleFravaerskoder.HentBeskrivelse(dag.DagsStatus);
    celle(kommentar->ramme.venstre, kommentar->ramme.hoeyre, topp, bunn, merknad, 0.1, 0.075, 8);

    // Slots count from 1, the arrays from 0. A status code other than a blank or zero byte is put
    // right after the time.
    auto stempling = [&](int slot) {
        const auto i = std::size_t(slot - 1);
        const char kode = dag.Statuskoder[i];
        QString t = TimerTekst(dag.Stemplingstider[i]).trimmed();
        if (kode != ' ' && kode != '\0')
            t += TekstFraLagret(QByteArray(1, kode));
        return t;
    };
    auto brukt = [&](int slot) { return slot >= 1 && SlotBrukt(dag, slot); };
    // The row has room for the first and the last pair only. With n = 6, slots 1, 2, 5 and 6 are
    // printed and 3 and 4 are left out; with n = 4 all are shown, and with n = 2 the second pair
    // stays empty.
    const int n = lesbar ? AntallStemplinger(dag) : 0;
    // INN is printed when either slot of its pair is used, so a departure without an arrival still
    // shows what slot 1 holds. UT needs its own slot.
    const QString inn1 = brukt(1) || brukt(2) ? stempling(1) : QString();
    const QString ut1 = brukt(2) ? stempling(2) : QString();
    const QString inn2t = n > 2 && (brukt(n - 1) || brukt(n)) ? stempling(n - 1) : QString();
    const QString ut2t = n > 2 && brukt(n) ? stempling(n) : QString();
    celle(inn->ramme.venstre, inn->ramme.hoeyre, topp, bunn, inn1, 0.1, 0.065);
    celle(ut->ramme.venstre, ut->ramme.hoeyre, topp, bunn, ut1, 0.1, 0.065);
    // prikk draws in the cell liten held last, so each call must directly follow its cell: first
    // the right end of UT, then the left end of the second INN, on either side of their common
    // border.
    if (n > 4)
        liten->prikk(side(), enhet(), false);
    celle(inn2->ramme.venstre, inn2->ramme.hoeyre, topp, bunn, inn2t, 0.1, 0.065);
    if (n > 4)
        liten->prikk(side(), enhet(), true);
    celle(ut2->ramme.venstre, ut2->ramme.hoeyre, topp, bunn, ut2t, 0.1, 0.065);

    PeriodeTotaler t;
    if (lesbar)
        t = BeregnDag(*AnsattP, dag, false, d, mnd, aar);
    // One column serves two purposes: flexitime, or without it the day's balance, which is left at
    // 0 in a month without normal time. sum.Fleksitid gathers whichever of them is shown.
    const double fleks = Flex ? t.Fleksitid : (NormaltidDenneMnd != 0 ? t.DagSaldo : 0.0);
    // Paid absence and sick hours count as hours: 4 worked, 2 paid absence and 1.5 sick give 7.5.
    const double timerSum = t.Timer + t.Betfravaer + t.Syketimer;
    celle(Fleksitid->ramme.venstre, Fleksitid->ramme.hoeyre, topp, bunn, Verdi(fleks), 0.8, 0.065);
    celle(timer->ramme.venstre, timer->ramme.hoeyre, topp, bunn, Verdi(timerSum), 0.8, 0.065);
    const double ot[] = {t.OvertidI, t.OvertidII, t.OvertidIII};
    const double ub[] = {t.SkifttilleggI, t.SkifttilleggII, t.SkifttilleggIII};
    Boks* kolonner[] = {o1.get(), o2.get(), o3.get()};
    // With UB the pair is printed as soon as one half is not zero, so a supplement without
    // overtime still shows; the cell is empty only when both are zero.
    for (int k = 0; k < 3; ++k) {
        const Boks& b = *kolonner[k];
        if (k == 2 && BetFrBenyttes)
            celle(b.ramme.venstre, b.ramme.hoeyre, topp, bunn, Verdi(t.Betfravaer), 0.8, 0.065);
        else if (UB_benyttes && !(ErNull(ot[k]) && ErNull(ub[k])))
            celle(b.ramme.venstre, b.ramme.hoeyre, topp, bunn, TimerTekst(ot[k]) + u'/' + TimerTekst(ub[k]), 0.3,
                  0.065);
        else
            celle(b.ramme.venstre, b.ramme.hoeyre, topp, bunn, Verdi(ot[k]), 0.8, 0.065);
    }

    // The numbers are added, not the printed texts, so a remainder too small to show in its cell
    // still counts.
    sum.Timer += t.Timer;
    sum.Fleksitid += fleks;
    sum.Betfravaer += t.Betfravaer;
    sum.Syketimer += t.Syketimer;
    sum.OvertidI += t.OvertidI;
    sum.OvertidII += t.OvertidII;
    sum.OvertidIII += t.OvertidIII;
    sum.SkifttilleggI += t.SkifttilleggI;
    sum.SkifttilleggII += t.SkifttilleggII;
    sum.SkifttilleggIII += t.SkifttilleggIII;
}

// desimaler adds the decimal value in brackets under the hours and the plain overtime sums. The
// report asks for it; the month sheet does not, as saldorad prints decimals there.
void Timelisteutskrift::sumrad(int topp, const PeriodeTotaler& sum, bool desimaler)
{
    const int bunn = topp + EnhetTilPunkter(1.25);
    liten->linjeavstand = 0.47;
    auto desimal = [desimaler](double x) {
        return desimaler && !ErNull(x) ? u'(' + DesimalTekstKomma(x) + u')' : QString();
    };
    celle(ut2->ramme.venstre, Fleksitid->ramme.venstre, topp, bunn, QStringLiteral("SUM"), 0.02, 0.2);
    celle(Fleksitid->ramme.venstre, Fleksitid->ramme.hoeyre, topp, bunn,
          NormaltidDenneMnd != 0 || Flex ? u' ' + TimerTekst(sum.Fleksitid) : QString(), 0.02, 0.2);
    const double timerSum = sum.Timer + sum.Betfravaer + sum.Syketimer;
    celle(timer->ramme.venstre, timer->ramme.hoeyre, topp, bunn, u' ' + TimerTekst(timerSum), 0.02, 0.2, 10, false,
          desimal(timerSum));
    const double ot[] = {sum.OvertidI, sum.OvertidII, sum.OvertidIII};
    const double ub[] = {sum.SkifttilleggI, sum.SkifttilleggII, sum.SkifttilleggIII};
    Boks* kolonner[] = {o1.get(), o2.get(), o3.get()};
    for (int k = 0; k < 3; ++k) {
        const Boks& b = *kolonner[k];
        if (k == 2 && BetFrBenyttes)
            celle(b.ramme.venstre, b.ramme.hoeyre, topp, bunn, u' ' + TimerTekst(sum.Betfravaer), 0.02, 0.2);
        else if (UB_benyttes)
            celle(b.ramme.venstre, b.ramme.hoeyre, topp, bunn, u' ' + TimerTekst(ot[k]) + u'/' + TimerTekst(ub[k]), 0.3,
                  0.2);
        else
            celle(b.ramme.venstre, b.ramme.hoeyre, topp, bunn, u' ' + TimerTekst(ot[k]), 0.02, 0.2, 10, false,
                  desimal(ot[k]));
    }
}

// The hours and overtime come from the month-to-date totals in TimelisteBuffer, not from the
// printed days. Only the supplements are taken from sum.
void Timelisteutskrift::saldorad(int topp, const PeriodeTotaler& sum)
{
    const int bunn = topp + EnhetTilPunkter(1.25);
    const Tider& b = TimelisteBuffer;
    auto desimal = [](double x) { return ErNull(x) ? QString() : u'(' + DesimalTekstKomma(x) + u')'; };
    auto celleFet = [&](const Boks& k, const QString& tekst, double venstremarg, const QString& linje2 = QString()) {
        celle(k.ramme.venstre, k.ramme.hoeyre, topp, bunn, tekst, venstremarg, 0.019, 10, true, linje2);
    };
    liten->linjeavstand = 0.47;
    celle(ut2->ramme.venstre, Fleksitid->ramme.venstre, topp, bunn, QStringLiteral("SALDO"), 0.02, 0.019, 10, true);
    if (Flex)
        celleFet(*Fleksitid, TimerTekst(b.FlexitidHitilMnd), 0.02);
    else
        celleFet(*Fleksitid,
                 u' ' + TimerTekst(SummerDager(*AnsattP, m, aa, 1, DagerIMnd(m, aa), false, false).DagSaldo), 0.02);
    const double timerSaldo = b.TimerHitilMnd + b.BetfravaerHitilMnd + b.SyketimerHitilMnd;
    celleFet(*timer, u' ' + TimerTekst(timerSaldo), 0.02, desimal(timerSaldo));
    const double ot[] = {b.OvertidHitilMndI, b.OvertidHitilMndII,
                         BetFrBenyttes ? b.BetfravaerHitilMnd : b.OvertidHitilMndIII};
    const double ub[] = {sum.SkifttilleggI, sum.SkifttilleggII, sum.SkifttilleggIII};
    Boks* kolonner[] = {o1.get(), o2.get(), o3.get()};
    for (int k = 0; k < 3; ++k) {
        // A paid absence column holds one figure even with UB, so it takes the other branch.
        if (UB_benyttes && !(k == 2 && BetFrBenyttes))
            celleFet(*kolonner[k], u' ' + TimerTekst(ot[k]) + u'/' + TimerTekst(ub[k]), 0.3,
                     ot[k] + ub[k] > 0 ? u'(' + DesimalTekstKomma(ot[k]) + u'/' + DesimalTekstKomma(ub[k]) + u')'
                                       : QString());
        else
            celleFet(*kolonner[k], u' ' + TimerTekst(ot[k]), 0.02, desimal(ot[k]));
    }
}

// Expects TimelisteBuffer and the employee's status to be filled for m and aa, and the boxes to
// exist.
void Timelisteutskrift::SkrivUtTimeliste()
{
    m_hoursum = false;
    ToppTekst(MaanedNavn(m) + u' ' + QString::number(aa), 0);
    PeriodeTotaler sum;
    const int topp0 = dato->ramme.bunn;
    const int dager = DagerIMnd(m, aa);
    // Each top is worked out from the day number, so rounding does not pile up: at a height of
    // 2000 pixels day 31 starts 1225 pixels down, while 30 rounded rows of 41 would give 1230.
    for (int d = 1; d <= dager; ++d)
        dagsrad(d, m, aa, topp0 + EnhetTilPunkter((d - 1) * Radhoeyde), false, true, sum);
    const int etter = topp0 + EnhetTilPunkter(dager * Radhoeyde);

    Boks fot(liten->Penn);
    // The footer fills the space left of the sum and balance rows; its 2.5 units equal their two
    // heights of 1.25.
    fot.ramme = {dato->ramme.venstre, etter, ut2->ramme.venstre, etter + EnhetTilPunkter(2.5)};
    fot.venstremarg = 0.8;
    fot.toppmarg = 0.6;
    fot.linjeavstand = 0.6;
    const AnsattStatus& s = AnsattP->Status;
    // A month counts as closed once the last stamping lies in a later one: with the last stamping
    // in May, April gets the signature lines and May the notice.
    if (MndNr(m, aa) < MndNr(s.SisteStemplingMnd, s.SisteStemplingAar)) {
        fot.linje2 = QStringLiteral("______     ______________________              ______     ______________________");
        fot.linje3 = QStringLiteral(
            " dato              ansatt                                           dato                  leder     ");
    } else {
        fot.linje2 = QStringLiteral(" MERK: DENNE MÅNEDEN ER IKKE AVSLUTTET ENDA !");
    }
    fot.skriv(side(), enhet());
    sumrad(etter, sum, false);
    saldorad(etter + EnhetTilPunkter(1.25), sum);
}

void Timelisteutskrift::SkrivHoursumRapport(const QDate& fra, const QDate& til)
{
    m_hoursum = true;
    m = fra.month();
    aa = fra.year();
    Ansatt& a = *AnsattP;
    // The short date of the Norwegian desktop the form was made for, whatever the machine's locale.
    const QLocale sted(QLocale::NorwegianBokmal, QLocale::Norway);
    const QString periode = sted.toString(fra, QLocale::ShortFormat) + u'-' + sted.toString(til, QLocale::ShortFormat);
    // A month that cannot be read after one that could prints its days by date alone: the working
    // timesheet still holds the earlier month.
    bool lesbar = HarTimeliste(a, fra.month(), fra.year());
    // The heading prints figures from a.Status, so the status is read before ToppTekst.
    if (lesbar)
        LesStatus(a);
    // Days before the first readable month are skipped and take no row. If January cannot be read
    // but February can, a range from 15 January starts with 1 February.
    bool startet = lesbar;
    int sideNr = 1;
    ToppTekst(periode, sideNr);
    PeriodeTotaler sum;
    int rad = 0;
    for (QDate d = fra; d <= til; d = d.addDays(1)) {
        // A later month is opened on its first day; the month of fra was opened above and is not
        // opened twice when the range begins on the 1st.
        if (d != fra && d.day() == 1) {
            lesbar = HarTimeliste(a, d.month(), d.year());
            if (lesbar)
                LesStatus(a);
            startet = startet || lesbar;
        }
        if (!startet)
            continue;
        // The page is changed only when another row is waiting: 32 days fit on one page with the
        // sum below them, and the 33rd opens page 2. sum runs on across pages and is printed once,
        // on the last.
        if (rad == RaderPerSide) {
            ToppTekst(periode, ++sideNr);
            rad = 0;
        }
        dagsrad(d.day(), d.month(), d.year(), dato->ramme.bunn + EnhetTilPunkter(rad * Radhoeyde), true, lesbar, sum);
        ++rad;
    }
    sumrad(dato->ramme.bunn + EnhetTilPunkter(rad * Radhoeyde), sum, true);
}
