#pragma once

#include <QColor>
#include <QWidget>
#include <array>

#include "core/engine/ArbeidsDag.h"

// The week-plan chart of the overview: seven rows, Monday to Saturday and then Sunday, of 48
// squares, one per half hour, each in the colour of the kind of time in that half hour, with a
// line every four hours and the hours above.
class Ukeplankart : public QWidget {
    Q_OBJECT
public:
    static constexpr int Rader = 7;
    static constexpr int Bredde = 13;    // of a square
    static constexpr int Avstand = 12;   // from one square to the next
    static constexpr int Topp = 18;      // room for the hours
    static constexpr int Radhoeyde = 26; // the height of a weekday button

    explicit Ukeplankart(QWidget* parent = nullptr);

    // Row r (0 Monday .. 6 Sunday) from its half-hour cells.
    void settRad(int r, const HalvtimeTabell& celler);
    const HalvtimeTabell& rad(int r) const { return m_rader[static_cast<std::size_t>(r)]; }

    // The colour of a kind of time: white where no block lies.
    static QColor Farge(Tidskategori kategori);
    // Where half hour h of row r is drawn.
    static QRect Rute(int r, int h);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* hendelse) override;

private:
    std::array<HalvtimeTabell, Rader> m_rader{};
};
