#include "windows/common/Vindusplassering.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void SentrerPaaForelder(QWidget* vindu)
{
    const QWidget* forelder = vindu->parentWidget() ? vindu->parentWidget()->window() : nullptr;
    QScreen* skjerm = forelder && forelder->isVisible() ? forelder->screen() : vindu->screen();
    if (!skjerm)
        skjerm = QGuiApplication::primaryScreen();
    const QRect flate = skjerm ? skjerm->availableGeometry() : QRect();
    const QRect midt = forelder && forelder->isVisible() ? forelder->frameGeometry() : flate;
    if (midt.isEmpty())
        return;
    QRect ramme = vindu->frameGeometry();
    ramme.moveCenter(midt.center());
    if (!flate.isEmpty()) {
        ramme.moveRight(qMin(ramme.right(), flate.right()));
        ramme.moveBottom(qMin(ramme.bottom(), flate.bottom()));
        ramme.moveLeft(qMax(ramme.left(), flate.left()));
        ramme.moveTop(qMax(ramme.top(), flate.top()));
    }
    vindu->move(ramme.topLeft());
}
