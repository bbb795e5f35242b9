// Drawing one RF step on the real analyzer widget: three readouts and 71
// product lines, each repainted at once, as a sweep does it.

#include "analyzer_lines.h"
#include "analyzer_widget.h"
#include "qt_bench.h"
#include "twips.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

struct Screen {
    QWidget window;
    orvex::AnalyzerWidget* analyzer;
    QLabel* diff;
    QLabel* sum;
    bool exposed = false;

    // Places the analyzer and both readout labels at fixed twips positions, then shows the window
    // and waits for it to be exposed. This lets the timed loop measure drawing alone, without the
    // window's first appearance.
    Screen()
        : analyzer(new orvex::AnalyzerWidget(&window)), diff(new QLabel("Diff Spur", &window)),
          sum(new QLabel("Sum Spur", &window))
    {
        window.resize(orvex::twipsRect(0, 0, 7755, 5835).size());
        analyzer->move(orvex::twipsRect(2880, 120, 0, 0).topLeft());
        diff->setGeometry(orvex::twipsRect(4320, 1560, 735, 255));
        sum->setGeometry(orvex::twipsRect(4320, 1800, 735, 255));
        analyzer->setReadoutLabels(diff, sum);
        window.show();
        // When exposure times out this stays false, and BM_DrawOneStep skips the run instead of
        // timing paints that never reach a screen.
        exposed = QTest::qWaitForWindowExposed(&window);
        QCoreApplication::processEvents();
    }
};

void drawStep(orvex::AnalyzerSurface& surface, int step)
{
    // Cycling with step % 5 changes each readout's text on every step, so no label can skip its
    // update.
    surface.setReadout(orvex::Readout::DiffSpur, std::to_string(11 + step % 5) + ".50");
    surface.setReadout(orvex::Readout::SumSpur, std::to_string(36 + step % 5) + ".50");
    surface.setReadout(orvex::Readout::RFAna, std::to_string(12 + step % 5) + ".5 GHz");
    for (int i = 0; i < orvex::ProductLineCount; ++i) {
        const float x = static_cast<float>(std::fmod(i * 173.0 + step * 41.0, 4000.0) - 200.0);
        orvex::LineShape& line = surface.productLine(i);
        line.setVisible(true);
        line.setX1(x);
        line.setX2(x);
        line.repaintNow();
    }
}

void BM_DrawOneStep(benchmark::State& state)
{
    Screen screen;
    if (!screen.exposed) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    int step = 0;
    for (auto _ : state)
        drawStep(*screen.analyzer, step++);
    state.counters["repaints"] = 74;
}
BENCHMARK(BM_DrawOneStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return orvex::bench::runQtBenchmarks(argc, argv); }
