#include <QApplication>

#include "clock/Klokkestempling.h"
#include "clock/Oppstartsmaaling.h"
#include "clock/TForm1.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Innstillinger.h"
#include "core/data/NorskeQtTekster.h"
#include "core/data/Sistevakt.h"
#include "core/data/TProsjekt.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "platform/lyd/QtLydspiller.h"
#include "platform/sql/SqlProsjektdatabase.h"
#include "widgets/Programikon.h"
#include "windows/common/Fokusvakt.h"
#include "windows/common/Skjermvakt.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/common/Vindusventing.h"
#include "windows/timesheet/Timelistevinduer.h"

int main(int argc, char* argv[])
{
    // No exception ever reaches the event loop: an error the operations did not catch is shown and
    // logged, and the clock goes on.
    Sistevakt<QApplication> app(argc, argv);
    Oppstartsmaaling::installerVedBehov();
    // Message boxes are captioned with the application's name; no display name is set, so window
    // titles stay as the windows give them.
    QApplication::setApplicationName(QStringLiteral("Korvanta for Windows"));
    Programikon::Installer(Programikon::Program::Klokke);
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
    Lydspiller::settFabrikk([] { return std::make_unique<QtLydspiller>(); });
    // The project list is read before the start-up settings; it looks up its own settings.
    SqlProsjektdatabase prosjektdatabase;
    Prosjektdatabase::settAktiv(&prosjektdatabase);
    if (!Prosjekter.Lesinn())
        return 1;
    LastOppstartsinnstillinger(QStringLiteral("KVCLOCK"));

    const StandardFontValg valg = HentStandardFontValg();
    QFont standard(valg.navn);
    if (valg.storrelse > 0)
        standard.setPointSize(valg.storrelse);
    QApplication::setFont(standard);

    TForm1 hovedvindu;
    hovedvindu.FormCreate();
    Klokkestempling::installer(hovedvindu);
    hovedvindu.show();
    // Without a window manager (a bare X server, a VNC session) nothing activates the window, and
    // identification starts on the first activation.
    hovedvindu.raise();
    hovedvindu.activateWindow();
    const int kode = app.exec();
    Brukergrensesnitt::settAktivt(nullptr);
    Lydspiller::settFabrikk({});
    return kode;
}
