#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvex {

// Why a file could not be read or written, for the user: "No such file or
// directory".
struct FileError {
    std::string reason;
};

// The whole file, or why not. A file longer than maxBytes is refused unread,
// so that a wrong path to a huge file costs nothing.
std::variant<std::string, FileError> readTextFile(const std::filesystem::path& file, std::size_t maxBytes);

// Writes content to a new file in the target's folder, then renames it over
// the target: the target either keeps its old content or has the whole new
// one, never a part. On failure the new file is removed and the target is
// untouched.
// - A symbolic link is written through to the file it names, made if need
//   be; another user's link in a shared folder such as /tmp is refused, as
//   the system refuses it. A name for a descriptor of this process
//   (/dev/stderr, /dev/fd/3) writes to that descriptor as it stands.
// - A replaced file keeps its permissions, and the new content is private
//   until it has them; a file its user may not write is refused.
// - A pipe or a device is written straight into, as it stands: it cannot be
//   replaced whole.
// Not flushed to the disk: a power cut right after the rename may still lose
// the new content on some file systems.
std::optional<FileError> writeFileAtomically(const std::filesystem::path& file, std::string_view content);

} // namespace orvex
