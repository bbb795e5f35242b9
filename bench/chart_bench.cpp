#include "analysis.h"
#include "chart_scene.h"
#include "chart_view.h"
#include "free_bands.h"
#include "if_planner.h"

#include <benchmark/benchmark.h>

#include <variant>

namespace {

using namespace orvex;

// The start-up setup at the largest harmonic lists, 12 x 12.
BandSetup setup12x12()
{
    AnalysisSetup setup;
    setup.loHarmonics = "12";
    setup.rfHarmonics = "12";
    return *bandSetup(std::get<Analysis>(analyse(setup)));
}

// Every product counts (those beyond the level model too): the most intervals.
void freeBands12x12(benchmark::State& bench)
{
    const BandSetup setup = setup12x12();
    for (auto _ : bench) {
        auto bands = freeBands(setup, SpurCriteria{-100, false});
        benchmark::DoNotOptimize(bands);
    }
}
BENCHMARK(freeBands12x12)->Unit(benchmark::kMicrosecond);

// Known levels only, as a threshold move in the window recomputes them.
void freeBands12x12KnownOnly(benchmark::State& bench)
{
    const BandSetup setup = setup12x12();
    const std::vector<LeveledLine> lines = setupLines(setup);
    for (auto _ : bench) {
        auto bands = freeBands(setup, lines, SpurCriteria{-100, true});
        benchmark::DoNotOptimize(bands);
    }
}
BENCHMARK(freeBands12x12KnownOnly)->Unit(benchmark::kMicrosecond);

// The start-up band with high-side LO over 14 x 14 products, every one counting.
void planner14x14(benchmark::State& bench)
{
    const ProductLevels levels = builtInLevels(LevelInputs{});
    const PlanRequest request{{12.5, 16.5}, 4.5, LoSide::High, {0.1, 40}, 14, 14, {-100, false}};
    for (auto _ : bench) {
        auto plan = planIf(request, levels);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(planner14x14)->Unit(benchmark::kMicrosecond);

class FixedMeasure : public TextMeasure {
public:
    double width(const std::string& text) const override { return 7.0 * static_cast<double>(text.size()); }
    double height() const override { return 14; }
};

// Laying out the 12 x 12 chart (clipping, labels, ticks) for one frame.
void chartScene12x12(benchmark::State& bench)
{
    const ChartContent content = chartContent(setup12x12(), SpurCriteria{-100, false});
    const FixedMeasure measure;
    for (auto _ : bench) {
        auto scene = buildChartScene(content, ChartView::homeFor(30, 50), {80, 30, 760, 460}, measure);
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(chartScene12x12)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
