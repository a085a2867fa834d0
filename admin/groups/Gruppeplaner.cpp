/*
 * Reloads a group's plans so that a missing file leaves an empty plan in memory, and builds the
 * log line for a saved week plan. Each reload checks for the file before calling its reader.
 */
#include "admin/groups/Gruppeplaner.h"

#include <QFile>

#include "core/data/Tegnsett.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"

void LesUkeplanPaaNytt(List& gruppe)
{
    if (!QFile::exists(GruppeFilNavn(gruppe.GruppeNr, gruppe.Variant))) {
        for (Ukedagsplan& plan : gruppe.Ukeplan)
            TomArbeidsDag(plan);
        return;
    }
    LesUkeplan(gruppe);
}

void LesFridagerPaaNytt(List& gruppe)
{
    if (!QFile::exists(FridagFilNavn(gruppe.GruppeNr))) {
        gruppe.Fridager.clear();
        return;
    }
    LesFridager(gruppe);
}

void LesHeleGruppePaaNytt(List& gruppe)
{
    LesGruppe(gruppe);
    LesUkeplanPaaNytt(gruppe);
    LesFridagerPaaNytt(gruppe);
}

QByteArray UkeplanLoggTekst(const List& gruppe)
{
    // The head takes 19 bytes with its opening quote, leaving 20 for the name. The closing quote
    // is added after the cut, so a long name cannot push it out.
    const QByteArray hode = (TekstTilLagret(QStringLiteral("Arbeidstidgruppen ")) + '"' + gruppe.Navn).left(39);
    const QByteArray midt =
        (hode + '"' + TekstTilLagret(QStringLiteral(" ble endret, og endringene ble skrevet til filen "))).left(89);
    return (midt + TekstTilLagret(GruppeFilNavn(gruppe.GruppeNr, gruppe.Variant))).left(255);
}
