/*
 * Defines the administration program's shared flags, wizard positions and scratch employee.
 */
#include "admin/Adminglobaler.h"

bool ListeDrevet = false;
bool FlisVedFoersteTomgang = false;
Veiviserplass AnsattveiviserPlass;
Veiviserplass GruppeveiviserPlass;
std::unique_ptr<Ansatt> KladdAnsatt;
bool OutlookTilkoblet = false;
