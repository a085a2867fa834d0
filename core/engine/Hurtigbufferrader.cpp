/*
 * Turns the groups in the cache into rows of display text, in the order the cache lists them.
 */
#include "core/engine/Hurtigbufferrader.h"

#include "core/data/Tegnsett.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/List.h"

QList<Hurtigbufferrad> Hurtigbufferrader()
{
    QList<Hurtigbufferrad> rader;
    for (const ListPtr g : GrupperIHurtigbuffer()) {
        Hurtigbufferrad r;
        r.gruppe = TekstFraLagret(g->Navn);
        // Variant counts from 0, so variant 2 is shown as week 3.
        r.turnusuke = HurtigAntallTurnusUker(g->GruppeNr) <= 1 ? QStringLiteral("-") : QString::number(g->Variant + 1);
        r.treff = g->Treff > 0 ? QString::number(g->Treff) : QStringLiteral("Innlest fra disk");
        rader << r;
    }
    return rader;
}
