#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/data/DatoKlokke.h"
#include "core/data/Klokke.h"
#include "core/data/Korreksjon.h"
#include "core/data/Korreksjoner.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Arbeidstidsoppslag.h"
#include "core/engine/Rekalkulering.h"
#include "tools/Datagenerator.h"
#include "windows/timesheet/Timelistemodell.h"
#include "windows/timesheet/Timelistetotaler.h"

// The timesheet window fills every cell of its three grids when a month is loaded and again after
// every change of a cell or of the chosen day; the goal is 2 ms on one core for a 31-day month with
// a corrections file, so that typing never waits for the grids.

namespace {

struct Miljoe {
    QTemporaryDir katalog;
    FastKlokke klokke{QDateTime(QDate(2026, 6, 10), QTime(10, 0))};
    Ansatt* ansatt = nullptr;

    Miljoe()
    {
        Klokke::settAktiv(&klokke);
        InstallerArbeidstidstjenester();
        Generatorvalg valg;
        valg.katalog = katalog.path();
        valg.tving = true;
        valg.antallAnsatte = 20;
        valg.antallMaaneder = 2;
        const Genereringsresultat r = GenererDatakatalog(valg);
        if (!r.ok)
            qFatal("%s", qPrintable(r.feil));
        ansatt = FinnAnsatt(1);
        Korreksjon k;
        NullstillKorreksjon(k);
        k.Slettet = 0;
        k.Ansattnr = 1;
        k.Mnd = 5;
        k.Aar = 2026;
        k.Fleksitid = 1.5;
        k.Timer = 2.0;
        LeggTilKorreksjon(k, 5, 2026);
        LesStatus(*ansatt);
        AapneTimeliste(*ansatt, 5, 2026);
        HentDagensDato();
    }
};

Miljoe& Felles()
{
    static Miljoe m;
    return m;
}

void Fyll(benchmark::State& state, bool desimal, bool fleksitid)
{
    Miljoe& m = Felles();
    Timelistetotaler::Valg v;
    v.mnd = 5;
    v.aar = 2026;
    v.vinduDag = 10;
    v.desimal = desimal;
    v.fleksitidDefinert = fleksitid;
    int dag = 1;
    for (auto _ : state) {
        v.valgtDag = dag;
        dag = dag % 31 + 1;
        auto rader = Timelistemodell::LagRader(*m.ansatt, 5, 2026, 10, 6, 2026);
        auto timer = Timelistetotaler::Timetotaler(*m.ansatt, v);
        auto dager = Timelistetotaler::Heledager();
        benchmark::DoNotOptimize(rader);
        benchmark::DoNotOptimize(timer);
        benchmark::DoNotOptimize(dager);
    }
    int stemplinger = 0;
    for (const DagTider& d : TimelisteBuffer.Dato)
        stemplinger += AntallStemplinger(d);
    state.counters["stemplinger"] = stemplinger;
    state.counters["korreksjoner"] = TellKorreksjoner(1, 5, 2026);
}

// Every cell of the day grid, the hour totals and the whole-day totals, as after loading a month.
void BM_AlleCellerMaaned(benchmark::State& state)
{
    Fyll(state, false, true);
}
BENCHMARK(BM_AlleCellerMaaned)->Unit(benchmark::kMillisecond);

// Without flexitime the month row sums the day balance with the month's corrections.
void BM_AlleCellerUtenFleksitid(benchmark::State& state)
{
    Fyll(state, true, false);
}
BENCHMARK(BM_AlleCellerUtenFleksitid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
