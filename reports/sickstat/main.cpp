#include <QApplication>
#include <QFont>
#include <QScreen>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Fremdrift.h"
#include "core/data/Innstillinger.h"
#include "core/data/NorskeQtTekster.h"
#include "core/data/Rapportstart.h"
#include "core/data/Sistevakt.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "reports/frame/Rapportgrensesnitt.h"
#include "reports/sickstat/TSickStatForm.h"

// Unlike the other report programs the statistics ask for no start token and make no month file:
// they only read the data directory.
int main(int argc, char* argv[])
{
    Sistevakt<QApplication> app(argc, argv);
    // Not asked for here, but the document opened after a run must not inherit it either.
    qunsetenv(RapportStartnokkelMiljoe);
    const QString tittel = QStringLiteral("Sykefraværsstatistikk");
    QApplication::setApplicationName(tittel);
    InstallerNorskeQtTekster();
    Rapportgrensesnitt meldinger;
    Brukergrensesnitt::settAktivt(&meldinger);
    Rapportfremdrift fremdrift;
    Fremdrift::settAktiv(&fremdrift);
    LastOppstartsinnstillinger(tittel.toUpper());
    InstallerArbeidstidstjenester();

    const StandardFontValg valg = HentStandardFontValg();
    QFont standard(valg.navn);
    if (valg.storrelse > 0)
        standard.setPointSize(valg.storrelse);
    QApplication::setFont(standard);

    int kode = 0;
    {
        TSickStatForm vindu;
        vindu.FormCreate();
        if (const QScreen* skjerm = QGuiApplication::primaryScreen())
            vindu.move(skjerm->availableGeometry().center() - vindu.rect().center());
        vindu.show();
        kode = app.exec();
    }
    Fremdrift::settAktiv(nullptr);
    Brukergrensesnitt::settAktivt(nullptr);
    return kode;
}
