#include "reports/frame/Rapportprogram.h"

#include <QApplication>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Fremdrift.h"
#include "core/data/Innstillinger.h"
#include "core/data/NorskeQtTekster.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "reports/frame/Rapportgrensesnitt.h"
#include "reports/frame/TRapportramme.h"

int KjoerRapportprogram(int argc, char* argv[], const QString& tittel,
                        const std::function<std::unique_ptr<TRapportramme>()>& lagVindu)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tittel);
    InstallerNorskeQtTekster();
    Rapportgrensesnitt meldinger;
    Brukergrensesnitt::settAktivt(&meldinger);
    Rapportfremdrift fremdrift;
    Fremdrift::settAktiv(&fremdrift);
    InstallerArbeidstidstjenester();

    const StandardFontValg valg = HentStandardFontValg();
    QFont standard(valg.navn);
    if (valg.storrelse > 0)
        standard.setPointSize(valg.storrelse);
    QApplication::setFont(standard);

    int kode = 0;
    {
        std::unique_ptr<TRapportramme> vindu = lagVindu();
        kode = KjoerRapportvindu(*vindu, tittel);
    }
    Fremdrift::settAktiv(nullptr);
    Brukergrensesnitt::settAktivt(nullptr);
    return kode;
}

int KjoerRapportvindu(TRapportramme& vindu, const QString& tittel)
{
    vindu.settInnstillingslaster([tittel] { LastOppstartsinnstillinger(tittel.toUpper()); });
    if (!vindu.FormCreate())
        return 1;
    vindu.show();
    return QApplication::exec();
}
