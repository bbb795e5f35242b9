#include "text_file.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

namespace orvex {

namespace fs = std::filesystem;

namespace {

// What the last failed stream open or write left in errno.
FileError lastSystemError()
{
    return {std::generic_category().message(errno)};
}

// A hidden name beside the target that no other writer picks: the target's
// name with a random suffix.
fs::path temporaryBeside(const fs::path& file)
{
    std::random_device seed;
    std::mt19937 pick(seed());
    fs::path temporary;
    std::error_code ec;
    do {
        std::ostringstream name;
        name << '.' << file.filename().string() << ".tmp-" << std::hex << pick();
        temporary = file.parent_path() / name.str();
    } while (fs::exists(temporary, ec));
    return temporary;
}

std::optional<FileError> writeWhole(const fs::path& file, std::string_view content)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return lastSystemError();
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out)
        return lastSystemError();
    out.close();
    if (!out)
        return lastSystemError();
    return std::nullopt;
}

} // namespace

std::variant<std::string, FileError> readTextFile(const fs::path& file, std::size_t maxBytes)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec)
        return FileError{ec.message()};
    if (fs::is_directory(status))
        return FileError{"it is a folder, not a file"};
    if (fs::is_regular_file(status)) {
        const auto size = fs::file_size(file, ec);
        if (!ec && size > maxBytes)
            return FileError{"larger than " + std::to_string(maxBytes) + " bytes"};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return lastSystemError();
    std::string text;
    // Read through a bounded buffer: a pipe or device has no size to check.
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes)
            return FileError{"larger than " + std::to_string(maxBytes) + " bytes"};
    }
    if (in.bad())
        return lastSystemError();
    return text;
}

std::optional<FileError> writeFileAtomically(const fs::path& path, std::string_view content)
{
    std::error_code ec;
    // A pipe or a device is written as it is: a file renamed over it would
    // replace it, and it has no old content to keep.
    const fs::file_status target = fs::status(path, ec);
    if (!ec && fs::exists(target) && !fs::is_regular_file(target) && !fs::is_directory(target))
        return writeWhole(path, content);
    // A link is written through, as an editor does: renaming over the link
    // itself would leave the file it names as it was.
    fs::path file = path;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        file = fs::weakly_canonical(path, ec);
        if (ec)
            return FileError{ec.message()};
    }
    const fs::path temporary = temporaryBeside(file);
    if (auto failed = writeWhole(temporary, content)) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failed;
    }
    // A replaced file keeps its permissions: a private one stays private.
    const fs::file_status old = fs::status(file, ec);
    if (!ec && fs::exists(old))
        fs::permissions(temporary, old.permissions(), ec);
    fs::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return FileError{ec.message()};
    }
    return std::nullopt;
}

} // namespace orvex
