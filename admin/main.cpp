#include <QApplication>

#include "admin/TMainForm.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Innstillinger.h"
#include "core/data/NorskeQtTekster.h"
#include "core/data/Sistevakt.h"
#include "core/data/TProsjekt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "platform/sql/SqlProsjektdatabase.h"
#include "widgets/Programikon.h"
#include "windows/board/THvor.h"
#include "windows/common/Fokusvakt.h"
#include "windows/common/Skjermvakt.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/common/Vindusventing.h"
#include "windows/timesheet/Timelistevinduer.h"

int main(int argc, char* argv[])
{
    // No exception ever reaches the event loop: an error the commands did not catch is shown and
    // logged, and the program goes on.
    Sistevakt<QApplication> app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvanta Admin"));
    Programikon::Installer(Programikon::Program::Admin);
    InstallerNorskeQtTekster();
    Vindusgrensesnitt vinduer;
    Brukergrensesnitt::settAktivt(&vinduer);
    InstallerVindusventing();
    Fokusvakt fokusvakt;
    app.installEventFilter(&fokusvakt);
    Skjermvakt skjermvakt;
    app.installEventFilter(&skjermvakt);
    InstallerArbeidstidstjenester();
    InstallerTimelistevinduer();
    // The project list is read before the start-up settings; it looks up its own settings.
    SqlProsjektdatabase prosjektdatabase;
    Prosjektdatabase::settAktiv(&prosjektdatabase);
    if (!Prosjekter.Lesinn())
        return 1;
    LastOppstartsinnstillinger(QStringLiteral("KVADMIN"));

    const StandardFontValg valg = HentStandardFontValg();
    QFont standard(valg.navn);
    if (valg.storrelse > 0)
        standard.setPointSize(valg.storrelse);
    QApplication::setFont(standard);

    TMainForm hovedvindu;
    hovedvindu.FormCreate();
    hovedvindu.settHvemErHvor([&hovedvindu](bool maksimert) { VisHvemErHvorModalt(maksimert, &hovedvindu); });
    hovedvindu.show();
    // Without a window manager (a bare X server, a VNC session) nothing activates the window or
    // its children, and the log-in waits for the employee window's activation.
    hovedvindu.raise();
    hovedvindu.activateWindow();
    hovedvindu.VentPaaInnlogging();
    hovedvindu.aktiverBarn(AktivtBarn::Ansatte);
    const int kode = app.exec();
    Brukergrensesnitt::settAktivt(nullptr);
    return kode;
}
