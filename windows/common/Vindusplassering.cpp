#include "windows/common/Vindusplassering.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

void HoldInnenforSkjerm(QWidget* vindu)
{
    QScreen* skjerm = vindu->screen() ? vindu->screen() : QGuiApplication::primaryScreen();
    if (!skjerm)
        return;
    const QRect flate = skjerm->availableGeometry();
    // The frame is known once the window has been shown; before that it counts as none.
    const QSize ramme = vindu->frameGeometry().size() - vindu->geometry().size();
    const QSize maks = (flate.size() - ramme).expandedTo(vindu->minimumSize());
    if (vindu->width() > maks.width() || vindu->height() > maks.height())
        vindu->resize(vindu->size().boundedTo(maks));
    QRect r = vindu->frameGeometry();
    r.moveRight(qMin(r.right(), flate.right()));
    r.moveBottom(qMin(r.bottom(), flate.bottom()));
    r.moveLeft(qMax(r.left(), flate.left()));
    r.moveTop(qMax(r.top(), flate.top()));
    if (r.topLeft() != vindu->frameGeometry().topLeft())
        vindu->move(r.topLeft());
}

void SentrerPaaForelder(QWidget* vindu)
{
    // A window not shown yet has its size only once its layout has run: a dialog that takes the
    // size of its contents would otherwise be placed by Qt's default size.
    if (!vindu->isVisible()) {
        vindu->ensurePolished();
        if (QLayout* oppsett = vindu->layout())
            oppsett->activate();
        if (!vindu->testAttribute(Qt::WA_Resized))
            vindu->adjustSize();
    }
    const QWidget* forelder = vindu->parentWidget() ? vindu->parentWidget()->window() : nullptr;
    QScreen* skjerm = forelder && forelder->isVisible() ? forelder->screen() : vindu->screen();
    if (!skjerm)
        skjerm = QGuiApplication::primaryScreen();
    const QRect flate = skjerm ? skjerm->availableGeometry() : QRect();
    const QRect midt = forelder && forelder->isVisible() ? forelder->frameGeometry() : flate;
    if (midt.isEmpty())
        return;
    QRect ramme = vindu->frameGeometry();
    // The frame is known once a window is shown; until then the one it belongs to tells its width.
    if (!vindu->isVisible() && forelder && forelder->isVisible()) {
        const QRect f = forelder->frameGeometry();
        const QRect g = forelder->geometry();
        ramme = vindu->geometry().marginsAdded(
            QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()));
    }
    ramme.moveCenter(midt.center());
    if (!flate.isEmpty()) {
        ramme.moveRight(qMin(ramme.right(), flate.right()));
        ramme.moveBottom(qMin(ramme.bottom(), flate.bottom()));
        ramme.moveLeft(qMax(ramme.left(), flate.left()));
        ramme.moveTop(qMax(ramme.top(), flate.top()));
    }
    vindu->move(ramme.topLeft());
}
