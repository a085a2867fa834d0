/*
 * Sets up the application, its message and progress handlers and its font, then runs the program's
 * own function and hands back its code. KjoerRapportprogram passes in a function that makes the
 * window, and KjoerRapportvindu starts that window and enters the message loop.
 */
#include "reports/frame/Rapportprogram.h"

#include <QApplication>
#include <QScreen>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Fremdrift.h"
#include "core/data/Innstillinger.h"
#include "core/data/NorskeQtTekster.h"
#include "core/data/Sistevakt.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "reports/frame/Rapportgrensesnitt.h"
#include "reports/frame/TRapportramme.h"

int KjoerMedRapportoppsett(int argc, char* argv[], const QString& tittel, const std::function<int()>& kjoer,
                           Programikon::Program ikon)
{
    Sistevakt<QApplication> app(argc, argv);
    QApplication::setApplicationName(tittel);
    Programikon::Installer(ikon);
    InstallerNorskeQtTekster();
    Rapportgrensesnitt meldinger;
    Brukergrensesnitt::settAktivt(&meldinger);
    Rapportfremdrift fremdrift;
    Fremdrift::settAktiv(&fremdrift);
    InstallerArbeidstidstjenester();

    const StandardFontValg valg = HentStandardFontValg();
    QFont standard(valg.navn);
    // Qt does not accept a point size of 0 or less, so such a setting leaves the font's own size.
    if (valg.storrelse > 0)
        standard.setPointSize(valg.storrelse);
    QApplication::setFont(standard);

    const int kode = kjoer();
    // Both handlers are locals registered by address, so they are withdrawn before they go out of
    // scope.
    Fremdrift::settAktiv(nullptr);
    Brukergrensesnitt::settAktivt(nullptr);
    return kode;
}

int VisSentrertOgKjoer(QWidget& vindu)
{
    if (const QScreen* skjerm = QGuiApplication::primaryScreen())
        vindu.move(skjerm->availableGeometry().center() - vindu.rect().center());
    vindu.show();
    return QApplication::exec();
}

int KjoerRapportprogram(int argc, char* argv[], const QString& tittel,
                        const std::function<std::unique_ptr<TRapportramme>()>& lagVindu)
{
    return KjoerMedRapportoppsett(argc, argv, tittel, [&] {
        // The window is owned inside this function and so is destroyed while the QApplication
        // still exists, as Qt requires of widgets.
        std::unique_ptr<TRapportramme> vindu = lagVindu();
        return KjoerRapportvindu(*vindu, tittel);
    });
}

int KjoerRapportvindu(TRapportramme& vindu, const QString& tittel)
{
    // The title is captured by value, so the loader does not depend on the caller's string however
    // late it is called.
    vindu.settInnstillingslaster([tittel] { LastOppstartsinnstillinger(tittel.toUpper()); });
    if (!vindu.FormCreate())
        return 1;
    vindu.show();
    return QApplication::exec();
}
