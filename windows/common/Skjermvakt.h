#pragma once

#include <QObject>

// Keeps every window of the program inside the free area of its screen as it is shown: the sizes the
// windows are made with, or kept from another machine, must not open one larger than the screen.
// The programs install it on the application, beside the focus filter.
class Skjermvakt : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;
};
