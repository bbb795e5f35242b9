#pragma once

#include "help_texts.h"
#include "message_sink.h"

#include <QObject>

#include <string_view>

class QWidget;

namespace orvex {

// Shows a help box; its Help button opens the help file.
MessageAnswer showHelpBox(const Message& message, MessageSink& sink);

// Shows the "QwkHelp" box of a clicked caption; false when the control has
// no help entry.
bool showCaptionHelp(HelpWindow window, std::string_view control, MessageSink& sink);

// Makes every caption of a window that has a help entry explain itself when
// clicked: one object per window, a child of it. The sink must outlive the
// window.
class CaptionHelpClicks : public QObject {
public:
    CaptionHelpClicks(QWidget& window, HelpWindow which, MessageSink& sink);

    // How many of the window's help entries found their control.
    int watchedCount() const { return watched_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpWindow which_;
    MessageSink& sink_;
    int watched_ = 0;
};

} // namespace orvex
