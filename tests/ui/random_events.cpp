/*
 * Generates random user events for a randomized UI test. next rolls a weighted choice among the
 * event kinds, then picks a target control from fixed name tables and, for typing, a text from
 * text(). describe renders an event as a one-line log entry. A name listed more than once in a
 * table is picked more often.
 */
#include "random_events.h"

#include "help_texts.h"

#include <string_view>
#include <utility>
#include <vector>

namespace orvex::test {

namespace {

constexpr const char* Fields[] = {"txtLOFreq", "txtLOPower", "txtRFStart", "txtRFStop", "txtRFPower",
                                  "txtIFStart", "txtMarker1", "txtMarker2", "txtIFStop", "txtRFDisFreq"};
constexpr const char* Lists[] = {"cboLOHar", "cboSteps", "cboRFHar", "cboSweepSpeed"};
// Calculate and Single Step are listed three times each and Step Back twice, so they come up more
// often than the check boxes.
constexpr const char* Buttons[] = {"cmdCalculate", "cmdCalculate", "cmdCalculate", "cmdSingleStep", "cmdSingleStep",
                                   "cmdSingleStep", "cmdSTEPBACK", "cmdSTEPBACK", "chkSingle", "chkSUMONLY",
                                   "chkUSERAREA"};
constexpr const char* FillFields[] = {"txtIFStart", "txtIFStop", "txtMarker1", "txtMarker2", "txtRFStart", "txtRFStop"};
constexpr const char* Menus[] = {"mnuGHz",       "mnuMHz",       "mnuKHz",         "mnuMixer",       "mnuOrder",
                                 "mnuAboutOrvex", "mnuRarEzer",  "mnuSpurChart",   "mnuSpurTable",   "mnuOpenSetup",
                                 "mnuSaveSetup",  "mnuSaveSetupAs", "mnuExportSweep"};
constexpr const char* MixerFields[] = {"txtConversionLoss", "txtRFIsolation", "txtLOIsolation"};
constexpr const char* Windows[] = {"frmMixer", "frmAboutOrvex", "frmORDER", "frmSpurChart", "frmSpurTable"};
// spnThreshold is listed twice, so it is typed into as often as the other three fields together.
constexpr const char* ChartFields[] = {"spnThreshold", "spnThreshold", "txtIfBandwidth", "txtIfFrom", "txtIfTo"};
// The lists and "Use this plan" most: they act on the main window.
constexpr const char* ChartControls[] = {"lstFreeBands", "lstFreeBands", "lstFreeBands", "lstPlanZones",
                                         "lstPlanZones", "lstPlanZones", "cmdUsePlan",   "cmdUsePlan",
                                         "cmdUsePlan",   "chkKnownLevelsOnly", "tabViews", "cboLoSide",
                                         "spnPlanN",     "spnPlanM",     "sldThreshold"};
// Thresholds in dB a user means, within the chart's range and beyond it.
constexpr const char* Thresholds[] = {"-30", "-60", "-90", "-120", "0", "-10", "5", "-150", "-200", "40"};
constexpr const char* TableFields[] = {"txtRefRFPower", "txtRefLOPower"};
constexpr const char* TableButtons[] = {"cmdLoadTable", "cmdLoadTable", "cmdUseBuiltIn"};

// Texts a user types: ordinary values, extremes at and beyond the single
// and double ranges, and texts that are not numbers at all.
constexpr const char* Ordinary[] = {"24", "8", "12.5", "16.5", "-5.0", "30", "50", "37", "40", "0",
                                    "1", "-3", "0.5", "1000", "36.5", "1e3", "2.5E+07", "10", "100", "6"};
// Values just inside and beyond the float and double limits, tiny magnitudes, "-0" and an 11-digit
// integer.
constexpr const char* Extremes[] = {"3E+38",   "-3E+38", "3.4E+38", "3.4028235E+38", "1E+39",
                                    "1e308",   "-1e308", "1e-45",   "1e-300",        "0.0000001",
                                    "1E+37",   "3E+37",  "99999999999", "-0",        "1.7976931348623157e308"};
// Includes texts that are partly numeric, such as "12.5 GHz", "1e", "0x10" and "1,5", as well as
// blank ones.
constexpr const char* NotNumbers[] = {"abc", "GHz", "", " ", "1,5", "inf", "nan", "-", ".", "1e", "12.5 GHz", "0x10", "+-1"};

// Collects the control name of each help entry for the given window, in the order helpEntries
// returns them.
std::vector<std::string> captions(HelpWindow window)
{
    std::vector<std::string> names;
    for (const HelpEntry& entry : helpEntries())
        if (entry.window == window)
            names.emplace_back(entry.control);
    return names;
}

const char* kindName(EventKind kind)
{
    switch (kind) {
    case EventKind::Type: return "Type";
    case EventKind::Paste: return "Paste";
    case EventKind::Erase: return "Erase";
    case EventKind::Tab: return "Tab";
    case EventKind::Focus: return "Focus";
    case EventKind::Click: return "Click";
    case EventKind::Caption: return "Caption";
    case EventKind::Menu: return "Menu";
    case EventKind::DoubleClick: return "DoubleClick";
    case EventKind::ListChoice: return "ListChoice";
    case EventKind::Escape: return "Escape";
    case EventKind::AnalyzerMove: return "AnalyzerMove";
    case EventKind::AnalyzerClick: return "AnalyzerClick";
    case EventKind::Sweep: return "Sweep";
    case EventKind::MixerType: return "MixerType";
    case EventKind::MixerCaption: return "MixerCaption";
    case EventKind::Close: return "Close";
    case EventKind::ChartType: return "ChartType";
    case EventKind::ChartClick: return "ChartClick";
    case EventKind::ChartWheel: return "ChartWheel";
    case EventKind::TableType: return "TableType";
    case EventKind::TableClick: return "TableClick";
    }
    // Reached only for a value outside the listed kinds.
    return "?";
}

// The target and text default to empty, and the value to 0.
UserEvent make(EventKind kind, std::string target = {}, std::string text = {}, int value = 0)
{
    return UserEvent{kind, std::move(target), std::move(text), value};
}

} // namespace

std::string UserEvent::describe() const
{
    // Starts with the kind name and the target, if there is one, then adds a detail that depends
    // on the kind.
    std::string line = kindName(kind);
    if (!target.empty())
        line += " " + target;
    switch (kind) {
    case EventKind::Type:
    case EventKind::MixerType:
    case EventKind::ChartType:
    case EventKind::TableType:
        // Texts longer than 60 characters are cut to 60 and the length is appended. For example, a
        // 300-character text logs its first 60 characters followed by ..." (300 characters).
        line += " \"" + (text.size() > 60 ? text.substr(0, 60) + "...\" (" + std::to_string(text.size()) + " characters)"
                                          : text + "\"");
        // A value of 1 marks typing that replaces the whole text.
        if (value == 1)
            line += " over the whole text";
        break;
    case EventKind::Paste:
        // A paste logs its length and first character, for example 100000 x '9', instead of the
        // text itself.
        line += ' ';
        line += std::to_string(text.size());
        line += " x '";
        line += text.substr(0, 1);
        line += '\'';
        break;
    case EventKind::Tab:
        // A value of 1 marks a backward Tab.
        line += value == 1 ? " back" : "";
        break;
    case EventKind::ListChoice:
    case EventKind::AnalyzerMove:
    case EventKind::AnalyzerClick:
    case EventKind::Sweep:
    case EventKind::ChartClick:
    case EventKind::TableClick:
        line += ' ';
        line += std::to_string(value);
        break;
    case EventKind::ChartWheel:
        line += " at " + std::to_string(value) + ' ' + text;
        break;
    default:
        break;
    }
    return line;
}

std::string EventSource::randomNumber()
{
    // A minus sign is added on one roll in four, then an integer part, a fraction on half the
    // rolls and an exponent on a third. A result might look like -512.7E-33.
    std::string number = below(4) == 0 ? "-" : "";
    number += std::to_string(below(100000));
    if (below(2) == 0) {
        number += '.';
        number += std::to_string(below(1000));
    }
    if (below(3) == 0) {
        number += 'E';
        // The exponent is offset by 40, so it can be negative and can reach past the single range.
        number += std::to_string(below(81) - 40);
    }
    return number;
}

std::string EventSource::longText()
{
    static constexpr char Alphabet[] = "0123456789.eE+-x ";
    // A length between 50 and 499, filled below from the alphabet.
    std::string text(static_cast<std::size_t>(50 + below(450)), '0');
    for (char& c : text)
        c = Alphabet[below(static_cast<int>(sizeof Alphabet) - 1)];
    return text;
}

// Mostly values a user means, so that solves and steps happen; the rest
// extremes, texts that are not numbers, and long texts.
std::string EventSource::text()
{
    // Out of 20 rolls: 13 give ordinary values, 2 extremes, 2 random numbers, 2 non-numbers and 1
    // a long text.
    const int roll = below(20);
    if (roll < 13)
        return pick(Ordinary);
    if (roll < 15)
        return pick(Extremes);
    if (roll < 17)
        return randomNumber();
    if (roll < 19)
        return pick(NotNumbers);
    return longText();
}

UserEvent EventSource::next()
{
    // Static, so the caption lists are built from the help entries on the first call only.
    static const std::vector<std::string> MainCaptions = captions(HelpWindow::Main);
    static const std::vector<std::string> MixerCaptions = captions(HelpWindow::Mixer);
    // Out of 1140: the share of each kind of event.
    const int roll = below(1140);
    UserEvent e;
    if (roll < 200) {
        const char* field = pick(Fields);
        std::string typed = text();
        // Seven typings in eight carry the value 1, marking a replacement of the whole text.
        e = make(EventKind::Type, field, std::move(typed), below(8) == 0 ? 0 : 1);
    } else if (roll < 205) {
        const char* field = pick(Fields);
        // A paste is 100000 copies of one character, '9' or 'x'.
        e = make(EventKind::Paste, field, std::string(100000, below(2) == 0 ? '9' : 'x'));
    } else if (roll < 225) {
        e = make(EventKind::Erase);
    } else if (roll < 305) {
        // One Tab in three goes backward.
        e = make(EventKind::Tab, {}, {}, below(3) == 0 ? 1 : 0);
    } else if (roll < 365) {
        e = make(EventKind::Focus, pick(Fields));
    } else if (roll < 575) {
        e = make(EventKind::Click, pick(Buttons));
    } else if (roll < 605) {
        e = make(EventKind::Caption, MainCaptions[below(static_cast<int>(MainCaptions.size()))]);
    } else if (roll < 635) {
        e = make(EventKind::Menu, pick(Menus));
    } else if (roll < 705) {
        e = make(EventKind::DoubleClick, pick(FillFields));
    } else if (roll < 785) {
        const char* list = pick(Lists);
        e = make(EventKind::ListChoice, list, {}, below(4));
    } else if (roll < 805) {
        e = make(EventKind::Escape);
    } else if (roll < 855) {
        // The value is offset by 10, so some moves fall left of the analyzer's zero position.
        e = make(EventKind::AnalyzerMove, {}, {}, below(260) - 10);
    } else if (roll < 865) {
        e = make(EventKind::AnalyzerClick, {}, {}, below(240));
    } else if (roll < 905) {
        // A value between 1 and 40 goes with each sweep click.
        e = make(EventKind::Sweep, "cmdSweep", {}, 1 + below(40));
    } else if (roll < 960) {
        const char* field = pick(MixerFields);
        std::string typed = text();
        e = make(EventKind::MixerType, field, std::move(typed), 1);
    } else if (roll < 980) {
        e = make(EventKind::MixerCaption, MixerCaptions[below(static_cast<int>(MixerCaptions.size()))]);
    } else if (roll < 1000) {
        e = make(EventKind::Close, pick(Windows));
    } else if (roll < 1030) {
        const char* field = pick(ChartFields);
        // Three times in four, the threshold spinner gets a threshold from its own table;
        // otherwise it gets a general text.
        std::string typed = std::string_view(field) == "spnThreshold" && below(4) != 0 ? pick(Thresholds) : text();
        e = make(EventKind::ChartType, field, std::move(typed), 1);
    } else if (roll < 1110) {
        e = make(EventKind::ChartClick, pick(ChartControls), {}, below(8));
    } else if (roll < 1120) {
        // The wheel direction goes in the text and the position in the value.
        e = make(EventKind::ChartWheel, "chartView", below(2) == 0 ? "in" : "out", below(400));
    } else if (roll < 1130) {
        const char* field = pick(TableFields);
        std::string typed = text();
        e = make(EventKind::TableType, field, std::move(typed), 1);
    } else {
        e = make(EventKind::TableClick, pick(TableButtons), {}, below(4));
    }
    return e;
}

} // namespace orvex::test
