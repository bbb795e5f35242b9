#include "help_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace orvex {
namespace {

std::string helpText(HelpWindow window, std::string_view control)
{
    const auto message = captionHelpMessage(window, control);
    return message ? message->text : std::string("<no entry>");
}

TEST(CaptionHelp, LoPowerShowsExplanationTwoEmptyLinesAndTutorial)
{
    const auto message = captionHelpMessage(HelpWindow::Main, "Label1");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->title, "QwkHelp");
    EXPECT_EQ(message->icon, MessageIcon::None);
    EXPECT_EQ(message->buttons, MessageButtons::OkHelp);
    EXPECT_EQ(message->text,
              "Enter the LOCAL OSCILLATOR POWER applied to the mixer.. Automatic update of SPUR Levels when you "
              "move to the next data field (Tab)\r\n\r\n\r\nTUTORIAL: Use 10 dBm  ");
}

TEST(CaptionHelp, SweepSpeedHasNoTutorialAndNoLineBreaks)
{
    EXPECT_EQ(helpText(HelpWindow::Main, "Label20"),
              "Set the Display SWEEP SPEED for the Analzyer. Larger numbers for faster sweep (up to your computer "
              "limits). Speed is the time per step/number of steps   ");
}

TEST(CaptionHelp, LoFrequencyKeepsItsTrailingBlanks)
{
    EXPECT_EQ(helpText(HelpWindow::Main, "Label2"),
              "Enter the LOCAL OSCILLATOR Frequency applied to the mixer (Need to run SOLVE MATRIX AGAIN)... "
              "\r\n\r\n\r\nTUTORIAL(See Help File): Use 2500 MHz (Hint, set frequency units using OPTIONS menu)   ");
}

TEST(CaptionHelp, MixerConversionLossIsTheMixerWindowsOwnLabel1)
{
    EXPECT_EQ(helpText(HelpWindow::Mixer, "Label1"),
              "Enter Conversion Loss Specification for MIXER (Updated when RF Input Power or LO Power is "
              "changed)...\r\n\r\n\r\nTUTORIAL: Use 8 dB ");
    EXPECT_NE(helpText(HelpWindow::Mixer, "Label1"), helpText(HelpWindow::Main, "Label1"));
}

TEST(CaptionHelp, EveryRangeLabelAndReadoutExplainsTheAnalyzerRange)
{
    const std::string range = helpText(HelpWindow::Main, "Label6");
    EXPECT_EQ(range,
              "Spectrum Analyzer Range (Set by RF START/STOP)... Center boxes show CURRENT FREQUENCY OF SUM 1x1 "
              "Spur and CURRENT FREQUENCY OF DIFFERENCE 1x1 Spur Values for CURRENT MIXER RF INPUT. ");
    for (const char* control : {"lblIfDispLo", "lblDisIFHI", "lblIFSUM", "lblIfDisFreq"}) {
        SCOPED_TRACE(control);
        EXPECT_EQ(helpText(HelpWindow::Main, control), range);
    }
}

TEST(CaptionHelp, ControlsWithoutAnEntryGiveNothing)
{
    const std::pair<HelpWindow, const char*> cases[] = {
        {HelpWindow::Main, "txtLOPower"},  // the field, not its caption
        {HelpWindow::Main, "Label99"},
        {HelpWindow::Main, ""},
        {HelpWindow::Mixer, "Label20"},    // a main-window caption asked of the mixer window
        {HelpWindow::Mixer, "label1"},     // names are case sensitive
    };
    for (const auto& [window, control] : cases) {
        SCOPED_TRACE(control);
        EXPECT_FALSE(captionHelpMessage(window, control));
    }
}

TEST(HelpEntries, EachCaptionHasOneWellFormedEntry)
{
    std::set<std::pair<HelpWindow, std::string_view>> seen;
    for (const HelpEntry& entry : helpEntries()) {
        SCOPED_TRACE(std::string(entry.control));
        EXPECT_TRUE(seen.insert({entry.window, entry.control}).second) << "listed twice";

        const auto message = captionHelpMessage(entry.window, entry.control);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->title, "QwkHelp");
        EXPECT_EQ(message->buttons, MessageButtons::OkHelp);
        EXPECT_EQ(message->icon, MessageIcon::None);
        if (entry.tutorial.empty())
            EXPECT_EQ(message->text, entry.explanation);
        else
            EXPECT_EQ(message->text, std::string(entry.explanation) + "\r\n\r\n\r\n" + std::string(entry.tutorial));
    }
    // 20 main-window captions and the three of the Mixer Parameters window.
    EXPECT_EQ(seen.size(), 23u);
}

TEST(HelpFile, MissingFileMessageNamesTheFileAndWhereItWasLookedFor)
{
    const Message message = helpFileMissingMessage("/opt/orvex/bin/Dirodur.ova");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_NE(message.text.find("Dirodur.ova"), std::string::npos);
    EXPECT_NE(message.text.find("/opt/orvex/bin/Dirodur.ova"), std::string::npos);
}

} // namespace
} // namespace orvex
