#pragma once

#include "widgets/Eiervindu.h"

class QWidget;

// Places a dialog in the middle of the window it belongs to, or of the screen when that window is
// not shown, kept inside the screen. Qt does so itself only for a dialog's first showing, and no
// window manager does it on a bare X server.
void SentrerPaaForelder(QWidget* vindu);

// Makes a window no larger than the free area of its screen (never below its least size) and moves
// it inside that area: a size made for another screen or kept from another machine must not put
// parts of the window out of reach.
void HoldInnenforSkjerm(QWidget* vindu);
