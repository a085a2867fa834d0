/*
 * Counts the living Feilfangst objects per thread, so nested catches work.
 */
#include "core/data/Feilfangst.h"

namespace {

thread_local int g_dybde = 0;

} // namespace

Feilfangst::Feilfangst()
{
    ++g_dybde;
}

Feilfangst::~Feilfangst()
{
    --g_dybde;
}

bool Feilfangst::aktiv()
{
    return g_dybde > 0;
}
