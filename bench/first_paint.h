#pragma once

// For the start-up benchmark: once the window has painted for the first time
// (its backing store flushed to the screen), writes one line to standard
// output and ends the program. The benchmark times the start to that line.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace orvex::bench {

class FirstPaintReport : public QObject {
public:
    explicit FirstPaintReport(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // After the paint: the same round of the event loop flushes it.
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool reported_ = false;
};

} // namespace orvex::bench
