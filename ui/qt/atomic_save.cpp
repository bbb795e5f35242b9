#include "atomic_save.h"

#include "text_file.h"

#include <QFile>

namespace orvex {

std::optional<std::string> saveAtomically(const QString& file, std::string_view content)
{
    // The command line's writer: the window's files keep their owner, group,
    // mode and other names, and links are written through, in the same way.
    const std::filesystem::path path(QFile::encodeName(file).toStdString());
    if (const auto failed = writeFileAtomically(path, content))
        return failed->reason;
    return std::nullopt;
}

} // namespace orvex
