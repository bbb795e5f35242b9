/*
 * Checks, on the SweepTestForm window, that while a SweepInputGuard is alive, typing, clicks,
 * wheel, shortcuts, drops and pointer moves leave the form's state() unchanged, yet paints and
 * resizes still arrive. Escape sets only stopRequested. Closing the guarded window, whether by
 * QWidget::close or through its platform window, is refused and sets both closeRequested and
 * stopRequested, while other windows close as usual. Each guard watches one window, and a new
 * window built in the storage of a destroyed one is not taken for it.
 */
#include "sweep_input_guard.h"

#include "sweep_test_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <new>

namespace orvex {
namespace {

class SweepInputGuardTest : public SweepTestForm {
protected:
    // Sends one wheel notch (angle delta -120) at the widget's centre, so an unguarded send
    // changes the speed list's current index.
    void wheelOver(QWidget* widget)
    {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }

    void dropText(QWidget* widget)
    {
        // The text "99" goes into the field on an unguarded drop, which makes state() differ.
        QMimeData data;
        data.setText("99");
        const QPointF at(5, 5);
        // The drag-enter comes before the drop, as in a real drag.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
    }
};

// Each action runs twice: under a guard it must change nothing and must not ask for a stop, then
// unguarded it must change state(). The second run proves that the guarded check is not passing
// only because the action is inert.
TEST_F(SweepInputGuardTest, InputChangesNothingWhileGuardedAndWorksAgainAfterwards)
{
    const struct {
        const char* name;
        std::function<void()> act;
    } actions[] = {
        {"typing into the field", [&] { QTest::keyClicks(field, "7"); }},
        {"clicking the check box", [&] { QTest::mouseClick(single, Qt::LeftButton); }},
        {"space on the check box",
         [&] {
             single->setFocus();
             QTest::keyClick(single, Qt::Key_Space);
         }},
        {"wheel over the speed list", [&] { wheelOver(speed); }},
        {"a keyboard shortcut", [&] { QTest::keyClick(field, Qt::Key_F5); }},
        {"dropping text on the field", [&] { dropText(field); }},
        // Two moves, so at least one goes somewhere new whatever the last one was.
        {"pointer over the screen",
         [&] {
             QTest::mouseMove(screen, QPoint(50, 60));
             QTest::mouseMove(screen, QPoint(80, 90));
         }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        // Focus goes back to the field each round, because the check box actions move it away and
        // the key actions must land on the field.
        field->setFocus();
        const std::string before = state();
        {
            // The guard lives only in this block, so it is destroyed before the unguarded run
            // below.
            SweepInputGuard guard(&window);
            action.act();
            EXPECT_EQ(state(), before);
            EXPECT_FALSE(guard.stopRequested());
        }
        action.act();
        EXPECT_NE(state(), before) << "the action itself does nothing here";
    }
}

TEST_F(SweepInputGuardTest, PaintsAndResizesStillGoThrough)
{
    SweepInputGuard guard(&window);
    const int paints = screen->paints;
    // repaint() paints at once, but update() is only queued, so the paint reaches the widget after
    // processEvents.
    screen->repaint();
    EXPECT_EQ(screen->paints, paints + 1);
    screen->update();
    QApplication::processEvents();
    EXPECT_EQ(screen->paints, paints + 2);
    const int resizes = screen->resizes;
    screen->resize(180, 180);
    EXPECT_EQ(screen->resizes, resizes + 1);
}

TEST_F(SweepInputGuardTest, EscAsksForAStop)
{
    SweepInputGuard guard(&window);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(guard.stopRequested());
    EXPECT_FALSE(guard.closeRequested());
}

TEST_F(SweepInputGuardTest, ClosingTheWindowIsRefusedRememberedAndStops)
{
    const struct {
        const char* name;
        std::function<void()> close;
    } closes[] = {
        {"by the program", [&] { EXPECT_FALSE(window.close()); }},
        // As the title bar's button does: through the platform window.
        {"from the title bar", [&] { EXPECT_FALSE(window.windowHandle()->close()); }},
    };
    // A fresh guard is built for each attempt, so the flags seen here come from that attempt
    // alone.
    for (const auto& attempt : closes) {
        SCOPED_TRACE(attempt.name);
        SweepInputGuard guard(&window);
        attempt.close();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(guard.closeRequested());
        EXPECT_TRUE(guard.stopRequested());
    }
    // With no guard left, the same close succeeds.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SweepInputGuardTest, OtherWindowsStillClose)
{
    QWidget other;
    other.show();
    SweepInputGuard guard(&window);
    EXPECT_TRUE(other.close());
    EXPECT_FALSE(guard.closeRequested());
    EXPECT_FALSE(guard.stopRequested());
}

// A new window built where the destroyed one stood is not taken for it.
TEST_F(SweepInputGuardTest, TheWatchedWindowMayBeDestroyedMeanwhile)
{
    // Placement new on one buffer makes the later widget take the destroyed one's exact address.
    alignas(QWidget) unsigned char place[sizeof(QWidget)];
    auto* doomed = new (place) QWidget;
    doomed->show();
    SweepInputGuard guard(doomed);
    doomed->~QWidget();
    auto* later = new (place) QWidget;
    later->show();
    EXPECT_TRUE(later->close());
    EXPECT_FALSE(guard.closeRequested());
    // The destructor is called by hand because placement new created the widget.
    later->~QWidget();
}

} // namespace
} // namespace orvex
