/*
 * Keeps one non-owning pointer to the operations in use; it is never null, so callers need no
 * check.
 */
#include "clock/Stemplingsoperasjoner.h"

namespace {

Stemplingsoperasjoner g_ingen;
Stemplingsoperasjoner* g_aktive = &g_ingen;

} // namespace

Stemplingsoperasjoner& Stemplingsoperasjoner::aktive()
{
    return *g_aktive;
}

void Stemplingsoperasjoner::settAktive(Stemplingsoperasjoner* operasjoner)
{
    g_aktive = operasjoner ? operasjoner : &g_ingen;
}
