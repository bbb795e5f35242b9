/*
 * Drives a FocusWatcher through a real window of three line edits and checks which focus changes
 * it reports as leaving a control. The fixture watches each field, records every `left` and
 * `entered` signal in order, and waits until the window is active, because focus moves between the
 * fields only once it is. One test sends bare focus-out events with each focus reason, one makes a
 * handler refuse a click and hold the focus with `sendBack`, and one checks that `moveQuietly`
 * reports an entry but no leave.
 */
#include "focus_watcher.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

namespace orvex {
namespace {

class FocusWatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit*& field : fields) {
            field = new QLineEdit(&window);
            layout->addWidget(field);
            // Every field is watched before `connect()` adds the recorders, and before the window
            // is shown and can move the focus.
            watcher.watch(field);
        }
        connect();
        window.show();
        window.activateWindow();
        // ASSERT in SetUp stops the test here, so no test body runs against a window that never
        // gained focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Also called again mid-test after every slot on `left` has been disconnected, to restore the
    // recording slots.
    void connect()
    {
        QObject::connect(&watcher, &FocusWatcher::left, [this](QWidget* control) { left.push_back(control); });
        QObject::connect(&watcher, &FocusWatcher::entered, [this](QWidget* control) { entered.push_back(control); });
    }

    QWidget window;
    QLineEdit* fields[3] = {};
    FocusWatcher watcher;
    std::vector<QWidget*> left;
    std::vector<QWidget*> entered;
};

TEST_F(FocusWatcherTest, OnlyAMoveInsideTheWindowLeavesAControl)
{
    struct Case {
        const char* name;
        Qt::FocusReason reason;
        bool leaves;
    };
    // Reasons from a move inside the window count as leaves; losing the window, a popup or the
    // menu bar does not.
    const Case cases[] = {
        {"Tab", Qt::TabFocusReason, true},
        {"Backtab", Qt::BacktabFocusReason, true},
        {"mouse", Qt::MouseFocusReason, true},
        {"program", Qt::OtherFocusReason, true},
        {"shortcut", Qt::ShortcutFocusReason, true},
        {"window deactivated", Qt::ActiveWindowFocusReason, false},
        {"popup", Qt::PopupFocusReason, false},
        {"menu bar", Qt::MenuBarFocusReason, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        left.clear();
        // The event is sent straight to the field and the focus does not actually move, so only
        // the watcher's reading of the reason is under test.
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(fields[0], &out);
        EXPECT_EQ(left.size(), c.leaves ? 1u : 0u);
    }
}

// The handler of the first field refuses the move and sends the focus back;
// the field the focus was on its way to must not see a leave of its own.
TEST_F(FocusWatcherTest, SendingTheFocusBackIsNotALeaveOfTheTarget)
{
    fields[0]->setFocus(Qt::OtherFocusReason);
    // Connected after the recorder, so `left` already holds fields[0] when this handler sends the
    // focus back.
    QObject::connect(&watcher, &FocusWatcher::left, [this](QWidget* control) {
        if (control == fields[0])
            watcher.sendBack(fields[0]);
    });
    left.clear();

    QTest::mouseClick(fields[1], Qt::LeftButton);

    // The click counts as one leave of fields[0]; fields[1], which the focus briefly reached,
    // reports none.
    EXPECT_EQ(left, std::vector<QWidget*>{fields[0]});
    EXPECT_TRUE(fields[0]->hasFocus());
    EXPECT_TRUE(watcher.isHolding());
    EXPECT_TRUE(watcher.isHoldingAgainst(fields[1])) << "an action on another control";
    EXPECT_FALSE(watcher.isHoldingAgainst(fields[0])) << "an action in the held field itself";

    // Leaving it again is a fresh leave, and ends the hold when allowed.
    fields[0]->setText("fixed");
    // With null receiver and slot this removes every slot on `left`, the recorder and the sendBack
    // handler alike, which `connect()` then restores.
    QObject::disconnect(&watcher, &FocusWatcher::left, nullptr, nullptr);
    connect();
    left.clear();
    // Tab is a leaving reason, so this leave of fields[0] is reported and, with no handler
    // refusing it, ends the hold.
    fields[2]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(left, std::vector<QWidget*>{fields[0]});
    EXPECT_FALSE(watcher.isHolding());
    EXPECT_FALSE(watcher.isHoldingAgainst(fields[1]));
    EXPECT_TRUE(fields[2]->hasFocus());
}

TEST_F(FocusWatcherTest, AQuietMoveLeavesNothing)
{
    fields[0]->setFocus(Qt::OtherFocusReason);
    left.clear();
    entered.clear();
    // fields[0] had the focus; the quiet move to fields[1] is the only change in this test.
    watcher.moveQuietly(fields[1]);
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(entered, std::vector<QWidget*>{fields[1]}) << "entering is still seen";
}

} // namespace
} // namespace orvex
