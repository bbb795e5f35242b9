#pragma once

#include <QImage>
#include <QSize>

namespace orvex {

inline constexpr QSize OrderFormBitmapSize{495, 514};

// The printed order form for the program, black on white, one bit per pixel,
// OrderFormBitmapSize logical pixels drawn for a screen of the given device
// pixel ratio.
QImage orderFormBitmap(qreal devicePixelRatio = 1.0);

} // namespace orvex
