#pragma once

#include "run_cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace orvex::cli {

// One run of orvex-cli in this process: its exit status and what it wrote.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun run(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCli(args, out, err);
    return {status, out.str(), err.str()};
}

} // namespace orvex::cli
