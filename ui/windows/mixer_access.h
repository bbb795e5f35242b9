#pragma once

#include <QObject>
#include <QPointer>

#include <optional>
#include <string>

class QWidget;

namespace orvex {

class MixerWindow;

// The three figures of the Mixer Parameters window, as texts.
struct MixerFigures {
    std::string conversionLoss;
    std::string rfIsolation;
    std::string loIsolation;
};

// The one Mixer Parameters window of the main window: created, hidden, by
// the first read of its fields or shown by mnuMixer; a closed window is gone
// with its entries, and the next use creates a fresh one with the start
// figures: the window's own, or those of the setup opened last.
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

    // An opened or saved setup's figures: the window shows them now, and a
    // window made after a close starts with them, so that closing it discards
    // only what was typed since, not the file's figures a Save would then
    // lose.
    void startWith(const MixerFigures& figures);
    // The same for figures just saved, which the window shows already.
    void keepAsStart(const MixerFigures& figures) { start_ = figures; }

signals:
    // A new window has been created (its captions need their help).
    void created(MixerWindow* window);

private:
    QWidget* owner_;
    QPointer<MixerWindow> window_;
    std::optional<MixerFigures> start_; // none: the window's own start texts
};

} // namespace orvex
