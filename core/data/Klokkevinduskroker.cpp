#include "core/data/Klokkevinduskroker.h"

namespace {
Klokkevinduskroker g_ingen;
Klokkevinduskroker* g_aktive = &g_ingen;
} // namespace

Klokkevinduskroker& Klokkevinduskroker::aktive()
{
    return *g_aktive;
}

void Klokkevinduskroker::settAktive(Klokkevinduskroker* kroker)
{
    g_aktive = kroker ? kroker : &g_ingen;
}
