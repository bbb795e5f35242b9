/*
 * Wraps each command in a focus check before connecting it to its button's clicked signal.
 */
#include "command_gate.h"

#include "focus_watcher.h"

#include <QAbstractButton>

#include <utility>

namespace orvex {

CommandGate::CommandGate(FocusWatcher& focus)
    : focus_(&focus)
{
}

void CommandGate::connect(QAbstractButton* button, QObject* receiver, std::function<void()> command) const
{
    auto gated = [focus = focus_, button, run = std::move(command)] {
        // Once the watcher is deleted, the QPointer reads null and no click runs the command.
        if (focus && !focus->isHoldingAgainst(button))
            run();
    };
    QObject::connect(button, &QAbstractButton::clicked, receiver, std::move(gated));
}

} // namespace orvex
