/*
 * Caches the outcome of each file's first read, a missing file included, until tom() clears the
 * map.
 */
#include "core/engine/Gruppefilminne.h"

std::optional<QByteArray> Gruppefilminne::hent(const QString& filnavn, const Leser& les)
{
    const auto funnet = m_filer.constFind(filnavn);
    if (funnet != m_filer.constEnd())
        return *funnet;
    std::optional<QByteArray> bytes = les();
    m_filer.insert(filnavn, bytes);
    return bytes;
}
