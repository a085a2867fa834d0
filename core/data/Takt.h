#pragma once

#include <QtGlobal>

// A beat on the monotonic clock of the clock seam: long work paints its progress and answers the
// user once a beat, never once per employee, so a slow display costs the work nothing. Tests move
// the clock instead of waiting.
class Takt {
public:
    static constexpr qint64 StandardMs = 50;

    explicit Takt(qint64 intervallMs = StandardMs) : m_intervall(intervallMs) {}

    // True the first time and then each time the interval has passed since the last true.
    bool slag();

private:
    qint64 m_intervall;
    qint64 m_sist = -1;
};
