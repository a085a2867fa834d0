#include "core/data/Venting.h"

#include <chrono>
#include <random>
#include <thread>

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
    // The data layer never runs the event loop: a program with windows installs a waiter that keeps
    // them painted.
    if (millisekunder > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(millisekunder));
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
