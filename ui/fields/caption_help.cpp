/*
 * Shows a window's help boxes: showCaptionHelp looks up the message for a control's caption and
 * passes it to showHelpBox, which opens the help file if the box is answered with Help.
 * CaptionHelpClicks, one per window, filters the mouse releases of each control that the window's
 * help entries name, and turns a left click on one into that control's box.
 */
#include "caption_help.h"

#include "help.h"
#include "mouse_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace orvex {

MessageAnswer showHelpBox(const Message& message, MessageSink& sink)
{
    const MessageAnswer answer = sink.show(message);
    if (answer == MessageAnswer::Help)
        openHelp(sink);
    return answer;
}

bool showCaptionHelp(HelpWindow window, std::string_view control, MessageSink& sink)
{
    const auto message = captionHelpMessage(window, control);
    // No help entry for the control means nothing is shown.
    if (!message)
        return false;
    showHelpBox(*message, sink);
    return true;
}

CaptionHelpClicks::CaptionHelpClicks(QWidget& window, HelpWindow which, MessageSink& sink)
    : QObject(&window), which_(which), sink_(sink)
{
    for (const HelpEntry& entry : helpEntries()) {
        if (entry.window != which)
            continue;
        const QString name = QString::fromUtf8(entry.control.data(), static_cast<qsizetype>(entry.control.size()));
        // An entry whose control the window lacks is skipped and not counted in watched_.
        if (auto* control = window.findChild<QWidget*>(name)) {
            control->installEventFilter(this);
            ++watched_;
        }
    }
}

bool CaptionHelpClicks::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a left-button release over the caption, as a button's is.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* control = qobject_cast<QWidget*>(watched);
        if (control && endsClickOn(*control, *mouse))
            showCaptionHelp(which_, watched->objectName().toStdString(), sink_);
    }
    // The event is never consumed, so the control still gets its own release.
    return QObject::eventFilter(watched, event);
}

} // namespace orvex
