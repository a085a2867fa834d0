#pragma once

#include <QTableView>
#include <functional>

// The day grid of the timesheet: a table view that asks its window before a cell editor opens,
// so that a refused edit never shows an editor.
class Timelistegrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

    // Asked with the cell before its editor opens; false keeps it closed.
    std::function<bool(const QModelIndex&)> foerRedigering;
    // Told after the cell editor closed.
    std::function<void()> etterRedigering;

    bool iRedigering() const { return state() == QAbstractItemView::EditingState; }
    // Closes an open cell editor without writing its text.
    void avsluttRedigering();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* hendelse) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};
