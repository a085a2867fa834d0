/*
 * Keeps the progress receiver in use for the whole process, so that callers of aktiv() need no
 * null check.
 */
#include "core/data/Fremdrift.h"

namespace {

class StilleFremdrift final : public Fremdrift {
public:
    void start(const QString&, int) override {}
    void steg(int) override {}
    void slutt() override {}
};

StilleFremdrift g_stille;
Fremdrift* g_aktivFremdrift = &g_stille;

} // namespace

Fremdrift& Fremdrift::aktiv()
{
    return *g_aktivFremdrift;
}

void Fremdrift::settAktiv(Fremdrift* fremdrift)
{
    // Null brings the silent receiver back; the pointer is not owned.
    g_aktivFremdrift = fremdrift ? fremdrift : &g_stille;
}
