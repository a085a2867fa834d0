#pragma once

#include <QString>

// The start token that the administration program gives the report programs of the family and
// that they demand before they run. It travels in the environment, never on the command line,
// where every user of the machine could read it.

// The built-in value, the same on both sides; the setting RapportStartnokkel replaces it.
QString StandardRapportStartnokkel();
QString RapportStartnokkel();
// The name of the environment variable that carries it.
QString RapportStartnokkelMiljoevariabel();
