#include "analysis_setup.h"
#include "solver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <variant>

namespace {

using namespace orvex;

// The largest solve the matrix holds: 102 RF points, N and M 0 to 14. The
// window never plans one this big (the grid stops at 13), so it is built by
// hand.
void applySolveLargest(benchmark::State& bench)
{
    SolvePlan plan;
    plan.numSteps = MaxSteps;
    plan.rfStepSize = 0.04f;
    plan.rfStart = 12.5;
    plan.loFreq = 24;
    plan.dispStart = 30;
    plan.dispStop = 50;
    plan.nMax = MaxHarmonic;
    plan.mMax = MaxHarmonic;

    auto matrix = std::make_unique<SpurMatrix>();
    SolvedState state;
    for (auto _ : bench) {
        applySolve(plan, *matrix, state);
        benchmark::DoNotOptimize(matrix->sumSpur[MaxSteps][MaxHarmonic][MaxHarmonic]);
        benchmark::ClobberMemory();
    }
    const auto products = (MaxSteps + 1) * (MaxHarmonic + 1) * (MaxHarmonic + 1);
    bench.SetItemsProcessed(bench.iterations() * products);
}
BENCHMARK(applySolveLargest);

void planSolveStartUp(benchmark::State& bench)
{
    const AnalysisSetup setup;
    for (auto _ : bench) {
        auto plan = planSolve(setup);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(planSolveStartUp);

} // namespace
