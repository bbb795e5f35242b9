// The display's heavy paths: a solve filling the grid point by point, and
// one analyzer step.
#include "analysis_session.h"
#include "analyzer_drawing.h"
#include "analyzer_lines.h"
#include "grid_surface.h"
#include "spur_grid.h"

#include "analysis_setup.h"
#include "solver.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <variant>

namespace {

using namespace orvex;

// Cells in memory, as cheap as a surface can be, so the figure is the
// grid model's own cost.
class MemoryGrid : public GridSurface {
public:
    void setCellText(int row, int col, const std::string& text) override { text_[row][col] = text; }
    std::string cellText(int row, int col) const override { return text_[row][col]; }
    void setCellBackground(int row, int col, GridColor color) override { back_[row][col] = color; }
    void setCellForeground(int row, int col, GridColor color) override { fore_[row][col] = color; }
    void setColumnWidth(int col, int twips) override { width_[col] = twips; }

private:
    std::array<std::array<std::string, 15>, 15> text_{};
    std::array<std::array<GridColor, 15>, 15> back_{};
    std::array<std::array<GridColor, 15>, 15> fore_{};
    std::array<int, 15> width_{};
};

class NoLine : public LineShape {
public:
    void setX1(float x) override { benchmark::DoNotOptimize(x); }
    void setX2(float x) override { benchmark::DoNotOptimize(x); }
    void setY1(float y) override { benchmark::DoNotOptimize(y); }
    void setVisible(bool v) override { benchmark::DoNotOptimize(v); }
    void repaintNow() override {}
};

class NoScreen : public AnalyzerSurface {
public:
    LineShape& productLine(int) override { return line_; }
    LineShape& marker(int) override { return line_; }
    void setReadout(Readout, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }

private:
    NoLine line_;
};

// The largest solve: 102 RF points, harmonics to 12.
SolvePlan largestPlan()
{
    // Whole strings, not literals: g++ 12 at -O3 warns falsely (-Wrestrict)
    // about assigning a short literal to a std::string.
    AnalysisSetup setup;
    setup.steps = std::string("101");
    setup.loHarmonics = std::string("12");
    setup.rfHarmonics = std::string("12");
    setup.dispStart = std::string("0");
    setup.dispStop = std::string("500"); // every product in range: the most cells written
    return std::get<SolvePlan>(planSolve(setup));
}

void BM_SolveAndFillGrid(benchmark::State& state)
{
    const SolvePlan plan = largestPlan();
    auto matrix = std::make_unique<SpurMatrix>();
    SolvedState solved;
    MemoryGrid surface;
    SpurGrid grid(surface);
    grid.LayOut();
    for (auto _ : state) {
        grid.ClearCells();
        applySolve(plan, *matrix, solved);
        grid.WriteHeaders(plan.nMax, plan.mMax);
        for (int k = 0; k <= solved.numSteps; ++k)
            grid.ShowPoint(*matrix, k, false, {solved.dispStart, solved.dispStop, plan.nMax, plan.mMax, false});
    }
}
BENCHMARK(BM_SolveAndFillGrid)->Unit(benchmark::kMillisecond);

// What a solve adds beneath the grid: the window's matrix and the analysis of
// the solve, at the largest lists.
void BM_SessionSolve(benchmark::State& state)
{
    AnalysisSetup setup;
    setup.steps = std::string("101");
    setup.loHarmonics = std::string("12");
    setup.rfHarmonics = std::string("12");
    AnalysisSession session;
    for (auto _ : state) {
        const auto fault = session.solve(setup);
        benchmark::DoNotOptimize(fault);
    }
}
BENCHMARK(BM_SessionSolve)->Unit(benchmark::kMicrosecond);

void BM_ShowStep(benchmark::State& state)
{
    const SolvePlan plan = largestPlan();
    auto matrix = std::make_unique<SpurMatrix>();
    SolvedState solved;
    applySolve(plan, *matrix, solved);
    NoScreen screen;
    AnalyzerDrawing drawing(screen);
    int s = 0;
    for (auto _ : state) {
        drawing.ShowStep(*matrix, s, solved, FreqUnit::GHz);
        s = s == solved.numSteps ? 0 : s + 1;
    }
}
BENCHMARK(BM_ShowStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
