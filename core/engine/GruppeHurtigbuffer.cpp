/*
 * Keeps loaded groups in a list with the most recently used first, plus a raw pointer and a key
 * for the one the calculation works on. A miss loads the group through a store of file bytes that
 * the name lookups share, and two arrays remember what the directory answered per group number.
 * This state is dropped as one unit, when a group changes here or when the change counter shows
 * that another program saved one.
 */
#include "core/engine/GruppeHurtigbuffer.h"

#include <algorithm>
#include <array>
#include <list>
#include <memory>
#include <optional>

#include "core/data/Filtilgang.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/Gruppefilminne.h"

namespace {

// The list owns the groups; g_gjeldende points into it.
std::list<std::unique_ptr<List>> g_buffer;
ListPtr g_gjeldende = nullptr;
int g_nokkel = 0;
// Rota variants per group number; 0 until the group is first asked for.
std::array<int, IngenGyldigGruppeNr + 1> g_turnusUker{};
// Whether the group's header exists: 0 not yet asked, 1 yes, -1 no.
std::array<int, IngenGyldigGruppeNr + 1> g_hodeFinnes{};
// What the loads since the cache was last emptied read of the group files, and the names asked for.
Gruppefilminne g_filer;
std::array<std::optional<QString>, IngenGyldigGruppeNr + 1> g_navn;

// Group 3, variant 2 gives 2 + 250 x 3 = 752. Groups from 1 up give at least 250, so 0 is free to
// mean no current group.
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

// The key must go with the pointer: were it left, VelgGruppe for the same group would return early
// with no current group.
void TomGruppeHurtigbuffer()
{
    g_buffer.clear();
    g_gjeldende = nullptr;
    g_nokkel = 0;
    g_turnusUker.fill(0);
    g_hodeFinnes.fill(0);
    g_filer.tom();
    g_navn.fill(std::nullopt);
}

void VelgGruppe(int gruppeNr, int variant)
{
    if (gruppeNr == 0 || Nokkel(gruppeNr, variant) == g_nokkel)
        return;
    const auto funnet = std::find_if(g_buffer.begin(), g_buffer.end(), [&](const std::unique_ptr<List>& g) {
        return g->GruppeNr == gruppeNr && g->Variant == variant;
    });
    if (funnet != g_buffer.end()) {
        // Splicing moves the node and not the group, so pointers already handed out stay valid.
        g_buffer.splice(g_buffer.begin(), g_buffer, funnet);
        ++g_buffer.front()->Treff;
    } else {
        auto ny = InitGruppe(gruppeNr, variant);
        LesHeleGruppe(*ny, &g_filer);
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

QString HurtigGruppeNavn(int gruppeNr)
{
    if (gruppeNr < 0 || gruppeNr > IngenGyldigGruppeNr)
        return HentGruppeNavn(gruppeNr);
    if (gruppeNr == 0)
        return {};
    std::optional<QString>& navn = g_navn[static_cast<std::size_t>(gruppeNr)];
    // An empty optional means not yet read, so a group whose name is empty is not read again.
    if (!navn) {
        const auto g = InitGruppe(gruppeNr, 0);
        LesGruppe(*g, &g_filer);
        navn = TekstFraLagret(g->Navn);
    }
    return *navn;
}

int HurtigAntallTurnusUker(int gruppeNr)
{
    if (gruppeNr < 0 || gruppeNr > IngenGyldigGruppeNr)
        return AntallTurnusUker(gruppeNr);
    int& antall = g_turnusUker[static_cast<std::size_t>(gruppeNr)];
    // AntallTurnusUker gives at least 1, so 0 can stand for not yet asked.
    if (antall == 0)
        antall = AntallTurnusUker(gruppeNr);
    return antall;
}

bool HurtigGruppehodeFinnes(int gruppeNr)
{
    if (gruppeNr < 0 || gruppeNr > IngenGyldigGruppeNr)
        return FilFinnes(GruppeHodeFilNavn(gruppeNr));
    int& finnes = g_hodeFinnes[static_cast<std::size_t>(gruppeNr)];
    if (finnes == 0)
        finnes = FilFinnes(GruppeHodeFilNavn(gruppeNr)) ? 1 : -1;
    return finnes > 0;
}

bool TomGruppeHurtigbufferVedEndring()
{
    if (!LesSystemKontroll(Systemkontroll, false) || Systemkontroll.GruppefilEndret == EgneTellere.GruppefilEndret)
        return false;
    EgneTellere.GruppefilEndret = Systemkontroll.GruppefilEndret;
    TomGruppeHurtigbuffer();
    return true;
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
    // Call this once the files are in place, since other programs may reload straight away.
    TomGruppeHurtigbuffer();
    MarkerFilEndret(false, false, true);
}
