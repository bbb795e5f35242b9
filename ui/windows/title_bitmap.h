#pragma once

#include <QImage>
#include <QSize>

namespace orvex {

inline constexpr QSize TitleBitmapSize{350, 35};

// The band shown in the main window's title picture box under the title text
// box: the program's name on a navy-to-sky gradient.
QImage titleBitmap();

} // namespace orvex
