#include "core/data/Motortjenester.h"

namespace {
Motortjenester g_noytrale;
Motortjenester* g_aktive = &g_noytrale;
} // namespace

Motortjenester& Motortjenester::aktive()
{
    return *g_aktive;
}

void Motortjenester::settAktive(Motortjenester* tjenester)
{
    g_aktive = tjenester ? tjenester : &g_noytrale;
}
