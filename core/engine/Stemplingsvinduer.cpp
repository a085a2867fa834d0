/*
 * Keeps the pointer through which stamping code reaches its windows, and gives the two defaults
 * that need a body: a plain message and a log line.
 */
#include "core/engine/Stemplingsvinduer.h"

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Logg.h"
#include "core/data/Tegnsett.h"

namespace {

Stemplingsvinduer g_ingenVinduer;
Stemplingsvinduer* g_aktiveVinduer = &g_ingenVinduer;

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
    return *g_aktiveVinduer;
}

void Stemplingsvinduer::settAktive(Stemplingsvinduer* vinduer)
{
    // Null puts the do-nothing set back, so aktive() can dereference without a check.
    g_aktiveVinduer = vinduer ? vinduer : &g_ingenVinduer;
}
