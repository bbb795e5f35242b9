#pragma once

#include "analysis_setup.h"

#include <optional>
#include <string>

namespace orvex {

class MainForm;
class MixerAccess;

// A setup file may hold any text for a list; the window's drop-down lists
// offer only their own items. The first list value the window's list does not
// offer, as a reason for the user ("steps: \"7\" is not one of the values its
// list offers"); none when every list offers its value.
std::optional<std::string> unofferedListValue(const MainForm& form, const AnalysisSetup& setup);

// Enters a setup into the window as the user would: every field, list and
// check box, the unit through its menu item (so the unit captions follow),
// and the three Mixer Parameters figures, which a new Mixer Parameters window
// then starts with. Each write raises the control's own signals, so the rules
// that follow typing run as they do for typing. The lists must offer their
// values (unofferedListValue).
void enterSetup(MainForm& form, MixerAccess& mixer, const AnalysisSetup& setup);

} // namespace orvex
