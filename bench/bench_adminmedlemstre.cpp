#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "admin/groups/TJobbMedArbeidstidgrupper.h"
#include "core/data/Globalt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Gruppefiler.h"

// The members tree of a group is rebuilt whenever the group is selected or its memberships
// change; the goal is 200 ms for a group of 5,000 members, each with a main working time and
// every tenth with a time-limited period and a sick leave as well, a tenth of them inactive.

namespace {

constexpr int AntallMedlemmer = 5000;

void BM_Medlemstre(benchmark::State& state)
{
    TJobbMedArbeidstidgrupper vindu;
    vindu.FormCreate();
    int noder = 0;
    for (auto _ : state) {
        vindu.LesInnDataMedlemmer();
        noder = vindu.treeView1()->topLevelItemCount();
    }
    state.counters["medlemmer"] = AntallMedlemmer;
    state.counters["roetter"] = noder;
}
BENCHMARK(BM_Medlemstre)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir katalog;
    Datakatalog = katalog.path();
    DataPrefiks = katalog.path() + u'/';
    std::unique_ptr<List> gruppe = InitGruppe(1, 0);
    gruppe->Navn = TekstTilLagret(QStringLiteral("Stor gruppe"));
    LagreGruppe(*gruppe);
    for (int nr = 1; nr <= AntallMedlemmer; ++nr) {
        std::unique_ptr<Ansatt> a = NyAnsatt();
        a->AnsattNr = static_cast<std::uint16_t>(nr);
        a->Fornavn = "Fornavn" + QByteArray::number(nr % 97);
        a->Etternavn = "Etternavn" + QByteArray::number(nr);
        a->Inaktiv = nr % 10 == 0 ? 1 : 0;
        LeggTilGruppe(*a, 1, 1, 1, 0, 31, 12, 0, 0, Hovedarbeidstid, 0);
        if (nr % 10 == 3) {
            LeggTilGruppe(*a, 1, 1, 2, 2026, 28, 2, 2026, 0, Tidsavgrenset, 0);
            LeggTilGruppe(*a, 1, 3, 3, 2026, 9, 3, 2026, 0, Sykemelding, 100);
        }
        AnsattListe.push_back(std::move(a));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
