/*
 * Holds the quick-help texts for the captions of the main and mixer windows and turns them into
 * message boxes. Each entry pairs a window and a control name with an explanation and a tutorial
 * line, both string views into constant text. Several analyzer captions share one explanation
 * through AnalyzerRangeHelp. captionHelpMessage looks up the clicked caption and hands its two
 * texts to quickHelpMessage. helpEntries exposes the whole table, and helpFileMissingMessage
 * reports a help file that could not be opened.
 */
#include "help_texts.h"

#include "messages.h"

#include <algorithm>
#include <array>

namespace orvex {

namespace {

// Short aliases keep each table row down to the window, the control name and the two texts.
constexpr HelpWindow Main = HelpWindow::Main;
constexpr HelpWindow Mixer = HelpWindow::Mixer;

// The analyzer range labels and the two 1x1 readouts between them all explain
// the same thing.
constexpr std::string_view AnalyzerRangeHelp =
    "Spectrum Analyzer Range (Set by RF START/STOP)... Center boxes show CURRENT FREQUENCY OF SUM 1x1 Spur and CURRENT FREQUENCY OF DIFFERENCE 1x1 Spur Values for CURRENT MIXER RF INPUT. ";

// The texts are the program's own, kept exactly as written: odd spacing,
// spelling and trailing blanks included.
// clang-format off
constexpr std::array Entries = {
    // frmKelmar, "Local Oscillator Input": Frequency, LO Power, Harmonics
    HelpEntry{Main, "Label2",
        "Enter the LOCAL OSCILLATOR Frequency applied to the mixer (Need to run SOLVE MATRIX AGAIN)... ",
        "TUTORIAL(See Help File): Use 2500 MHz (Hint, set frequency units using OPTIONS menu)   "},
    HelpEntry{Main, "Label1",
        "Enter the LOCAL OSCILLATOR POWER applied to the mixer.. Automatic update of SPUR Levels when you move to the next data field (Tab)",
        "TUTORIAL: Use 10 dBm  "},
    HelpEntry{Main, "Label3",
        "Maximum Harmonic of LOCAL OSCILLATOR to calculate (Need to run SOLVE MATRIX again)... (Note: Grid calculates up to 12xN but Spectrum Analyzer display only uses up to 6xN)",
        "TUTORIAL: Use 6xN "},

    // frmKelmar, "RF Input Parameters": RF Start, RF Stop, Steps, RF Power, Harmonics
    HelpEntry{Main, "Label7",
        "Enter Lowest RF FREQUENCY INPUT the MIXER will see in operation (Solve Matrix need to be run after a change)... -- QwkHint: DoubleClick and automatically fills in RF Start/Stop with the SUM of LO + Marker1 and LO + Marker2 ",
        "TUTORIAL: Use 3000 MHz "},
    HelpEntry{Main, "Label8",
        "Enter Highest RF FREQUENCY INPUT the MIXER will see in operation (Solve Matrix need to be run after a change)... - - QwkHint: DoubleClick and automatically fills in RF Start/Stop with difference of Marker1 - LO and Marker 2 - LO",
        "TUTORIAL: Use 4000 MHz "},
    HelpEntry{Main, "Label9",
        "Enter Number of FREQUENCY STEP between RF START and RF STOP(Solve Matrix need to be run again).. (Note: More steps make a smoother sweep display, but takes longer to caclulate and sweep) ",
        "TUTORIAL: Use 10 Steps "},
    HelpEntry{Main, "Label13",
        "Enter the RF INPUT POWER to the mixer under test... Automatic update of SPUR levels when you move to the next data field (Tab) ",
        "TUTORIAL: Use -5 dBm "},
    HelpEntry{Main, "Label10",
        "Maximum Harmonic of RF INPUT  to calculate.. Need to run SOLVE MATRIX again (Note: Grid calculates up to 12xM but Spectrum Analyzer display only uses up to 5xM)",
        "TUTORIAL: Use 5xM "},

    // frmKelmar, "Spectrum Analyzer" inputs: RF Start, RF Stop, Marker 1, Marker 2
    HelpEntry{Main, "Label14",
        "Enter Lowest RF FREQUENCY OUTPUT you wish to display (Need to run SOLVE MATRIX AGAIN)... usually about 20% to 50% below your RF OUPTUT BAND OF INTEREST -- QwkHint: DoubleClick will fill in with minus 50% of your Bandwidth ",
        "TUTORIAL: Use 4500 MHz "},
    HelpEntry{Main, "Label15",
        "Enter highest RF FREQUENCY OUTPUT you wish to display (Need to run SOLVE MATRIX AGAIN)... usually about 20% to 50% above your RF OUPTUT BAND OF INTEREST -- QwkHint: DoubleClick will fill in with plus 50% of your Bandwidth ",
        "TUTORIAL: Use 7500 MHz and then PRESS SOLVE MATRIX and SWEEP RESULTS "},
    HelpEntry{Main, "Label21",
        "Enter Marker for upper BAND EDGE OF INTEREST (Updates when SWEEP or STEP are clicked) - - QwkHint: DoubleClick on Marker1 and The Markers will be filled in with LO + RFStart and LO + RFStop automatically ",
        "TUTORIAL: Use 5500 MHz "},
    HelpEntry{Main, "Label22",
        "Enter Marker for upper BAND EDGE OF INTEREST (Updates when SWEEP or STEP are clicked)- - QwkHint: DoubleClick on Marker2 and the Markers will be fill in with LO - RFStart and LO - RFStop automatically ",
        "TUTORIAL: Use 6500 MHz "},

    // frmKelmar, sweep speed and the analyzer readouts: no tutorial lines
    HelpEntry{Main, "Label20",
        "Set the Display SWEEP SPEED for the Analzyer. Larger numbers for faster sweep (up to your computer limits). Speed is the time per step/number of steps   ",
        ""},
    HelpEntry{Main, "Label5",
        "Displays CURRENT RF INPUT FREQUENCY to the mixer (When using STEP, this is the RF Input currently generating the SPURS shown in the MATRIX) ",
        ""},
    HelpEntry{Main, "Label6",      AnalyzerRangeHelp, ""},
    HelpEntry{Main, "lblIfDispLo", AnalyzerRangeHelp, ""},
    HelpEntry{Main, "lblDisIFHI",  AnalyzerRangeHelp, ""},
    HelpEntry{Main, "lblIFSUM",    AnalyzerRangeHelp, ""},
    HelpEntry{Main, "lblIfDisFreq", AnalyzerRangeHelp, ""},
    HelpEntry{Main, "Frame5",
        "Single Steps the FREQUENCY through STORED VALUES from solved matrix.. Updates the GRID MATRIX for EACH STEP",
        ""},

    // frmMixer: Conversion Loss (db), RF to IF Isolation (dB), LO to IF Isolation (dB)
    HelpEntry{Mixer, "Label1",
        "Enter Conversion Loss Specification for MIXER (Updated when RF Input Power or LO Power is changed)...",
        "TUTORIAL: Use 8 dB "},
    HelpEntry{Mixer, "Label2",
        "Enter RF INPUT to RF(IF) OUTPUT Isolation Specification for MIXER (Updated when RF Input Power or LO Power is changed)...",
        "TUTORIAL: Use 25 dB "},
    HelpEntry{Mixer, "Label3",
        "Enter LO INPUT to RF(IF) OUTPUT Isolation Specification for MIXER (Updated when RF Input Power or LO Power is changed)... ",
        "TUTORIAL: Use 25 dB "},
};
// clang-format on

} // namespace

// Returns a view over the constant table without copying it. The array has static storage, so the
// span stays valid for the whole run and callers can walk every entry.
std::span<const HelpEntry> helpEntries()
{
    return Entries;
}

std::optional<Message> captionHelpMessage(HelpWindow window, std::string_view control)
{
    // A linear search that matches both the window and the control name. The window is needed
    // because the same control names, such as Label1, Label2 and Label3, appear under both windows
    // with different texts. Should two rows ever share a window and a name, the first one in the
    // table wins.
    const auto found = std::find_if(Entries.begin(), Entries.end(), [&](const HelpEntry& entry) {
        return entry.window == window && entry.control == control;
    });
    // A control with no entry yields no message at all rather than an empty box, so the caller can
    // tell captions without help apart.
    if (found == Entries.end())
        return std::nullopt;
    // The string views are copied into strings for quickHelpMessage. An entry without a tutorial
    // line passes an empty string as its second text.
    return quickHelpMessage(std::string(found->explanation), std::string(found->tutorial));
}

Message helpFileMissingMessage(const std::string& lookedFor)
{
    // The text names HelpFileName, then gives lookedFor on its own line after a blank line. Unlike
    // the file messages, it breaks lines with carriage return and line feed pairs. It uses the
    // critical icon and a single OK button, and a literal title rather than a per-command one.
    return Message{"Orvex",
                   "The help file " + std::string(HelpFileName) + " could not be opened.\r\n\r\nOrvex looked for it at:\r\n" +
                       lookedFor,
                   MessageIcon::Critical, MessageButtons::Ok};
}

} // namespace orvex
