/*
 * Tests how the main window hosts the spur chart. The Tools item creates one modeless chart window
 * on first use, parented to the main window and discarded when closed. The spurChart() accessor's
 * showRfPoint and usePlan drive the main form as clicks and typing would, passing through each
 * field's leave checks. The chart's content follows solves, single steps and level edits, and it
 * marks an RF edit made since the last solve. With the start-up setup the RF band is 12.5 to 16.5
 * in ten steps of 0.4, and the IF display runs from 30 to 50.
 */
#include "main_window_fixture.h"
#include "mixer_window.h"

#include "chart_links.h"
#include "planner_tab.h"
#include "spur_chart_access.h"
#include "spur_chart_window.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

namespace orvex {
namespace {

using SpurChartMainTest = MainWindowTest;

TEST_F(SpurChartMainTest, ToolsMenuOpensOneModelessChartOwnedByTheWindow)
{
    const QMenu* tools = window->findChild<QMenu*>("mnuTools");
    ASSERT_NE(tools, nullptr);
    const QAction* item = tools->findChild<QAction*>("mnuSpurChart");
    ASSERT_NE(item, nullptr);
    // findChild searches by object name anywhere under the menu, so contains() checks that the
    // action really is among the menu's items. The const_cast is needed because the list holds
    // non-const pointers.
    EXPECT_TRUE(tools->actions().contains(const_cast<QAction*>(item)));
    EXPECT_EQ(item->text(), "Spur &Chart...");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));

    EXPECT_EQ(window->spurChart().window(), nullptr) << "made on first use";
    form().mnuSpurChart->trigger();
    SpurChartWindow* chart = window->spurChart().window();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->isModal());
    EXPECT_EQ(chart->parentWidget(), window.get());
    // A second trigger must reuse and raise the same window, not create another.
    form().mnuSpurChart->trigger();
    EXPECT_EQ(window->spurChart().window(), chart) << "one window, raised again";

    chart->close();
    // The chart is removed by deferred deletion, so posted deletes are run before the pointer is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->spurChart().window(), nullptr) << "closing discards it";
    form().mnuSpurChart->trigger();
    ASSERT_NE(window->spurChart().window(), nullptr);
    // The main window's close must also clear the chart, not leave a dangling window.
    window->close();
    EXPECT_EQ(window->spurChart().window(), nullptr) << "the main window takes it along";
}

TEST_F(SpurChartMainTest, ShowingAnRfPointStepsThere)
{
    // Before any solve the step buttons are off, so this call changes nothing.
    window->spurChart().showRfPoint(3);
    EXPECT_EQ(form().lblStepPointer->text(), "0") << "no solve yet: the step buttons are off";
    solve();
    // Index 3 is the fourth point, 12.5 + 3 × 0.4 = 13.7 GHz. The pointer label counts from 1 and
    // shows "4".
    window->spurChart().showRfPoint(3);
    EXPECT_EQ(form().txtRFDisFreq->text(), "13.7 GHz");
    EXPECT_EQ(form().lblStepPointer->text(), "4");
}

// A band click leaves the field with the main window's focus as a click of
// "+" does: a bad text, or a refused field that still holds the focus, leaves
// the step as it was; a field that lets go is left once, not again later.
TEST_F(SpurChartMainTest, ShowingAnRfPointLeavesTheFieldAsPlusDoes)
{
    struct Case {
        const char* name;
        const char* field;
        const char* text;
        // leaveIt tabs out before the band click, so a refused field keeps the focus. mended then
        // types over it while it still holds the focus.
        bool leaveIt;       // Tab out first, so that its refusal holds it
        const char* mended; // typed into it afterwards without leaving, or null
        bool steps;
        std::size_t boxes;  // shown by the band click
    };
    const Case cases[] = {
        {"bad marker, not yet left", "txtMarker1", "abc", false, nullptr, false, 1},
        {"bad power, not yet left", "txtRFPower", "x", false, nullptr, false, 1},
        {"refused power, held", "txtRFPower", "x", true, nullptr, false, 1},
        {"refused power, mended since", "txtRFPower", "x", true, "-5.0", true, 0},
        {"refused marker, mended to a warning", "txtMarker1", "x", true, "-3", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* field = window->findChild<QLineEdit*>(c.field);
        const QString before = field->text();
        solve();
        // One step first, so that stepping is on and a current point exists to stay unchanged.
        QTest::mouseClick(form().cmdSingleStep, Qt::LeftButton);
        focusOn(field);
        field->setText(c.text);
        if (c.leaveIt)
            tabOut();
        if (c.mended)
            field->setText(c.mended);
        // Cleared here so that boxes counts only the messages raised by the band click.
        sink.shown.clear();
        const QString shown = form().txtRFDisFreq->text();
        const QString pointer = form().lblStepPointer->text();

        window->spurChart().showRfPoint(3);
        EXPECT_EQ(shownTexts().size(), c.boxes);
        if (c.steps) {
            EXPECT_EQ(form().txtRFDisFreq->text(), "13.7 GHz");
            EXPECT_EQ(form().lblStepPointer->text(), "4");
            // The click leaves the field as "+" does, so the focus moves to the step button.
            EXPECT_EQ(window->focusWidget(), form().cmdSingleStep) << "the field was left";
            tabOut();
            // The field was already left once, so tabbing out must not check it again or raise a
            // second box.
            EXPECT_EQ(shownTexts().size(), c.boxes) << "and is not left a second time";
        } else {
            EXPECT_EQ(form().txtRFDisFreq->text(), shown);
            EXPECT_EQ(form().lblStepPointer->text(), pointer);
            EXPECT_EQ(window->focusWidget(), field);
        }
        // The field gets its old text back and is left, so the next case starts from a valid form.
        field->setText(before);
        focusOn(field);
        tabOut();
    }
}

TEST_F(SpurChartMainTest, UseThisPlanWritesTheFieldsAsIfTyped)
{
    solve();
    ASSERT_TRUE(form().cmdSweep->isEnabled());
    // The three values go to the LO, IF start and IF stop fields, in that order.
    window->spurChart().usePlan({16.25, 1.25, 2.25});
    EXPECT_EQ(form().txtLOFreq->text(), "16.25");
    EXPECT_EQ(form().txtIFStart->text(), "1.25");
    EXPECT_EQ(form().txtIFStop->text(), "2.25");
    EXPECT_FALSE(form().cmdSweep->isEnabled()) << "the matrix is stale, as after typing";
    EXPECT_FALSE(form().cmdSingleStep->isEnabled());
    // The display-range label still reads 30 from the last solve. Writing the plan updates only
    // the fields.
    EXPECT_EQ(form().lblIfDispLo->text(), "30") << "the range labels wait for the next solve";
    solve();
    EXPECT_TRUE(form().cmdSweep->isEnabled());
    EXPECT_TRUE(sink.shown.empty()) << "the values pass the fields' checks";
}

// Each value must pass its field's leave check, or none is written: an LO
// past the single range would read "inf".
TEST_F(SpurChartMainTest, APlanAFieldCannotTakeWritesNothing)
{
    solve();
    // 5e38 and 1e39 both lie beyond the float maximum of about 3.4e38. In each plan only one value
    // is too large, and the two valid values must not be written either.
    const PlanChoice beyond[] = {{5e38, 1.25, 2.25}, {16.25, 1.25, 1e39}};
    for (const PlanChoice& plan : beyond) {
        EXPECT_FALSE(window->spurChart().usePlan(plan));
        EXPECT_EQ(form().txtLOFreq->text(), "24");
        EXPECT_EQ(form().txtIFStart->text(), "30");
        EXPECT_EQ(form().txtIFStop->text(), "50");
        EXPECT_TRUE(form().cmdSweep->isEnabled()) << "nothing was edited";
    }
    // Refused plans leave no state behind, so a valid plan is still accepted afterwards.
    EXPECT_TRUE(window->spurChart().usePlan({16.25, 1.25, 2.25}));
}

TEST_F(SpurChartMainTest, FollowsTheSolveTheStepsAndTheLevels)
{
    form().mnuSpurChart->trigger();
    SpurChartWindow& chart = *window->spurChart().window();
    EXPECT_EQ(chart.content(), nullptr) << "nothing solved yet";

    solve();
    ASSERT_NE(chart.content(), nullptr);
    EXPECT_EQ(chart.content()->setup.rfBand, (Interval{12.5, 16.5}));
    EXPECT_FALSE(chart.content()->pointRf.has_value()) << "no step on screen after a solve";
    EXPECT_FALSE(chart.content()->marker1.has_value());

    QTest::mouseClick(form().cmdSingleStep, Qt::LeftButton);
    ASSERT_TRUE(chart.content()->pointRf.has_value());
    // The first step shows point 0, at 12.5, together with the start-up markers at 37 and 40.
    EXPECT_DOUBLE_EQ(*chart.content()->pointRf, 12.5);
    EXPECT_EQ(chart.content()->marker1, 37.0);
    EXPECT_EQ(chart.content()->marker2, 40.0);
    QTest::mouseClick(form().cmdSTEPBACK, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(*chart.content()->pointRf, 16.5) << "\"-\" from point 0 wraps to the last";

    // -14 dB for 2 x LO at start-up; a stronger LO drive raises it.
    const auto twoLo = [&] { return chart.content()->setup.levels.at(2, 0); };
    EXPECT_EQ(twoLo(), -14.0);
    // The focus moves on to RF power so that LO power is left and its leave check runs. Only then
    // does the new drive reach the levels, taking 2 × LO from -14 to -12 dB.
    form().txtLOPower->setFocus();
    form().txtLOPower->setText("10");
    form().txtRFPower->setFocus();
    EXPECT_EQ(twoLo(), -12.0);

    // Another solve: the chart follows, and a band click steps there.
    form().cboLOHar->setCurrentText("2");
    form().cboRFHar->setCurrentText("1");
    solve();
    // After the re-solve the chart holds exactly the products for 2 LO harmonics and 1 RF
    // harmonic.
    EXPECT_EQ(chart.content()->lines.size(), setupProducts(2, 1, false).size());
    EXPECT_FALSE(chart.content()->pointRf.has_value()) << "the point shown before was the last solve's";
    // The 2 × LO line now sits at -12 dB, which clears the -11 threshold, so exactly one free band
    // is listed.
    chart.spnThreshold->setValue(-11); // above 2 x LO, now at -12 dB
    ASSERT_EQ(chart.lstFreeBands->rowCount(), 1);
    QTest::mouseClick(chart.lstFreeBands->viewport(), Qt::LeftButton, {},
                      chart.lstFreeBands->visualRect(chart.lstFreeBands->model()->index(0, 0)).center());
    // Clicking the band steps to the point nearest its centre, which is 14.5 GHz.
    EXPECT_EQ(form().txtRFDisFreq->text(), "14.5 GHz") << "the step nearest the band's centre";
    EXPECT_DOUBLE_EQ(*chart.content()->pointRf, 14.5);
}

// An edit of the RF band leaves the chart on the last solve: it says so, and
// "Use this plan" writes no LO worked out for the old band, until a solve,
// whether the chart was open then or not.
TEST_F(SpurChartMainTest, AnEditSinceTheSolveIsSaidAndBlocksThePlan)
{
    solve();
    form().mnuSpurChart->trigger();
    SpurChartWindow& chart = *window->spurChart().window();
    PlannerTab& planner = *chart.planner;
    // High-side LO with an IF range of 1000 to 2000 gives a single zone, so Use this plan is
    // enabled.
    planner.cboLoSide->setCurrentIndex(1); // high-side, far above every spur: one zone
    planner.txtIfFrom->setText("1000");
    planner.txtIfTo->setText("2000");
    ASSERT_TRUE(planner.cmdUsePlan->isEnabled());
    const QString solvedStatus = chart.lblChartStatus->text();

    // An edit to the RF band after the solve disables the plan and adds StaleNote to the status.
    form().txtRFStart->setText("2");
    EXPECT_FALSE(planner.cmdUsePlan->isEnabled());
    EXPECT_EQ(chart.lblChartStatus->text(), solvedStatus + " " + StaleNote);
    window->spurChart().close();
    form().mnuSpurChart->trigger();
    // Reopening keeps the stale note, so the mark belongs to the main window and not to the chart
    // window.
    EXPECT_TRUE(window->spurChart().window()->lblChartStatus->text().endsWith(StaleNote)) << "opened again";

    window->spurChart().close();
    // The band is put back and solved while the chart is closed. On reopening, the status must
    // match the one after the solve, with no stale note.
    form().txtRFStart->setText("12.5");
    solve();
    form().mnuSpurChart->trigger();
    EXPECT_EQ(window->spurChart().window()->lblChartStatus->text(), solvedStatus) << "solved while closed";
}

TEST_F(SpurChartMainTest, OpenedAfterTheSolveShowsIt)
{
    solve();
    QTest::mouseClick(form().cmdSingleStep, Qt::LeftButton);
    form().mnuSpurChart->trigger();
    const SpurChartWindow& chart = *window->spurChart().window();
    ASSERT_NE(chart.content(), nullptr);
    // A chart opened after a step shows that step's point and the markers at once.
    EXPECT_DOUBLE_EQ(*chart.content()->pointRf, 12.5);
    EXPECT_EQ(chart.content()->marker1, 37.0);
}

} // namespace
} // namespace orvex
