#pragma once

#include "message_sink.h"

#include <string>

namespace orvex {

// The boxes of the Tools menu's file commands. `file` is the path as the user
// chose it; `reason` says what is wrong, in one line without a full stop.
Message cannotOpenSetupMessage(const std::string& file, const std::string& reason);
Message cannotSaveSetupMessage(const std::string& file, const std::string& reason);
Message cannotExportMessage(const std::string& file, const std::string& reason);
// An export file whose name ends in neither .csv nor .json.
Message unknownExportFormatMessage(const std::string& file);

} // namespace orvex
