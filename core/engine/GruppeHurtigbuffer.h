#pragma once

#include <vector>

#include "core/engine/List.h"

// The program's loaded working-time groups, most recently used first, keyed by group number and
// variant, and the current group that the calculation works on. Nothing is evicted while the
// program runs; the cache is emptied when groups change. A ListPtr from here is valid only until
// the cache is next emptied.

void InitGruppeHurtigbuffer();
void FrigiGruppeHurtigbuffer();
// Frees every cached group and forgets the current one.
void TomGruppeHurtigbuffer();
// Makes (n, v) the current group, loading it when it is not cached. Group 0 changes nothing.
void VelgGruppe(int gruppeNr, int variant);
// The current group; none before the first VelgGruppe and after the cache was emptied.
ListPtr GjeldendeGruppe();
// variant + 250 x group number of the current group, 0 for none.
int GjeldendeGruppeNokkel();
// The cached groups, most recently used first.
std::vector<ListPtr> GrupperIHurtigbuffer();
// The number of weekly plans (rota weeks) of a group. Counting takes a listing of the data
// directory, which is large at a real site, so a long read-only run (a report) keeps the counts
// while a RotaukeHurtigbuffer lives; otherwise every call counts afresh, since rota-week files can
// change under a running program without any notice.
int HurtigbufretAntallTurnusUker(int gruppeNr, int (*tell)(int gruppeNr));
// Forgets the counts kept; every write or removal of group files does this.
void GlemAntallTurnusUker();
class RotaukeHurtigbuffer {
public:
    RotaukeHurtigbuffer();
    ~RotaukeHurtigbuffer();
    RotaukeHurtigbuffer(const RotaukeHurtigbuffer&) = delete;
    RotaukeHurtigbuffer& operator=(const RotaukeHurtigbuffer&) = delete;
};
// Empties the cache and raises the group change counter of the change-control record, so that
// every other running program reloads the groups.
void GrupperEndret();
