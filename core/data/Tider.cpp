/*
 * Defines the one shared set of stamping letters, starting from its defaults.
 */
#include "core/data/Tider.h"

Stemplingskoder Koder;
