/*
 * Checks the rules between caption-help entries rather than their wording. It also checks the
 * message shown when the help file is missing. helpText turns a missing entry into a marker
 * string, so comparisons still run and failure output shows the gap.
 */
#include "help_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace orvex {
namespace {

// "<no entry>" stands for an absent entry; an ASSERT on the entry must guard any comparison
// against it.
std::string helpText(HelpWindow window, std::string_view control)
{
    const auto message = captionHelpMessage(window, control);
    return message ? message->text : std::string("<no entry>");
}

// Each text is written out once, in fixed_texts_test.cpp; these are the
// rules between the entries.

TEST(CaptionHelp, TheMixerWindowsLabel1IsItsOwn)
{
    // Without this, a missing Mixer entry would become "<no entry>" and still differ from Main's
    // text, so the check would pass.
    ASSERT_TRUE(captionHelpMessage(HelpWindow::Mixer, "Label1"));
    EXPECT_NE(helpText(HelpWindow::Mixer, "Label1"), helpText(HelpWindow::Main, "Label1"));
}

TEST(CaptionHelp, EveryRangeLabelAndReadoutExplainsTheAnalyzerRange)
{
    const std::string range = helpText(HelpWindow::Main, "Label6");
    // If Label6 were missing, range would be "<no entry>" and would match readouts that are
    // missing too.
    ASSERT_TRUE(captionHelpMessage(HelpWindow::Main, "Label6"));
    for (const char* control : {"lblIfDispLo", "lblDisIFHI", "lblIFSUM", "lblIfDisFreq"}) {
        SCOPED_TRACE(control);
        EXPECT_EQ(helpText(HelpWindow::Main, control), range);
    }
}

TEST(CaptionHelp, ControlsWithoutAnEntryGiveNothing)
{
    // Each case pairs a window with a control name that must have no entry there.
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

TEST(HelpFile, MissingFileMessageNamesTheFileAndWhereItWasLookedFor)
{
    const Message message = helpFileMissingMessage("/opt/orvex/bin/Dirodur.ova");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    // Both the bare file name and the full path given must appear in the text.
    EXPECT_NE(message.text.find("Dirodur.ova"), std::string::npos);
    EXPECT_NE(message.text.find("/opt/orvex/bin/Dirodur.ova"), std::string::npos);
}

} // namespace
} // namespace orvex
