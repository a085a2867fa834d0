#pragma once

#include <QDateTime>

// Notices that someone set the wall clock. Between two readings the wall clock and the monotonic
// clock move alike unless the wall clock was set (or the machine slept); the clock timer reads both
// on every tick.
class Tidsendringsvakt {
public:
    // Differences below this are the time between the two readings, not a change of the clock.
    static constexpr qint64 ToleranseMs = 2000;

    // True when the wall clock moved differently from the monotonic clock since the last reading by
    // more than the tolerance. The first reading only sets the starting point.
    bool endret(const QDateTime& vegg, qint64 monotoniskMs);

private:
    QDateTime m_vegg;
    qint64 m_monotonisk = 0;
};
