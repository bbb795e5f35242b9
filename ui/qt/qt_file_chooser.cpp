/*
 * Opens the real Qt file dialogs behind the FileChooser interface. Both choose methods go through
 * one run function, which builds a modal QFileDialog from the request in open or save mode and
 * returns the first selected file, or an empty string when the user cancels. The parent is held in
 * a QPointer, so a window deleted meanwhile gives the dialog no parent rather than a dangling one.
 * While the dialog is open, the default suffix follows the filter the user picks.
 */
#include "qt_file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace orvex {

std::string shownPath(const QString& file)
{
    // On Windows the forward slashes Qt uses become backslashes; elsewhere the path comes back as
    // it is.
    return QDir::toNativeSeparators(file).toStdString();
}

namespace {

// The suffix of a filter's first pattern: "csv" for "CSV (*.csv)".
QString suffixOf(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    // With no match the suffix is empty, and the lambda in run keeps the default suffix it had.
    return match.hasMatch() ? match.captured(1) : QString();
}

QString run(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.caption, request.startPath, request.filters);
    dialog.setAcceptMode(mode);
    // Opening needs a file that exists; saving also takes a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A name typed without a suffix takes the chosen filter's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const QString suffix = suffixOf(filter);
        if (!suffix.isEmpty())
            dialog.setDefaultSuffix(suffix);
    });
    // A cancel and an empty selection both give an empty string, which callers read as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QtFileChooser::QtFileChooser(QWidget* parent) : parent_(parent) {}

QString QtFileChooser::chooseToOpen(const FileRequest& request)
{
    return run(parent_.data(), request, QFileDialog::AcceptOpen);
}

QString QtFileChooser::chooseToSave(const FileRequest& request)
{
    return run(parent_.data(), request, QFileDialog::AcceptSave);
}

} // namespace orvex
