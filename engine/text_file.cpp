#include "text_file.h"

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex {

namespace fs = std::filesystem;

namespace {

// What the last failed stream open or write left in errno.
FileError lastSystemError()
{
    return {std::generic_category().message(errno)};
}

// A hidden name beside the target: the target's name with a random suffix.
fs::path nameBeside(const fs::path& file, std::mt19937& pick)
{
    std::ostringstream name;
    name << '.' << file.filename().string() << ".tmp-" << std::hex << pick();
    return file.parent_path() / name.str();
}

// All of content to an open descriptor.
std::optional<FileError> writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t wrote = ::write(fd, content.data(), content.size());
        if (wrote < 0 && errno != EINTR)
            return lastSystemError();
        if (wrote > 0)
            content.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return std::nullopt;
}

std::optional<FileError> writeAndClose(int fd, std::string_view content)
{
    std::optional<FileError> failed = writeAll(fd, content);
    if (::close(fd) != 0 && !failed)
        failed = lastSystemError();
    return failed;
}

// Into a pipe or a device as it stands.
std::optional<FileError> writeInto(const fs::path& file, std::string_view content)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return lastSystemError();
    return writeAndClose(fd, content);
}

// The file itself is written over in place: a file beside it could not take
// its owner or group (another user's file, shared through its group), or the
// folder takes no new file.
struct WriteInPlace {};

bool keepOwner(int fd, const struct stat& replaced)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    return (made.st_uid == replaced.st_uid && made.st_gid == replaced.st_gid) ||
           ::fchown(fd, replaced.st_uid, replaced.st_gid) == 0;
}

// The new content in a file of its own beside the target, made for this
// write alone (no other file or link of that name is opened). In place of
// a file (`replaced`, as looked at), it is its owner's alone until written,
// then takes that file's owner, group and mode: a private one stays private,
// a shared one shared. A new file has the mode the umask gives it from the
// start.
std::variant<fs::path, FileError, WriteInPlace> writeBeside(const fs::path& file, std::string_view content,
                                                            const struct stat* replaced)
{
    std::random_device seed;
    std::mt19937 pick(seed());
    for (;;) {
        const fs::path temporary = nameBeside(file, pick);
        const mode_t created = replaced ? S_IRUSR | S_IWUSR : 0666;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, created);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0 && errno == EACCES && replaced)
            return WriteInPlace{};
        if (fd < 0)
            return lastSystemError();
        if (replaced && !keepOwner(fd, *replaced)) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return WriteInPlace{};
        }
        std::optional<FileError> failed = writeAll(fd, content);
        if (!failed && replaced && ::fchmod(fd, replaced->st_mode & 07777) != 0)
            failed = lastSystemError();
        if (::close(fd) != 0 && !failed)
            failed = lastSystemError();
        if (failed) {
            ::unlink(temporary.c_str());
            return *failed;
        }
        return temporary;
    }
}

// Over the file's own bytes, so that it stays the same file: its owner,
// group and every other name it has. Not whole or nothing; but written over
// the old bytes before the length is set, a full disk fails only past them.
// Only the file looked at: a link or another file put in its place since is
// refused.
std::optional<FileError> writeInPlace(const fs::path& file, std::string_view content, const struct stat& looked)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return lastSystemError();
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || opened.st_dev != looked.st_dev || opened.st_ino != looked.st_ino) {
        ::close(fd);
        return FileError{"the file changed while it was being written"};
    }
    std::optional<FileError> failed = writeAll(fd, content);
    if (!failed && ::ftruncate(fd, static_cast<off_t>(content.size())) != 0)
        failed = lastSystemError();
    if (::close(fd) != 0 && !failed)
        failed = lastSystemError();
    return failed;
}

// A descriptor of this process by name (/dev/fd/3, /proc/self/fd/2, where
// /dev/stderr leads, /proc/thread-self/fd/3, fd/3 seen from /dev), or none:
// a name "fd/N" that leads to what descriptor N has open.
std::optional<int> descriptorNamed(const fs::path& path)
{
    if (path.parent_path().filename() != "fd")
        return std::nullopt;
    const std::string number = path.filename().string();
    int fd = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), fd);
    if (error != std::errc() || end != number.data() + number.size() || fd < 0)
        return std::nullopt;
    struct stat named {};
    struct stat open {};
    if (::stat(path.c_str(), &named) != 0 || ::fstat(fd, &open) != 0)
        return std::nullopt;
    if (named.st_dev != open.st_dev || named.st_ino != open.st_ino)
        return std::nullopt;
    return fd;
}

// As the system's own protection does: a link in a folder anyone may write
// to, but only its owners may delete from (/tmp), is followed only when it
// belongs to that folder's owner or to this process's user. Another user's
// link there could send the output anywhere.
bool followable(const fs::path& link)
{
    struct stat self {};
    struct stat folder {};
    const fs::path parent = link.has_parent_path() ? link.parent_path() : fs::path(".");
    if (::lstat(link.c_str(), &self) != 0 || ::stat(parent.c_str(), &folder) != 0)
        return true; // the read below says what is wrong
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || self.st_uid == folder.st_uid || self.st_uid == ::geteuid();
}

// Where a name leads: the file a link names, through every link in turn,
// each relative one read from its own folder (a link to a file not made yet
// names that file), or a descriptor of this process, which is written as it
// stands.
struct Destination {
    fs::path file;
    std::optional<int> descriptor;
};

std::variant<Destination, FileError> destinationOf(fs::path path)
{
    constexpr int MaxLinks = 40; // as the system allows
    std::error_code ec;
    for (int hops = 0;; ++hops) {
        if (const auto fd = descriptorNamed(path))
            return Destination{path, fd};
        if (!fs::is_symlink(fs::symlink_status(path, ec)))
            return Destination{path, std::nullopt};
        if (hops == MaxLinks)
            return FileError{std::generic_category().message(ELOOP)};
        if (!followable(path))
            return FileError{std::generic_category().message(EACCES)};
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            return FileError{ec.message()};
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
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
    if (!ec && fs::is_directory(target))
        return FileError{"it is a folder, not a file"};
    if (!ec && fs::exists(target) && !fs::is_regular_file(target))
        return writeInto(path, content);
    // A link is written through, as an editor does: renaming over the link
    // itself would leave the file it names as it was.
    const auto resolved = destinationOf(path);
    if (const auto* failed = std::get_if<FileError>(&resolved))
        return *failed;
    const Destination& destination = std::get<Destination>(resolved);
    // A descriptor (2>>log, 3>>log) keeps what it holds: its own mode of
    // writing, appending included, is the one the user chose.
    if (destination.descriptor)
        return writeAll(*destination.descriptor, content);
    const fs::path& file = destination.file;
    // A file its owner made read-only stays as it is, as the window's save
    // leaves it: the rename would need only the folder to be writable.
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    const bool regular = exists && S_ISREG(old.st_mode);
    if (regular && ::access(file.c_str(), W_OK) != 0)
        return lastSystemError();
    // A file with other names (hard links) is one file: renaming a new one
    // over this name would leave the others with the old content.
    if (regular && old.st_nlink > 1)
        return writeInPlace(file, content, old);
    const auto written = writeBeside(file, content, exists ? &old : nullptr);
    if (const auto* failed = std::get_if<FileError>(&written))
        return *failed;
    if (std::holds_alternative<WriteInPlace>(written))
        return writeInPlace(file, content, old);
    const fs::path& temporary = std::get<fs::path>(written);
    fs::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return FileError{ec.message()};
    }
    return std::nullopt;
}

} // namespace orvex
