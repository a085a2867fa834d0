#include "core/data/Takt.h"

#include "core/data/Klokke.h"

bool Takt::slag()
{
    const qint64 naa = Klokke::aktiv().monotoniskMs();
    // A clock that went back (another clock installed) starts a new beat rather than stopping it.
    if (m_sist >= 0 && naa >= m_sist && naa - m_sist < m_intervall)
        return false;
    m_sist = naa;
    return true;
}
