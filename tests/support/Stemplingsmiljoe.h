#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "core/data/Klokke.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"

// What a test on a directory built by Stemplingsfikstur stands on: the recorder of messages, a
// fresh folder for the directory, the recording stamping windows and a clock that stands where the
// test puts it.
class Stemplingsmiljoe {
public:
    std::unique_ptr<TestMiljoe> miljoe;
    std::unique_ptr<TempKatalog> katalog;
    std::unique_ptr<StemplingsvinduerVakt> vakt;
    FastKlokke klokke;

    // From init: installs all of it, the clock included, at the workstation named.
    void start(const QString& arbeidsstasjon = QStringLiteral("ADMIN1"));
    // From cleanup, after the test's own seams are reset: forgets what the process loaded and
    // removes the rest.
    void rydd();
    // Today is dato and the time tid hours, as the program reads them.
    void idag(const QDate& dato, double tid = 10.0);
};
