/*
 * Checks every message box and every caption-help entry against texts written out in full.
 * MessageBoxes compares each message function's title, text, icon and buttons with an expected
 * Message. EveryCaptionHelp looks up each row of CaptionHelps through captionHelpMessage and
 * checks the fixed parts shared by all caption help. NoOtherCaptionHelp requires helpEntries() to
 * be the same size as the table, with every entry found in it, so no entry can be added without
 * also listing it here.
 */
#include "help_texts.h"
#include "messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

// The program's fixed texts, written out in full here rather than taken from
// the code, so that an edit to any of them (a trimmed trailing blank, a
// corrected typo, a swapped title) shows up as a failure.

namespace orvex {
namespace {

TEST(FixedTexts, MessageBoxes)
{
    // name only labels the failure output. actual is filled by calling the message function and
    // expected by aggregate initialisation.
    struct Case {
        const char* name;
        Message actual;
        Message expected;
    };
    // Expected messages are listed as title, text, icon, buttons, the same order the loop compares
    // them in. Warnings use the Information icon, while the numeric checks use Critical.
    const Case cases[] = {
        {"numeric check", numericCheckMessage(),
         {"Numeric Check", "Please Use Numeric Values Only", MessageIcon::Critical, MessageButtons::Ok}},
        {"positive values", positiveValuesMessage(),
         {"Numeric Check", "Positive Values Please", MessageIcon::Critical, MessageButtons::Ok}},
        {"RF within 5 dB", rfWithin5dBMessage(),
         {"Warning Only", "RF Power within 5dB of LO Power", MessageIcon::Information, MessageButtons::Ok}},
        {"LO below 0 dBm", loBelowZeroMessage(),
         {"Warning Only", "LO Power < 0 dBm", MessageIcon::Information, MessageButtons::Ok}},
        {"help info", helpInfoMessage(),
         {"Help Info",
          "Press 'F1' anytime for the help file OR, click on DESCRIPTIVE TEXT for immediate help on ANY control",
          MessageIcon::Information, MessageButtons::Ok}},
        {"cannot print", cannotPrintMessage(),
         {"Orvex", "The form can't be printed.", MessageIcon::None, MessageButtons::Ok}},
    };
    // The fields are compared one at a time, so a failure names the field that differs rather than
    // just the message.
    for (const Case& c : cases) {
        // The trace puts the case name on every failure inside this iteration.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual.title, c.expected.title);
        EXPECT_EQ(c.actual.text, c.expected.text);
        EXPECT_EQ(c.actual.icon, c.expected.icon);
        EXPECT_EQ(c.actual.buttons, c.expected.buttons);
    }
}

// An entry is identified by window and control name together. The same control name, such as
// Label1, can have different texts in Main and Mixer. In the table below, each expected text is
// built by joining adjacent string literals. The "\r\n\r\n\r\n" piece and every trailing blank are
// part of what must match exactly.
struct CaptionHelp {
    HelpWindow window;
    const char* control;
    const char* text;
};

// clang-format off
const CaptionHelp CaptionHelps[] = {
    {HelpWindow::Main, "Label2",
     "Enter the LOCAL OSCILLATOR Frequency applied to the mixer (Need to run SOLVE MATRIX AGAIN)... " "\r\n\r\n\r\n"
     "TUTORIAL(See Help File): Use 2500 MHz (Hint, set frequency units using OPTIONS menu)   "},
    {HelpWindow::Main, "Label1",
     "Enter the LOCAL OSCILLATOR POWER applied to the mixer.. Automatic update of SPUR Levels when you move to the next data field (Tab)" "\r\n\r\n\r\n"
     "TUTORIAL: Use 10 dBm  "},
    {HelpWindow::Main, "Label3",
     "Maximum Harmonic of LOCAL OSCILLATOR to calculate (Need to run SOLVE MATRIX again)... (Note: Grid calculates up to 12xN but Spectrum Analyzer display only uses up to 6xN)" "\r\n\r\n\r\n"
     "TUTORIAL: Use 6xN "},
    {HelpWindow::Main, "Label7",
     "Enter Lowest RF FREQUENCY INPUT the MIXER will see in operation (Solve Matrix need to be run after a change)... -- QwkHint: DoubleClick and automatically fills in RF Start/Stop with the SUM of LO + Marker1 and LO + Marker2 " "\r\n\r\n\r\n"
     "TUTORIAL: Use 3000 MHz "},
    {HelpWindow::Main, "Label8",
     "Enter Highest RF FREQUENCY INPUT the MIXER will see in operation (Solve Matrix need to be run after a change)... - - QwkHint: DoubleClick and automatically fills in RF Start/Stop with difference of Marker1 - LO and Marker 2 - LO" "\r\n\r\n\r\n"
     "TUTORIAL: Use 4000 MHz "},
    {HelpWindow::Main, "Label9",
     "Enter Number of FREQUENCY STEP between RF START and RF STOP(Solve Matrix need to be run again).. (Note: More steps make a smoother sweep display, but takes longer to caclulate and sweep) " "\r\n\r\n\r\n"
     "TUTORIAL: Use 10 Steps "},
    {HelpWindow::Main, "Label13",
     "Enter the RF INPUT POWER to the mixer under test... Automatic update of SPUR levels when you move to the next data field (Tab) " "\r\n\r\n\r\n"
     "TUTORIAL: Use -5 dBm "},
    {HelpWindow::Main, "Label10",
     "Maximum Harmonic of RF INPUT  to calculate.. Need to run SOLVE MATRIX again (Note: Grid calculates up to 12xM but Spectrum Analyzer display only uses up to 5xM)" "\r\n\r\n\r\n"
     "TUTORIAL: Use 5xM "},
    {HelpWindow::Main, "Label14",
     "Enter Lowest RF FREQUENCY OUTPUT you wish to display (Need to run SOLVE MATRIX AGAIN)... usually about 20% to 50% below your RF OUPTUT BAND OF INTEREST -- QwkHint: DoubleClick will fill in with minus 50% of your Bandwidth " "\r\n\r\n\r\n"
     "TUTORIAL: Use 4500 MHz "},
    {HelpWindow::Main, "Label15",
     "Enter highest RF FREQUENCY OUTPUT you wish to display (Need to run SOLVE MATRIX AGAIN)... usually about 20% to 50% above your RF OUPTUT BAND OF INTEREST -- QwkHint: DoubleClick will fill in with plus 50% of your Bandwidth " "\r\n\r\n\r\n"
     "TUTORIAL: Use 7500 MHz and then PRESS SOLVE MATRIX and SWEEP RESULTS "},
    {HelpWindow::Main, "Label21",
     "Enter Marker for upper BAND EDGE OF INTEREST (Updates when SWEEP or STEP are clicked) - - QwkHint: DoubleClick on Marker1 and The Markers will be filled in with LO + RFStart and LO + RFStop automatically " "\r\n\r\n\r\n"
     "TUTORIAL: Use 5500 MHz "},
    {HelpWindow::Main, "Label22",
     "Enter Marker for upper BAND EDGE OF INTEREST (Updates when SWEEP or STEP are clicked)- - QwkHint: DoubleClick on Marker2 and the Markers will be fill in with LO - RFStart and LO - RFStop automatically " "\r\n\r\n\r\n"
     "TUTORIAL: Use 6500 MHz "},
    {HelpWindow::Main, "Label20",
     "Set the Display SWEEP SPEED for the Analzyer. Larger numbers for faster sweep (up to your computer limits). Speed is the time per step/number of steps   "},
    {HelpWindow::Main, "Label5",
     "Displays CURRENT RF INPUT FREQUENCY to the mixer (When using STEP, this is the RF Input currently generating the SPURS shown in the MATRIX) "},
    {HelpWindow::Main, "Label6",
     "Spectrum Analyzer Range (Set by RF START/STOP)... Center boxes show CURRENT FREQUENCY OF SUM 1x1 Spur and CURRENT FREQUENCY OF DIFFERENCE 1x1 Spur Values for CURRENT MIXER RF INPUT. "},
    {HelpWindow::Main, "lblIfDispLo",
     "Spectrum Analyzer Range (Set by RF START/STOP)... Center boxes show CURRENT FREQUENCY OF SUM 1x1 Spur and CURRENT FREQUENCY OF DIFFERENCE 1x1 Spur Values for CURRENT MIXER RF INPUT. "},
    {HelpWindow::Main, "lblDisIFHI",
     "Spectrum Analyzer Range (Set by RF START/STOP)... Center boxes show CURRENT FREQUENCY OF SUM 1x1 Spur and CURRENT FREQUENCY OF DIFFERENCE 1x1 Spur Values for CURRENT MIXER RF INPUT. "},
    {HelpWindow::Main, "lblIFSUM",
     "Spectrum Analyzer Range (Set by RF START/STOP)... Center boxes show CURRENT FREQUENCY OF SUM 1x1 Spur and CURRENT FREQUENCY OF DIFFERENCE 1x1 Spur Values for CURRENT MIXER RF INPUT. "},
    {HelpWindow::Main, "lblIfDisFreq",
     "Spectrum Analyzer Range (Set by RF START/STOP)... Center boxes show CURRENT FREQUENCY OF SUM 1x1 Spur and CURRENT FREQUENCY OF DIFFERENCE 1x1 Spur Values for CURRENT MIXER RF INPUT. "},
    {HelpWindow::Main, "Frame5",
     "Single Steps the FREQUENCY through STORED VALUES from solved matrix.. Updates the GRID MATRIX for EACH STEP"},
    {HelpWindow::Mixer, "Label1",
     "Enter Conversion Loss Specification for MIXER (Updated when RF Input Power or LO Power is changed)..." "\r\n\r\n\r\n"
     "TUTORIAL: Use 8 dB "},
    {HelpWindow::Mixer, "Label2",
     "Enter RF INPUT to RF(IF) OUTPUT Isolation Specification for MIXER (Updated when RF Input Power or LO Power is changed)..." "\r\n\r\n\r\n"
     "TUTORIAL: Use 25 dB "},
    {HelpWindow::Mixer, "Label3",
     "Enter LO INPUT to RF(IF) OUTPUT Isolation Specification for MIXER (Updated when RF Input Power or LO Power is changed)... " "\r\n\r\n\r\n"
     "TUTORIAL: Use 25 dB "},
};
// clang-format on

TEST(FixedTexts, EveryCaptionHelp)
{
    for (const CaptionHelp& c : CaptionHelps) {
        // The trace names the window and the control, because a control name such as Label2
        // appears under both windows.
        SCOPED_TRACE(std::string(c.window == HelpWindow::Main ? "main window, " : "Mixer, ") + c.control);
        const auto message = captionHelpMessage(c.window, c.control);
        // ASSERT leaves the whole test at the first missing entry, so later rows go unchecked
        // until that entry exists. Without it, message-> would dereference an empty optional.
        ASSERT_TRUE(message.has_value());
        // Every caption-help message shares the "QwkHelp" title, no icon and OK plus Help buttons;
        // only the text varies per control.
        EXPECT_EQ(message->title, "QwkHelp");
        EXPECT_EQ(message->text, c.text);
        EXPECT_EQ(message->icon, MessageIcon::None);
        // OkHelp, not the plain Ok that every box in MessageBoxes uses.
        EXPECT_EQ(message->buttons, MessageButtons::OkHelp);
    }
}

// No caption explains itself beyond the ones listed above.
TEST(FixedTexts, NoOtherCaptionHelp)
{
    // A matching size alone would pass if an extra entry replaced a listed one, so the loop below
    // also checks membership.
    EXPECT_EQ(helpEntries().size(), std::size(CaptionHelps));
    for (const HelpEntry& entry : helpEntries()) {
        SCOPED_TRACE(std::string(entry.control));
        // An entry counts as listed only if some table row has the same window and the same
        // control name.
        EXPECT_TRUE(std::any_of(std::begin(CaptionHelps), std::end(CaptionHelps), [&](const CaptionHelp& c) {
            return c.window == entry.window && entry.control == c.control;
        }));
    }
}

} // namespace
} // namespace orvex
