/*
 * Shows a wizard's pages in turn, following the step each one sets, until that step is 0 or below
 * or has no page.
 */
#include "admin/wizard/Veiviser.h"

#include "admin/wizard/Veiviserside.h"

bool Veiviser::KjoerSider(int startside)
{
    NesteSide = startside;
    while (NesteSide > 0) {
        Veiviserside* s = side(NesteSide);
        if (!s)
            return false;
        s->visModalt();
    }
    return NesteSide == 0;
}
