/*
 * Paints a week as a grid of coloured half-hour squares. settRad stores a row and asks for a
 * repaint, and paintEvent then draws everything anew from m_rader, with the colour from Farge and
 * the place from Rute. The size hint is built from the same constants, so a change to one of them
 * must suit all three.
 */
#include "admin/groups/Ukeplankart.h"

#include <QPainter>

Ukeplankart::Ukeplankart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ukeplankart"));
    for (HalvtimeTabell& r : m_rader)
        r.fill(Tidskategori::Ingen);
    setToolTip(QStringLiteral("Hver firkant i oversikten tilsvarer en 1/2 time."));
    setStatusTip(toolTip());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Ukeplankart::settRad(int r, const HalvtimeTabell& celler)
{
    // A row outside 0 to 6 is ignored without a repaint.
    if (r < 0 || r >= Rader)
        return;
    m_rader[static_cast<std::size_t>(r)] = celler;
    update();
}

QColor Ukeplankart::Farge(Tidskategori kategori)
{
    // Ordered overtime shares the colour of ordinary overtime at the same level, and paid lunch
    // that of unpaid lunch.
    switch (kategori) {
    case Tidskategori::Normaltid:
        return QColor(0x00, 0x00, 0xFF);
    case Tidskategori::Fleksitid:
        return QColor(0x80, 0x80, 0x00);
    case Tidskategori::Timer:
        return QColor(0x00, 0x80, 0x80);
    case Tidskategori::OvertidI:
    case Tidskategori::PaalagtOvertidI:
        return QColor(0x80, 0x00, 0x00);
    case Tidskategori::OvertidII:
    case Tidskategori::PaalagtOvertidII:
        return QColor(0xFF, 0x00, 0x00);
    case Tidskategori::OvertidIII:
    case Tidskategori::PaalagtOvertidIII:
        return QColor(0x80, 0x00, 0x80);
    case Tidskategori::LunsjIkkeBetalt:
    case Tidskategori::LunsjBetalt:
        return QColor(0x00, 0xFF, 0x00);
    default:
        return QColor(0xFF, 0xFF, 0xFF);
    }
}

QRect Ukeplankart::Rute(int r, int h)
{
    // Row 1, half hour 20 gives x 240, y 18 + 26 + 3 = 47, width 13 and height 20. The width is
    // one more than the step, so neighbours share a border pixel.
    return QRect(h * Avstand, Topp + r * Radhoeyde + 3, Bredde, Radhoeyde - 6);
}

QSize Ukeplankart::sizeHint() const
{
    // The last square starts at 47 * 12 = 564 and is 13 wide; with one pixel more the chart is 578
    // by 201.
    return QSize(47 * Avstand + Bredde + 1, Topp + Rader * Radhoeyde + 1);
}

void Ukeplankart::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    maler.setPen(palette().windowText().color());
    for (int timer = 0; timer <= 24; timer += 4) {
        const int x = timer * 2 * Avstand;
        const QString tekst = QStringLiteral("%1.00").arg(timer, 2, 10, QLatin1Char('0'));
        const int bredde = maler.fontMetrics().horizontalAdvance(tekst);
        // Centred on its line, but held inside the widget: the labels for 0 and 24 hours would
        // otherwise be cut at the edges.
        maler.drawText(qBound(0, x - bredde / 2, width() - bredde), Topp - 5, tekst);
    }
    for (int r = 0; r < Rader; ++r) {
        for (int h = 0; h < 48; ++h) {
            const QRect rute = Rute(r, h);
            maler.fillRect(rute, Farge(m_rader[static_cast<std::size_t>(r)][static_cast<std::size_t>(h)]));
            maler.setPen(Qt::gray);
            // drawRect with a one-pixel pen covers one pixel more than the rectangle each way,
            // hence the smaller rectangle.
            maler.drawRect(rute.adjusted(0, 0, -1, -1));
        }
    }
    // Drawn after the squares, which would otherwise cover the lines.
    maler.setPen(QPen(Qt::black, 1));
    for (int timer = 0; timer <= 24; timer += 4) {
        const int x = qMin(timer * 2 * Avstand, width() - 1);
        maler.drawLine(x, Topp, x, Topp + Rader * Radhoeyde);
    }
}
