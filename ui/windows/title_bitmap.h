#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

namespace orvex {

inline constexpr QSize TitleBitmapSize{350, 35};
inline constexpr const char* TitleBandFontFamily = "Liberation Sans";

// The band shown in the main window's title picture box under the title text
// box: the program's name on a navy-to-sky gradient. Drawn at the size it is
// shown (in logical pixels, the design's proportions scaled to it) for a
// screen of the given device pixel ratio, so that it is never blurred by
// scaling a picture.
QImage titleBitmap(QSizeF shown = QSizeF(TitleBitmapSize), qreal devicePixelRatio = 1.0);

// The size the band is shown at in a picture box with these contents: the
// design's proportions, as large as fits.
QSizeF titleBandShown(QSizeF contents);

} // namespace orvex
