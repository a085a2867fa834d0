/*
 * Draws the cells of the day grid and supplies their editors and widths. The style paints the
 * background and selection without text, then the text is drawn by hand, and date cells get their
 * marks on top from the day's row in the model. The width functions use the same indents as the
 * painting, so a change to an offset in one must be followed in the other. Edits go back through
 * the model's setData.
 */
#include "windows/timesheet/Timelistetegner.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

#include "windows/timesheet/Timelisteceller.h"
#include "windows/timesheet/Timelistemodell.h"
#include "windows/timesheet/Timelisteredigering.h"

void Timelistetegner::paint(QPainter* maler, const QStyleOptionViewItem& valg, const QModelIndex& index) const
{
    QStyleOptionViewItem o = valg;
    initStyleOption(&o, index);
    // The text is taken out before the style draws the cell; left in, it would be drawn twice, at
    // two different places.
    const QString tekst = o.text;
    o.text.clear();
    const QWidget* w = valg.widget;
    QStyle* stil = w ? w->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &o, maler, w);

    // Rows count from 0 and days from 1. Rows past the last day of the month keep their background
    // only, and the check also keeps rad() from being asked for a day outside the month.
    const int dag = index.row() + 1;
    if (dag > m_modell.antallDager())
        return;
    const QRect r = valg.rect;
    const Timelisterad& rad = m_modell.rad(dag);
    QString vist = tekst;
    if (index.column() == Timelisteceller::Merknadskolonne) {
        // Cut as wide as the column allows, counting a leading "@" that is not drawn.
        const QString hel = rad.tekst[Timelisteceller::Merknadskolonne].left(r.width() / 5);
        // The cut allows 5 pixels per character: a column 200 pixels wide keeps 40 characters, of
        // which 39 are drawn when the first is "@".
        vist = hel.startsWith(u'@') ? hel.mid(1) : hel;
    }
    maler->save();
    const QVariant forgrunn = index.data(Qt::ForegroundRole);
    if (o.state & QStyle::State_Selected)
        maler->setPen(o.palette.color(QPalette::HighlightedText));
    else if (forgrunn.isValid())
        maler->setPen(forgrunn.value<QColor>());
    else
        maler->setPen(o.palette.color(QPalette::Text));
    maler->drawText(r.adjusted(3, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, vist);
    maler->restore();

    if (index.column() != Timelisteceller::Datokolonne)
        return;
    const Datomerker& m = rad.merker;
    // Rectangle corners as the grid counts them: right and bottom lie just outside the cell.
    const int venstre = r.left();
    const int topp = r.top();
    // QRect::right() would be one less: a cell at left 0 with width 50 gives hoeyre 50, while
    // right() is 49. The offsets of the marks below count from this outer edge.
    const int hoeyre = r.left() + r.width();
    const int bunn = r.top() + r.height();
    if (m.syk) {
        maler->save();
        const QRect boks(QPoint(hoeyre - 9, bunn - 9), QPoint(hoeyre - 5, bunn - 5));
        maler->setPen(Qt::black);
        maler->setBrush(Qt::white);
        maler->drawRect(boks);
        maler->setPen(Qt::red);
        // The cross meets in the middle of the box, 7 being halfway between the offsets 9 and 5.
        maler->drawLine(hoeyre - 7, bunn - 9, hoeyre - 7, bunn - 5);
        maler->drawLine(hoeyre - 9, bunn - 7, hoeyre - 5, bunn - 7);
        maler->restore();
    }
    const QRect ramme(QPoint(venstre + 1, topp + 2), QPoint(hoeyre - 3, bunn - 3));
    if (m.idag) {
        maler->save();
        maler->setPen(QPen(QColor(0x80, 0, 0), 1, Qt::DotLine));
        maler->setBrush(Qt::NoBrush);
        maler->drawRect(ramme);
        maler->restore();
    }
    // The locked frame uses the same rectangle as today's dotted one and is drawn after it, so on
    // a locked today the solid line covers the dots. The return leaves out the question mark and
    // the tick on locked days.
    if (m.sperret) {
        maler->save();
        maler->setPen(QPen(Qt::black, 1, Qt::SolidLine));
        maler->setBrush(Qt::NoBrush);
        maler->drawRect(ramme);
        maler->restore();
        return;
    }
    if (m.status == Dagsstatusmerke::Spoersmaal) {
        maler->save();
        QFont f = maler->font();
        f.setBold(true);
        maler->setFont(f);
        maler->setPen(Qt::red);
        maler->drawText(QRect(hoeyre - 9, topp + 2, 9, r.height() - 2), Qt::AlignLeft | Qt::AlignTop,
                        QStringLiteral("?"));
        maler->restore();
    } else if (m.status == Dagsstatusmerke::Hake) {
        maler->save();
        // The smoothing applies to the slanted lines of the tick only; restore() switches it off
        // again for the next cell.
        maler->setRenderHint(QPainter::Antialiasing);
        maler->setPen(QPen(QColor(0, 0x80, 0), 2));
        const QPoint punkter[] = {{hoeyre - 9, topp + 6}, {hoeyre - 7, topp + 10}, {hoeyre - 3, topp + 3}};
        maler->drawPolyline(punkter, 3);
        maler->restore();
    }
}

namespace {

// The text starts 3 pixels in and keeps as much room on its right; the marks of the date column
// take their 9 pixels and 2 more before the text.
constexpr int Tekstinnrykk = 3;
constexpr int Merkebredde = 11;

} // namespace

// The height comes from the base class and only the width is replaced. A date text 40 pixels wide
// gives 3 + 40 + 3 + 11 = 57.
QSize Timelistetegner::sizeHint(const QStyleOptionViewItem& valg, const QModelIndex& index) const
{
    QSize stoerrelse = QStyledItemDelegate::sizeHint(valg, index);
    QString tekst = index.data(Qt::DisplayRole).toString();
    if (index.column() == Timelisteceller::Merknadskolonne && tekst.startsWith(u'@'))
        tekst = tekst.mid(1);
    int bredde = Tekstinnrykk + QFontMetrics(valg.font).horizontalAdvance(tekst) + Tekstinnrykk;
    if (index.column() == Timelisteceller::Datokolonne)
        bredde += Merkebredde;
    stoerrelse.setWidth(bredde);
    return stoerrelse;
}

// Measures real date texts instead of assuming a widest weekday, since that depends on the font.
// With a widest text of 60 pixels the result is 3 + 60 + 3 + 11 + 1 = 78.
int Timelistetegner::Datokolonnebredde(const QFontMetrics& maal)
{
    int bredest = 0;
    // A week of two-digit days gives every weekday's name.
    for (int dag = 24; dag <= 30; ++dag)
        bredest = qMax(bredest, maal.horizontalAdvance(Timelisteceller::Datotekst(dag, 5, 2026)));
    return Tekstinnrykk + bredest + Tekstinnrykk + Merkebredde + 1;
}

QWidget* Timelistetegner::createEditor(QWidget* parent, const QStyleOptionViewItem& valg,
                                       const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setMaxLength(Timelisteredigering::Maksimallengde(index.column()));
    Q_UNUSED(valg);
    return editor;
}

void Timelistetegner::setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const
{
    auto* linje = qobject_cast<QLineEdit*>(editor);
    // Filling the editor from the model does not count as a modification, so opening and closing a
    // cell writes nothing. Typing the same text over again does count and is sent to the model.
    if (!linje || !linje->isModified())
        return;
    modell->setData(index, linje->text(), Qt::EditRole);
}
