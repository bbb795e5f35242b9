#pragma once

#include <QImage>
#include <QObject>

#include <functional>

class QLabel;
class QPainter;
class QWidget;

namespace orvex {

// Shows a label's picture drawn for the label's device pixel ratio now, and
// again whenever that changes (the window moved to a screen of another
// density, or the desktop rescaled): a picture drawn for the old ratio would
// be scaled, and blurred. One object per label, its child.
class PixelRatioWatch : public QObject {
    Q_OBJECT

public:
    using Draw = std::function<QImage(qreal ratio)>;
    static void install(QLabel& label, Draw draw);

    // Paints every watched label's picture under `root`, drawn for `ratio`,
    // over the place the label shows it, with `painter` in root's logical
    // coordinates: an image of the window rendered at that density, to be
    // printed, would otherwise hold the screen's picture enlarged.
    static void paintPicturesFor(QWidget& root, QPainter& painter, qreal ratio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PixelRatioWatch(QLabel& label, Draw draw);
    void show();

    QLabel& label_;
    Draw draw_;
    qreal ratio_;
};

} // namespace orvex
