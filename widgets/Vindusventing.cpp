/*
 * Installs a waiter in Venting that runs the input-free wait of Hendelsesloekke under a wait
 * cursor and ignores zero or negative times.
 */
#include "widgets/Vindusventing.h"

#include <QApplication>

#include "core/data/Venting.h"
#include "widgets/Hendelsesloekke.h"

void InstallerVindusventing()
{
    Venting::settVenter([](int millisekunder) {
        if (millisekunder <= 0)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Hendelsesloekke::ventUtenInndata(millisekunder);
        QApplication::restoreOverrideCursor();
    });
}
