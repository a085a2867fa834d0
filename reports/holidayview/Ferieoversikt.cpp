/*
 * Builds the holiday sheet and the texts around it: month list, file name, legend, month headers
 * and employee rows. BehandleFerieAnsatt condenses a timesheet into a Ferierad while employees are
 * read; ByggArk later writes the collected rows, block by block, through SkrivMaanedshode and
 * SkrivRad. The methods are static and share no state except the sheet handed to them, so the row
 * numbers passed along decide where everything lands.
 */
#include "reports/holidayview/Ferieoversikt.h"

#include "core/data/DatoKlokke.h"
#include "core/data/Tider.h"
#include "core/engine/Ansatt.h"
#include "reports/frame/Regneark.h"

namespace {

constexpr int Navnebredde = 28;
constexpr int Dagbredde = 4;

} // namespace

QList<QPair<int, int>> Ferieoversikt::Maanedsliste(const QDate& idag)
{
    QList<QPair<int, int>> liste;
    // The year runs down past the loop's end, with the month wrapping from 1 to 12. For a day in
    // May 2026 the list starts at May 2027 and ends at January 2017: 5 months of 2027 and ten full
    // years, 125 entries.
    for (int aar = idag.year() + 1, mnd = idag.month(); aar >= idag.year() - 9;) {
        liste << qMakePair(mnd, aar);
        if (--mnd == 0) {
            mnd = 12;
            --aar;
        }
    }
    return liste;
}

QString Ferieoversikt::Maanedstekst(int mnd, int aar)
{
    return MaanedNavn(mnd) + u' ' + QString::number(aar);
}

QString Ferieoversikt::Filnavn(const QDate& idag, bool pdf)
{
    return QStringLiteral("Holidayview pr ") + idag.toString(QStringLiteral("dd.MM.yyyy")) +
           (pdf ? QStringLiteral(".pdf") : QStringLiteral(".xlsx"));
}

void Ferieoversikt::SkrivForklaring(Regneark& ark)
{
    const QString tekster[] = {QStringLiteral("Off. fridager"), QStringLiteral("Planlagt ferie"),
                               QStringLiteral("Benyttet ferie"), QStringLiteral("Syk/Sykmeldt"),
                               QStringLiteral("annet")};
    // Pairs with tekster by index, so both arrays must keep the same order and length as the
    // loop's 5. Syk has no fill colour, and its sample is therefore the letter that SkrivRad
    // writes.
    const Dagmerke merker[] = {Dagmerke::Fridag, Dagmerke::PlanlagtFerie, Dagmerke::BenyttetFerie, Dagmerke::Syk,
                               Dagmerke::Fravaer};
    for (int i = 0; i < 5; ++i) {
        ark.skrivTekst(i + 1, 1, tekster[i] + QStringLiteral(" = "));
        if (merker[i] == Dagmerke::Syk)
            ark.skrivTekst(i + 1, 2, QStringLiteral("S"));
        else
            ark.settFyll(i + 1, 2, Fyllfarge(merker[i]));
    }
    ark.skrivTekst(2, 13, QStringLiteral("Holidayview/fravær"));
    ark.settFet(2, 13);
    ark.settPunkt(2, 13, 14);
    ark.settKolonnebredde(1, 1, Navnebredde);
    ark.settKolonnebredde(2, SisteKolonne, Dagbredde);
}

void Ferieoversikt::SkrivMaanedshode(Regneark& ark, int rad, int mnd, int aar)
{
    ark.skrivTekst(rad, 1, QStringLiteral("Ansatte"));
    ark.skrivTekst(rad, 2, Maanedstekst(mnd, aar));
    // The title row is styled over all 32 columns even in a short month, while the three rows
    // below it are boxed only for days that exist.
    for (int k = 1; k <= SisteKolonne; ++k) {
        ark.settFet(rad, k);
        ark.boks(rad, k);
        ark.settFyll(rad, k, Hodefyll);
    }
    ark.slaaSammen(rad, 2, SisteKolonne);

    const QString etiketter[] = {QStringLiteral("Uke"), QStringLiteral("Dato"), QStringLiteral("Ukedag")};
    for (int i = 0; i < 3; ++i) {
        ark.skrivTekst(rad + 1 + i, 1, etiketter[i]);
        ark.settHoeyrejustert(rad + 1 + i, 1);
    }
    for (int d = 1; d <= DagerIMnd(mnd, aar); ++d) {
        const int k = Dagkolonne(d);
        const int ukedag = Ukedag(d, mnd, aar);
        // The week number stands only in columns where Ukedag gives 1, so a month's first days can
        // be without one. QDate counts ISO weeks, where early January may still belong to week 52
        // or 53.
        if (ukedag == 1)
            ark.skrivTekst(rad + 1, k, QString::number(QDate(aar, mnd, d).weekNumber()));
        ark.skrivTekst(rad + 2, k, QString::number(d));
        ark.skrivTekst(rad + 3, k, UkedagNavn(ukedag).left(2));
        for (int i = 1; i <= 3; ++i)
            ark.boks(rad + i, k);
    }
}

Ferierad Ferieoversikt::BehandleFerieAnsatt(const Ansatt& ansatt, const Tider& tider, int mnd, int aar)
{
    // The timesheet must be that of the given month. Day d sits at index d - 1 in both arrays, and
    // places after the month's last day keep the mark Ingen. Only days with a note take space in
    // kommentarer.
    Ferierad r;
    r.navn = HentFulltNavn(ansatt);
    for (int d = 1; d <= DagerIMnd(mnd, aar); ++d) {
        Dagmerking m = MerkAnsattDag(ansatt, tider.Dato[static_cast<std::size_t>(d - 1)], d, mnd, aar);
        r.merker[static_cast<std::size_t>(d - 1)] = m.merke;
        if (!m.kommentar.isEmpty())
            r.kommentarer.emplace_back(d, std::move(m.kommentar));
    }
    return r;
}

void Ferieoversikt::SkrivRad(Regneark& ark, int rad, const Ferierad& ferierad, int dager)
{
    // Names and marks are plain texts: never read as a formula, whatever a name holds.
    ark.skrivTekst(rad, 1, ferierad.navn);
    for (int d = 1; d <= dager; ++d) {
        const Dagmerke merke = ferierad.merker[static_cast<std::size_t>(d - 1)];
        // Syk is tested before the colour because Fyllfarge gives -1 for it, just as for Ingen,
        // whose cell is left untouched.
        if (merke == Dagmerke::Syk)
            ark.skrivTekst(rad, Dagkolonne(d), QStringLiteral("S"));
        else if (const int farge = Fyllfarge(merke); farge >= 0)
            ark.settFyll(rad, Dagkolonne(d), farge);
    }
    for (const auto& [d, tekst] : ferierad.kommentarer)
        ark.settKommentar(rad, Dagkolonne(d), tekst);
}

std::vector<Blokkplass> Ferieoversikt::ByggArk(std::vector<Maanedsblokk> blokker, Regneark& ark)
{
    // A streamed sheet gets each row as soon as it is whole, and a block's rows are let go once
    // written, so the rows and the finished sheet are never held in full at once.
    SkrivForklaring(ark);
    ark.skrivUt(ForsteRad - 1);
    std::vector<Blokkplass> plasser;
    int rad = ForsteRad;
    for (Maanedsblokk& b : blokker) {
        // The first block has its header in rows 6 to 9. With two employees they take rows 10 and
        // 11, so sisteRad is 11 and the next block starts at 12; with none, sisteRad is 9.
        Blokkplass p;
        p.hodeRad = rad;
        SkrivMaanedshode(ark, rad, b.mnd, b.aar);
        rad += Hoderader;
        ark.skrivUt(rad - 1);
        const int dager = DagerIMnd(b.mnd, b.aar);
        for (const Ferierad& r : b.rader) {
            SkrivRad(ark, rad, r, dager);
            ark.skrivUt(rad++);
        }
        // Swapping with an empty temporary gives the memory back at once; clear() would keep the
        // vector's capacity.
        std::vector<Ferierad>().swap(b.rader);
        p.sisteRad = rad - 1;
        plasser.push_back(p);
    }
    return plasser;
}
