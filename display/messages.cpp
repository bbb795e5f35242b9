/*
 * Builds the program's fixed message boxes as Message values through one helper. Only the spur
 * table message and the quick-help box assemble their text from arguments.
 */
#include "messages.h"

#include "imt_levels.h"

namespace orvex {

namespace {
// Buttons default to Ok; only quick help asks for OkHelp.
Message box(std::string title, std::string text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok)
{
    return Message{std::move(title), std::move(text), icon, buttons};
}
} // namespace

Message numericCheckMessage()
{
    return box("Numeric Check", "Please Use Numeric Values Only", MessageIcon::Critical);
}

Message positiveValuesMessage()
{
    return box("Numeric Check", "Positive Values Please", MessageIcon::Critical);
}

Message notANumberMessage(const std::string& fieldName)
{
    return box("Numeric Check", fieldName + " is not a number.", MessageIcon::Critical);
}

Message rfWithin5dBMessage()
{
    return box("Warning Only", "RF Power within 5dB of LO Power", MessageIcon::Information);
}

Message loBelowZeroMessage()
{
    return box("Warning Only", "LO Power < 0 dBm", MessageIcon::Information);
}

Message helpInfoMessage()
{
    return box("Help Info",
               "Press 'F1' anytime for the help file OR, click on DESCRIPTIVE TEXT for immediate help on ANY control",
               MessageIcon::Information);
}

Message cannotPrintMessage()
{
    // Shown under the program's own name, as a box with no title of its own is.
    return box("Orvex", "The form can't be printed.", MessageIcon::None);
}

Message tableFileMessage(const std::string& file, int line, const std::string& reason)
{
    // With a line number the reason is prefixed "Line N: " as it is. Without one, a first letter
    // that is lowercase ASCII is capitalised, so "bad header" becomes "Bad header".
    std::string why = reason;
    if (line > 0)
        why = "Line " + std::to_string(line) + ": " + why;
    else if (!why.empty() && why.front() >= 'a' && why.front() <= 'z')
        why.front() = static_cast<char>(why.front() - 'a' + 'A');
    // A full stop is added after the reason, so callers pass reasons without one.
    return box("Spur Table", "The spur table was not loaded from\n" + file + "\n\n" + why +
                                 ".\n\nThe table in use stays as it was.",
               MessageIcon::Critical);
}

Message tableRangeMessage()
{
    return box("Warning Only", ImtRangeWarningText, MessageIcon::Information);
}

Message quickHelpMessage(const std::string& explanation, const std::string& tutorial)
{
    std::string text = explanation;
    // An empty tutorial adds nothing; otherwise three CRLF pairs come before it, which leaves two
    // blank lines.
    if (!tutorial.empty())
        text += "\r\n\r\n\r\n" + tutorial;
    return box("QwkHelp", std::move(text), MessageIcon::None, MessageButtons::OkHelp);
}

} // namespace orvex
