#include "main_window_fixture.h"

#include "clickable_label.h"
#include "help_texts.h"
#include "messages.h"
#include "mixer_access.h"
#include "mixer_window.h"
#include "window_printer.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace orvex {
namespace {

using SecondaryCommandsTest = MainWindowTest;

TEST_F(SecondaryCommandsTest, TheTitleBoxIsShownForAPrintoutAndKeepsItsText)
{
    EXPECT_FALSE(form().txtUSERAREA->isVisible());
    EXPECT_FALSE(window->findChild<QLabel*>("Picture1")->pixmap().isNull()) << "the title band";

    QTest::mouseClick(form().chkUSERAREA, Qt::LeftButton);
    EXPECT_TRUE(form().txtUSERAREA->isVisible());
    form().txtUSERAREA->setText("TITLE: Mixer B");
    QTest::mouseClick(form().chkUSERAREA, Qt::LeftButton);
    EXPECT_FALSE(form().txtUSERAREA->isVisible());
    QTest::mouseClick(form().chkUSERAREA, Qt::LeftButton);
    EXPECT_TRUE(form().txtUSERAREA->isVisible());
    EXPECT_EQ(form().txtUSERAREA->text(), "TITLE: Mixer B");
}

// The printout draws the title band for the paper's density, and the title
// box, when shown, still stands on it.
TEST_F(SecondaryCommandsTest, ThePrintedTitleBoxStandsOnTheTitleBand)
{
    constexpr qreal Scale = 3.0;
    QLineEdit& title = *form().txtUSERAREA;
    const QPoint inside = title.mapTo(window->centralWidget(), QPoint(title.width() - 4, title.height() / 2));
    const auto printedAt = [&] {
        return windowImage(*window, Scale).pixelColor(inside * Scale);
    };
    const QColor band = printedAt();
    QTest::mouseClick(form().chkUSERAREA, Qt::LeftButton);
    const QColor box = printedAt();
    EXPECT_EQ(box, title.palette().color(QPalette::Base));
    EXPECT_NE(box, band);
}

TEST_F(SecondaryCommandsTest, TheHelpMenuPointsToF1AndTheCaptions)
{
    form().mnuRarEzer->trigger();
    EXPECT_EQ(sink.shown, std::vector<Message>{helpInfoMessage()});
}

// A caption of either window explains its own control; the Mixer window's
// Label1 is not the main window's Label1, and a re-created Mixer window
// explains itself as the first one did.
TEST_F(SecondaryCommandsTest, CaptionsExplainTheirControls)
{
    QTest::mouseClick(window->findChild<QWidget*>("Frame1")->findChild<QLabel*>("Label1"), Qt::LeftButton);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0], *captionHelpMessage(HelpWindow::Main, "Label1"));

    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        form().mnuMixer->trigger();
        MixerWindow* mixer = window->mixer().current();
        sink.shown.clear();
        QTest::mouseClick(mixer->caption(1), Qt::LeftButton);
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0], *captionHelpMessage(HelpWindow::Mixer, "Label1"));
        mixer->close();
    }
}

} // namespace
} // namespace orvex
