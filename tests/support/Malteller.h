/*
 * Counts paint events through an event filter that it installs on the widget.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paints a widget receives.
class Malteller : public QObject {
public:
    explicit Malteller(QWidget* flate) { flate->installEventFilter(this); }
    int antall = 0;

protected:
    bool eventFilter(QObject*, QEvent* hendelse) override
    {
        if (hendelse->type() == QEvent::Paint)
            ++antall;
        // False passes the event on, so the widget still paints.
        return false;
    }
};
