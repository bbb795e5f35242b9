/*
 * Turns a painting callback into PNG or SVG bytes in memory, then hands those bytes, or plain
 * text, to saveAtomically. The public functions return true only when bytes were produced and
 * saving reported no failure.
 */
#include "chart_files.h"

#include "atomic_save.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace orvex {

namespace {

bool commit(const QString& path, const QByteArray& bytes)
{
    // saveAtomically's result is negated: a result that tests false counts as success, here and in
    // writeTextFile.
    return !saveAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QByteArray pngBytes(const QSize& size, const PicturePainter& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Filled white first, so that parts the callback leaves untouched are not transparent in the
    // PNG.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is encoded.
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An encoding failure yields empty bytes, which writePicture treats as failure.
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray svgBytes(const QSize& size, const PicturePainter& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Orvex spur chart"));
    {
        // The painter ends at the scope's close, which finishes the SVG into the buffer before
        // bytes is returned.
        QPainter painter;
        if (!painter.begin(&svg))
            return {};
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return bytes;
}

} // namespace

std::optional<PictureFormat> pictureFormatFor(const QString& path)
{
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return PictureFormat::Png;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return PictureFormat::Svg;
    return std::nullopt;
}

bool writePicture(const QString& path, PictureFormat format, const QSize& size, const PicturePainter& paint)
{
    // A zero or negative size gives no picture and no file.
    if (size.isEmpty())
        return false;
    const QByteArray bytes = format == PictureFormat::Png ? pngBytes(size, paint) : svgBytes(size, paint);
    if (bytes.isEmpty())
        return false;
    return commit(path, bytes);
}

bool writeTextFile(const QString& path, const std::string& text)
{
    return !saveAtomically(path, text);
}

} // namespace orvex
