#include "repaint_batch.h"

#include <QWidget>

namespace orvex {

namespace {
RepaintBatch* openBatch = nullptr;
QWidget* openWindow = nullptr;
} // namespace

RepaintBatch::RepaintBatch(QWidget& window)
    : window_(window.window())
{
    if (openBatch)
        return;
    outer_ = true;
    openBatch = this;
    openWindow = window_;
}

RepaintBatch::~RepaintBatch()
{
    if (!outer_)
        return;
    openBatch = nullptr;
    openWindow = nullptr;
    flush();
}

void RepaintBatch::repaintNow(QWidget& widget, const QRegion& region)
{
    if (region.isEmpty())
        return;
    if (!openBatch || widget.window() != openWindow) {
        widget.repaint(region);
        return;
    }
    // Marked now so that a paint the event loop makes meanwhile shows it too.
    widget.update(region);
    openBatch->pending_ += region.translated(widget.mapTo(openWindow, QPoint(0, 0)));
}

void RepaintBatch::repaintNow(QWidget& widget)
{
    repaintNow(widget, QRegion(widget.rect()));
}

// Painting part of the window paints every control that was marked changed
// within it, in one pass and one flush.
void RepaintBatch::flush()
{
    if (window_ && !pending_.isEmpty())
        window_->repaint(pending_);
    pending_ = QRegion();
}

} // namespace orvex
