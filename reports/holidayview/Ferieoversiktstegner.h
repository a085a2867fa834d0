#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "reports/frame/Regneark.h"

#include "reports/holidayview/Ferieoversikt.h"

class QPainter;

// The holiday overview's sheet drawn on A4 landscape pages: the legend on the first page, and each
// month's header rows again at the top of every page its employees run on to. The same drawing
// makes the PDF file and pictures of the pages.
class Ferieoversiktstegner {
public:
    // A4 landscape in points.
    static constexpr double SideBredde = 841.89;
    static constexpr double SideHoeyde = 595.28;

    Ferieoversiktstegner(const Regneark& ark, const std::vector<Blokkplass>& blokker);

    int antallSider() const { return static_cast<int>(m_sider.size()); }
    // Draws page side (from 0) over the whole of the painter's device.
    void tegnSide(QPainter& p, int side) const;
    // Where the cell's first appearance on the page lies, in points; empty when it is not there.
    QRectF celleflate(int side, int rad, int kolonne) const;
    // Writes every page; an empty text, or why the file could not be written.
    QString skrivPdf(const QString& filnavn) const;

private:
    struct Side {
        std::vector<int> rader;     // the sheet rows, top to bottom
        std::vector<bool> rutenett; // per row: an employee row, drawn with light grid lines
    };
    void tegnRad(QPainter& p, int rad, double y) const;
    const QFont& skrift(const Regneark::Stil& stil) const;

    const Regneark& m_ark;
    std::vector<Side> m_sider;
    std::vector<double> m_x; // left edge of each column from 1, and the right edge of the last
    int m_kolonner = 0;
    mutable std::map<std::pair<int, bool>, QFont> m_skrifter; // by size and bold
};
