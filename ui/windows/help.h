#pragma once

#include "message_sink.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace orvex {

class HelpViewer;

// Where the help file may lie, in the order they are tried: beside the
// program, then in the installed share/orvex directory.
QStringList helpFileCandidates();
// The first candidate that exists, else the first candidate (for the message
// that says where it was looked for).
QString helpFilePath();

// Opens the help viewer (singleWindow<HelpViewer>()) on the help file, or
// brings it to the front. A file that cannot be read is reported through the
// sink and gives null.
HelpViewer* openHelp(MessageSink& sink, const QString& path = helpFilePath());
// The same, reporting through a real message box over the parent.
HelpViewer* openHelp(QWidget* parent);

// F1 in the window opens the help. Without a sink a real message box reports
// a missing file; a given sink must outlive the window.
void installHelpKey(QWidget& window, MessageSink* sink = nullptr);

} // namespace orvex
