#include "title_bitmap.h"

#include "colours.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace orvex {

QImage titleBitmap(QSizeF shown, qreal devicePixelRatio)
{
    QImage image((shown * devicePixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    // The band rarely ends on a whole pixel: its last row is partly covered,
    // and is drawn on black (as it was on fresh memory), not on whatever the
    // memory held.
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(shown.width() / TitleBitmapSize.width(), shown.height() / TitleBitmapSize.height());
    const QRect band(QPoint(0, 0), TitleBitmapSize);

    QLinearGradient gradient(band.topLeft(), band.topRight());
    gradient.setColorAt(0.0, colours::Navy);
    gradient.setColorAt(0.5, QColor(200, 220, 255)); // light behind the navy text
    gradient.setColorAt(1.0, QColor(235, 242, 255));
    painter.fillRect(band, gradient);
    painter.setPen(colours::LightYellow);
    painter.drawLine(band.bottomLeft(), band.bottomRight());

    QFont name(QString::fromLatin1(TitleBandFontFamily));
    name.setPixelSize(20);
    name.setBold(true);
    name.setItalic(true);
    painter.setFont(name);
    painter.setPen(Qt::white);
    painter.drawText(band.adjusted(10, 0, 0, -2), Qt::AlignLeft | Qt::AlignVCenter, "ORVEX");

    QFont line(QString::fromLatin1(TitleBandFontFamily));
    line.setPixelSize(11);
    painter.setFont(line);
    painter.setPen(colours::Navy);
    painter.drawText(band.adjusted(0, 0, -10, -2), Qt::AlignRight | Qt::AlignVCenter,
                     "Mixer Spurious Analysis  -  Kelmar");
    return image;
}

QSizeF titleBandShown(QSizeF contents)
{
    return QSizeF(TitleBitmapSize).scaled(contents, Qt::KeepAspectRatio);
}

} // namespace orvex
