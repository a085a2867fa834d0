#include "core/engine/GruppeHurtigbuffer.h"

#include <QHash>
#include <algorithm>
#include <list>
#include <memory>

#include "core/data/Systemposter.h"
#include "core/engine/Gruppefiler.h"

namespace {

std::list<std::unique_ptr<List>> g_buffer;
ListPtr g_gjeldende = nullptr;
int g_nokkel = 0;
QHash<int, int> g_turnusUker;
int g_turnusUkerHoldes = 0;

int Nokkel(int gruppeNr, int variant)
{
    return variant + HoyesteNyeGruppeNr * gruppeNr;
}

} // namespace

void InitGruppeHurtigbuffer()
{
    TomGruppeHurtigbuffer();
}

void FrigiGruppeHurtigbuffer()
{
    TomGruppeHurtigbuffer();
}

void TomGruppeHurtigbuffer()
{
    g_buffer.clear();
    g_gjeldende = nullptr;
    g_nokkel = 0;
    GlemAntallTurnusUker();
}

int HurtigbufretAntallTurnusUker(int gruppeNr, int (*tell)(int gruppeNr))
{
    if (g_turnusUkerHoldes == 0)
        return tell(gruppeNr);
    const auto funnet = g_turnusUker.constFind(gruppeNr);
    if (funnet != g_turnusUker.constEnd())
        return *funnet;
    const int antall = tell(gruppeNr);
    g_turnusUker.insert(gruppeNr, antall);
    return antall;
}

void GlemAntallTurnusUker()
{
    g_turnusUker.clear();
}

RotaukeHurtigbuffer::RotaukeHurtigbuffer()
{
    ++g_turnusUkerHoldes;
}

RotaukeHurtigbuffer::~RotaukeHurtigbuffer()
{
    if (--g_turnusUkerHoldes == 0)
        GlemAntallTurnusUker();
}

void VelgGruppe(int gruppeNr, int variant)
{
    if (gruppeNr == 0 || Nokkel(gruppeNr, variant) == g_nokkel)
        return;
    const auto funnet = std::find_if(g_buffer.begin(), g_buffer.end(), [&](const std::unique_ptr<List>& g) {
        return g->GruppeNr == gruppeNr && g->Variant == variant;
    });
    if (funnet != g_buffer.end()) {
        g_buffer.splice(g_buffer.begin(), g_buffer, funnet);
        ++g_buffer.front()->Treff;
    } else {
        auto ny = InitGruppe(gruppeNr, variant);
        LesHeleGruppe(*ny);
        g_buffer.push_front(std::move(ny));
    }
    g_gjeldende = g_buffer.front().get();
    g_nokkel = Nokkel(gruppeNr, variant);
}

ListPtr GjeldendeGruppe()
{
    return g_gjeldende;
}

int GjeldendeGruppeNokkel()
{
    return g_nokkel;
}

std::vector<ListPtr> GrupperIHurtigbuffer()
{
    std::vector<ListPtr> ut;
    for (const auto& g : g_buffer)
        ut.push_back(g.get());
    return ut;
}

void GrupperEndret()
{
    TomGruppeHurtigbuffer();
    MarkerFilEndret(false, false, true);
}
