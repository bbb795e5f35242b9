#include "button_keys.h"

#include "focus_watcher.h"
#include "main_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace orvex {

namespace {

struct KeyEntry {
    QPushButton* MainForm::*button;
    QKeyCombination key;
    const char* tip; // what the button does; the key is added after it
};

const KeyEntry kKeys[] = {
    {&MainForm::cmdCalculate, QKeyCombination(Qt::Key_F5), "Solve the matrix"},
    {&MainForm::cmdSingleStep, QKeyCombination(Qt::ControlModifier, Qt::Key_Right), "Next RF point"},
    {&MainForm::cmdSTEPBACK, QKeyCombination(Qt::ControlModifier, Qt::Key_Left), "Previous RF point"},
    {&MainForm::cmdSweep, QKeyCombination(Qt::Key_F6), "Sweep the RF band; Esc stops the sweep"},
};

QKeySequence sequenceOf(const QKeyEvent& event)
{
    return QKeySequence(event.keyCombination());
}

} // namespace

ButtonKeys::ButtonKeys(QWidget& window, MainForm& form, const FocusWatcher& focus)
    : QObject(&window), form_(form), focus_(focus)
{
    for (const KeyEntry& entry : kKeys) {
        QPushButton* button = form_.*entry.button;
        const QKeySequence key(entry.key);
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setAutoRepeat(false);
        // Only while this window is the active one, not its Mixer Parameters
        // tool window, where Qt keeps this window's shortcuts live: from
        // there the press could not leave the field that holds this window's
        // focus, and would skip its rule.
        connect(shortcut, &QShortcut::activated, button, [&window, button] {
            if (QApplication::activeWindow() == &window)
                press(*button);
        });
        button->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(entry.tip),
                                                         key.toString(QKeySequence::NativeText)));
    }
    // The title box is free text: there the keys keep moving by words.
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        if (field != form_.txtUSERAREA)
            field->installEventFilter(this);
}

QKeySequence ButtonKeys::keyOf(const QPushButton* button) const
{
    for (const KeyEntry& entry : kKeys)
        if (form_.*entry.button == button)
            return QKeySequence(entry.key);
    return {};
}

// As the mouse does it: the press takes the focus (the field being left runs
// its rule), then the click, which the button's command ignores when that
// field refused to be left.
void ButtonKeys::press(QPushButton& button)
{
    if (!button.isEnabled() || !button.isVisible())
        return;
    button.setFocus(Qt::ShortcutFocusReason);
    button.click();
}

QPushButton* ButtonKeys::buttonFor(const QKeySequence& key) const
{
    for (const KeyEntry& entry : kKeys)
        if (QKeySequence(entry.key) == key)
            return form_.*entry.button;
    return nullptr;
}

// A text field claims Ctrl+Left and Ctrl+Right for itself (moving by words),
// so there the keys are taken before it sees them, while their button can be
// clicked.
bool ButtonKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    QPushButton* button = buttonFor(sequenceOf(*static_cast<QKeyEvent*>(event)));
    // While the button cannot be clicked the field keeps its own use of the
    // key, and so does a refused field being mended: the press would only
    // try to leave it again and bring back its box.
    const bool mending = focus_.isHolding() && !focus_.isHoldingAgainst(qobject_cast<QWidget*>(watched));
    if (!button || !button->isEnabled() || mending)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed as the field's own key: it then comes as a key press, below,
        // and no shortcut fires a second time.
        event->accept();
        return true;
    }
    press(*button);
    return true;
}

} // namespace orvex
