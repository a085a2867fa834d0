#pragma once

#include <QObject>

class QWidget;

// Gives the keyboard focus back when a window closes. A window manager normally hands it to the
// window below; without one (a bare X server, the VNC set-up of the run command) it goes nowhere,
// and the next code typed at the clock and every shortcut are lost until someone clicks. The
// window that should have it is the modal window still open, else the closed window's parent,
// else the program's main window. Installed once on the application by each program.
class Fokusvakt : public QObject {
    Q_OBJECT
public:
    explicit Fokusvakt(QObject* parent = nullptr);

    // The window that should have the focus once lukket has closed; nullptr when there is none.
    static QWidget* Mottaker(const QWidget* lukket);

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;
};
