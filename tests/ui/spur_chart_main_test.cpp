#include "main_window_fixture.h"
#include "mixer_window.h"

#include "planner_tab.h"
#include "spur_chart_access.h"
#include "spur_chart_window.h"

#include <QAction>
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
    ASSERT_FALSE(tools->actions().isEmpty());
    const QAction* item = tools->actions().front();
    EXPECT_EQ(item->objectName(), "mnuSpurChart");
    EXPECT_EQ(item->text(), "Spur &Chart...");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));

    EXPECT_EQ(window->spurChart().window(), nullptr) << "made on first use";
    form().mnuSpurChart->trigger();
    SpurChartWindow* chart = window->spurChart().window();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->isModal());
    EXPECT_EQ(chart->parentWidget(), window.get());
    form().mnuSpurChart->trigger();
    EXPECT_EQ(window->spurChart().window(), chart) << "one window, raised again";

    chart->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->spurChart().window(), nullptr) << "closing discards it";
    form().mnuSpurChart->trigger();
    ASSERT_NE(window->spurChart().window(), nullptr);
    window->close();
    EXPECT_EQ(window->spurChart().window(), nullptr) << "the main window takes it along";
}

TEST_F(SpurChartMainTest, ShowingAnRfPointStepsThere)
{
    window->spurChart().showRfPoint(3);
    EXPECT_EQ(form().lblStepPointer->text(), "0") << "no solve yet: the step buttons are off";
    solve();
    window->spurChart().showRfPoint(3);
    EXPECT_EQ(form().txtRFDisFreq->text(), "13.7 GHz");
    EXPECT_EQ(form().lblStepPointer->text(), "4");
}

TEST_F(SpurChartMainTest, UseThisPlanWritesTheFieldsAsIfTyped)
{
    solve();
    ASSERT_TRUE(form().cmdSweep->isEnabled());
    window->spurChart().usePlan({16.25, 1.25, 2.25});
    EXPECT_EQ(form().txtLOFreq->text(), "16.25");
    EXPECT_EQ(form().txtIFStart->text(), "1.25");
    EXPECT_EQ(form().txtIFStop->text(), "2.25");
    EXPECT_FALSE(form().cmdSweep->isEnabled()) << "the matrix is stale, as after typing";
    EXPECT_FALSE(form().cmdSingleStep->isEnabled());
    EXPECT_EQ(form().lblIfDispLo->text(), "30") << "the range labels wait for the next solve";
    solve();
    EXPECT_TRUE(form().cmdSweep->isEnabled());
    EXPECT_TRUE(sink.shown.empty()) << "the values pass the fields' checks";
}

} // namespace
} // namespace orvex
