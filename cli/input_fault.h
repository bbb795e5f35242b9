#pragma once

#include <string>

namespace orvex::cli {

// Bad input, as the one line the user sees after "orvex-cli: ".
struct InputFault {
    std::string message;
};

} // namespace orvex::cli
