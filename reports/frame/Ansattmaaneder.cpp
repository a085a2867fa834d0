/*
 * Reads one month per call, and the status record after the first loaded one.
 */
#include "reports/frame/Ansattmaaneder.h"

Rapportlesing Ansattmaaneder::les(int mnd, int aar)
{
    const Rapportlesing lest = m_lesMaaned(m_ansatt, mnd, aar);
    if (lest == Rapportlesing::Lest && !m_statusLest) {
        m_lesStatus(m_ansatt);
        // Set only after the read, so a reader that throws is tried again.
        m_statusLest = true;
    }
    return lest;
}
