// The main window through its real widgets, offscreen: a click on
// "Solve  Matrix" at the largest list values, and start-up to the first shown
// window.

#include "main_form.h"
#include "main_window.h"
#include "message_sink.h"
#include "qt_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

void SolveMatrixLargest(benchmark::State& state)
{
    orvex::bench::CountingSink messages;
    orvex::MainWindow window(messages);
    if (!orvex::bench::showActive(window, state))
        return;
    orvex::bench::useLargestLists(window.form());
    for (auto _ : state) {
        QTest::mouseClick(window.form().cmdCalculate, Qt::LeftButton);
        QApplication::processEvents(); // the grid's one repaint
    }
    if (messages.shown != 0)
        state.SkipWithError("a message box was raised");
}
BENCHMARK(SolveMatrixLargest)->Unit(benchmark::kMillisecond);

void StartUpToFirstShow(benchmark::State& state)
{
    orvex::bench::CountingSink messages;
    for (auto _ : state) {
        auto window = std::make_unique<orvex::MainWindow>(messages);
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToFirstShow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return orvex::bench::runQtBenchmarks(argc, argv); }
