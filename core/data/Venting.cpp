#include "core/data/Venting.h"

#include <random>

#include "core/data/Hendelsesloekke.h"

namespace {
Venting::Venter g_venter;
Venting::Tilfeldig g_tilfeldig;

std::mt19937& motor()
{
    static std::mt19937 m{std::random_device{}()};
    return m;
}
} // namespace

void Venting::vent(int millisekunder)
{
    if (g_venter) {
        g_venter(millisekunder);
        return;
    }
    standardVent(millisekunder);
}

void Venting::standardVent(int millisekunder)
{
    // The windows stay painted and timers run while it waits; no click or key is taken, and the busy
    // mark tells the timers that touch data files to skip their turn, so nothing starts a second
    // file operation inside the one that waits.
    Hendelsesloekke::ventUtenInndata(millisekunder);
}

int Venting::tilfeldig(int fra, int til)
{
    if (g_tilfeldig)
        return g_tilfeldig(fra, til);
    return std::uniform_int_distribution<int>(fra, til)(motor());
}

void Venting::settVenter(Venter venter)
{
    g_venter = std::move(venter);
}

void Venting::settTilfeldig(Tilfeldig tilfeldig)
{
    g_tilfeldig = std::move(tilfeldig);
}
