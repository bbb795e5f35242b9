// One click of "+" through the main window's real widgets: the markers, the
// three readouts and 71 product lines each repainted at once (74 synchronous
// repaints with lblWorking2's), the products of the point recomputed and the
// grid refilled for it, then the grid's one repaint as the event loop runs.
// At the start-up values (a 6 x 5 block) and at the largest lists (12 x 12,
// every product in range so that every cell of the block is written).
// Then a hover over that full screen: the hit test and the tool tip.

#include "main_form.h"
#include "main_window.h"
#include "message_sink.h"
#include "qt_bench.h"

#include <benchmark/benchmark.h>

#include "analyzer_widget.h"
#include "twips.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void PlusClick(benchmark::State& state)
{
    orvex::bench::CountingSink messages;
    orvex::MainWindow window(messages);
    if (!orvex::bench::showActive(window, state))
        return;
    orvex::MainForm& form = window.form();
    if (state.range(0) == 1)
        orvex::bench::useLargestLists(form);
    QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::mouseClick(form.cmdSingleStep, Qt::LeftButton);
        QApplication::processEvents(); // the grid's one repaint
    }
    if (messages.shown != 0)
        state.SkipWithError("a message box was raised");
}
BENCHMARK(PlusClick)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pointer rests on a line, then on another: each answer is a new hit
// test over the 71 lines and a new tip.
void HoverFullScreen(benchmark::State& state)
{
    orvex::bench::CountingSink messages;
    orvex::MainWindow window(messages);
    if (!orvex::bench::showActive(window, state))
        return;
    orvex::MainForm& form = window.form();
    orvex::bench::useLargestLists(form);
    QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
    QTest::mouseClick(form.cmdSingleStep, Qt::LeftButton);
    QApplication::processEvents();
    orvex::AnalyzerWidget& screen = window.analyzer();
    std::vector<QPoint> onLines;
    for (const orvex::LinePlace& place : screen.productPlaces())
        if (place.visible && place.x >= 0 && place.x <= 3600)
            onLines.emplace_back(static_cast<int>(orvex::twipsToPx(place.x)), 90);
    if (onLines.size() < 2) {
        state.SkipWithError("fewer than two lines on screen");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const QPoint at = onLines[i++ % onLines.size()];
        QHelpEvent help(QEvent::ToolTip, at, screen.mapToGlobal(at));
        QApplication::sendEvent(&screen, &help);
        if (!help.isAccepted())
            state.SkipWithError("no tip on a line");
        QApplication::processEvents(); // the tip and the emphasised line painted
    }
    QToolTip::hideText();
    state.counters["lines"] = static_cast<double>(onLines.size());
    if (messages.shown != 0)
        state.SkipWithError("a message box was raised");
}
BENCHMARK(HoverFullScreen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return orvex::bench::runQtBenchmarks(argc, argv); }
