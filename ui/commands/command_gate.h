#pragma once

#include <QPointer>

#include <functional>

class QAbstractButton;
class QObject;

namespace orvex {

class FocusWatcher;

// The one way into the main window's commands. A click on a command button
// first tries to leave the control that has the focus; when that control is a
// field whose leave was refused, the field holds the focus again and the
// click runs nothing, whichever button it was.
class CommandGate {
public:
    explicit CommandGate(FocusWatcher& focus);

    // Runs `command` on every click of `button` that gets through, for as
    // long as `receiver` (the command's object) lives.
    void connect(QAbstractButton* button, QObject* receiver, std::function<void()> command) const;

private:
    QPointer<FocusWatcher> focus_;
};

} // namespace orvex
