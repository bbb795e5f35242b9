#include "atomic_save.h"

#include <QSaveFile>

namespace orvex {

std::optional<std::string> saveAtomically(const QString& file, std::string_view content)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString().toStdString();
    const auto size = static_cast<qint64>(content.size());
    if (out.write(content.data(), size) != size) {
        const std::string reason = out.errorString().toStdString();
        out.cancelWriting();
        return reason;
    }
    if (!out.commit())
        return out.errorString().toStdString();
    return std::nullopt;
}

} // namespace orvex
