#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/Demodata.h"
#include "core/data/DatoKlokke.h"
#include "core/engine/Dagberegning.h"
#include "core/engine/Dagtotaler.h"

// Month recalculations and reports calculate every day of every employee; the goal is at least
// two million employee-days a second on one core, for the kernel and for BeregnDag with its plan
// look-up alike, whether the employee works a rota or not and however many lock files the data
// directory holds.

namespace {

using K = Tidskategori;

// Flexitime around a 7.5-hour day with unpaid lunch and evening overtime, and imposed overtime.
ArbeidsDag Plan()
{
    ArbeidsDag plan;
    LeggTilTidsrom(plan, K::Fleksitid, 6.0, 8.0);
    LeggTilTidsrom(plan, K::Normaltid, 8.0, 11.5);
    LeggTilTidsrom(plan, K::LunsjIkkeBetalt, 11.5, 12.0);
    LeggTilTidsrom(plan, K::Normaltid, 12.0, 15.5);
    LeggTilTidsrom(plan, K::Fleksitid, 15.5, 18.0);
    LeggTilTidsrom(plan, K::OvertidI, 18.0, 21.0);
    LeggTilTidsrom(plan, K::OvertidII, 21.0, 24.0);
    LeggTilTidsrom(plan, K::PaalagtOvertidI, 18.0, 21.0);
    return plan;
}

DagTider Dag(std::initializer_list<std::pair<double, char>> stemplinger)
{
    DagTider dag;
    int i = 0;
    for (const auto& [tid, kode] : stemplinger) {
        dag.Stemplingstider[i] = tid;
        dag.Statuskoder[i++] = kode;
    }
    return dag;
}

Beregningsregler Regler()
{
    Beregningsregler r;
    r.OvertidAvrunding = 1;
    r.OpptrappingAktiv = true;
    r.OpptrappingII = 2.0;
    return r;
}

// An ordinary working day: in, out to lunch, in, out a little after the normal day.
void BM_VanligDag(benchmark::State& state)
{
    const ArbeidsDag plan = Plan();
    const Beregningsregler regler = Regler();
    const DagTider dag = Dag({{7.9, ' '}, {11.5, 'L'}, {12.0, ' '}, {18.4, ' '}});
    const Dagmiljoe miljoe;
    for (auto _ : state) {
        PeriodeTotaler r = BeregnPeriodeTotaler(plan, regler, dag, 0, miljoe);
        benchmark::DoNotOptimize(r);
    }
    state.counters["ansattdager/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VanligDag);

// A day with a paid-absence break and imposed overtime in the evening (the merged chain is built).
void BM_DagMedPaalagtOvertid(benchmark::State& state)
{
    const ArbeidsDag plan = Plan();
    const Beregningsregler regler = Regler();
    const DagTider dag = Dag({{8.0, ' '}, {10.0, 'B'}, {11.0, ' '}, {16.0, ' '}, {18.0, 'O'}, {20.5, ' '}});
    const Dagmiljoe miljoe;
    for (auto _ : state) {
        PeriodeTotaler r = BeregnPeriodeTotaler(plan, regler, dag, 0, miljoe);
        benchmark::DoNotOptimize(r);
    }
    state.counters["ansattdager/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DagMedPaalagtOvertid);

QTemporaryDir& Demokatalog()
{
    static QTemporaryDir katalog;
    return katalog;
}

// BeregnDag of one employee over the days of a month on the demo site: the plan look-up (group,
// rota week, holidays, shift allowance) and the calculation. Arguments: rota employee (0/1), the
// directory holding 5,000 lock files (0/1).
void BM_BeregnDag(benchmark::State& state)
{
    const bool rota = state.range(0) != 0;
    static bool laasefiler = false;
    if (state.range(1) != 0 && !laasefiler) {
        LagLaasefiler(5000);
        laasefiler = true;
    }
    // The first look-up of each group reads it (and counts its rota weeks) afresh.
    TomGruppeHurtigbuffer();
    const Ansatt& a = *FinnDemoansatt(rota);
    const DagTider dag = Dag({{7.9, ' '}, {11.5, 'L'}, {12.0, ' '}, {16.4, ' '}});
    const QDate maaned = ServerNaa().date();
    const int dager = maaned.daysInMonth();
    int d = 0;
    for (auto _ : state) {
        PeriodeTotaler r = BeregnDag(a, dag, false, d + 1, maaned.month(), maaned.year());
        benchmark::DoNotOptimize(r);
        d = (d + 1) % dager;
    }
    state.counters["ansattdager/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BeregnDag)->ArgNames({"rota", "laasefiler"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    LagOgLastDemokatalog(Demokatalog().path(), 20, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
