#pragma once

// For the screenshot programs: boxes are printed rather than shown, and each
// picture is saved under its name, its path printed.

#include "message_sink.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <cstdio>

namespace orvex::screenshots {

class PrintingSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) override
    {
        std::fprintf(stderr, "box: %s\n", message.text.c_str());
        return MessageAnswer::Ok;
    }
};

// The widget as drawn once pending events are served; false, with a line on
// standard error, when the file cannot be written.
inline bool save(QWidget& widget, const QDir& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace orvex::screenshots
