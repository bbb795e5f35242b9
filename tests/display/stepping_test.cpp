/*
 * Tests the step buttons in two layers. The first is how stepForward and stepBack turn the stored
 * pointer and the solved step count into the RF point to show and the next pointer. The second is
 * how StepSequence runs one step across the analyzer drawing, the spur grid and the step's own
 * controls. The pointer holds one past the point last shown. It is kept as text in a hidden label,
 * and each press reads it and writes it back. RecordingStepHost and both fakes append to one
 * shared journal, so the order in which a step touches each part of the window can be checked.
 */
#include "fake_analyzer_surface.h"
#include "fake_grid_surface.h"
#include "step_pointer.h"
#include "step_sequence.h"

#include "analysis_setup.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace orvex {
namespace {

enum class Button { Plus, Minus };

// Maps a button to the function it calls, so one table can mix both directions.
StepChoice press(Button b, int pointer, int numSteps)
{
    return b == Button::Plus ? stepForward(pointer, numSteps) : stepBack(pointer, numSteps);
}

TEST(StepPointer, ChoosesThePointAndTheNextPointer)
{
    const struct {
        const char* name;
        Button button;
        int pointer;
        int numSteps;
        int point;
        int next;
    } rows[] = {
        {"+ from start-up", Button::Plus, 0, 10, 0, 1},
        {"+ in the middle", Button::Plus, 4, 10, 4, 5},
        {"+ to the last point", Button::Plus, 10, 10, 10, 11},
        {"+ wraps after the last point", Button::Plus, 11, 10, 0, 1},
        {"+ from a negative pointer", Button::Plus, -1, 10, 10, 11},
        {"+ with a stale pointer", Button::Plus, 12, 10, 0, 1},
        {"+ with a pointer past the matrix", Button::Plus, 150, 10, 0, 1},
        {"- after point 3", Button::Minus, 4, 10, 2, 3},
        {"- after point 1", Button::Minus, 2, 10, 0, 1},
        {"- after point 0 wraps to the last point", Button::Minus, 1, 10, 10, 11},
        {"- from start-up shows the last point", Button::Minus, 0, 10, 10, 11},
        {"- after the last point", Button::Minus, 11, 10, 9, 10},
        {"- with a stale pointer", Button::Minus, 12, 10, 10, 11},
        {"- from a negative pointer", Button::Minus, -1, 10, 10, 11},
        {"- from the lowest pointer", Button::Minus, INT_MIN, 10, 10, 11},
        {"+ from the lowest pointer", Button::Plus, INT_MIN, 10, 10, 11},
        {"- from the highest pointer", Button::Minus, INT_MAX, 10, 10, 11},
        {"+ with no steps", Button::Plus, 0, 0, 0, 1},
        {"+ with no steps, again", Button::Plus, 1, 0, 0, 1},
        {"- with no steps", Button::Minus, 1, 0, 0, 1},
        {"- with no steps from 0", Button::Minus, 0, 0, 0, 1},
        {"+ after a solve of negative steps", Button::Plus, 0, -1, 0, 1},
        {"- after a solve of negative steps", Button::Minus, 0, -5, 0, 1},
        {"+ negative pointer, negative steps", Button::Plus, -3, -1, 0, 1},
        {"+ steps beyond the matrix stop at its end", Button::Plus, 200, 500, 0, 1},
        {"- steps beyond the matrix", Button::Minus, 0, 500, MaxSteps, MaxSteps + 1},
    };
    // In every row next is point + 1. Forward shows the pointer itself while it lies in
    // 0..numSteps, wraps to 0 above that and shows the last point below 0. Back shows pointer - 2
    // while that lies in range, and the last point otherwise. Zero or negative numSteps always
    // gives point 0. Back from 0 with 500 steps shows MaxSteps, so the count is held to MaxSteps.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const StepChoice c = press(row.button, row.pointer, row.numSteps);
        EXPECT_EQ(c.point, row.point);
        EXPECT_EQ(c.pointer, row.next);
    }
}

// Presses one button the given number of times from pointer 0, feeding each next pointer back in
// as the window does, and returns the points shown.
std::vector<int> clicks(Button b, int times, int numSteps)
{
    std::vector<int> shown;
    int pointer = 0;
    for (int i = 0; i < times; ++i) {
        const StepChoice c = press(b, pointer, numSteps);
        shown.push_back(c.point);
        pointer = c.pointer;
    }
    return shown;
}

TEST(StepPointer, PlusWalksForwardAndWraps)
{
    EXPECT_EQ(clicks(Button::Plus, 6, 3), (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST(StepPointer, MinusWalksBackWithoutSkippingAPoint)
{
    // Minus from pointer 0 shows the last point, 3, and leaves pointer 4, so the next minus shows
    // 4 - 2 = 2 rather than skipping to 1.
    EXPECT_EQ(clicks(Button::Minus, 6, 3), (std::vector<int>{3, 2, 1, 0, 3, 2}));
}

TEST(StepPointer, TextOfTheHiddenLabel)
{
    EXPECT_EQ(stepPointerFromText("0"), 0);
    EXPECT_EQ(stepPointerFromText("12"), 12);
    EXPECT_EQ(stepPointerFromText("-1"), -1);
    // Empty or non-numeric text reads as pointer 0, the start-up value.
    EXPECT_EQ(stepPointerFromText(""), 0);
    EXPECT_EQ(stepPointerFromText("x"), 0);
    EXPECT_EQ(stepPointerText(11), "11");
}

// The step's controls, recording into the journal that the fakes share.
class RecordingStepHost : public StepHost {
public:
    explicit RecordingStepHost(std::vector<std::string>& journal)
        : journal_(journal)
    {
    }
    void setCrosshair() override { journal_.push_back("crosshair"); }
    // Reading the pointer adds no journal entry, so only writes appear in the order of parts.
    std::string stepPointerText() const override { return pointer; }
    void setStepPointerText(const std::string& text) override
    {
        journal_.push_back("pointer");
        pointer = text;
    }
    void setRFDisplayText(const std::string& text) override
    {
        journal_.push_back("txtRFDisFreq");
        rfText = text;
    }
    void showWorkingText(const std::string& text) override
    {
        journal_.push_back("lblWorking2");
        workingText = text;
    }

    // Starts at "0" as at start-up; tests set it directly to begin from another pointer.
    std::string pointer = "0";
    std::string rfText;
    std::string workingText;

private:
    std::vector<std::string>& journal_;
};

class StepSequenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Solves the default setup so that matrix and solved hold real points. A failed
        // ASSERT_TRUE in SetUp keeps the test body from running.
        auto planned = planSolve(AnalysisSetup{});
        ASSERT_TRUE(std::holds_alternative<SolvePlan>(planned));
        applySolve(std::get<SolvePlan>(planned), *matrix, solved);
        // Both fakes write into the same journal as host, so one list holds the order of calls
        // across all three.
        gridSurface.journal = &journal;
        analyzer.journal = &journal;
    }

    // Builds a request with markers 37 and 40 and, by default, the solved limits 6 and 5, runs one
    // step and returns the point it showed.
    int step(StepDirection direction, int nMax = 6, int mMax = 5)
    {
        StepRequest r;
        r.direction = direction;
        r.marker1 = 37;
        r.marker2 = 40;
        r.nMax = nMax;
        r.mMax = mMax;
        return sequence.run(r, {*matrix, solved, markers});
    }

    // The last text the 1 x 1 sum readout was given.
    std::string sumReadout() const
    {
        // Keeps only the last matching call, and stays empty if the analyzer never wrote that
        // readout.
        std::string text;
        for (const auto& call : analyzer.calls)
            if (call.op == test::FakeAnalyzerSurface::Op::Readout && call.target == "lblIFSUM")
                text = call.text;
        return text;
    }

    // The parts of the window a step touched, in order, each run of calls
    // to one part counted once.
    std::vector<std::string> parts() const
    {
        // Only consecutive repeats are merged, so a part touched again after another part appears
        // twice.
        std::vector<std::string> out;
        for (const std::string& entry : journal)
            if (out.empty() || out.back() != entry)
                out.push_back(entry);
        return out;
    }

    // Members are built in declaration order: journal, both surfaces, and the drawing, grid and
    // host built on them all exist before sequence, which is given those three.
    std::unique_ptr<SpurMatrix> matrix = std::make_unique<SpurMatrix>();
    SolvedState solved;
    MarkerFreqs markers;
    std::vector<std::string> journal;
    test::FakeGridSurface gridSurface;
    test::FakeAnalyzerSurface analyzer;
    SpurGrid grid{gridSurface};
    AnalyzerDrawing drawing{analyzer};
    RecordingStepHost host{journal};
    StepSequence sequence{drawing, grid, host};
};

TEST_F(StepSequenceTest, PlusRunsItsPartsInOrder)
{
    // Forward from the start-up pointer "0" shows point 0, where RF is 12.5 and the solved LO is
    // 24, and leaves pointer 1.
    EXPECT_EQ(step(StepDirection::Forward), 0);
    const std::vector<std::string> expected = {"crosshair", "markers", "readouts", "lines", "grid",
                                               "txtRFDisFreq", "lblWorking2", "pointer"};
    EXPECT_EQ(parts(), expected);
    EXPECT_EQ(markers.marker1, 37);
    EXPECT_EQ(markers.marker2, 40);
    EXPECT_EQ(host.rfText, "12.5 GHz");
    EXPECT_EQ(host.workingText, "12.5 GHz");
    EXPECT_EQ(host.pointer, "1");
    EXPECT_EQ(gridSurface.cell(2, 2).text, "36.50"); // 24 + 12.5
    EXPECT_EQ(gridSurface.cell(2, 2).foreground, GridColor::Navy);
    EXPECT_EQ(gridSurface.cell(2, 3).text, "35.50"); // 2 x 24 - 12.5
}

TEST_F(StepSequenceTest, MinusFromStartUpShowsTheLastPoint)
{
    // Back from pointer "0" shows the last point, 10, at 16.5 GHz, and stores 11, so the next back
    // press shows 11 - 2 = 9.
    EXPECT_EQ(step(StepDirection::Back), 10);
    EXPECT_EQ(host.rfText, "16.5 GHz");
    EXPECT_EQ(host.pointer, "11");
    EXPECT_EQ(step(StepDirection::Back), 9);
    EXPECT_EQ(host.pointer, "10");
}

TEST_F(StepSequenceTest, StalePointerStartsAgainFromTheFirstPoint)
{
    // 41 lies past the last point, 10, so forward wraps to point 0.
    host.pointer = "41";
    EXPECT_EQ(step(StepDirection::Forward), 0);
    EXPECT_EQ(host.pointer, "1");
}

TEST_F(StepSequenceTest, RecomputesThePointWithTheSolvedLOBeforeFillingTheGrid)
{
    // Products above the solved harmonics are computed by the step itself.
    matrix->sumSpur[4][7][0] = 0;
    // Planting 1000 at 1 x 1 of point 4 shows which copy of the value the analyzer and the grid
    // each read.
    matrix->sumSpur[4][1][1] = 1000;
    host.pointer = "4";
    // nMax 7 is above the solved LO harmonic 6, so the step itself must fill 7 x 0, which is 7 x
    // 24 = 168.
    EXPECT_EQ(step(StepDirection::Forward, 7, 5), 4);
    // The analyzer is drawn from the values stored before the recomputation.
    EXPECT_EQ(sumReadout(), "1000.00");
    EXPECT_EQ(matrix->sumSpur[4][1][1], 24 + matrix->rfFreq[4]);
    EXPECT_EQ(matrix->sumSpur[4][7][0], 168);
    EXPECT_EQ(gridSurface.cell(2, 2).text, "38.10"); // 24 + 14.1
}

TEST_F(StepSequenceTest, StepEmptiesCellsOutOfRange)
{
    gridSurface.fillText("9.99");
    // The display range 1000 to 2000 leaves every product of point 0 out of range. The step-filled
    // block of rows 1..6 and columns 1..7 ends up empty, and row 7 below it keeps its text.
    solved.dispStart = 1000;
    solved.dispStop = 2000;
    step(StepDirection::Forward);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(gridSurface.cell(r, c).text, "") << r << ", " << c;
    EXPECT_EQ(gridSurface.cell(7, 1).text, "9.99");
}

} // namespace
} // namespace orvex
