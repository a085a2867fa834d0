#include <QApplication>
#include <QFont>
#include <QScreen>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Fremdrift.h"
#include "core/data/Innstillinger.h"
#include "core/data/Sistevakt.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "reports/check/TKVCheckForm.h"
#include "reports/frame/Rapportgrensesnitt.h"

int main(int argc, char* argv[])
{
    Sistevakt<QApplication> app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KVCheck"));
    Rapportgrensesnitt meldinger;
    Brukergrensesnitt::settAktivt(&meldinger);
    Rapportfremdrift fremdrift;
    Fremdrift::settAktiv(&fremdrift);
    LastOppstartsinnstillinger(QStringLiteral("KVCHECK"));
    InstallerArbeidstidstjenester();

    const StandardFontValg valg = HentStandardFontValg();
    QFont standard(valg.navn);
    if (valg.storrelse > 0)
        standard.setPointSize(valg.storrelse);
    QApplication::setFont(standard);

    int kode = 0;
    {
        TKVCheckForm vindu;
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
