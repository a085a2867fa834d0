/*
 * Event filter that adjusts windows and dialogs on their Show event and then passes it on.
 */
#include "windows/common/Skjermvakt.h"

#include <QEvent>
#include <QWidget>

#include "windows/common/Vindusplassering.h"

bool Skjermvakt::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (hendelse->type() == QEvent::Show && objekt->isWidgetType()) {
        auto* vindu = static_cast<QWidget*>(objekt);
        const Qt::WindowType type = vindu->windowType();
        // Popups, such as menus, and tooltips are also top-level, but the type test leaves them
        // out.
        if (vindu->isWindow() && (type == Qt::Window || type == Qt::Dialog))
            HoldInnenforSkjerm(vindu);
    }
    return QObject::eventFilter(objekt, hendelse);
}
