/*
 * Keeps one pointer to the window implementation in use, which starts at and falls back to a
 * console object writing to standard error.
 */
#include "core/data/Brukergrensesnitt.h"

#include <cstdio>

namespace {

class KonsollGrensesnitt final : public Brukergrensesnitt {
public:
    void melding(const QString& tekst) override { std::fprintf(stderr, "%s\n", qUtf8Printable(tekst)); }
    bool spoersmaal(const QString& tekst) override
    {
        // Nobody can answer here, so the question is logged together with its answer, no.
        std::fprintf(stderr, "%s (nei)\n", qUtf8Printable(tekst));
        return false;
    }
    void alvorligFeil(const QString& tekst) override
    {
        std::fprintf(stderr, "Alvorlig feil: %s\n", qUtf8Printable(tekst));
    }
};

KonsollGrensesnitt g_konsoll;
Brukergrensesnitt* g_aktivt = &g_konsoll;

} // namespace

Brukergrensesnitt& Brukergrensesnitt::aktivt()
{
    return *g_aktivt;
}

void Brukergrensesnitt::settAktivt(Brukergrensesnitt* grensesnitt)
{
    g_aktivt = grensesnitt ? grensesnitt : &g_konsoll;
}
