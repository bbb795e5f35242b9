#include "analysis.h"
#include "sweep_export.h"

#include <benchmark/benchmark.h>

#include <variant>

namespace {

using namespace orvex;

// The largest setup the window's lists allow: 100 steps (101 RF points),
// N and M up to 12; otherwise the start-up values.
AnalysisSetup largestSetup()
{
    AnalysisSetup setup;
    setup.steps = "100";
    setup.loHarmonics = "12";
    setup.rfHarmonics = "12";
    return setup;
}

// Reading the setup, solving every product and the levels: what orvex-cli
// does before it formats anything.
void analyseLargest(benchmark::State& bench)
{
    const AnalysisSetup setup = largestSetup();
    for (auto _ : bench) {
        auto analysis = analyse(setup);
        benchmark::DoNotOptimize(analysis);
    }
}
BENCHMARK(analyseLargest)->Unit(benchmark::kMicrosecond);

// 101 x 13 x 13 x 2 = 34,138 rows.
void sweepCsvLargest(benchmark::State& bench)
{
    const Analysis analysis = std::get<Analysis>(analyse(largestSetup()));
    for (auto _ : bench) {
        auto csv = sweepCsv(analysis);
        benchmark::DoNotOptimize(csv);
    }
}
BENCHMARK(sweepCsvLargest)->Unit(benchmark::kMillisecond);

void sweepJsonLargest(benchmark::State& bench)
{
    const AnalysisSetup setup = largestSetup();
    const Analysis analysis = std::get<Analysis>(analyse(setup));
    for (auto _ : bench) {
        auto json = sweepJson(analysis, setup);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(sweepJsonLargest)->Unit(benchmark::kMillisecond);

} // namespace
