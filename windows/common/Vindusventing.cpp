/*
 * Hooks a function into the core's waiting that sets the override cursor around each standard
 * wait.
 */
#include "windows/common/Vindusventing.h"

#include <QApplication>

#include "core/data/Venting.h"

void InstallerVindusventing()
{
    Venting::settVenter([](int millisekunder) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Venting::standardVent(millisekunder);
        QApplication::restoreOverrideCursor();
    });
}
