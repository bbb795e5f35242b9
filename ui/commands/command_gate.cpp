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
    QObject::connect(button, &QAbstractButton::clicked, receiver, [focus = focus_, button, run = std::move(command)] {
        if (focus && !focus->isHoldingAgainst(button))
            run();
    });
}

} // namespace orvex
