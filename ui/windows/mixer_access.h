#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace orvex {

class MixerWindow;

// The one Mixer Parameters window of the main window: created, hidden, by
// the first read of its fields or shown by mnuMixer; a closed window is gone
// with its entries, and the next use creates a fresh one.
class MixerAccess : public QObject {
    Q_OBJECT

public:
    // owner: the main window, which takes the Mixer window with it when it
    // goes.
    explicit MixerAccess(QWidget* owner);

    // The window, created hidden when there is none.
    MixerWindow& window();
    // The window if there is one, else null.
    MixerWindow* current() const { return window_; }

    // mnuMixer: shows the window, created if needed; an open window keeps its
    // entries.
    void show();
    // Closes the window if there is one.
    void close();

signals:
    // A new window has been created (its captions need their help).
    void created(MixerWindow* window);

private:
    QWidget* owner_;
    QPointer<MixerWindow> window_;
};

} // namespace orvex
