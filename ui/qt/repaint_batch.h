#pragma once

#include <QPointer>
#include <QRegion>

class QWidget;

namespace orvex {

// A control that changes during a step or a sweep is painted at once, before
// the handler goes on (it never yields to the event loop). Painting each one
// on its own also hands each one to the window system on its own, and in a
// real X server every such flush is a round trip. Within a batch the changes
// are gathered instead and the window is painted and flushed once, when the
// batch ends: the same pixels, all on screen before the handler goes on.
//
// One batch at a time: a batch opened inside another adds to the outer one.
class RepaintBatch {
public:
    explicit RepaintBatch(QWidget& window);
    ~RepaintBatch();
    RepaintBatch(const RepaintBatch&) = delete;
    RepaintBatch& operator=(const RepaintBatch&) = delete;

    // Paints `region` of `widget` (its own coordinates) now, or at the end of
    // the open batch of the widget's window.
    static void repaintNow(QWidget& widget, const QRegion& region);
    // The whole widget.
    static void repaintNow(QWidget& widget);

private:
    void flush();

    QPointer<QWidget> window_;
    QRegion pending_; // in the window's coordinates
    bool outer_ = false;
};

} // namespace orvex
