#include "reports/frame/Rapportlesing.h"

#include "core/data/Filtilgang.h"
#include "core/data/Timelistefil.h"
#include "core/data/TypetFil.h"
#include "reports/frame/Rapportfiler.h"

Rapportlesing LesTimelisteForRapport(int ansattnummer, int mnd, int aar)
{
    const QString navn = HentMaanedsfilnavn(mnd, aar);
    {
        TypetFil egen;
        const TypetFil* fil = nullptr;
        if (Rapportfiler* filer = Rapportfiler::aktive())
            fil = filer->fil(navn, TimelisteFilRec::Storrelse);
        else if (TestFilTilgang(navn) == 0 && AapneFil(egen, TimelisteFilRec::Storrelse, navn, LesDelAlle))
            fil = &egen;
        TimelisteFilRec post;
        if (fil && fil->lesPost(ansattnummer, post.data.data())) {
            Tider tider;
            if (PakkUtTimeliste(post, tider) ||
                (fil->lesPost(ansattnummer, post.data.data()) && PakkUtTimeliste(post, tider))) {
                TimelisteBuffer = tider;
                TimelisteFilnavn = navn;
                TimelisteRecordNr = ansattnummer;
                return Rapportlesing::Lest;
            }
            NullstillTider(TimelisteBuffer);
            return Rapportlesing::Korrupt;
        }
    }
    // A missing file or a record beyond the end: the ordinary reader creates the current month
    // and extends a short file, as every program does.
    if (LesTimeliste(ansattnummer, mnd, aar)) {
        NullstillTider(TimelisteBuffer);
        return Rapportlesing::Mangler;
    }
    return Rapportlesing::Lest;
}
