/*
 * Drives the mixer parameters window through the main window's Mixer menu. It checks the window's
 * start texts, size and centring, its tab order, and what reopening or closing does to its
 * entries. openMixer triggers the menu item and returns whatever the main window's mixer holder
 * reports as current, so a second opening can be compared with the first. Destruction is observed
 * through a QPointer after deferred deletes are flushed.
 */
#include "main_window_fixture.h"

#include "clickable_label.h"
#include "mixer_access.h"
#include "mixer_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>

namespace orvex {
namespace {

class MixerWindowTest : public MainWindowTest {
protected:
    MixerWindow* openMixer()
    {
        form().mnuMixer->trigger();
        // Returns the holder's current window after the trigger; callers that dereference it first
        // assert that it is not null.
        return window->mixer().current();
    }
    QLineEdit* field(MixerWindow* mixer, const char* name) { return mixer->findChild<QLineEdit*>(name); }
};

TEST_F(MixerWindowTest, OpensCentredWithItsStartTexts)
{
    MixerWindow* mixer = openMixer();
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->isVisible());
    EXPECT_EQ(mixer->objectName(), "frmMixer");
    EXPECT_EQ(mixer->windowTitle(), "Mixer Parameters");
    EXPECT_EQ(mixer->size(), QSize(218, 97)) << "3270 x 1455 twips";
    EXPECT_EQ(field(mixer, "txtConversionLoss")->text(), "8");
    EXPECT_EQ(field(mixer, "txtRFIsolation")->text(), "25");
    EXPECT_EQ(field(mixer, "txtLOIsolation")->text(), "25");
    EXPECT_EQ(mixer->caption(1)->text(), "Conversion Loss (db)");
    EXPECT_EQ(mixer->caption(2)->text(), "RF to IF Isolation (dB)");
    EXPECT_EQ(mixer->caption(3)->text(), "LO to IF Isolation (dB)");
    // Centred by the size known when it was created; the frame's margins
    // are known only once it is shown.
    const QPoint centre = mixer->screen()->geometry().center();
    // The 3-pixel tolerance absorbs the frame margins, which are unknown when the window is
    // centred, and any rounding from halving the size.
    EXPECT_NEAR(mixer->frameGeometry().center().x(), centre.x(), 3);
    EXPECT_NEAR(mixer->frameGeometry().center().y(), centre.y(), 3);
}

TEST_F(MixerWindowTest, TabRunsDownTheFields)
{
    MixerWindow* mixer = openMixer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mixer));
    mixer->activateWindow();
    // Key clicks move focus only within the active window, so the test waits until the mixer
    // really is the application's active window before it presses Tab.
    ASSERT_TRUE(QTest::qWaitFor([mixer] { return QApplication::activeWindow() == mixer; }));
    field(mixer, "txtConversionLoss")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtRFIsolation");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtLOIsolation");
}

TEST_F(MixerWindowTest, OpeningAgainKeepsTheEntries)
{
    MixerWindow* mixer = openMixer();
    field(mixer, "txtRFIsolation")->setText("30");
    EXPECT_EQ(openMixer(), mixer);
    EXPECT_EQ(field(mixer, "txtRFIsolation")->text(), "30");
}

// Closing discards the entries: the levels are computed with the start texts,
// and the next opening shows them again.
TEST_F(MixerWindowTest, ClosingDiscardsTheEntries)
{
    MixerWindow* mixer = openMixer();
    field(mixer, "txtConversionLoss")->setText("10");
    QPointer<MixerWindow> closed = mixer;
    mixer->close();
    // Brings the main window back, so that the focus and the Tab below act on its fields.
    activate();

    focusOn(form().txtLOPower);
    tabOut();
    // The mixer's value comes back as the start text 8, not the 10 typed before the close.
    EXPECT_EQ(window->session().convLoss(), 8.0f);
    EXPECT_FLOAT_EQ(lineY1("Spurs1x0"), 288);
    ASSERT_NE(window->mixer().current(), nullptr) << "the read created a fresh window";
    EXPECT_FALSE(window->mixer().current()->isVisible()) << "hidden";

    // The closed window goes away through a deferred delete. Flushing those events lets the
    // QPointer show whether it was destroyed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "the closed window is destroyed";
    // Reopening shows the fresh window's start text.
    EXPECT_EQ(field(openMixer(), "txtConversionLoss")->text(), "8");
}

TEST_F(MixerWindowTest, ClosingTheMainWindowClosesIt)
{
    QPointer<MixerWindow> mixer = openMixer();
    ASSERT_TRUE(mixer->isVisible());
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Either outcome passes: the mixer window was destroyed or is merely hidden.
    EXPECT_TRUE(mixer.isNull() || !mixer->isVisible());
    EXPECT_EQ(window->mixer().current(), nullptr);
}

} // namespace
} // namespace orvex
