#pragma once

#include <QDateTime>

#include "core/data/Klokke.h"
#include "core/data/Takt.h"

// A clock whose monotonic time moves on by a beat at every reading, so that every step of long
// work reaches the screen; the wall clock stands still at its set time. Installed for its lifetime
// in place of the clock in use, which it gives back.
class Tikkeklokke final : public Klokke {
public:
    Tikkeklokke() : m_forrige(&Klokke::aktiv()), m_tid(m_forrige->naa()) { Klokke::settAktiv(this); }
    ~Tikkeklokke() override { Klokke::settAktiv(m_forrige); }
    Tikkeklokke(const Tikkeklokke&) = delete;
    Tikkeklokke& operator=(const Tikkeklokke&) = delete;

    QDateTime naa() const override { return m_tid; }
    qint64 monotoniskMs() const override { return m_monotonisk += Takt::StandardMs; }

private:
    const Klokke* m_forrige;
    QDateTime m_tid;
    mutable qint64 m_monotonisk = 0;
};
