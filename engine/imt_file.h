#pragma once

#include "imt_table.h"

#include <cstdint>
#include <filesystem>
#include <variant>

namespace orvex {

// A table file is a few kilobytes; anything this large is not one.
inline constexpr std::uintmax_t ImtFileMaxBytes = 1 << 20;

// Reads and parses a table file. A file that cannot be opened or read, or is
// larger than ImtFileMaxBytes, is refused with line 0.
std::variant<ImtTable, ImtError> readImtFile(const std::filesystem::path& path);

} // namespace orvex
