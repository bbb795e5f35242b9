#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

// Writes `content` to `file` through a QSaveFile: the file either has the
// whole new content or stays as it was (absent, or with its old content),
// never a part. On failure, the reason for the user.
std::optional<std::string> saveAtomically(const QString& file, std::string_view content);

} // namespace orvex
