#pragma once

#include <QStyledItemDelegate>

class Timelistemodell;

// Paints the day grid's cells: the text 3 pixels in and 4 down, the remark cut to the column's width,
// and the marks of the date column (sick leave, today, locked, missing or done).
class Timelistetegner : public QStyledItemDelegate {
    Q_OBJECT
public:
    Timelistetegner(const Timelistemodell& modell, QObject* parent) : QStyledItemDelegate(parent), m_modell(modell) {}

    void paint(QPainter* maler, const QStyleOptionViewItem& valg, const QModelIndex& index) const override;
    // As wide as the text is drawn, and in the date column with room for the marks right of it.
    QSize sizeHint(const QStyleOptionViewItem& valg, const QModelIndex& index) const override;
    // The least width of the date column in the given font: the widest two-digit date, its marks and
    // the grid line.
    static int Datokolonnebredde(const QFontMetrics& maal);
    // The cell editor takes as many characters as its column holds.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& valg, const QModelIndex& index) const override;
    // Only a changed text is written back.
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override;

private:
    const Timelistemodell& m_modell;
};
