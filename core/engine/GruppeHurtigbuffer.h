#pragma once

#include <QString>
#include <vector>

#include "core/engine/List.h"

// The program's loaded working-time groups, most recently used first, keyed by group number and
// variant, and the current group that the calculation works on. Nothing is evicted while the
// program runs; the cache is emptied when groups change. A ListPtr from here is valid only until
// the cache is next emptied. Between two emptyings each file of a group is read once: the rota
// variants of a group after its first share what it read, and so do the group names asked for.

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
// The group's name converted from the stored code page, as HentGruppeNavn gives it, without
// touching the current group; read once until the cache is emptied. Empty for group 0.
QString HurtigGruppeNavn(int gruppeNr);
// The number of rota variants of group n. The directory is listed for it once, when the group is
// first asked for, and again only after the cache was emptied: a day calculation or a stamping
// never lists the data directory.
int HurtigAntallTurnusUker(int gruppeNr);
// Whether group n has its header file. Asked of the folder once per group, and again only after the
// cache was emptied.
bool HurtigGruppehodeFinnes(int gruppeNr);
// Empties the cache when the group change counter of "SYSTEM.CTL" has moved since this program
// last saw it (another program saved a group), and remembers the new value. True when it did.
bool TomGruppeHurtigbufferVedEndring();
// The cached groups, most recently used first.
std::vector<ListPtr> GrupperIHurtigbuffer();
// Empties the cache and raises the group change counter of the change-control record, so that
// every other running program reloads the groups.
void GrupperEndret();
