/*
 * Compares the advance of two clocks since the last valid reading: 5000 ms against 1000 gives
 * 4000, a change.
 */
#include "clock/Tidsendringsvakt.h"

#include <QtGlobal>

bool Tidsendringsvakt::endret(const QDateTime& vegg, qint64 monotoniskMs)
{
    if (!vegg.isValid())
        return false;
    const bool foerste = !m_vegg.isValid();
    const qint64 avvik = foerste ? 0 : m_vegg.msecsTo(vegg) - (monotoniskMs - m_monotonisk);
    m_vegg = vegg;
    m_monotonisk = monotoniskMs;
    return qAbs(avvik) > ToleranseMs;
}
