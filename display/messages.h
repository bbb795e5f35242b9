#pragma once

#include "message_sink.h"

#include <string>

namespace orvex {

// The program's fixed message boxes.
Message numericCheckMessage();    // "Please Use Numeric Values Only"
Message positiveValuesMessage();  // "Positive Values Please"
// An action stopped by a field other than the one being left: "Numeric
// Check", naming it ("Conversion Loss (db) in Mixer Parameters is not a
// number.").
Message notANumberMessage(const std::string& fieldName);
Message rfWithin5dBMessage();     // "RF Power within 5dB of LO Power"
Message loBelowZeroMessage();     // "LO Power < 0 dBm"
Message helpInfoMessage();        // the Help menu's pointer to F1 and the captions
Message cannotPrintMessage();     // "The form can't be printed."
// A spur table file that was refused: the file, the line when there is one,
// the reason, and that the table in force stays.
Message tableFileMessage(const std::string& file, int line, const std::string& reason);
// A measured table driven outside the range its extrapolation holds in.
Message tableRangeMessage();
// A caption's help: the explanation, then two empty lines and the tutorial
// line when there is one.
Message quickHelpMessage(const std::string& explanation, const std::string& tutorial = {});

} // namespace orvex
