#pragma once

#include <QDateTime>

// The local wall clock as a seam. Every "now" of the system is this clock plus the measured
// server-time offset; tests set a fixed time here and never wait for the real clock.
class Klokke {
public:
    virtual ~Klokke() = default;
    virtual QDateTime naa() const = 0;
    // Milliseconds from a fixed point that no setting of the wall clock moves. Comparing how far the
    // two clocks went between two readings tells that someone set the wall clock.
    virtual qint64 monotoniskMs() const;

    // The clock in use; the system clock until something else is installed.
    static const Klokke& aktiv();
    // Installs a clock owned by the caller; nullptr restores the system clock.
    static void settAktiv(const Klokke* klokke);
};

// A clock that stands still at a set time until moved; for tests and tools. Moving it lets time
// pass on both clocks; setting it is a change of the wall clock, which the monotonic clock does not
// follow.
class FastKlokke final : public Klokke {
public:
    explicit FastKlokke(QDateTime tid = {}) : m_tid(std::move(tid)) {}
    QDateTime naa() const override { return m_tid; }
    qint64 monotoniskMs() const override { return m_monotonisk; }
    void sett(const QDateTime& tid) { m_tid = tid; }
    void flytt(qint64 millisekunder)
    {
        m_tid = m_tid.addMSecs(millisekunder);
        m_monotonisk += millisekunder;
    }

private:
    QDateTime m_tid;
    qint64 m_monotonisk = 0;
};
