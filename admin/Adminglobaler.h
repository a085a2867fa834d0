#pragma once

#include <memory>

#include "core/engine/Ansatt.h"

// Program-wide state of the administration program. The logged-in administrator is the core's
// InnloggetAnsatt.

// Set while the program itself fills the employee window (from creation to the log-in, and during
// a search-next), so that what it shows is not taken for the user's changes.
extern bool ListeDrevet;
// Set until the children are tiled on the first idle pass or a stored layout was restored.
extern bool FlisVedFoersteTomgang;

// Where the first page of a wizard was last shown; -1 until it has been shown.
struct Veiviserplass {
    int topp = -1;
    int venstre = -1;
};
extern Veiviserplass AnsattveiviserPlass;
extern Veiviserplass GruppeveiviserPlass;

// An employee object for testing codes typed into the wizard's copy page.
extern std::unique_ptr<Ansatt> KladdAnsatt;

// The calendar is never connected on this platform; the flag tells the calendar look-ups so.
extern bool OutlookTilkoblet;
