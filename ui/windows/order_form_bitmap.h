#pragma once

#include <QImage>
#include <QSize>

namespace orvex {

inline constexpr QSize OrderFormBitmapSize{495, 514};

// The printed order form for the program, black on white, one bit per pixel.
QImage orderFormBitmap();

} // namespace orvex
