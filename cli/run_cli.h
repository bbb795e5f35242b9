#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvex::cli {

// Exit statuses of orvex-cli.
inline constexpr int ExitOk = 0;
inline constexpr int ExitWriteFailed = 1; // the output file, or standard output, could not be written
inline constexpr int ExitBadInput = 2;    // an option, a field or the setup file

// The whole program: args are the command-line arguments without the
// program's name. The analysis goes to out (or to --output), help to out, and
// every fault as one line to err.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace orvex::cli
