#pragma once

class QWidget;

// Places a dialog in the middle of the window it belongs to, or of the screen when that window is
// not shown, kept inside the screen. Qt does so itself only for a dialog's first showing, and no
// window manager does it on a bare X server.
void SentrerPaaForelder(QWidget* vindu);
