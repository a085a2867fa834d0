#pragma once

class QWidget;

// Places a dialog in the middle of the window it belongs to, or of the screen when that window is
// not shown, kept inside the screen. Qt does so itself only for a dialog's first showing, and no
// window manager does it on a bare X server.
void SentrerPaaForelder(QWidget* vindu);

// The window a new message or question belongs to: the modal window in front, else the active
// window, else the program's shown main window (on a bare X server nothing may be active).
QWidget* EierVindu();

// Makes a window no larger than the free area of its screen (never below its least size) and moves
// it inside that area: a size made for another screen or kept from another machine must not put
// parts of the window out of reach.
void HoldInnenforSkjerm(QWidget* vindu);
