/*
 * Builds the critical message boxes for a setup that cannot be opened or saved and a sweep that
 * cannot be exported. Each text names the file and the given reason, then says what was left as it
 * was.
 */
#include "file_messages.h"

namespace orvex {

namespace {

constexpr const char* OpenTitle = "Open Setup";
constexpr const char* SaveTitle = "Save Setup";
constexpr const char* ExportTitle = "Export Sweep";

// Every file message uses the critical icon and a single OK button; only the title and the text
// vary.
Message critical(const char* title, std::string text)
{
    return Message{title, std::move(text), MessageIcon::Critical, MessageButtons::Ok};
}

} // namespace

Message cannotOpenSetupMessage(const std::string& file, const std::string& reason)
{
    return critical(OpenTitle, "Cannot open the setup " + file + ": " + reason +
                                   ".\n\nNothing in the window has changed.");
}

Message cannotSaveSetupMessage(const std::string& file, const std::string& reason)
{
    return critical(SaveTitle, "Cannot save the setup to " + file + ": " + reason +
                                   ".\n\nThe setup has not been saved; an earlier file of that name is as it was.");
}

Message cannotExportMessage(const std::string& file, const std::string& reason)
{
    return critical(ExportTitle, "Cannot export the sweep to " + file + ": " + reason +
                                     ".\n\nNothing has been written; an earlier file of that name is as it was.");
}

Message unknownExportFormatMessage(const std::string& file)
{
    return cannotExportMessage(file, "the name must end in .csv or .json, which choose the format");
}

} // namespace orvex
