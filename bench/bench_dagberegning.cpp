#include <benchmark/benchmark.h>

#include "core/engine/Dagberegning.h"

// Month recalculations and reports calculate every day of every employee; the goal is at least
// two million employee-days a second on one core.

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

} // namespace

BENCHMARK_MAIN();
