#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace orvex {

// Draws a widget's picture now, and again whenever the widget's device pixel
// ratio changes (the window moved to a screen of another density, or the
// desktop rescaled): a picture drawn for the old ratio would be scaled, and
// blurred. One object per widget, its child.
class PixelRatioWatch : public QObject {
    Q_OBJECT

public:
    static void install(QWidget& widget, std::function<void()> redraw);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PixelRatioWatch(QWidget& widget, std::function<void()> redraw);

    QWidget& widget_;
    std::function<void()> redraw_;
    qreal ratio_;
};

} // namespace orvex
