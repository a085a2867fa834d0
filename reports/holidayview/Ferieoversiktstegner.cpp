/*
 * Lays the finished sheet out on pages and paints them. The constructor does all the layout: it
 * scales the columns to the page width and deals the sheet rows out to pages, using the block
 * positions from ByggArk. tegnSide, tegnRad and celleflate then only read that layout, so a cell
 * is painted where celleflate says it lies. Coordinates are in points throughout, and tegnSide
 * scales them to the device. The sheet is held by reference and must outlive this object and stay
 * unchanged.
 */
#include "reports/holidayview/Ferieoversiktstegner.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <map>

#include "reports/frame/Regneark.h"

namespace {

constexpr double Marg = 28;      // points on every side
constexpr double Radhoeyde = 13; // points
constexpr double Tekstmarg = 1.5;
constexpr double Standardbredde = 8.43; // a column with no width set, in characters

int RaderPerSide()
{
    // (595.28 - 56) / 13 is 41.48, cut down to 41 whole rows.
    return static_cast<int>((Ferieoversiktstegner::SideHoeyde - 2 * Marg) / Radhoeyde);
}

} // namespace

Ferieoversiktstegner::Ferieoversiktstegner(const Regneark& ark, const std::vector<Blokkplass>& blokker) : m_ark(ark)
{
    // At least the name column and 31 days are laid out, and more if the sheet has cells further
    // right. The drawing code indexes m_x by cell column and relies on this.
    m_kolonner = Ferieoversikt::SisteKolonne;
    for (const auto& [posisjon, c] : ark.celler())
        m_kolonner = std::max(m_kolonner, posisjon.second);
    std::vector<double> bredder;
    double sum = 0;
    for (int k = 1; k <= m_kolonner; ++k) {
        const double b = ark.kolonnebredde(k);
        bredder.push_back(b > 0 ? b : Standardbredde);
        sum += bredder.back();
    }
    // The widths are in characters and are stretched or shrunk to fill the page between its
    // margins. With a name column of 28 and 31 day columns of 4 the sum is 152, so a character
    // gets 785.89 / 152 = 5.17 points and a day column about 20.7.
    const double skala = (SideBredde - 2 * Marg) / sum;
    m_x.push_back(Marg);
    // Column k reaches from m_x[k - 1] to m_x[k], which leaves m_x with one entry more than there
    // are columns.
    for (const double b : bredder)
        m_x.push_back(m_x.back() + b * skala);

    const int perSide = RaderPerSide();
    Side side;
    const auto nySide = [&] {
        m_sider.push_back(std::move(side));
        side = Side{};
    };
    const auto legg = [&](int rad, bool rutenett) {
        side.rader.push_back(rad);
        side.rutenett.push_back(rutenett);
    };
    for (int rad = 1; rad < Ferieoversikt::ForsteRad; ++rad)
        legg(rad, false);
    for (const Blokkplass& b : blokker) {
        const int foersteAnsatt = b.hodeRad + Ferieoversikt::Hoderader;
        // A block with employees needs room for its four header rows and the first employee, 5
        // rows; an empty one needs 4. After the legend and a block of 30 employees the page holds
        // 5 + 4 + 30 = 39 rows, and as 39 + 5 is over 41 the next block opens a new page.
        const int hode = Ferieoversikt::Hoderader + (b.sisteRad >= foersteAnsatt ? 1 : 0);
        // A month's header never stands alone at the foot of a page.
        if (static_cast<int>(side.rader.size()) + hode > perSide)
            nySide();
        for (int r = b.hodeRad; r < foersteAnsatt; ++r)
            legg(r, false);
        for (int r = foersteAnsatt; r <= b.sisteRad; ++r) {
            // Tested before each employee row, so a page is broken only when another row is
            // waiting, and repeated headers are never left without one. A continued page holds 4
            // header rows and up to 37 employees.
            if (static_cast<int>(side.rader.size()) >= perSide) {
                nySide();
                for (int h = b.hodeRad; h < foersteAnsatt; ++h)
                    legg(h, false);
            }
            legg(r, true);
        }
    }
    // The page being filled is not yet in m_sider. With no blocks at all this still gives one
    // page, with the legend.
    nySide();
}

const QFont& Ferieoversiktstegner::skrift(const Regneark::Stil& stil) const
{
    // A sheet uses few kinds of type, so each is made once.
    const std::pair<int, bool> noekkel{stil.punkt, stil.fet};
    auto it = m_skrifter.find(noekkel);
    if (it == m_skrifter.end()) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setHintingPreference(QFont::PreferNoHinting);
        // The painter is scaled so that one unit is one point, which makes a pixel size here a
        // size in points on any device. A style of 14 gives 13, and one with no size set gives 7.
        f.setPixelSize(stil.punkt > 0 ? stil.punkt - 1 : 7); // points of the page
        f.setBold(stil.fet);
        it = m_skrifter.emplace(noekkel, f).first;
    }
    // The reference stays good when more fonts are added, since a std::map does not move its
    // elements.
    return it->second;
}

QRectF Ferieoversiktstegner::celleflate(int side, int rad, int kolonne) const
{
    if (side < 0 || side >= antallSider() || kolonne < 1 || kolonne > m_kolonner)
        return {};
    const auto& rader = m_sider[static_cast<std::size_t>(side)].rader;
    // Header rows recur on later pages, so a sheet row is looked up within the page; its place in
    // the list, not its row number, gives the height.
    const auto it = std::find(rader.begin(), rader.end(), rad);
    if (it == rader.end())
        return {};
    const double y = Marg + static_cast<double>(it - rader.begin()) * Radhoeyde;
    const auto k = static_cast<std::size_t>(kolonne);
    return QRectF(m_x[k - 1], y, m_x[k] - m_x[k - 1], Radhoeyde);
}

void Ferieoversiktstegner::tegnSide(QPainter& p, int side) const
{
    p.save();
    // Everything after this is drawn in points, whatever the device's resolution. The page number
    // is not checked here, so it must lie from 0 to antallSider() - 1.
    p.scale(p.device()->width() / SideBredde, p.device()->height() / SideHoeyde);
    p.fillRect(QRectF(0, 0, SideBredde, SideHoeyde), Qt::white);
    const Side& s = m_sider[static_cast<std::size_t>(side)];

    // The grid a spreadsheet shows, light, under each run of employee rows.
    p.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 0.3));
    for (std::size_t i = 0; i < s.rader.size();) {
        if (!s.rutenett[i]) {
            ++i;
            continue;
        }
        // Finds the end of the run of employee rows starting at i. The horizontal lines begin
        // below the run's first row, leaving its upper edge to the header's own borders.
        std::size_t slutt = i;
        while (slutt < s.rader.size() && s.rutenett[slutt])
            ++slutt;
        const double topp = Marg + static_cast<double>(i) * Radhoeyde;
        const double bunn = Marg + static_cast<double>(slutt) * Radhoeyde;
        // y grows by repeated addition, and the 0.01 keeps rounding from losing the bottom line.
        for (double y = topp + Radhoeyde; y <= bunn + 0.01; y += Radhoeyde)
            p.drawLine(QPointF(m_x.front(), y), QPointF(m_x.back(), y));
        for (const double x : m_x)
            p.drawLine(QPointF(x, topp), QPointF(x, bunn));
        i = slutt;
    }
    // The cells come after the grid so that their fills cover its lines.
    for (std::size_t i = 0; i < s.rader.size(); ++i)
        tegnRad(p, s.rader[i], Marg + static_cast<double>(i) * Radhoeyde);
    p.restore();
}

void Ferieoversiktstegner::tegnRad(QPainter& p, int rad, double y) const
{
    const auto& celler = m_ark.celler();
    // The cells are ordered by row and then column, and columns start at 1, so these two bounds
    // enclose exactly this row's cells.
    const auto fra = celler.lower_bound({rad, 0});
    const auto til = celler.lower_bound({rad + 1, 0});
    if (fra == til)
        return;
    const Regneark::Sammenslaaing* sammen = nullptr;
    for (const auto& s : m_ark.sammenslaainger())
        if (s.rad == rad)
            sammen = &s;

    for (auto it = fra; it != til; ++it) {
        const int k = it->first.second;
        const Regneark::Celle& c = it->second;
        // The first cell of a merged area is drawn over the whole width with its own style; the
        // others would paint over it and are skipped.
        if (sammen && k > sammen->fra && k <= sammen->til)
            continue;
        const int sisteK = sammen && k == sammen->fra ? sammen->til : k;
        const QRectF flate(m_x[static_cast<std::size_t>(k - 1)], y,
                           m_x[static_cast<std::size_t>(sisteK)] - m_x[static_cast<std::size_t>(k - 1)], Radhoeyde);
        if (c.stil.fyll >= 0)
            p.fillRect(flate, QColor::fromRgb(static_cast<QRgb>(c.stil.fyll)));
        else if (c.stil.graa)
            p.fillRect(flate, QColor(0xC0, 0xC0, 0xC0));
        if (c.stil.kanter) {
            p.setPen(QPen(Qt::black, 0.5));
            if (c.stil.kanter & Regneark::Venstre)
                p.drawLine(flate.topLeft(), flate.bottomLeft());
            if (c.stil.kanter & Regneark::Hoeyre)
                p.drawLine(flate.topRight(), flate.bottomRight());
            if (c.stil.kanter & Regneark::Topp)
                p.drawLine(flate.topLeft(), flate.topRight());
            if (c.stil.kanter & Regneark::Bunn)
                p.drawLine(flate.bottomLeft(), flate.bottomRight());
        }
        if (c.type != Regneark::Type::Tekst || c.tekst.isEmpty())
            continue;
        // A left-aligned text runs on over the empty cells after it, as in a spreadsheet.
        QRectF tekstflate = flate.adjusted(Tekstmarg, 0, -Tekstmarg, 0);
        if (!c.stil.hoeyrejustert && sisteK == k) {
            // The text may run to the last column, or to the one before the next cell with
            // content. A name in column 1 with an S in column 5 gets the width of columns 1 to 4.
            int grense = m_kolonner;
            for (auto neste = std::next(it); neste != til; ++neste)
                if (neste->second.type != Regneark::Type::Tom) {
                    grense = neste->first.second - 1;
                    break;
                }
            tekstflate.setRight(m_x[static_cast<std::size_t>(std::max(grense, k))] - Tekstmarg);
        }
        p.setFont(skrift(c.stil));
        p.setPen(Qt::black);
        p.drawText(tekstflate,
                   Qt::AlignVCenter | (c.stil.hoeyrejustert ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine,
                   c.tekst);
    }
}

QString Ferieoversiktstegner::skrivPdf(const QString& filnavn) const
{
    QPdfWriter pdf(filnavn);
    pdf.setCreator(QStringLiteral("Korvanta"));
    pdf.setTitle(QStringLiteral("Holidayview/fravær"));
    pdf.setResolution(300);
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    // Declared after the writer and so destroyed before it, which ends the painting while the
    // writer still exists, also on the early returns.
    QPainter p;
    if (!p.begin(&pdf))
        return QStringLiteral("Klarer ikke opprette ") + filnavn;
    for (int i = 0; i < antallSider(); ++i) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second on.
        if (i > 0 && !pdf.newPage())
            return QStringLiteral("Klarer ikke skrive ") + filnavn;
        tegnSide(p, i);
    }
    if (!p.end())
        return QStringLiteral("Klarer ikke skrive ") + filnavn;
    // A file left empty on disk counts as a failure even when the painter reported none.
    if (QFile(filnavn).size() == 0)
        return QStringLiteral("Klarer ikke skrive ") + filnavn;
    return {};
}
