#include "core/engine/Gruppe.h"

#include "core/data/DatoKlokke.h"

Gruppe NyGruppe(int gruppeNr, int fraDag, int fraMnd, int fraAar, int tilDag, int tilMnd, int tilAar, int turnusStart,
                int art, float sykeProsent)
{
    Gruppe g;
    g.GruppeNr = static_cast<std::uint8_t>(gruppeNr);
    g.FraDag = static_cast<std::uint16_t>(fraDag);
    g.FraMnd = static_cast<std::uint16_t>(fraMnd);
    g.FraAar = static_cast<std::uint16_t>(fraAar);
    g.TilDag = static_cast<std::uint16_t>(tilDag);
    g.TilMnd = static_cast<std::uint16_t>(tilMnd);
    g.TilAar = static_cast<std::uint16_t>(tilAar);
    g.TurnusStart = static_cast<std::uint16_t>(turnusStart);
    g.Art = static_cast<std::uint16_t>(art);
    g.SykeProsent = sykeProsent;
    return g;
}

bool GruppeGjelderPaaDato(const Gruppe& gruppe, int dag, int mnd, int aar)
{
    if (gruppe.Art == Hovedarbeidstid) {
        // A period whose end lies before its start in the year matches no date.
        const int dato = DagIAaret(dag, mnd);
        return DagIAaret(gruppe.FraDag, gruppe.FraMnd) <= dato && dato <= DagIAaret(gruppe.TilDag, gruppe.TilMnd);
    }
    // A period without an end date has the to serial 0 and so matches no date.
    const int dato = DagNr(dag, mnd, aar);
    return DagNr(gruppe.FraDag, gruppe.FraMnd, gruppe.FraAar) <= dato &&
           dato <= DagNr(gruppe.TilDag, gruppe.TilMnd, gruppe.TilAar);
}

int BeregnTurnusuke(const Gruppe& gruppe, int antallUker, int dato)
{
    // No rota weeks would divide by zero and step the start back forever.
    if (antallUker < 1)
        return 0;
    int start = gruppe.TurnusStart;
    while (start > dato)
        start -= 7 * antallUker;
    return ((dato - start) / 7) % antallUker;
}

int BeregnTurnusuke(const Gruppe& gruppe, int antallUker, int dag, int mnd, int aar)
{
    return BeregnTurnusuke(gruppe, antallUker, DagNr(dag, mnd, aar));
}
