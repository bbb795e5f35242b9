#pragma once

#include <QStringList>

#include <optional>

namespace orvex {

// What the command line asks for. Qt's own options (-platform, -style, ...)
// are taken off by QApplication before these are read.
struct CommandLine {
    bool selfCheck = false;
    // Set when the program is to end at once with this status: after --help
    // or --version (0) or after a wrong argument (ExitUsage).
    std::optional<int> exitStatus;
};

// The status for a command line that cannot be understood, as the shell's
// own commands use it.
inline constexpr int ExitUsage = 2;

// Reads the arguments (the program's name first); prints the help, the
// version or what is wrong.
CommandLine readCommandLine(const QStringList& arguments);

// Whether the arguments ask for the help or the version and nothing that
// could not be read: those are answered without a display. Qt's own options
// make this false, as only the application takes them off.
bool asksOnlyForHelpOrVersion(const QStringList& arguments);

} // namespace orvex
