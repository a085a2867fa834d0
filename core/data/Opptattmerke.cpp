/*
 * Counts live guards, so the mark clears only when the last ends.
 */
#include "core/data/Opptattmerke.h"

int Opptattmerke::s_dybde = 0;

bool Opptattmerke::erOpptatt()
{
    return s_dybde > 0;
}

Opptattmerke::Vakt::Vakt()
{
    ++s_dybde;
}

Opptattmerke::Vakt::~Vakt()
{
    --s_dybde;
}
