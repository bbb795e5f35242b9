/*
 * Shows a file dialog filtered to spur-table extensions, and turns the empty path of a cancelled
 * dialog into no value.
 */
#include "table_file_chooser.h"

#include <QFileDialog>

namespace orvex {

std::optional<QString> DialogTableFileChooser::chooseTableFile(QWidget* parent)
{
    const QString file = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Load Spur Table"), QString(),
        QStringLiteral("Spur tables (*.imt *.txt *.dat *.csv);;All files (*)"));
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

} // namespace orvex
