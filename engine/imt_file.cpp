#include "imt_file.h"

#include <array>
#include <fstream>
#include <string>
#include <system_error>

namespace orvex {

std::variant<ImtTable, ImtError> readImtFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return ImtError{0, "this is a folder, not a file"};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ImtError{0, "the file cannot be opened"};
    // Read up to one byte past the limit rather than trust a size asked for
    // beforehand: the file may change, or be a device that has no size.
    std::string text;
    std::array<char, 16384> chunk{};
    while (text.size() <= ImtFileMaxBytes && in) {
        in.read(chunk.data(), chunk.size());
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        return ImtError{0, "the file cannot be read"};
    if (text.size() > ImtFileMaxBytes)
        return ImtError{0, "the file is larger than 1 MB: not a table file"};
    return parseImt(text);
}

} // namespace orvex
