#pragma once

#include <QKeySequence>
#include <QObject>

class QPushButton;
class QWidget;

namespace orvex {

class FocusWatcher;
class MainForm;

// Keys for the main window's actions: F5 "Solve  Matrix", Ctrl+Right "+",
// Ctrl+Left "-", F6 "Sweep " (Esc still stops a sweep). A key acts exactly as
// a click of its button: it does nothing while the button is disabled, and it
// first moves the focus onto the button, so that the field being left has its
// rule run and may refuse, as it does for a click. Each button's tool tip
// names its key.
//
// Ctrl+Left and Ctrl+Right move by words in a text field; in the main
// window's fields they step instead while stepping is possible, except in a
// field that refused to be left and holds the focus to be mended.
class ButtonKeys : public QObject {
    Q_OBJECT

public:
    ButtonKeys(QWidget& window, MainForm& form, const FocusWatcher& focus);

    // The key of a button of the table, or an empty sequence.
    QKeySequence keyOf(const QPushButton* button) const;

    // What the key of `button` does.
    static void press(QPushButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* buttonFor(const QKeySequence& key) const;

    MainForm& form_;
    const FocusWatcher& focus_;
};

} // namespace orvex
