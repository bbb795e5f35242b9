#pragma once

#include "message_sink.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMessageBox;

namespace orvex {

// The real message box: modal over its parent window, one per Message.
class QtMessageSink : public MessageSink {
public:
    explicit QtMessageSink(QWidget* parent = nullptr);

    // The window the boxes open over from now on; the sink is made before
    // the window that uses it, so the window is given here.
    void setParent(QWidget* parent);

    MessageAnswer show(const Message& message) override;

private:
    QPointer<QWidget> parent_;
};

// The box for a message, configured but not shown: the sink runs it modally,
// a test looks at it.
std::unique_ptr<QMessageBox> buildMessageBox(const Message& message, QWidget* parent);

// Which of the message's answers the button that closed the box stands for.
MessageAnswer answerOf(const QMessageBox& box);

} // namespace orvex
