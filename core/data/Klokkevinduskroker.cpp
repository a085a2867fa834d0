/*
 * Keeps one replaceable pointer to the hooks in use; installing null brings back the do-nothing
 * set.
 */
#include "core/data/Klokkevinduskroker.h"

namespace {
Klokkevinduskroker g_ingenKroker;
Klokkevinduskroker* g_aktiveKroker = &g_ingenKroker;
} // namespace

Klokkevinduskroker& Klokkevinduskroker::aktive()
{
    return *g_aktiveKroker;
}

void Klokkevinduskroker::settAktive(Klokkevinduskroker* kroker)
{
    g_aktiveKroker = kroker ? kroker : &g_ingenKroker;
}
