#include "core/data/Fremdrift.h"

namespace {

class StilleFremdrift final : public Fremdrift {
public:
    void start(const QString&, int) override {}
    void steg(int) override {}
    void slutt() override {}
};

StilleFremdrift g_stille;
Fremdrift* g_aktiv = &g_stille;

} // namespace

Fremdrift& Fremdrift::aktiv()
{
    return *g_aktiv;
}

void Fremdrift::settAktiv(Fremdrift* fremdrift)
{
    g_aktiv = fremdrift ? fremdrift : &g_stille;
}
