#pragma once

#include <QDateTime>

// The local wall clock as a seam. Every "now" of the system is this clock plus the measured
// server-time offset; tests set a fixed time here and never wait for the real clock.
class Klokke {
public:
    virtual ~Klokke() = default;
    virtual QDateTime naa() const = 0;

    // The clock in use; the system clock until something else is installed.
    static const Klokke& aktiv();
    // Installs a clock owned by the caller; nullptr restores the system clock.
    static void settAktiv(const Klokke* klokke);
};

// A clock that stands still at a set time until moved; for tests and tools.
class FastKlokke final : public Klokke {
public:
    explicit FastKlokke(QDateTime tid = {}) : m_tid(std::move(tid)) {}
    QDateTime naa() const override { return m_tid; }
    void sett(const QDateTime& tid) { m_tid = tid; }
    void flytt(qint64 millisekunder) { m_tid = m_tid.addMSecs(millisekunder); }

private:
    QDateTime m_tid;
};
