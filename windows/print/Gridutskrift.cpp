#include "windows/print/Gridutskrift.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Tenths of a millimetre on paper per screen pixel of a column.
constexpr double TiendedelerPerPiksel = 3.0;
constexpr double Radavstand = 36.0;

// The room across the paper, in screen pixels of columns at the scale.
double Rom(int breddeMm, double skala)
{
    return breddeMm * 10.0 / (TiendedelerPerPiksel * skala);
}

} // namespace

int Gridutskrift::RaderPerSide(int hoeydeMm, double skala)
{
    return std::max(1, static_cast<int>((hoeydeMm * 10 - 300) / (Radavstand * skala)));
}

double Gridutskrift::Skala(const QList<int>& bredder, int breddeMm)
{
    const double totalt = std::accumulate(bredder.cbegin(), bredder.cend(), 0.0) * TiendedelerPerPiksel;
    if (totalt <= breddeMm * 10.0)
        return 1.0;
    return std::max(MinsteSkala, breddeMm * 10.0 / totalt);
}

QList<QList<int>> Gridutskrift::Kolonnebaand(const QList<int>& bredder, int breddeMm, double skala)
{
    const double rom = Rom(breddeMm, skala);
    QList<QList<int>> baand;
    QList<int> naa;
    double brukt = 0;
    for (int k = 0; k < bredder.size(); ++k) {
        const int b = bredder[k];
        if (!naa.isEmpty() && b > 0 && brukt + b > rom) {
            baand << naa;
            naa.clear();
            brukt = 0;
            // The first column names the row: it begins every further band that has room for it.
            if (bredder[0] + b <= rom) {
                naa << 0;
                brukt = bredder[0];
            }
        }
        naa << k;
        brukt += b;
    }
    if (!naa.isEmpty() || baand.isEmpty())
        baand << naa;
    return baand;
}

Utskriftsjobb Gridutskrift::SkrivUtGrid(const QList<QStringList>& rader, const QList<int>& kolonnebredder,
                                        const QString& tittel, QPageLayout::Orientation retning, const Sideflate& flate)
{
    // A cell beyond the widths given takes no room of its own.
    QList<int> bredder = kolonnebredder;
    for (const QStringList& rad : rader)
        while (bredder.size() < rad.size())
            bredder << 0;
    // Millimetres of the paper itself: pixels rounded to the resolution would lose a row now and then.
    const QSizeF mm = flate.side.size(QPageSize::Millimeter);
    const bool liggende = retning == QPageLayout::Landscape;
    const int breddeMm = static_cast<int>(liggende ? mm.height() : mm.width());
    const int hoeydeMm = static_cast<int>(liggende ? mm.width() : mm.height());
    // Tenths of a millimetre to device pixels.
    auto px = [&](double tiendedeler) { return static_cast<int>(std::lround(tiendedeler * flate.dpi / 254.0)); };
    auto skrift = [&](double hoeyde) {
        Skrift s;
        s.pikselhoeyde = px(hoeyde);
        return s;
    };

    const double skala = Skala(bredder, breddeMm);
    const QList<QList<int>> baand = Kolonnebaand(bredder, breddeMm, skala);
    const int perSide = RaderPerSide(hoeydeMm, skala);
    const int radsider = std::max(1, int((rader.size() + perSide - 1) / perSide));
    const int sider = radsider * int(baand.size());
    Utskriftsjobb jobb;
    jobb.tittel = tittel;
    jobb.retning = retning;
    for (int s = 0; s < radsider; ++s) {
        for (int b = 0; b < baand.size(); ++b) {
            Utskriftsside side;
            auto tekst = [&](double x, double y, const QString& t, double hoeyde, bool sentrert) {
                Tegneoperasjon op;
                op.art = Tegneoperasjon::Art::Tekst;
                op.rect = QRect(px(x), px(y), 0, 0);
                op.tekst = t;
                op.skrift = skrift(hoeyde);
                op.sentrert = sentrert;
                side.operasjoner << op;
                return &side.operasjoner.last();
            };
            auto strek = [&](int y) {
                Tegneoperasjon op;
                op.art = Tegneoperasjon::Art::Strek;
                op.rect = QRect(0, px(y), px(breddeMm * 10), std::max(1, px(5)));
                side.operasjoner << op;
            };
            // A long title is drawn smaller rather than past the paper's edges.
            tekst(breddeMm * 5, 20, tittel, 48, true)->maksbredde = px(breddeMm * 10);
            strek(100);
            strek(hoeydeMm * 10 - 200);
            const int sidenr = s * int(baand.size()) + b + 1;
            tekst(breddeMm * 5, hoeydeMm * 10 - 150, QStringLiteral("Side: %1 av %2").arg(sidenr).arg(sider), 36, true);
            for (int i = 0; i < perSide; ++i) {
                const int r = s * perSide + i;
                if (r >= rader.size())
                    break;
                const QStringList& celler = rader[r];
                double x = 0;
                for (const int k : baand[b]) {
                    if (k < celler.size() && !celler[k].isEmpty())
                        tekst(x * TiendedelerPerPiksel * skala, 110 + i * Radavstand * skala, celler[k],
                              Radavstand * skala, false);
                    x += bredder[k];
                }
            }
            jobb.sider << side;
        }
    }
    return jobb;
}
