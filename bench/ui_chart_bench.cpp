// The Spur Chart at 12 x 12 harmonics while the threshold slider moves: each
// step recomputes the free bands, refills the band list and repaints the
// chart, as dragging the slider does frame by frame.

#include "chart_widget.h"
#include "qt_bench.h"
#include "spur_chart_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>

#include <variant>

namespace {

orvex::Analysis analysis12x12()
{
    orvex::AnalysisSetup setup;
    setup.loHarmonics = "12";
    setup.rfHarmonics = "12";
    return std::get<orvex::Analysis>(orvex::analyse(setup));
}

// The chart at 12 x 12, shown and active; each iteration moves the threshold
// slider one dB (wrapping from 0 back to -120), then lets `draw` bring it to
// the screen.
template <class Draw>
void slideThreshold12x12(benchmark::State& state, Draw draw)
{
    orvex::bench::CountingSink messages;
    const orvex::Analysis analysis = analysis12x12();
    orvex::SpurChartWindow window(messages, nullptr); // exports nothing
    window.resize(1100, 640);
    window.setAnalysis(&analysis);
    window.setMarkers(37, 40);
    window.setPointOnScreen(5);
    if (!orvex::bench::showActive(window, state))
        return;
    QCoreApplication::processEvents();
    int db = -120;
    for (auto _ : state) {
        db = db >= 0 ? -120 : db + 1;
        window.sldThreshold->setValue(db);
        draw(window);
    }
    state.counters["lines"] = static_cast<double>(window.content()->lines.size());
}

// The chart alone, repainted at once.
void BM_ThresholdSlideRepaint12x12(benchmark::State& state)
{
    slideThreshold12x12(state, [](orvex::SpurChartWindow& window) { window.chartView->repaint(); });
}
BENCHMARK(BM_ThresholdSlideRepaint12x12)->Unit(benchmark::kMillisecond);

// The same step as the event loop serves it: every control the move changed
// (chart, band list, spin box, slider, status line) is repainted.
void BM_ThresholdSlideFrame12x12(benchmark::State& state)
{
    slideThreshold12x12(state, [](orvex::SpurChartWindow&) { QCoreApplication::processEvents(); });
}
BENCHMARK(BM_ThresholdSlideFrame12x12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return orvex::bench::runQtBenchmarks(argc, argv); }
