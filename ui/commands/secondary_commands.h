#pragma once

#include <QObject>

class QWidget;

namespace orvex {

class MainForm;
class MessageSink;

// The main window's ways out to the rest of the program: printing, the About
// window, the order form, the Help menu's pointer to F1 and the captions, and
// the title box shown for a printout.
class SecondaryCommands : public QObject {
    Q_OBJECT

public:
    SecondaryCommands(QWidget& window, MainForm& form, MessageSink& messages, QObject* parent = nullptr);

private:
    void print();
    void showHelpInfo();
    void showTitleBox();

    QWidget& window_;
    MainForm& form_;
    MessageSink& messages_;
};

} // namespace orvex
