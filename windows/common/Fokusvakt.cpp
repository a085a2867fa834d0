/*
 * Filters events and, when an ordinary window hides, picks the window to raise and activate in its
 * place. The choice waits for the event loop, and a visible window that is active by then is left
 * alone.
 */
#include "windows/common/Fokusvakt.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

Fokusvakt::Fokusvakt(QObject* parent) : QObject(parent) {}

QWidget* Fokusvakt::Mottaker(const QWidget* lukket)
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != lukket && modal->isVisible())
        return modal;
    if (lukket && lukket->parentWidget()) {
        QWidget* forelder = lukket->parentWidget()->window();
        if (forelder != lukket && forelder->isVisible())
            return forelder;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != lukket && w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    }
    return nullptr;
}

bool Fokusvakt::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (hendelse->type() == QEvent::Hide) {
        auto* w = qobject_cast<QWidget*>(objekt);
        // Menus, drop-down lists and tooltips are windows too, and their closing must not move the
        // focus.
        if (w && w->isWindow() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) {
            // Once the hide has run its course: the window the system activated, if any, stays.
            const QPointer<QWidget> lukket(w);
            // Kept for comparison only and never dereferenced: the window may be deleted before
            // the timer runs. lukket is then null, and Mottaker passes over the step with the
            // parent.
            const QWidget* lukketPeker = w;
            QTimer::singleShot(0, this, [lukket, lukketPeker] {
                QWidget* aktiv = QApplication::activeWindow();
                if (aktiv && aktiv->isVisible() && aktiv != lukketPeker)
                    return;
                if (QWidget* mottaker = Mottaker(lukket ? lukket.data() : nullptr)) {
                    mottaker->raise();
                    mottaker->activateWindow();
                }
            });
        }
    }
    return QObject::eventFilter(objekt, hendelse);
}
