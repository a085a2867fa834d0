/*
 * Puts two window callbacks around the table view's cell editor: one that may refuse before it
 * opens, one told after it closes.
 */
#include "windows/timesheet/Timelistegrid.h"

#include <QKeyEvent>

bool Timelistegrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* hendelse)
{
    if (!index.isValid() || iRedigering() || !(model()->flags(index) & Qt::ItemIsEditable))
        return QTableView::edit(index, trigger, hendelse);
    bool aapner = trigger == AllEditTriggers || (editTriggers() & trigger);
    // Keys without printable text, such as the arrows, must not raise the question, because they
    // start no typing.
    if (trigger == AnyKeyPressed && hendelse && hendelse->type() == QEvent::KeyPress)
        aapner = aapner && !static_cast<QKeyEvent*>(hendelse)->text().isEmpty() &&
                 static_cast<QKeyEvent*>(hendelse)->text().at(0).isPrint();
    if (aapner && foerRedigering && !foerRedigering(index))
        return false;
    return QTableView::edit(index, trigger, hendelse);
}

void Timelistegrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (etterRedigering)
        etterRedigering();
}

void Timelistegrid::avsluttRedigering()
{
    if (!iRedigering())
        return;
    // Closing without a commit is what drops the typed text, and NoHint opens no neighbouring
    // cell.
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}
