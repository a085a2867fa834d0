#include "core/data/Innstillinger.h"
#include "core/data/Rapportstart.h"
#include "reports/frame/Rapportprogram.h"
#include "reports/sickstat/TSickStatForm.h"

// Unlike the other report programs the statistics ask for no start token and make no month file:
// they only read the data directory.
int main(int argc, char* argv[])
{
    // Not asked for here, but the document opened after a run must not inherit it either.
    qunsetenv(RapportStartnokkelMiljoe);
    const QString tittel = QStringLiteral("Sykefraværsstatistikk");
    return KjoerMedRapportoppsett(argc, argv, tittel, [&] {
        LastOppstartsinnstillinger(tittel.toUpper());
        TSickStatForm vindu;
        vindu.FormCreate();
        return VisSentrertOgKjoer(vindu);
    });
}
