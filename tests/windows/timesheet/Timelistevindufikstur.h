#pragma once

// What the timesheet window's tests stand on: the timesheet fixture built afresh for every test in
// a temporary folder, settings kept in a folder of the test program's own, the clock at 10:00 on
// the fixture's today and the beeps counted.

#include <QDateTime>
#include <QTemporaryDir>

#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Systemposter.h"
#include "core/data/Tider.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TelleLyd.h"
#include "tests/support/TestMiljoe.h"
#include "tests/support/Timelistefikstur.h"
#include "windows/timesheet/TVisetid.h"
#include "windows/timesheet/Timelisteoppsett.h"

class Timelistevindufikstur {
public:
    FastKlokke klokke{QDateTime(Timelistefikstur::Idag, QTime(10, 0))};
    TelleLyd lyd;
    TestMiljoe* miljoe = nullptr;
    TempKatalog* katalog = nullptr;

    // From initTestCase.
    void foerAlle()
    {
        qputenv("XDG_CONFIG_HOME", m_konfig.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_konfig.filePath(QStringLiteral("data")).toLocal8Bit());
        m_oppsett = Oppsett;
        Lydsignal::settAktivt(&lyd);
    }

    // From cleanupTestCase.
    void etterAlle() { Lydsignal::settAktivt(nullptr); }

    // From init: the fixture as this workstation's data directory.
    void start(const Timelistefikstur::Valg& valg = {})
    {
        miljoe = new TestMiljoe;
        katalog = new TempKatalog;
        klokke.sett(QDateTime(Timelistefikstur::Idag, QTime(10, 0)));
        Klokke::settAktiv(&klokke);
        Oppsett = m_oppsett;
        Arbeidsstasjon = QStringLiteral("PC17");
        lyd.antall = 0;
        Timelistefikstur::bygg(katalog->sti(), valg);
    }

    // From cleanup.
    void rydd()
    {
        TVisetid::settNesteSvar({});
        Stemplingsfikstur::lukk();
        FastData = FastDataPost();
        Koder = Stemplingskoder();
        Oppsett = m_oppsett;
        Klokke::settAktiv(nullptr);
        Timelisteoppsett::Slett();
        delete katalog;
        katalog = nullptr;
        delete miljoe;
        miljoe = nullptr;
    }

private:
    Oppstartsinnstillinger m_oppsett;
    QTemporaryDir m_konfig;
};
