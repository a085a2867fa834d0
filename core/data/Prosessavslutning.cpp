/*
 * Runs the installed handler, if any, then exits; a handler that throws skips the exit.
 */
#include "core/data/Prosessavslutning.h"

#include <cstdlib>

namespace {
Prosessavslutning::Handler g_handler;
}

void Prosessavslutning::avslutt(int kode)
{
    if (g_handler)
        g_handler(kode);
    std::exit(kode);
}

void Prosessavslutning::settHandler(Handler handler)
{
    g_handler = std::move(handler);
}
