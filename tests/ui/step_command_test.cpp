/*
 * Tests the "+" and "-" step commands on the analyzer screen after a solve, together with the
 * guard that stops an action when a marker or harmonic control holds text it cannot read. A step
 * places the markers and every product line for one stored point and writes the RF readout, the IF
 * labels and the grid block. It also advances a step pointer that holds the next point to show, so
 * point k leaves the pointer at k + 1. The walk table traces how "+" and "-" wrap around the
 * stored points. The unreadable table checks that a bad text shows one Numeric Check box and
 * changes nothing on the screen or in the session.
 */
#include "analyzer_commands_fixture.h"
#include "case_name.h"

#include "messages.h"
#include "paint_watch.h"

#include <QEvent>

#include <string>
#include <vector>

namespace orvex {
namespace {

using StepTest = AnalyzerCommandsTest;

// Start-up values: LO 24, RF 12.5 at point 0, display range 30 to 50,
// markers 37 and 40.
TEST_F(StepTest, PlusAfterASolveShowsTheFirstPoint)
{
    solve();
    // Runs the paints still pending from the solve first, so the recorders below see only the
    // paints the step makes.
    QApplication::processEvents();
    PaintedTexts working(form().lblWorking2);
    PaintedTexts rf(window->analyzer().rfReadout());
    plus();

    EXPECT_TRUE(line("Mrkr1").isVisible());
    // The screen runs 180 units per GHz from 30: marker 37 sits at (37 - 30) x 180 = 1260 and
    // marker 40 at 1800.
    EXPECT_EQ(line("Mrkr1").x1(), 1260.0f);
    EXPECT_EQ(line("Mrkr1").x2(), 1260.0f);
    EXPECT_TRUE(line("Mrkr2").isVisible());
    EXPECT_EQ(line("Mrkr2").x1(), 1800.0f);
    EXPECT_EQ(line("Mrkr2").x2(), 1800.0f);
    EXPECT_EQ(window->session().markers().marker1, 37.0f);
    EXPECT_EQ(window->session().markers().marker2, 40.0f);
    EXPECT_TRUE(crosshair());

    EXPECT_EQ(rfReadout(), "12.5 GHz");
    // The IF labels read 24 - 12.5 = 11.5 for the difference and 24 + 12.5 = 36.5 for the sum.
    EXPECT_EQ(form().lblIfDisFreq->text(), "11.50");
    EXPECT_EQ(form().lblIFSUM->text(), "36.50");
    for (const ProductLine& product : productLines()) {
        SCOPED_TRACE(product.name());
        EXPECT_TRUE(line(product.name().c_str()).isVisible());
    }
    EXPECT_EQ(line("Spurs1x1").x1(), 1170.0f) << "36.5";
    EXPECT_EQ(line("Spur2x1").x1(), 990.0f) << "48 - 12.5 = 35.5";
    // Lines off the screen get negative or oversized x values: the LO at 24 lies at (24 - 30) x
    // 180 = -1080.
    EXPECT_EQ(line("Spurs1x0").x1(), -1080.0f) << "the LO, 24, left of the screen";

    EXPECT_EQ(form().txtRFDisFreq->text(), "12.5 GHz");
    EXPECT_TRUE(form().lblWorking2->isVisible());
    EXPECT_EQ(form().lblWorking2->text(), "12.5 GHz");
    // Both painted within the click, before the event loop ran again.
    EXPECT_EQ(working.painted, QStringList{"12.5 GHz"});
    EXPECT_EQ(rf.painted, QStringList{"12.5 GHz"});
    // The pointer already names the next point: having shown point 0, it reads 1.
    EXPECT_EQ(stepPointer(), "1");

    EXPECT_EQ(cellText(2, 2), "36.50") << "1x1 sum at point 0";
    EXPECT_EQ(cellForeground(2, 2), Navy);
    EXPECT_EQ(cellText(2, 3), "35.50") << "2x1 difference at point 0";
    EXPECT_EQ(cellForeground(2, 3), Green);
    EXPECT_TRUE(sink.shown.empty());

    // Leaving "+" does nothing.
    ASSERT_TRUE(form().cmdSingleStep->hasFocus());
    // Tabbing out of "+" runs no step and shows no box, so the pointer stays at 1.
    tabOut();
    EXPECT_FALSE(form().cmdSingleStep->hasFocus());
    EXPECT_EQ(stepPointer(), "1");
    EXPECT_TRUE(sink.shown.empty());
}

// Products outside the display range are still moved and made visible; the
// frame hides them.
TEST_F(StepTest, ProductsOffTheScreenAreStillPlaced)
{
    form().txtIFStart->setText("2");
    form().txtIFStop->setText("22");
    solve();
    plus();
    // The range is now 2 to 22: |24 - 25| = 1 maps to (1 - 2) x 180 = -180, and 23 maps to (23 -
    // 2) x 180 = 3780.
    EXPECT_EQ(line("Spur1x2").x1(), -180.0f) << "|24 - 25| = 1, a twentieth of the range below it";
    EXPECT_TRUE(line("Spur1x2").isVisible());
    EXPECT_EQ(line("Spur2x2").x1(), 3780.0f) << "|48 - 25| = 23, a twentieth above it";
    EXPECT_TRUE(line("Spur2x2").isVisible());
}

struct WalkCase {
    const char* name;
    const char* steps; // cboSteps
    const char* presses;
    std::vector<int> shown;
};

class WalkTest : public StepTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, TheButtonsWalkThroughTheStoredPoints)
{
    const WalkCase& c = GetParam();
    // "10" steps store 11 points, 0 to 10; "0" stores point 0 alone.
    form().cboSteps->setCurrentText(c.steps);
    solve();
    const std::string presses = c.presses;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1));
        presses[i] == '+' ? plus() : minus();
        const int k = c.shown[i];
        EXPECT_EQ(form().txtRFDisFreq->text(), rfTextOf(k));
        EXPECT_EQ(rfReadout(), rfTextOf(k));
        // After showing point k the pointer reads k + 1, and the session's point on screen is k.
        EXPECT_EQ(stepPointer(), QString::number(k + 1));
        EXPECT_EQ(window->session().pointOnScreen(), k);
    }
    EXPECT_TRUE(sink.shown.empty());
}

// The wrap cases: "+" after point 10 shows point 0, and "-" after point 0 shows point 10, or point
// 4 with "4" steps.
INSTANTIATE_TEST_SUITE_P(Step, WalkTest,
    ::testing::Values(WalkCase{"+ from start-up, wrapping after the last point", "10", "++++++++++++",
                               {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
                      WalkCase{"- from start-up shows the last point", "10", "-+", {10, 0}},
                      WalkCase{"- after point 3 shows point 2", "10", "++++-", {0, 1, 2, 3, 2}},
                      WalkCase{"- after point 0 wraps to the last point", "10", "+--", {0, 10, 9}},
                      WalkCase{"- walks back and + forward again", "4", "---++", {4, 3, 2, 3, 4}},
                      WalkCase{"no steps: always point 0", "0", "+-+--", {0, 0, 0, 0, 0}}),
    test::CaseNamed{});

// A solve does not reset the pointer; one left beyond a smaller solve's last
// point starts again from point 0.
TEST_F(StepTest, APointerLeftByALargerSolveStartsAgainFromPointZero)
{
    solve();
    for (int i = 0; i < 9; ++i)
        plus();
    ASSERT_EQ(stepPointer(), "9");
    form().cboSteps->setCurrentText("4");
    solve();
    // The smaller solve stores points 0 to 4 and leaves the pointer at 9, beyond its last point;
    // the next "+" then shows point 0.
    EXPECT_EQ(stepPointer(), "9");
    plus();
    EXPECT_EQ(form().txtRFDisFreq->text(), "12.5 GHz");
    EXPECT_EQ(stepPointer(), "1");
}

// The grid shows point k alone, within the harmonic limits the lists hold
// now; cells outside that block keep what the solve gathered.
TEST_F(StepTest, AStepRefillsTheBlockOfTheCurrentLimitsOnly)
{
    solve();
    ASSERT_EQ(cellText(3, 1), "33.00") << "0x2 at the last point, from the solve";
    ASSERT_EQ(cellText(3, 4), "39.00") << "3x2 difference at the last point, from the solve";
    // With the LO harmonic limit lowered to 2, the block a step refills shrinks; cells of higher
    // LO harmonics keep the solve's values.
    form().cboLOHar->setCurrentText("2");
    plus();
    // 2 x 12.5 = 25 lies below the display range of 30 to 50, so the cell is emptied.
    EXPECT_EQ(cellText(3, 1), "") << "0x2 at point 0 is 25, out of range: emptied";
    EXPECT_EQ(cellText(2, 3), "35.50") << "2x1 difference at point 0";
    EXPECT_EQ(cellText(3, 4), "39.00") << "3xLO lies outside the block: untouched";
    // The 1x2 sum at point 0 is 24 + 2 x 12.5 = 49.
    EXPECT_EQ(cellText(3, 2), "49.00") << "1x2 sum at point 0";

    form().chkSUMONLY->setChecked(true);
    // With 10 steps from 12.5 to 16.5, each step adds 0.4 GHz, so point 1 is 12.9.
    plus(); // point 1, RF 12.9
    EXPECT_EQ(form().txtRFDisFreq->text(), "12.9 GHz");
    EXPECT_EQ(cellText(2, 3), "") << "the 2x1 difference is not shown; its sum, 60.9, is out of range";
    // The 1x2 sum at point 1 is 24 + 2 x 12.9 = 49.8.
    EXPECT_EQ(cellText(3, 2), "49.80") << "1x2 sum";
}

enum class Action { Plus, Minus, Sweep };

// A text the action cannot read: one box, the focus in that control, and
// nothing drawn, written or moved on; also when the click comes from that
// very control, whose own leave check may have spoken first.
struct UnreadableCase {
    const char* name;
    Action action;
    const char* control;
    const char* text;
    bool clickedFromIt; // else from "Solve  Matrix"
};

std::string unreadableCaseName(const ::testing::TestParamInfo<UnreadableCase>& row)
{
    // The names are indexed by the Action value, so they must stay in the order Plus, Minus,
    // Sweep.
    static const char* const buttons[] = {"Plus", "Minus", "Sweep"};
    return buttons[static_cast<int>(row.param.action)] + test::caseName(row.param.name);
}

class UnreadableActionTest : public StepTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableActionTest, StopsTheActionBeforeItDrawsAnything)
{
    const UnreadableCase& c = GetParam();
    // The made-up clock counts waits without sleeping, so a sweep that ran despite the bad text
    // would show up as waits instead of stalling the test.
    useInstantClock();
    solve();
    const auto grid = gridSnapshot();
    QWidget* control = window->findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr);
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->setText(c.text);
    } else {
        // A combo box cannot show a text it does not hold, so the text is added as an item and
        // then chosen.
        auto* list = qobject_cast<QComboBox*>(control);
        list->addItem(c.text);
        list->setCurrentText(c.text);
    }
    // With the focus in the control, the click leaves it first and its own leave check may show
    // the box before the action does.
    if (c.clickedFromIt)
        focusOn(control);
    // Clearing the sink means only the messages of the action count, and exactly one box is
    // expected even when the leave check spoke.
    sink.shown.clear();

    c.action == Action::Plus ? plus() : c.action == Action::Minus ? minus() : sweep();

    EXPECT_EQ(shownTexts(), std::vector<std::string>{numericCheckMessage().text});
    EXPECT_EQ(sink.shown.at(0).title, "Numeric Check");
    EXPECT_EQ(QApplication::focusWidget(), control);
    EXPECT_FALSE(line("Mrkr1").isVisible());
    EXPECT_FALSE(line("Mrkr2").isVisible());
    EXPECT_FALSE(anyProductLineVisible());
    EXPECT_EQ(rfReadout(), "RF Frequency");
    EXPECT_FALSE(crosshair());
    EXPECT_EQ(sweepTime.waits, 0) << "no sweep ran";
    EXPECT_TRUE(form().cmdSweep->isEnabled());
    EXPECT_EQ(stepPointer(), "0");
    EXPECT_EQ(form().txtRFDisFreq->text(), "16.5 GHz") << "as the solve left it";
    EXPECT_FALSE(form().lblWorking2->isVisible());
    EXPECT_EQ(gridSnapshot(), grid);
    // -1 shows that no point has been put on screen since the solve.
    EXPECT_EQ(window->session().pointOnScreen(), -1);
}

INSTANTIATE_TEST_SUITE_P(Step, UnreadableActionTest,
    ::testing::Values(
        UnreadableCase{"+, marker 1 letters", Action::Plus, "txtMarker1", "abc", false},
        UnreadableCase{"+, marker 1 letters, clicked from the field", Action::Plus, "txtMarker1", "abc", true},
        UnreadableCase{"-, marker 2 empty", Action::Minus, "txtMarker2", "", false},
        UnreadableCase{"+, marker 2 half a number", Action::Plus, "txtMarker2", "40x", false},
        UnreadableCase{"Sweep, marker 1 half a number", Action::Sweep, "txtMarker1", "37x", false},
        UnreadableCase{"Sweep, marker 2 letters, clicked from the field", Action::Sweep, "txtMarker2", "forty", true},
        UnreadableCase{"+, a harmonic beyond the grid", Action::Plus, "cboRFHar", "14", false},
        UnreadableCase{"-, a harmonic that is not a number", Action::Minus, "cboLOHar", "six", true}),
    unreadableCaseName);

} // namespace
} // namespace orvex
