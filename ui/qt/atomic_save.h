#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

// Writes `content` to `file`: the file either has the whole new content or
// stays as it was (absent, or with its old content), never a part, except
// where only writing it in place keeps it the same file (another user's
// file, one with other names, one in a folder that takes no new file). On
// failure, the reason for the user.
std::optional<std::string> saveAtomically(const QString& file, std::string_view content);

} // namespace orvex
