/*
 * Finds the widget that a new dialog should have as its parent, or nullptr when no window
 * qualifies.
 */
#include "widgets/Eiervindu.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

QWidget* EierVindu()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* aktivt = QApplication::activeWindow())
        return aktivt;
    QWidget* eier = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
            continue;
        // A main window wins over any other window shown beside it.
        if (qobject_cast<QMainWindow*>(w))
            return w;
        // Kept as second choice while the loop goes on looking for a main window.
        if (!eier)
            eier = w;
    }
    return eier;
}
