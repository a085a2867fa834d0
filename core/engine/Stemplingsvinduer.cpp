#include "core/engine/Stemplingsvinduer.h"

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Logg.h"
#include "core/data/Tegnsett.h"

namespace {

Stemplingsvinduer g_ingen;
Stemplingsvinduer* g_aktive = &g_ingen;

} // namespace

void Stemplingsvinduer::meldTimelisteIBruk(const QString& tekst)
{
    Brukergrensesnitt::aktivt().melding(tekst);
}

void Stemplingsvinduer::meldFeilDatoTid(const QByteArray& innloggetNavn)
{
    SkrivLogg(innloggetNavn, TekstTilLagret(QStringLiteral("Feil på klokka ved innstempling.")));
}

Stemplingsvinduer& Stemplingsvinduer::aktive()
{
    return *g_aktive;
}

void Stemplingsvinduer::settAktive(Stemplingsvinduer* vinduer)
{
    g_aktive = vinduer ? vinduer : &g_ingen;
}
