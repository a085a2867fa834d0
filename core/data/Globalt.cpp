/*
 * Defines the process-wide start-up values and builds data file names from them.
 */
#include "core/data/Globalt.h"

QString Programkatalog;
QString Startkatalog;
QString Konfigfil;
QString Datakatalog;
QString DataPrefiks;
QString LoggKatalog;
QString ServertidKatalog;
QString Arbeidsstasjon;
bool ErFjernokt = false;
bool ErStemplingsurFlagg = false;

Oppstartsinnstillinger Oppsett;

QString DataFilNavn(const QString& bartNavn)
{
    // An empty prefix leaves the bare name, resolved against the current directory.
    return DataPrefiks + bartNavn;
}
