/*
 * Sets up and takes down a stamping test's surroundings; rydd clears the process's globals before
 * the folder goes.
 */
#include "tests/support/Stemplingsmiljoe.h"

#include <QDateTime>
#include <cmath>

#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"

void Stemplingsmiljoe::start(const QString& arbeidsstasjon)
{
    miljoe = std::make_unique<TestMiljoe>();
    katalog = std::make_unique<TempKatalog>();
    vakt = std::make_unique<StemplingsvinduerVakt>();
    Klokke::settAktiv(&klokke);
    Arbeidsstasjon = arbeidsstasjon;
}

void Stemplingsmiljoe::rydd()
{
    Stemplingsfikstur::lukk();
    Klokke::settAktiv(nullptr);
    vakt.reset();
    katalog.reset();
    miljoe.reset();
}

void Stemplingsmiljoe::idag(const QDate& dato, double tid)
{
    // Hours become whole seconds after midnight: 11.5 gives 41400, or 11:30. The two calls below
    // then make the program read the new time.
    klokke.sett(QDateTime(dato, QTime(0, 0)).addSecs(qint64(std::lround(tid * 3600))));
    HentDagensDato();
    HentKlokken();
}
