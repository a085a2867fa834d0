/*
 * Keeps one maker of players for the whole program; lag() calls it, and settFabrikk() replaces it.
 */
#include "platform/Lydspiller.h"

namespace {

Lydspiller::Fabrikk& fabrikken()
{
    static Lydspiller::Fabrikk fabrikk;
    return fabrikk;
}

} // namespace

std::unique_ptr<Lydspiller> Lydspiller::lag()
{
    return fabrikken() ? fabrikken()() : nullptr;
}

void Lydspiller::settFabrikk(Fabrikk fabrikk)
{
    fabrikken() = std::move(fabrikk);
}
