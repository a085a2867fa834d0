/*
 * Holds the engine in use, starting with a neutral object so that aktive() works before
 * settAktive(); nullptr brings that object back.
 */
#include "core/data/Motortjenester.h"

namespace {
Motortjenester g_noytrale;
Motortjenester* g_aktiveTjenester = &g_noytrale;
} // namespace

Motortjenester& Motortjenester::aktive()
{
    return *g_aktiveTjenester;
}

void Motortjenester::settAktive(Motortjenester* tjenester)
{
    g_aktiveTjenester = tjenester ? tjenester : &g_noytrale;
}
