#pragma once

#include <QApplication>

// The hourglass for as long as a piece of work lasts, also when it ends in an error.
class Timeglass {
public:
    Timeglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Timeglass() { QApplication::restoreOverrideCursor(); }
    Timeglass(const Timeglass&) = delete;
    Timeglass& operator=(const Timeglass&) = delete;
};
