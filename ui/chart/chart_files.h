#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPainter;
class QRectF;

namespace orvex {

enum class PictureFormat { Png, Svg };

// By the file name's ending: ".png" or ".svg", in any case; none otherwise.
std::optional<PictureFormat> pictureFormatFor(const QString& path);

// Paints a picture into the given target rectangle.
using PicturePainter = std::function<void(QPainter&, const QRectF&)>;

// Writes a picture of `size` logical pixels, painted by `paint`, as PNG or
// SVG. The file appears whole or not at all: it is written beside and moved
// into place. False when it could not be written.
bool writePicture(const QString& path, PictureFormat format, const QSize& size, const PicturePainter& paint);

// Writes a text file the same way. False when it could not be written.
bool writeTextFile(const QString& path, const std::string& text);

} // namespace orvex
