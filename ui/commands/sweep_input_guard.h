#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace orvex {

// Holds the user's input off every window of the program for as long as it
// lives, so that the fields, the markers and chkSingle keep their values while
// a sweep runs, and no pointer readout interleaves with the sweep's own.
// Paints, resizes, timers and the like still go through, so the window keeps
// repainting.
//
// Esc asks the sweep to stop. Closing the watched window is refused for now:
// it asks the sweep to stop and is remembered, so that the owner can close
// the window once the sweep has ended. The window may be destroyed while the
// guard lives.
class SweepInputGuard : public QObject {
    Q_OBJECT

public:
    // Installs itself on the application; needs a QApplication.
    explicit SweepInputGuard(QWidget* window);
    ~SweepInputGuard() override;

    bool stopRequested() const { return stopRequested_; }
    bool closeRequested() const { return closeRequested_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuseClose(QEvent* event);
    void swallowInput(QEvent* event);

    QPointer<QWidget> window_;
    bool stopRequested_ = false;
    bool closeRequested_ = false;
};

} // namespace orvex
