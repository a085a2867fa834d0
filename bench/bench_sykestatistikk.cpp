#include <QComboBox>
#include <QPushButton>

#include "bench/Rapportbenk.h"
#include "core/data/Innstillinger.h"
#include "reports/sickstat/TSickStatForm.h"

// The sick-leave statistics of the last whole quarter of a generated year, all departments, as
// the administration program starts it (see Rapportbenk.h): at most 2 s for 5,000 employees, to
// the document written, in a Release build on one core.

namespace {

using namespace rapportbenk;

void Sykestatistikk(benchmark::State& state)
{
    // The year generated ends in May 2026, so the first quarter of 2026 is the last whole one.
    Rapportoppdrag oppdrag;
    oppdrag.arbeidsbok = false;
    MaalRapport(state, static_cast<int>(state.range(0)), QDateTime(QDate(2026, 5, 12), QTime(10, 0)), oppdrag,
                QStringLiteral("sickstat"));
}
BENCHMARK(Sykestatistikk)->ArgNames({"ansatte"})->Arg(500)->Arg(5000)->Apply(EnProsessPerKjoering);

// The program block of sickstat, with Start pressed once the window shows.
int Prosess(int argc, char** argv, const Prosessvalg&)
{
    qunsetenv(RapportStartnokkelMiljoe);
    const QString tittel = QStringLiteral("Sykefraværsstatistikk");
    return KjoerMedRapportoppsett(argc, argv, tittel, [&] {
        LastOppstartsinnstillinger(tittel.toUpper());
        TSickStatForm vindu;
        vindu.FormCreate();
        QTimer::singleShot(0, &vindu, [&] {
            if (vindu.KvartalComboBox()->currentText() == QStringLiteral("1. kvartal, 2026"))
                vindu.StartBtn()->click();
            MeldFerdigEtterKjoeringen(&vindu, [&] { return vindu.sisteDokument(); });
        });
        return VisSentrertOgKjoer(vindu);
    });
}

} // namespace

int main(int argc, char** argv)
{
    return KjoerRapportbenker(argc, argv, Prosess);
}
