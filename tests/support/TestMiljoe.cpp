/*
 * Hooks process-wide services up to the members of one object; the installed lambdas capture its
 * address, so the destructor clears them before those members go.
 */
#include "tests/support/TestMiljoe.h"

#include "core/data/Prosessavslutning.h"
#include "core/data/Venting.h"

TestMiljoe::TestMiljoe()
{
    Brukergrensesnitt::settAktivt(&grensesnitt);
    Prosessavslutning::settHandler([](int kode) { throw ProgramSlutt(kode); });
    Venting::settVenter([this](int ms) { venteTider << ms; });
    // The upper bound is ignored, and a scripted number is not checked against either bound.
    Venting::settTilfeldig(
        [this](int fra, int) { return tilfeldigeTall.isEmpty() ? fra : tilfeldigeTall.takeFirst(); });
}

TestMiljoe::~TestMiljoe()
{
    Brukergrensesnitt::settAktivt(nullptr);
    Prosessavslutning::settHandler({});
    Venting::settVenter({});
    Venting::settTilfeldig({});
}

TempKatalog::TempKatalog()
{
    m_dir.setAutoRemove(true);
}
