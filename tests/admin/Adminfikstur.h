#pragma once

// What the administration program's tests stand on: a demo data directory generated once per
// test program and copied afresh for every test, with the program-wide state pointed at the copy
// and forgotten afterwards.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include "admin/TMainForm.h"
#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "core/data/Filtilgang.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Systemposter.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "tests/support/TelleLyd.h"
#include "tests/support/TestMiljoe.h"
#include "tools/Datagenerator.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"

// Forgets everything the generator or a test left in the program-wide state.
inline void GlemAlt()
{
    FrigiAlleAnsatte();
    InnloggetAnsatt = nullptr;
    AlleFravaerskoder.Done();
    FastData = FastDataPost();
    Systemkontroll = SystemKontroll();
    TimelisteBuffer = Tider();
    TomGruppeHurtigbuffer();
}

class Adminfikstur {
public:
    // The clock stands still at 10:00 on 10 December 2026 unless a test moves it.
    FastKlokke klokke{QDateTime(QDate(2026, 12, 10), QTime(10, 0))};
    TelleLyd lyd;
    TestMiljoe* miljoe = nullptr;
    TempKatalog* katalog = nullptr;

    // From initTestCase: generates the template and installs the clock and the beeper. Empty when
    // it went well, else why not.
    QString lagMal(int antallAnsatte = 12, int froe = 3)
    {
        Lydsignal::settAktivt(&lyd);
        Klokke::settAktiv(&klokke);
        TestMiljoe stille;
        Generatorvalg valg;
        valg.katalog = m_mal.filePath(QStringLiteral("data"));
        valg.antallAnsatte = antallAnsatte;
        valg.froe = froe;
        const Genereringsresultat res = GenererDatakatalog(valg);
        GlemAlt();
        return res.ok ? QString() : res.feil;
    }

    // From cleanupTestCase.
    void fjernMal()
    {
        Lydsignal::settAktivt(nullptr);
        Klokke::settAktiv(nullptr);
    }

    // From init: a fresh copy of the template as this workstation's data directory. False when a
    // file could not be copied.
    bool start()
    {
        miljoe = new TestMiljoe;
        katalog = new TempKatalog;
        QDir().mkpath(data());
        const QString mal = m_mal.filePath(QStringLiteral("data"));
        for (const QString& navn : QDir(mal).entryList(QDir::Files))
            if (!QFile::copy(mal + u'/' + navn, datafil(navn)))
                return false;
        qputenv("XDG_CONFIG_HOME", katalog->fil(QStringLiteral("config")).toLocal8Bit());
        SettKommandolinje({});
        Programkatalog = katalog->sti();
        Datakatalog = data();
        DataPrefiks = data() + u'/';
        LoggKatalog = data();
        ServertidKatalog = katalog->fil(QStringLiteral("ingen"));
        Arbeidsstasjon = QStringLiteral("PC17");
        Oppsett = Oppstartsinnstillinger{};
        ProgramAvsluttes = false;
        InstallerAnsattregisterTjenester();
        lyd.antall = 0;
        return true;
    }

    // The main window as after log-in: shown, the employee logged in, the working-time groups in
    // front.
    TMainForm* vindu = nullptr;
    void aapneGruppevindu(int innlogget)
    {
        vindu = new TMainForm;
        vindu->FormCreate();
        vindu->show();
        vindu->SettInnloggetAdministrator(FinnAnsatt(innlogget));
        vindu->aktiverBarn(AktivtBarn::Arbeidstid);
    }
    void lukkVindu()
    {
        ProgramAvsluttes = true; // lets the window close whatever the state
        delete vindu;
        vindu = nullptr;
    }
    TJobbMedArbeidstidgrupper* grupper() const { return vindu->jobbMedArbeidstidgrupper(); }
    ListPtr velgGruppe(int nr)
    {
        grupper()->velgRad(grupper()->FinnListViewGruppe(nr));
        return grupper()->valgtGruppe();
    }

    // From cleanup, after the test's own seams are reset.
    void rydd()
    {
        lukkVindu();
        Vindusgrensesnitt::nullstillSkript();
        GlemAlt();
        NullstillKommandolinje();
        DataPrefiks.clear();
        delete katalog;
        katalog = nullptr;
        delete miljoe;
        miljoe = nullptr;
    }

    QString data() const { return katalog->fil(QStringLiteral("data")); }
    QString datafil(const QString& navn) const { return data() + u'/' + navn; }

    // Every file of the data directory with its bytes; the log is left out.
    QMap<QString, QByteArray> filer() const
    {
        QMap<QString, QByteArray> innhold;
        for (const QString& navn : QDir(data()).entryList(QDir::Files)) {
            if (navn.endsWith(QStringLiteral(".LOG")))
                continue;
            QFile f(datafil(navn));
            if (f.open(QIODevice::ReadOnly))
                innhold[navn] = f.readAll();
        }
        return innhold;
    }

    QByteArray logg() const
    {
        QFile f(datafil(QStringLiteral("KV-2026.LOG")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_mal;
};
