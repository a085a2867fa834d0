/*
 * Reports a damaged data file through the log, when it can be reached, and then to the user.
 */
#include "core/data/Filskade.h"

#include <QSet>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Logg.h"
#include "core/data/Motortjenester.h"
#include "core/data/Tegnsett.h"

void MeldFilskade(const QString& filnavn, const QString& tekst)
{
    static QSet<QString> meldt;
    if (meldt.contains(filnavn))
        return;
    // Noted before the reporting, so the same name is ignored even while its message shows.
    meldt.insert(filnavn);
    if (LoggenKanNaas())
        SkrivLogg(Motortjenester::aktive().innloggetNavn(), TekstTilLagret(tekst));
    Brukergrensesnitt::aktivt().melding(tekst);
}
