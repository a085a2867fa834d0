#include <QApplication>

#include "admin/TMainForm.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Innstillinger.h"
#include "core/data/TProsjekt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "platform/sql/SqlProsjektdatabase.h"
#include "windows/Vindusgrensesnitt.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvanta Admin"));
    Vindusgrensesnitt vinduer;
    Brukergrensesnitt::settAktivt(&vinduer);
    InstallerArbeidstidstjenester();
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
    hovedvindu.show();
    const int kode = app.exec();
    Brukergrensesnitt::settAktivt(nullptr);
    return kode;
}
