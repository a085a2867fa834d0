#include <QApplication>
#include <exception>

#include "admin/TMainForm.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Innstillinger.h"
#include "core/data/TProsjekt.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "platform/sql/SqlProsjektdatabase.h"
#include "windows/Vindusgrensesnitt.h"

namespace {

// The last guard: an error that no command caught still ends only what was going on, never the
// program through Qt's event loop.
class Adminapplikasjon final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* mottaker, QEvent* hendelse) override
    {
        try {
            return QApplication::notify(mottaker, hendelse);
        } catch (const TimelisteFeil& feil) {
            Brukergrensesnitt::aktivt().melding(feil.tekst());
        } catch (const std::exception& feil) {
            Brukergrensesnitt::aktivt().melding(QStringLiteral("Uventet feil: ") + QString::fromLocal8Bit(feil.what()));
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    Adminapplikasjon app(argc, argv);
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
