/*
 * Holds the typed text of a day's blocks and turns it into plan blocks once it has been checked.
 * Rows come from a chain of blocks or are typed cell by cell; valider walks them from the top and
 * stops at the first failure, and leggTilPlan later parses the same cells again. Both skip a row
 * whose from cell is blank. One static clipboard shared by the whole program keeps copies of both
 * grids of a day.
 */
#include "admin/groups/Dagplanrutenett.h"

#include "core/data/DatoKlokke.h"

namespace {
const QChar Anfoersel = u'"';
}

void Dagplanrutenett::tom()
{
    for (Rad& r : m_rader)
        r = Rad{};
}

void Dagplanrutenett::fyll(const TidsromKjede& kjede)
{
    tom();
    int rad = 0;
    for (const Tidsrom& t : kjede) {
        // Blocks beyond row 99 are dropped without notice, so a longer chain does not come back
        // whole from the grid.
        if (rad >= AntallRader)
            break;
        m_rader[rad++] = Rad{tidTekst(t.Start), tidTekst(t.Slutt), KategoriTekst(t.Kategori).trimmed()};
    }
}

void Dagplanrutenett::settInnRad(int rad)
{
    if (rad < 0 || rad >= AntallRader)
        return;
    // Goes from the bottom up so that each row is read before it is overwritten; from the top
    // down, row rad would be copied into every row below it.
    for (int i = AntallRader - 1; i > rad; --i)
        m_rader[i] = m_rader[i - 1];
    m_rader[rad] = Rad{};
}

void Dagplanrutenett::slettRad(int rad)
{
    if (rad < 0 || rad >= AntallRader)
        return;
    for (int i = rad; i < AntallRader - 1; ++i)
        m_rader[i] = m_rader[i + 1];
    m_rader[AntallRader - 1] = Rad{};
}

QString Dagplanrutenett::valider(int* feilRad) const
{
    // Holds the end of the last filled row, so rows must stand in time order: 08-12 followed by
    // 07-08 fails because 12 is later than 7.
    double forrigeTil = 0;
    for (int i = 0; i < AntallRader; ++i) {
        const Rad& r = m_rader[i];
        if (r[0].trimmed().isEmpty())
            continue;
        // Set before the checks, so every failure return below already names its row; the -1 after
        // the loop undoes it when all rows pass.
        if (feilRad)
            *feilRad = i;
        const double fra = TolkKlokkeslett(r[0]);
        const double til = TolkKlokkeslett(r[1]);
        if (fra < 0 || til < 0)
            return QStringLiteral("Ugyldig klokkeslett funnet!");
        if (Klokketid::stoerre(fra, til))
            return QStringLiteral("Ugyldig klokkeslett funnet. Klokkeslett til er mindre enn klokkeslett fra!");
        if (r[2].trimmed().isEmpty())
            return QStringLiteral("Ugyldig utfylling av felt. ") + Anfoersel + QStringLiteral("Type") + Anfoersel +
                   QStringLiteral(" feltet kan ikke være blankt");
        if (Klokketid::stoerre(forrigeTil, fra))
            return QStringLiteral("Ugyldig utfylling av felt. Klokkeslett fra og til må ikke overlappe hverandre.");
        if (TekstTilKategori(r[2], m_paalagt) == Tidskategori::Ingen)
            return QStringLiteral("Feil: Data angitt i ") + Anfoersel + QStringLiteral("Type") + Anfoersel +
                   QStringLiteral(" feltet er ukjent!");
        forrigeTil = til;
    }
    if (feilRad)
        *feilRad = -1;
    return {};
}

void Dagplanrutenett::leggTilPlan(ArbeidsDag& plan) const
{
    for (const Rad& r : m_rader) {
        if (r[0].trimmed().isEmpty())
            continue;
        // No result is tested here: a time that cannot be read would go into the plan as a
        // negative number.
        LeggTilTidsrom(plan, TekstTilKategori(r[2], m_paalagt), TolkKlokkeslett(r[0]), TolkKlokkeslett(r[1]));
    }
}

QStringList Dagplanrutenett::typer(bool paalagtOvertid)
{
    if (paalagtOvertid)
        return {QStringLiteral("Overtid I"), QStringLiteral("Overtid II"), QStringLiteral("Overtid III")};
    return {QStringLiteral("Normaltid"),         QStringLiteral("Fleksitid"),   QStringLiteral("Timer"),
            QStringLiteral("Overtid I"),         QStringLiteral("Overtid II"),  QStringLiteral("Overtid III"),
            QStringLiteral("Lunsj-ikke betalt"), QStringLiteral("Lunsj-betalt")};
}

QString Dagplanrutenett::tidTekst(double tid)
{
    const QString t = TimerTekst(tid);
    return Klokketid::mindre(tid, 10) ? u'0' + t : t;
}

std::optional<QString> Dagplanrutenett::tolkTid(const QString& tekst)
{
    const double tid = TolkKlokkeslett(tekst);
    if (tid < 0)
        return std::nullopt;
    return tidTekst(tid);
}

namespace {
struct Utklipp {
    bool harInnhold = false;
    Dagplanrutenett ordinaer{false};
    Dagplanrutenett paalagt{true};
};
Utklipp& utklipp()
{
    // Built on first use and kept until the program ends.
    static Utklipp u;
    return u;
}
} // namespace

namespace Dagutklipp {
bool harInnhold()
{
    return utklipp().harInnhold;
}

void kopier(const Dagplanrutenett& ordinaer, const Dagplanrutenett& paalagt)
{
    utklipp().ordinaer = ordinaer;
    utklipp().paalagt = paalagt;
    utklipp().harInnhold = true;
}

bool limInn(Dagplanrutenett& ordinaer, Dagplanrutenett& paalagt)
{
    if (!utklipp().harInnhold)
        return false;
    // The assignment copies the grid's kind as well as its rows, so the grids must come in the
    // same order as in kopier; swapped, each would accept the other's types.
    ordinaer = utklipp().ordinaer;
    paalagt = utklipp().paalagt;
    return true;
}

void tom()
{
    utklipp() = Utklipp{};
}
} // namespace Dagutklipp
