/*
 * Finds the help file and opens it in the single help viewer. Two paths are tried, first beside
 * the program and then under the installed help directory. openHelp shows the file, or reports the
 * places looked at when it cannot be read. installHelpKey binds F1 in a window to openHelp.
 */
#include "help.h"

#include "help_texts.h"
#include "help_viewer.h"
#include "qt_message_sink.h"
#include "single_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>

namespace orvex {

QStringList helpFileCandidates()
{
    const QString name = QString::fromUtf8(HelpFileName.data(), static_cast<qsizetype>(HelpFileName.size()));
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(programDir.filePath(name)),
            QDir::cleanPath(programDir.filePath(QStringLiteral(ORVEX_INSTALLED_HELP_DIR "/") + name))};
}

QString helpFilePath()
{
    const QStringList candidates = helpFileCandidates();
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // With neither present, the first path is returned, so the viewer fails on it and the message
    // lists both candidates.
    return candidates.front();
}

namespace {

// The help file missing from one of its places is reported with all of
// them: an installed program's is not beside the program.
std::string placesLookedAt(const QString& path)
{
    const QStringList candidates = helpFileCandidates();
    return (candidates.contains(path) ? candidates.join(QStringLiteral("\r\n")) : path).toStdString();
}

} // namespace

HelpViewer* openHelp(MessageSink& sink, const QString& path)
{
    SingleWindowOf<HelpViewer>& one = singleWindow<HelpViewer>();
    HelpViewer& viewer = one.ensure();
    if (!viewer.showFile(path)) {
        sink.show(helpFileMissingMessage(placesLookedAt(path)));
        return nullptr;
    }
    return &one.show();
}

HelpViewer* openHelp(QWidget* parent)
{
    QtMessageSink sink(parent);
    return openHelp(sink);
}

void installHelpKey(QWidget& window, MessageSink* sink)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    // The window is the connection's context, so the lambda, which holds the window by reference,
    // is disconnected when the window is destroyed.
    QObject::connect(key, &QShortcut::activated, &window, [&window, sink] {
        if (sink)
            openHelp(*sink);
        else
            openHelp(&window);
    });
}

} // namespace orvex
