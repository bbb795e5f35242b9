// Fuzz target: an analysis as the main window runs it, below the widgets.
// The input is a script, one line per event:
//   <key>=<text>  types the text into a field or list (keys below);
//   S             "Solve  Matrix" (the RF power's rule first, as the window does);
//   + / -         "+" / "-";
//   W             "Sweep " (a wait longer than an hour is cut short by Esc);
//   R             leaving a power field (re-levels the lines);
//   P<x>          the pointer over the analyzer at x twips; C a click on it.
// Keys: f LO, n LO harmonics, a RF start, b RF stop, s steps, m RF harmonics,
// c / d display start / stop, x / y markers, p / q LO / RF power, l / i / o
// conversion loss, RF and LO isolation, u "Calculate SUM ONLY" (1 checked),
// v sweep speed, w "1 Sweep" (1 checked), k unit (G, M or K).
// Every action is guarded as the window guards it (a text that does not read
// stops it; the stepping buttons need a solve since the last edit of a matrix
// input); after each one the target checks what the program's rules promise.

#include "fuzz_check.h"

#include "analysis_setup.h"
#include "analyzer_drawing.h"
#include "analyzer_geometry.h"
#include "analyzer_lines.h"
#include "analyzer_surface.h"
#include "conversions.h"
#include "grid_surface.h"
#include "level_model.h"
#include "line_heights.h"
#include "pointer_readout.h"
#include "product_levels.h"
#include "solver.h"
#include "spur_grid.h"
#include "spur_matrix.h"
#include "step_host.h"
#include "step_pointer.h"
#include "step_sequence.h"
#include "sweep.h"
#include "sweep_clock.h"
#include "sweep_host.h"
#include "sweep_pacing.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvex::fuzz {
namespace {

// Caps one input at this many script lines; lines beyond the 48th are never run, so every input
// ends after a bounded number of events and checks.
constexpr int MaxEvents = 48;
// A single wait longer than this counts as the user pressing Esc: Clock::waitUntil then sets
// escaped and leaves the time where it was, instead of advancing to the deadline.
constexpr auto EscAfter = std::chrono::hours(1);

// ---- the window's controls as plain values --------------------------------

class Grid final : public GridSurface {
public:
    // Every write goes through at(), so a cell outside the grid fails the check but lands in
    // spare_ and the run goes on to report further failures.
    void setCellText(int row, int col, const std::string& text) override { at(row, col) = text; }
    std::string cellText(int row, int col) const override { return texts_.at(row).at(col); }
    // Colours are not kept; background and foreground calls only prove that the cell they name is
    // inside the grid.
    void setCellBackground(int row, int col, GridColor) override { at(row, col); }
    void setCellForeground(int row, int col, GridColor) override { at(row, col); }
    // Widths are not stored either; only the column index is checked against
    // SpurGrid::ColumnCount.
    void setColumnWidth(int col, int) override { ORVEX_FUZZ_CHECK(col >= 0 && col < SpurGrid::ColumnCount, std::to_string(col)); }

    const std::string& text(int row, int col) const { return texts_[row][col]; }

private:
    // Checks the cell and hands back either the real cell or spare_. That way the caller always
    // gets a string to write, even when the check has already failed.
    std::string& at(int row, int col)
    {
        const bool inside = row >= 0 && row < SpurGrid::RowCount && col >= 0 && col < SpurGrid::ColumnCount;
        ORVEX_FUZZ_CHECK(inside, std::to_string(row) + ", " + std::to_string(col));
        return inside ? texts_[row][col] : spare_;
    }

    // One text per cell, all empty at first. checkGrid reads an empty data cell as one that
    // nothing wrote, and an empty header as one beyond the solved harmonics.
    std::array<std::array<std::string, SpurGrid::ColumnCount>, SpurGrid::RowCount> texts_{};
    std::string spare_;
};

// Keeps only what the drawing sets. checkScreen needs x1 == x2, since every product line and
// marker is drawn as a vertical stroke.
struct Line final : LineShape {
    float x1 = 0;
    float x2 = 0;
    float y1 = 0;
    bool visible = false;

    void setX1(float x) override { x1 = x; }
    void setX2(float x) override { x2 = x; }
    void setY1(float y) override { y1 = y; }
    void setVisible(bool v) override { visible = v; }
    void repaintNow() override {}
};

class Screen final : public AnalyzerSurface {
public:
    Screen()
    {
        // Lines start at the program's initial heights and markers at MarkerTopY. The screen
        // checks therefore hold before any relevel or step has moved them.
        const auto heights = initialLineHeights();
        for (int i = 0; i < ProductLineCount; ++i)
            lines[i].y1 = heights[i];
        for (Line& marker : markers)
            marker.y1 = MarkerTopY;
    }

    LineShape& productLine(int index) override
    {
        // An index outside the table fails the check and is served spare_, so a bad index cannot
        // reach past lines.
        ORVEX_FUZZ_CHECK(index >= 0 && index < ProductLineCount, std::to_string(index));
        return index >= 0 && index < ProductLineCount ? lines[index] : spare_;
    }
    LineShape& marker(int which) override
    {
        ORVEX_FUZZ_CHECK(which == 0 || which == 1, std::to_string(which));
        return which == 0 || which == 1 ? markers[which] : spare_;
    }
    void setReadout(Readout readout, const std::string& text) override
    {
        // The readout enum's value picks the slot. The three starting captions are exactly what
        // checkScreen accepts as a readout not yet written.
        readouts[static_cast<int>(readout)] = text;
    }

    std::array<Line, ProductLineCount> lines{};
    std::array<Line, 2> markers{};
    std::array<std::string, 3> readouts{"Diff Spur", "Sum Spur", "RF Frequency"}; // by Readout

private:
    Line spare_;
};

class Host final : public StepHost {
public:
    void setCrosshair() override {}
    // StepHost texts are kept as plain strings, so step() and checkHost can compare them with what
    // the program's formatting functions produce.
    std::string stepPointerText() const override { return pointer; }
    void setStepPointerText(const std::string& text) override { pointer = text; }
    void setRFDisplayText(const std::string& text) override { rfDisplay = text; }
    void showWorkingText(const std::string& text) override { working = text; }

    // Starts at "0", the same text a finished sweep puts back; sweep() checks for that text
    // afterwards.
    std::string pointer = "0";          // lblStepPointer
    std::string rfDisplay = "FREQUENCY"; // txtRFDisFreq
    std::string working;                // lblWorking2
};

// ---- the window's state ---------------------------------------------------

struct Session {
    AnalysisSetup setup;
    // The loss and isolation texts live outside AnalysisSetup. relevel() still reads them, so a
    // bad value here blocks both relevel and solve.
    std::string convLoss = "8";
    std::string rfIsolation = "25";
    std::string loIsolation = "25";
    FreqUnit unit = FreqUnit::GHz;
    std::unique_ptr<SpurMatrix> matrix = std::make_unique<SpurMatrix>();
    SolvedState solved;
    MarkerFreqs markers;
    // Set only by a successful solve. type() clears it on any edit to the LO frequency, RF range,
    // steps or display range, which blocks +, - and W until the next solve.
    bool steppable = false; // the three stepping buttons
    std::string readingMode{AbsoluteReadingMode};
    // The last pointer frequency, fed back into readPointer on the next P event and replaced by
    // its result.
    float pointerFreq = 0;

    // The surfaces are declared before spurGrid, drawing and stepper, which are built from them.
    // Members are constructed in declaration order, so moving these below would hand the views
    // surfaces not yet constructed.
    Grid grid;
    Screen screen;
    Host host;
    SpurGrid spurGrid{grid};
    AnalyzerDrawing drawing{screen};
    StepSequence stepper{drawing, spurGrid, host};

    // Lays the grid out before any event, so the first checkGrid already finds the corner text in
    // place.
    Session() { spurGrid.LayOut(); }
};

// ---- what the program's texts and numbers must look like ------------------

bool isFreqText(std::string_view text)
{
    // Splits at the last blank. For example "1.50 GHz" gives the number "1.50" and the unit "GHz";
    // a text with no blank, or any other unit, is refused.
    const auto blank = text.rfind(' ');
    if (blank == std::string_view::npos)
        return false;
    const std::string_view unit = text.substr(blank + 1);
    return isNumberText(text.substr(0, blank)) && (unit == "GHz" || unit == "MHz" || unit == "KHz");
}

bool nearScreen(float coordinate)
{
    // A coordinate passes when it is finite and within OffScreenLimitTwips of zero on either side.
    return std::isfinite(coordinate) && std::fabs(coordinate) <= OffScreenLimitTwips;
}

int lastPointOf(const SolvedState& solved)
{
    // Clamps the step count into 0..MaxSteps: -3 gives 0, and a count above MaxSteps gives
    // MaxSteps. Point indices checked against it then stay inside the matrix.
    return std::clamp<int>(solved.numSteps, 0, MaxSteps);
}

// The products a solve or a step has just written, RF points first to last,
// N 0 to nMax and M 0 to mMax, and the solved state. Nothing else writes the
// matrix, so every entry stays finite.
void checkMatrix(const Session& s, int first, int last, int nMax, int mMax)
{
    const SpurMatrix& matrix = *s.matrix;
    // The RF range is clamped the same way, to 0..MaxSteps, and the harmonic loops stop at
    // MaxHarmonic, so no index runs past the matrix.
    for (int k = std::max(first, 0); k <= std::min(last, MaxSteps); ++k) {
        ORVEX_FUZZ_CHECK(std::isfinite(matrix.rfFreq[k]), "RF point " + std::to_string(k));
        for (int n = 0; n <= std::min(nMax, MaxHarmonic); ++n) {
            for (int m = 0; m <= std::min(mMax, MaxHarmonic); ++m) {
                ORVEX_FUZZ_CHECK(std::isfinite(matrix.sumSpur[k][n][m]) && std::isfinite(matrix.diffSpur[k][n][m]),
                                 std::to_string(k) + ": " + std::to_string(n) + " x " + std::to_string(m));
            }
        }
    }
    const SolvedState& solved = s.solved;
    // The solved scalars that the drawing and the grid fill read from must be finite as well.
    ORVEX_FUZZ_CHECK(std::isfinite(solved.loFreq) && std::isfinite(solved.rfStepSize), singleToText(solved.loFreq));
    ORVEX_FUZZ_CHECK(std::isfinite(solved.dispStart) && std::isfinite(solved.dispStop), singleToText(solved.dispStop));
}

// Headers where the headers go; a data cell is empty or a product in the
// solved display range, "##0.00".
void checkGrid(const Session& s)
{
    ORVEX_FUZZ_CHECK(s.grid.text(0, 0) == SpurGrid::CornerText, s.grid.text(0, 0));
    for (int i = 1; i < SpurGrid::RowCount; ++i) {
        const std::string& lo = s.grid.text(0, i);
        const std::string& rf = s.grid.text(i, 0);
        // Column i and row i carry harmonic i - 1, for example "0xLO" on column 1. A header may be
        // empty where the solve's harmonic count did not reach.
        ORVEX_FUZZ_CHECK(lo.empty() || lo == std::to_string(i - 1) + "xLO", lo);
        ORVEX_FUZZ_CHECK(rf.empty() || rf == std::to_string(i - 1) + "xRF", rf);
    }
    // Cells are judged against the solved display range, not the setup's texts, which may have
    // been edited since the solve.
    const double start = s.solved.dispStart;
    const double stop = s.solved.dispStop;
    for (int r = 1; r < SpurGrid::RowCount; ++r) {
        for (int c = 1; c < SpurGrid::ColumnCount; ++c) {
            const std::string& cell = s.grid.text(r, c);
            if (cell.empty())
                continue;
            // Format comes first and a strict parse second; a cell that fails to parse skips the
            // range test instead of comparing a missing value.
            ORVEX_FUZZ_CHECK(isFixed2Text(cell), cell);
            const std::optional<double> value = readStrict(cell);
            ORVEX_FUZZ_CHECK(value.has_value(), cell);
            if (!value)
                continue;
            // Seven digits, then two decimals, from a value within the range.
            const double tolerance = 0.005 + std::fabs(*value) * 1e-6;
            // The value 1000.00 gets a tolerance of 0.005 + 0.001 = 0.006, so it still passes
            // against a solved stop of 999.995 that was rounded up for display.
            ORVEX_FUZZ_CHECK(*value >= start - tolerance && *value <= stop + tolerance,
                             cell + " outside " + singleToText(s.solved.dispStart) + " to " +
                                 singleToText(s.solved.dispStop));
        }
    }
}

void checkScreen(const Session& s)
{
    const auto& table = productLines();
    for (int i = 0; i < ProductLineCount; ++i) {
        const Line& line = s.screen.lines[i];
        ORVEX_FUZZ_CHECK(line.x1 == line.x2, table[i].name());
        ORVEX_FUZZ_CHECK(nearScreen(line.x1) && nearScreen(line.y1),
                         table[i].name() + " at " + singleToText(line.x1) + ", " + singleToText(line.y1));
        // Lines the level table does not level must stay at ZeroDbY whatever relevel or stepping
        // did.
        if (!isLevelled(table[i]))
            ORVEX_FUZZ_CHECK(line.y1 == ZeroDbY, table[i].name() + " moved to " + singleToText(line.y1));
    }
    for (const Line& marker : s.screen.markers) {
        ORVEX_FUZZ_CHECK(marker.x1 == marker.x2, "marker");
        ORVEX_FUZZ_CHECK(nearScreen(marker.x1), "marker at " + singleToText(marker.x1));
    }
    const auto& readouts = s.screen.readouts;
    const std::string& diff = readouts[static_cast<int>(Readout::DiffSpur)];
    const std::string& sum = readouts[static_cast<int>(Readout::SumSpur)];
    const std::string& rf = readouts[static_cast<int>(Readout::RFAna)];
    // Each readout is either its starting caption or a number written with two decimals; the RF
    // readout must instead be a frequency with its unit.
    ORVEX_FUZZ_CHECK(diff == "Diff Spur" || isFixed2Text(diff), diff);
    ORVEX_FUZZ_CHECK(sum == "Sum Spur" || isFixed2Text(sum), sum);
    ORVEX_FUZZ_CHECK(rf == "RF Frequency" || isFreqText(rf), rf);
}

void checkHost(const Session& s)
{
    const Host& host = s.host;
    // Empty is allowed because solve() clears this text before writing the points' frequencies
    // into it.
    ORVEX_FUZZ_CHECK(host.rfDisplay.empty() || host.rfDisplay == "FREQUENCY" || isFreqText(host.rfDisplay),
                     host.rfDisplay);
    ORVEX_FUZZ_CHECK(host.working.empty() || isFreqText(host.working), host.working);
    // The label must print back exactly as it reads, so "05" fails. It may reach MaxSteps + 1
    // because it shows the point plus one.
    const int pointer = stepPointerFromText(host.pointer);
    ORVEX_FUZZ_CHECK(host.pointer == stepPointerText(pointer), host.pointer);
    ORVEX_FUZZ_CHECK(pointer >= 0 && pointer <= MaxSteps + 1, host.pointer);
}

// ---- the window's actions, guarded as the window guards them --------------

std::optional<int> harmonicList(const std::string& text)
{
    // A list entry counts only when it reads as a 16-bit integer no larger than MaxGridHarmonic.
    const auto harmonic = readInt16(text);
    if (!harmonic || *harmonic > MaxGridHarmonic)
        return std::nullopt;
    return *harmonic;
}

std::optional<MarkerFreqs> markerFields(const Session& s)
{
    // Both markers must read strictly as singles; one bad text stops the step or sweep that asked
    // for them.
    const auto marker1 = readStrictSingle(s.setup.marker1);
    const auto marker2 = readStrictSingle(s.setup.marker2);
    if (!marker1 || !marker2)
        return std::nullopt;
    return MarkerFreqs{*marker1, *marker2};
}

// Leaving a power field (its advisory warnings aside): false when a number
// the levels need does not read.
bool relevel(Session& s)
{
    // Each text is read once. LevelInputs below takes them in a different order: LO power, RF
    // power, conversion loss, RF isolation, LO isolation.
    const auto loPower = readStrict(s.setup.loPower);
    const auto rfPower = readStrict(s.setup.rfPower);
    const auto loIsolation = readStrictSingle(s.loIsolation);
    const auto rfIsolation = readStrict(s.rfIsolation);
    const auto convLoss = readStrictSingle(s.convLoss);
    if (!loPower || !rfPower || !loIsolation || !rfIsolation || !convLoss)
        return false;
    const LevelInputs inputs{*loPower, *rfPower, *convLoss, *rfIsolation, *loIsolation};
    // Only the lines lineHeightsFor returns are moved; every other line keeps its height.
    for (const LineHeight& height : lineHeightsFor(builtInLevels(inputs)))
        s.screen.productLine(height.line).setY1(height.y1);
    return true;
}

void solve(Session& s)
{
    // The power rule runs first. If any power or loss text does not read, the solve stops before
    // the grid, the matrix or the stepping buttons change.
    if (!relevel(s))
        return;
    const auto planned = planSolve(s.setup);
    // A SetupFault also returns before anything is cleared, so the previous solve's grid and
    // matrix stay as they were.
    if (std::holds_alternative<SetupFault>(planned))
        return; // the window shows the box before it changes anything
    const SolvePlan& plan = std::get<SolvePlan>(planned);
    // Clearing comes before the new fill, so cells from an earlier solve with more harmonics or
    // points do not survive next to the new ones.
    s.spurGrid.ClearCells();
    s.host.rfDisplay.clear();
    applySolve(plan, *s.matrix, s.solved);
    s.spurGrid.WriteHeaders(plan.nMax, plan.mMax);
    // Walks points 0 to numSteps inclusive (numSteps 3 fills four points), so the RF display ends
    // on the last point's frequency.
    for (int point = 0; point <= s.solved.numSteps; ++point) {
        s.spurGrid.ShowPoint(*s.matrix, point, false,
                             PointFill{s.solved.dispStart, s.solved.dispStop, plan.nMax, plan.mMax, s.setup.sumOnly});
        s.host.rfDisplay = freqWithUnit(s.matrix->rfFreq[point], s.unit);
    }
    s.steppable = true;
    // Checks every point this solve wrote, up to the plan's harmonic counts.
    checkMatrix(s, 0, s.solved.numSteps, plan.nMax, plan.mMax);
}

void step(Session& s, StepDirection direction)
{
    // Stepping needs a solve since the last edit that cleared steppable, as the window's disabled
    // buttons do.
    if (!s.steppable)
        return;
    const auto markers = markerFields(s);
    const auto nMax = harmonicList(s.setup.loHarmonics);
    const auto mMax = harmonicList(s.setup.rfHarmonics);
    if (!markers || !nMax || !mMax)
        return;
    // A limit fault stops the step before the stepper touches the pointer, the screen or the
    // matrix.
    if (stepLimitFault(*s.matrix, s.solved.numSteps, s.solved.loFreq, *nMax, *mMax))
        return;
    const StepRequest request{direction, markers->marker1, markers->marker2, *nMax, *mMax, s.setup.sumOnly, s.unit};
    const int point = s.stepper.run(request, StepState{*s.matrix, s.solved, s.markers});

    // The point shown must lie in 0..numSteps, clamped as lastPointOf does.
    const int last = lastPointOf(s.solved);
    ORVEX_FUZZ_CHECK(point >= 0 && point <= last, std::to_string(point) + " of " + std::to_string(last));
    const int pointer = stepPointerFromText(s.host.pointer);
    // The label is one-based: showing point 4 leaves "5".
    ORVEX_FUZZ_CHECK(pointer == point + 1 && pointer <= last + 1, s.host.pointer);
    ORVEX_FUZZ_CHECK(s.host.rfDisplay == freqWithUnit(s.matrix->rfFreq[point], s.unit), s.host.rfDisplay);
    // Both the working text and the RF display must name the point's frequency in the current
    // unit.
    ORVEX_FUZZ_CHECK(s.host.working == s.host.rfDisplay, s.host.working);
    checkMatrix(s, point, point, *nMax, *mMax);
}

// A clock that runs as fast as the sweep asks, and a user who presses Esc
// rather than wait more than an hour for one step.
class Clock final : public SweepClock {
public:
    TimePoint now() override { return now_; }
    void waitUntil(TimePoint deadline) override
    {
        // A wait longer than EscAfter is refused as an Esc press, and time does not move.
        if (deadline - now_ > EscAfter) {
            escaped = true;
            return;
        }
        // Time jumps straight to the deadline and never runs backwards, even for a deadline
        // already past, so a sweep costs no real time.
        now_ = std::max(now_, deadline);
    }
    bool escaped = false;

private:
    TimePoint now_{};
};

class SweepWindow final : public SweepHost {
public:
    // The marker frequencies are read once before the sweep, and placeMarkers uses that copy for
    // the whole run.
    SweepWindow(Session& s, MarkerFreqs markers, Clock& clock) : s_(s), markers_(markers), clock_(clock) {}

    void sweepStarting() override {}
    void placeMarkers() override { s_.drawing.PlaceMarkers(markers_.marker1, markers_.marker2, s_.markers, s_.solved); }
    void showStep(int step) override
    {
        // Each step the sweep draws must be a solved point; the screen is checked after every one,
        // not only at the end.
        ORVEX_FUZZ_CHECK(step >= 0 && step <= lastPointOf(s_.solved), std::to_string(step));
        s_.drawing.ShowStep(*s_.matrix, step, s_.solved, s_.unit);
        checkScreen(s_);
    }
    std::string speedText() override
    {
        const double speed = sweepSpeed(s_.setup.sweepSpeed);
        // The speed text must give a nonzero finite speed, and the idle wait for each step must
        // lie within 0..MaxIdleIterations.
        ORVEX_FUZZ_CHECK(speed != 0 && std::isfinite(speed), s_.setup.sweepSpeed);
        const std::int64_t wait = stepWaitIterations(speed, s_.solved.numSteps);
        ORVEX_FUZZ_CHECK(wait >= 0 && wait <= MaxIdleIterations, s_.setup.sweepSpeed);
        return s_.setup.sweepSpeed;
    }
    bool singleChecked() override { return s_.setup.singleSweep; }
    void setSingleChecked() override { s_.setup.singleSweep = true; }
    // Esc is only ever the clock's: a wait cut short is reported here as a stop request.
    bool stopRequested() override { return clock_.escaped; }
    void sweepFinished() override { s_.host.setStepPointerText(stepPointerText(0)); }

private:
    Session& s_;
    MarkerFreqs markers_;
    Clock& clock_;
};

void sweep(Session& s)
{
    if (!s.steppable)
        return;
    const auto markers = markerFields(s);
    if (!markers)
        return;
    // Taken before the run, because setSingleChecked() may change singleSweep during the sweep,
    // while the expected step count depends on the mode at the start.
    const bool single = s.setup.singleSweep;
    Clock clock;
    SweepWindow window(s, *markers, clock);
    const SweepResult result = Sweep(window, clock).run(s.solved.numSteps);

    // With numSteps 4, each pass draws 5 steps: 5 for a single sweep, and 5 × MultiSweepPasses
    // otherwise. A negative count gives 0 steps.
    const int lastStep = std::min<int>(s.solved.numSteps, MaxSteps);
    const int passes = single ? 1 : MultiSweepPasses;
    const int steps = std::max(lastStep + 1, 0) * passes;
    // A stopped sweep may draw fewer steps than planned, but never more; an unstopped one must
    // draw exactly the planned count.
    ORVEX_FUZZ_CHECK(result.stopped ? result.stepsDrawn <= steps : result.stepsDrawn == steps,
                     std::to_string(result.stepsDrawn) + " steps drawn");
    // A sweep that runs to its end leaves "1 Sweep" checked, either because it was already checked
    // or because the passes checked it.
    ORVEX_FUZZ_CHECK(result.stopped || s.setup.singleSweep, "ten passes leave \"1 Sweep\" checked");
    // sweepFinished resets the pointer label, so a sweep leaves it at "0".
    ORVEX_FUZZ_CHECK(s.host.pointer == "0", s.host.pointer);
}

void movePointer(Session& s, std::string_view xText)
{
    // The x text is read leniently and narrowed to a single. A value that is not finite after that
    // ignores the event.
    const float x = toSingle(readLenient(xText));
    if (!std::isfinite(x))
        return;
    // Reads against the setup's display texts as typed, not the solved range.
    const PointerReading reading =
        readPointer(x, s.setup.dispStart, s.setup.dispStop, s.readingMode, s.unit, s.pointerFreq);
    ORVEX_FUZZ_CHECK(std::isfinite(reading.pointerFreq), singleToText(reading.pointerFreq));
    if (reading.caption) {
        const std::string& caption = *reading.caption;
        const std::string_view tag = s.readingMode == AbsoluteReadingMode ? unitText(s.unit) : RelativeReadingTag;
        // A caption must be a two-decimal number followed by the tag: the unit text in absolute
        // mode, RelativeReadingTag otherwise. The size test keeps the number part non-empty.
        const bool tagged = caption.size() > tag.size() && caption.ends_with(tag);
        ORVEX_FUZZ_CHECK(tagged && isFixed2Text(std::string_view(caption).substr(0, caption.size() - tag.size())),
                         caption);
    }
    s.pointerFreq = reading.pointerFreq;
}

void clickScreen(Session& s)
{
    // Each click flips the mode; the result must be one of the two known modes.
    s.readingMode = toggledReadingMode(s.readingMode);
    ORVEX_FUZZ_CHECK(s.readingMode == AbsoluteReadingMode || s.readingMode == RelativeReadingMode, s.readingMode);
}

// ---- the script ------------------------------------------------------------

void setUnit(Session& s, std::string_view text)
{
    // Any other text leaves the unit as it was.
    if (text == "G")
        s.unit = FreqUnit::GHz;
    else if (text == "M")
        s.unit = FreqUnit::MHz;
    else if (text == "K")
        s.unit = FreqUnit::KHz;
}

// Types into a field; an edit of the matrix's frequencies, or leaving the
// steps list, disables the stepping buttons.
void type(Session& s, char key, std::string_view text)
{
    AnalysisSetup& setup = s.setup;
    std::string* field = nullptr;
    bool stales = false;
    switch (key) {
    // The keys that set stales change what a solve computes, so their edits disable stepping;
    // harmonics, markers, powers and speed do not.
    case 'f': field = &setup.loFreq; stales = true; break;
    case 'n': field = &setup.loHarmonics; break;
    case 'a': field = &setup.rfStart; stales = true; break;
    case 'b': field = &setup.rfStop; stales = true; break;
    case 's': field = &setup.steps; stales = true; break;
    case 'm': field = &setup.rfHarmonics; break;
    case 'c': field = &setup.dispStart; stales = true; break;
    case 'd': field = &setup.dispStop; stales = true; break;
    case 'x': field = &setup.marker1; break;
    case 'y': field = &setup.marker2; break;
    case 'p': field = &setup.loPower; break;
    case 'q': field = &setup.rfPower; break;
    case 'l': field = &s.convLoss; break;
    case 'i': field = &s.rfIsolation; break;
    case 'o': field = &s.loIsolation; break;
    case 'v': field = &setup.sweepSpeed; break;
    // Only the exact text "1" checks the box; any other text, including an empty one, unchecks it.
    case 'u': setup.sumOnly = text == "1"; return;
    case 'w': setup.singleSweep = text == "1"; return;
    case 'k': setUnit(s, text); return;
    default: return;
    }
    // Reached only for the keys that set field; every other case has already returned.
    field->assign(text);
    if (stales)
        s.steppable = false;
}

void run(Session& s, std::string_view line)
{
    // A "<key>=" line is tested first, so "f=" types an empty LO frequency. An unknown key such as
    // "S=" is ignored rather than solving.
    if (line.size() >= 2 && line[1] == '=') {
        type(s, line[0], line.substr(2));
        return;
    }
    // Blank lines do nothing but still count as one of the MaxEvents.
    if (line.empty())
        return;
    switch (line[0]) {
    case 'S': solve(s); break;
    case '+': step(s, StepDirection::Forward); break;
    case '-': step(s, StepDirection::Back); break;
    case 'W': sweep(s); break;
    case 'R': relevel(s); break;
    case 'P': movePointer(s, line.substr(1)); break;
    case 'C': clickScreen(s); break;
    default: break;
    }
}

} // namespace
} // namespace orvex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    using namespace orvex::fuzz;
    Session session;
    std::string_view script = textOf(data, size);
    for (int event = 0; event < MaxEvents && !script.empty(); ++event) {
        // The last line needs no newline: npos takes the rest of the script. A carriage return
        // stays in the line, so "S\r" still solves through its first character.
        const auto end = script.find('\n');
        run(session, script.substr(0, end));
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        // The whole-window checks run after every event, including ignored ones, so any state an
        // event leaves behind is caught at once.
        checkGrid(session);
        checkScreen(session);
        checkHost(session);
    }
    return 0;
}
