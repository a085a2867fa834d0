/*
 * Holds the project source in use, beginning with an empty one that nullptr restores.
 */
#include "core/data/Prosjektdatabase.h"

namespace {
Prosjektdatabase g_ingen;
Prosjektdatabase* g_aktiv = &g_ingen;
} // namespace

Prosjektdatabase& Prosjektdatabase::aktiv()
{
    return *g_aktiv;
}

void Prosjektdatabase::settAktiv(Prosjektdatabase* kilde)
{
    g_aktiv = kilde ? kilde : &g_ingen;
}
