#pragma once

class QWidget;

// The window a new message or question belongs to: the modal window in front, else the active
// window, else the program's shown main window (on a bare X server nothing may be active).
QWidget* EierVindu();
