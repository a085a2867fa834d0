/*
 * Resets the global paths, workstation name, settings and session flags, so that a test starts
 * from known values whatever ran before it.
 */
#include "tests/support/Testarbeidsstasjon.h"

#include <QtGlobal>

#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Servertid.h"
#include "core/engine/Stempling.h"

void BrukTestarbeidsstasjon(const QString& katalog, const QString& arbeidsstasjon)
{
    // The folder name contains the workstation name, so two workstations on one data folder get
    // separate settings.
    qputenv("XDG_CONFIG_HOME", (katalog + QStringLiteral("/config-") + arbeidsstasjon).toLocal8Bit());
    qunsetenv("KORVANTA_KODE");
    SettKommandolinje({});
    Programkatalog = katalog;
    Datakatalog = katalog;
    DataPrefiks = katalog + QLatin1Char('/');
    LoggKatalog = katalog;
    ServertidKatalog = katalog + QStringLiteral("/ingen");
    ServertidAvvik = 0;
    Arbeidsstasjon = arbeidsstasjon;
    ErStemplingsurFlagg = false;
    ErFjernokt = false;
    Oppsett = Oppstartsinnstillinger{};
    ProgramAvsluttes = false;
    GlemtStemplingAnsattNr = IngenGlemtStempling;
}
