#include "qt_message_sink.h"

#include <QMessageBox>

namespace orvex {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    if (buttons == MessageButtons::OkHelp)
        return QMessageBox::Ok | QMessageBox::Help;
    return QMessageBox::Ok;
}

} // namespace

QtMessageSink::QtMessageSink(QWidget* parent) : parent_(parent) {}

void QtMessageSink::setParent(QWidget* parent)
{
    parent_ = parent;
}

MessageAnswer QtMessageSink::show(const Message& message)
{
    const auto box = buildMessageBox(message, parent_.data());
    box->exec();
    return answerOf(*box);
}

std::unique_ptr<QMessageBox> buildMessageBox(const Message& message, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(message.title));
    box->setTextFormat(Qt::PlainText);
    // Qt lays out the texts' CR LF pairs as single line breaks, so the text
    // goes in exactly as written (and Ctrl+C copies it so).
    box->setText(QString::fromStdString(message.text));
    box->setIcon(boxIcon(message.icon));
    box->setStandardButtons(boxButtons(message.buttons));
    box->setDefaultButton(QMessageBox::Ok);
    // Esc and the close box answer OK; only the Help button asks for help.
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

MessageAnswer answerOf(const QMessageBox& box)
{
    const QAbstractButton* help = box.button(QMessageBox::Help);
    if (help && box.clickedButton() == help)
        return MessageAnswer::Help;
    return MessageAnswer::Ok;
}

} // namespace orvex
