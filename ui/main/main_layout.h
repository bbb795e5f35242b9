#pragma once

#include "analysis_setup.h"
#include "freq_unit.h"

#include <array>

// What the main window frmKelmar holds and where, in twips (1440 to the inch)
// from the top left of the enclosing frame, or of the client area where no
// frame is named. Read it against the window line by line; main_form.cpp
// turns it into widgets and nothing else places a control.
namespace orvex::main_layout {

inline constexpr const char* Title = "Orvex - Spurious Analysis      Version 2.1";
inline constexpr int ClientWidth = 7755;
inline constexpr int ClientHeight = 5835;
inline constexpr const char* FontFamily = "Arial Narrow";
inline constexpr double FontPoints = 8.25;
inline constexpr const char* TitleFontFamily = "Arial Rounded MT Bold"; // txtUSERAREA
inline constexpr double TitleFontPoints = 12;

enum class Kind {
    Frame,   // QGroupBox
    Caption, // ClickableLabel: explains its field when clicked
    Label,   // QLabel
    Field,   // QLineEdit
    List,    // QComboBox, drop-down list only
    Button,  // QPushButton
    Check,   // QCheckBox
    Picture, // QLabel holding a bitmap
};

// How a control departs from the plain look, or-ed together.
enum Look : unsigned {
    Plain = 0,
    Hidden = 1u << 0,
    Bold = 1u << 1,
    Disabled = 1u << 2,
    Checked = 1u << 3,
    Right = 1u << 4,  // text aligned right
    Centre = 1u << 5, // text centred
    Navy = 1u << 6,   // text red 0, green 0, blue 128
    Green = 1u << 7,  // text red 0, green 128, blue 0
    Yellow = 1u << 8, // background red 255, green 255, blue 192
};

struct ControlEntry {
    Kind kind;
    const char* name;   // objectName
    const char* parent; // enclosing control, or nullptr for the client area
    int left;
    int top;
    int width;
    int height;
    const char* text; // caption or start text
    unsigned look = Plain;
};

// The start texts and selections of the inputs are the start-up setup's.
namespace start = start_values;
inline constexpr const char* StartUnit = unitText(start::Unit).data(); // lblFreq captions
inline constexpr unsigned checkedIf(bool checked) { return checked ? Checked : Plain; }

// Row heights shared by the input frames: captions and fields line up.
inline constexpr int RowH = 285;  // caption, field, unit label
inline constexpr int ListH = 315; // drop-down list
inline constexpr int CapX = 120, CapW = 825;
inline constexpr int InX = 960, InW = 675;
inline constexpr int UnitX = 1680, UnitW = 435;

// In creation order, which is also the tab order.
inline constexpr ControlEntry Controls[] = {
    // Group 1: Local Oscillator Input
    {Kind::Frame, "Frame1", nullptr, 120, 120, 2175, 1455, "Local Oscillator Input"},
    {Kind::Caption, "Label2", "Frame1", CapX, 240, CapW, RowH, "Frequency"},
    {Kind::Field, "txtLOFreq", "Frame1", InX, 240, InW, RowH, start::LOFreq},
    {Kind::Label, "lblFreq0", "Frame1", UnitX, 240, UnitW, RowH, StartUnit},
    {Kind::Caption, "Label1", "Frame1", CapX, 600, CapW, RowH, "LO Power"},
    {Kind::Field, "txtLOPower", "Frame1", InX, 600, InW, RowH, start::LOPower},
    {Kind::Label, "Label4", "Frame1", UnitX, 600, UnitW, RowH, "dBm"},
    {Kind::Caption, "Label3", "Frame1", CapX, 960, CapW, ListH, "Harmonics"},
    {Kind::List, "cboLOHar", "Frame1", InX, 960, InW, ListH, ""},
    {Kind::Label, "Label11", "Frame1", UnitX, 960, UnitW, ListH, "xN"},

    // Group 2: RF Input Parameters
    {Kind::Frame, "Frame2", nullptr, 120, 1680, 2175, 2175, "RF Input Parameters"},
    {Kind::Caption, "Label7", "Frame2", CapX, 240, CapW, RowH, "RF Start"},
    {Kind::Field, "txtRFStart", "Frame2", InX, 240, InW, RowH, start::RFStart},
    {Kind::Label, "lblFreq1", "Frame2", UnitX, 240, UnitW, RowH, StartUnit},
    {Kind::Caption, "Label8", "Frame2", CapX, 600, CapW, RowH, "RF Stop"},
    {Kind::Field, "txtRFStop", "Frame2", InX, 600, InW, RowH, start::RFStop},
    {Kind::Label, "lblFreq2", "Frame2", UnitX, 600, UnitW, RowH, StartUnit},
    {Kind::Caption, "Label9", "Frame2", CapX, 960, CapW, ListH, "Steps"},
    {Kind::List, "cboSteps", "Frame2", InX, 960, InW, ListH, ""},
    {Kind::Caption, "Label13", "Frame2", CapX, 1320, CapW, RowH, "RF Power"},
    {Kind::Field, "txtRFPower", "Frame2", InX, 1320, InW, RowH, start::RFPower},
    {Kind::Label, "Label23", "Frame2", UnitX, 1320, UnitW, RowH, "dBm"},
    {Kind::Caption, "Label10", "Frame2", CapX, 1680, CapW, ListH, "Harmonics"},
    {Kind::List, "cboRFHar", "Frame2", InX, 1680, InW, ListH, ""},
    {Kind::Label, "Label24", "Frame2", UnitX, 1680, UnitW, ListH, "xM"},

    // Group 3: display range and band-edge markers
    {Kind::Frame, "Frame3", nullptr, 120, 3960, 2175, 1815, "Spectrum Analyzer"},
    {Kind::Caption, "Label14", "Frame3", CapX, 240, CapW, RowH, "RF Start"},
    {Kind::Field, "txtIFStart", "Frame3", InX, 240, InW, RowH, start::DispStart},
    {Kind::Label, "lblFreq3", "Frame3", UnitX, 240, UnitW, RowH, StartUnit},
    {Kind::Caption, "Label21", "Frame3", CapX, 600, CapW, RowH, "Marker 1"},
    {Kind::Field, "txtMarker1", "Frame3", InX, 600, InW, RowH, start::Marker1},
    {Kind::Label, "lblFreq4", "Frame3", UnitX, 600, UnitW, RowH, StartUnit},
    {Kind::Caption, "Label22", "Frame3", CapX, 960, CapW, RowH, "Marker 2"},
    {Kind::Field, "txtMarker2", "Frame3", InX, 960, InW, RowH, start::Marker2},
    {Kind::Label, "lblFreq5", "Frame3", UnitX, 960, UnitW, RowH, StartUnit},
    {Kind::Caption, "Label15", "Frame3", CapX, 1320, CapW, RowH, "RF Stop"},
    {Kind::Field, "txtIFStop", "Frame3", InX, 1320, InW, RowH, start::DispStop},
    {Kind::Label, "lblFreq6", "Frame3", UnitX, 1320, UnitW, RowH, StartUnit},

    // Group 4: around the analyzer screen (Frame4 at 2880, 120 is placed by
    // the window). The level scale, each caption centred on its graticule
    // line, right edges at 2835.
    {Kind::Label, "Label12", nullptr, 2460, 240, 375, 240, "0", Right},
    {Kind::Label, "Label16", nullptr, 2460, 480, 375, 240, "-20", Right},
    {Kind::Label, "Label17", nullptr, 2460, 720, 375, 240, "-40", Right},
    {Kind::Label, "Label18", nullptr, 2460, 960, 375, 240, "-60", Right},
    {Kind::Label, "Label19", nullptr, 2460, 1200, 375, 240, "-80", Right},
    // Range ends under the screen's ends, showing the range fields' texts,
    // the 1 x 1 readouts centred.
    {Kind::Caption, "Label6", nullptr, 2580, 1680, 270, 255, "RF", Right},
    {Kind::Caption, "lblIfDispLo", nullptr, 2880, 1680, 495, 255, start::DispStart},
    {Kind::Caption, "lblIfDisFreq", nullptr, 4320, 1560, 735, 255, "Diff Spur", Centre},
    {Kind::Caption, "lblIFSUM", nullptr, 4320, 1800, 735, 255, "Sum Spur", Centre},
    {Kind::Caption, "lblDisIFHI", nullptr, 6000, 1680, 495, 255, start::DispStop, Right},
    // The RF point on screen, and the legend of the two line colours.
    {Kind::Caption, "Label5", nullptr, 2520, 2145, 240, RowH, "RF"},
    {Kind::Field, "txtRFDisFreq", nullptr, 2760, 2145, 1140, RowH, "FREQUENCY"},
    {Kind::Label, "lblSumLabel", nullptr, 4080, 2175, 1290, 225, " N+M or N-M Spurs ", Navy | Yellow | Centre},
    {Kind::Label, "lblDiffLabel", nullptr, 5505, 2175, 990, 225, "  N - M Spurs  ", Green | Yellow | Centre},
    // State held in captions.
    {Kind::Label, "lblStepPointer", nullptr, 6600, 2160, 375, 255, "0", Hidden},
    {Kind::Label, "lblMOUSEPOINTER", nullptr, 7080, 2160, 375, 255, "1", Hidden},

    // Group 5: single step
    {Kind::Frame, "Frame5", nullptr, 6600, 120, 855, 615, "SingleStep"},
    {Kind::Button, "cmdSTEPBACK", "Frame5", 120, 240, 255, 255, "-", Disabled},
    {Kind::Button, "cmdSingleStep", "Frame5", 480, 240, 255, 255, "+", Disabled},

    // Group 6: sweep
    {Kind::Check, "chkSingle", nullptr, 6600, 720, 855, 255, "1 Sweep", checkedIf(start::SingleSweep)},
    {Kind::Button, "cmdSweep", nullptr, 6600, 960, 855, 375, "Sweep ", Disabled},
    {Kind::Caption, "Label20", nullptr, 6600, 1440, 855, 240, "Swp Speed"},
    {Kind::List, "cboSweepSpeed", nullptr, 6600, 1680, 855, ListH, ""},

    // Group 7, the grid gridSpurs, is placed by the window (GridRect).

    // Group 8: the solve row
    {Kind::Button, "cmdCalculate", nullptr, 2520, 4680, 2655, 495, "Solve  Matrix"},
    {Kind::Label, "lblWorking2", nullptr, 5280, 4800, 1095, 255, "", Hidden | Bold},
    {Kind::Label, "lblWorking", nullptr, 6375, 4800, 90, 255, " "},
    {Kind::Check, "chkSUMONLY", nullptr, 6480, 4680, 1275, 495, "Calculate SUM ONLY", checkedIf(start::SumOnly)},

    // Group 9: the title area
    {Kind::Picture, "Picture1", nullptr, 2520, 5160, 4815, 585, ""},
    {Kind::Field, "txtUSERAREA", "Picture1", 0, 90, 4815, 405, "TITLE:", Hidden}, // shown by chkUSERAREA
    {Kind::Check, "chkUSERAREA", nullptr, 7440, 5280, 255, 255, ""},
};

struct Rect {
    int left;
    int top;
    int width;
    int height;
};
inline constexpr Rect AnalyzerRect{2880, 120, 3615, 1455}; // Frame4
inline constexpr Rect GridRect{2520, 2520, 5055, 2175};    // gridSpurs

// Outline and separator lines painted on the client area.
struct LineEntry {
    const char* name;
    int x1;
    int y1;
    int x2;
    int y2;
};
inline constexpr LineEntry Lines[] = {
    {"Line20", 2400, 120, 2400, 5775},  // inputs | results
    {"Line21", 2520, 2085, 6495, 2085}, // under the readouts
    {"Line22", 4260, 1635, 4260, 1995}, // left of the 1 x 1 readouts
    {"Line23", 5115, 1635, 5115, 1995}, // right of them
    {"Line24", 2520, 2475, 6495, 2475}, // above the grid
    {"Line25", 6555, 120, 6555, 2475},  // analyzer | step and sweep
    {"Line26", 6600, 1380, 7455, 1380}, // sweep button | speed
};

// Drop-down lists: items in order and the one selected at start.
struct ListItems {
    const char* name;
    std::array<const char*, 12> items; // unused places are nullptr
    const char* selected;
};
inline constexpr ListItems Lists[] = {
    {"cboSteps", {"0", "1", "2", "3", "4", "10", "20", "40", "50", "100"}, start::Steps},
    {"cboSweepSpeed", {"25", "50", "100", "250", "500", "750", "1000", "2000", "5000", "7500", "10000", "50000"}, start::SweepSpeed},
    {"cboLOHar", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, start::LOHarmonics},
    {"cboRFHar", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, start::RFHarmonics},
};

// Menus in menu-bar order; a parent names the submenu an item is in.
struct MenuEntry {
    const char* name;
    const char* parent;
    const char* caption;
};
inline constexpr MenuEntry Menus[] = {
    {"mnuPrint", nullptr, "&Print"},
    {"mnuOptions", nullptr, "&Options"},
    {"mnuFreqUnits", "mnuOptions", "&Frequency Units"},
    {"mnuGHz", "mnuFreqUnits", "&GHz"},
    {"mnuMHz", "mnuFreqUnits", "&MHz"},
    {"mnuKHz", "mnuFreqUnits", "&KHz"},
    {"mnuMixer", "mnuOptions", "&Mixer Parameters"},
    {"mnuOrder", "mnuOptions", "Order Form"},
    // The program's own additions: files, export and the extra windows.
    {"mnuTools", nullptr, "&Tools"},
    {"mnuOpenSetup", "mnuTools", "Open Setup..."},
    {"mnuSaveSetup", "mnuTools", "Save Setup"},
    {"mnuSaveSetupAs", "mnuTools", "Save Setup As..."},
    {"mnuExportSweep", "mnuTools", "Export Sweep..."},
    {"mnuSpurChart", "mnuTools", "Spur &Chart..."},
    {"mnuSpurTable", "mnuTools", "&Spur Table..."},
    {"mnuAboutOrvex", nullptr, "&About"},
    {"mnuRarEzer", nullptr, "&Help"},
};

} // namespace orvex::main_layout
