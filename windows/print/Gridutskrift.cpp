#include "windows/print/Gridutskrift.h"

#include <cmath>

int Gridutskrift::RaderPerSide(int hoeydeMm)
{
    return std::max(1, (hoeydeMm * 10 - 300) / 36);
}

Utskriftsjobb Gridutskrift::SkrivUtGrid(const QList<QStringList>& rader, const QList<int>& bredder,
                                        const QString& tittel, QPageLayout::Orientation retning, const Sideflate& flate)
{
    // Millimetres of the paper itself: pixels rounded to the resolution would lose a row now and then.
    const QSizeF mm = flate.side.size(QPageSize::Millimeter);
    const bool liggende = retning == QPageLayout::Landscape;
    const int breddeMm = static_cast<int>(liggende ? mm.height() : mm.width());
    const int hoeydeMm = static_cast<int>(liggende ? mm.width() : mm.height());
    // Tenths of a millimetre to device pixels.
    auto px = [&](double tiendedeler) { return static_cast<int>(std::lround(tiendedeler * flate.dpi / 254.0)); };
    auto skrift = [&](int hoeyde) {
        Skrift s;
        s.pikselhoeyde = px(hoeyde);
        return s;
    };

    const int perSide = RaderPerSide(hoeydeMm);
    const int sider = std::max(1, int((rader.size() + perSide - 1) / perSide));
    Utskriftsjobb jobb;
    jobb.tittel = tittel;
    jobb.retning = retning;
    for (int s = 0; s < sider; ++s) {
        Utskriftsside side;
        auto tekst = [&](int x, int y, const QString& t, int hoeyde, bool sentrert) {
            Tegneoperasjon op;
            op.art = Tegneoperasjon::Art::Tekst;
            op.rect = QRect(px(x), px(y), 0, 0);
            op.tekst = t;
            op.skrift = skrift(hoeyde);
            op.sentrert = sentrert;
            side.operasjoner << op;
        };
        auto strek = [&](int y) {
            Tegneoperasjon op;
            op.art = Tegneoperasjon::Art::Strek;
            op.rect = QRect(0, px(y), px(breddeMm * 10), std::max(1, px(5)));
            side.operasjoner << op;
        };
        tekst(breddeMm * 5, 20, tittel, 48, true);
        strek(100);
        strek(hoeydeMm * 10 - 200);
        tekst(breddeMm * 5, hoeydeMm * 10 - 150, QStringLiteral("Side: %1 av %2").arg(s + 1).arg(sider), 36, true);
        for (int i = 0; i < perSide; ++i) {
            const int r = s * perSide + i;
            if (r >= rader.size())
                break;
            int x = 0;
            const QStringList& celler = rader[r];
            for (int k = 0; k < celler.size(); ++k) {
                if (!celler[k].isEmpty())
                    tekst(x * 3, 110 + i * 36, celler[k], 36, false);
                x += k < bredder.size() ? bredder[k] : 0;
            }
        }
        jobb.sider << side;
    }
    return jobb;
}
