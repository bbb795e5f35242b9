/*
 * Paints a printable order form into a one-bit image. orderFormBitmap fills a white page scaled by
 * the device pixel ratio and draws a double border. It then lays the form out top to bottom:
 * header, ship-to fields, price table and payment choices, each helper taking the current top and
 * returning the next. A footer is pinned to the form's bottom. All strokes are black, one pixel
 * wide and unsmoothed, so the threshold conversion keeps them exact.
 */
#include "order_form_bitmap.h"

#include <QFont>
#include <QPainter>
#include <QStringList>

namespace orvex {

namespace {

// Texts of the form, top to bottom. The maker's details are example values.
const QString Maker = "Kelmar";
const QStringList ContactLines = {"Telephone (201) 555-0142", "Fax (201) 555-0143",
                                  "orders@example.com", "www.example.com"};
const QStringList CustomerFields = {"Name", "Company", "Address", "City, State, ZIP", "Country",
                                    "Telephone", "E-mail"};

struct PriceLine {
    const char* item;
    const char* price;
};
const PriceLine Prices[] = {
    {"Orvex Version 2.1, single-user licence", "$ 295.00"},
    {"Orvex Version 2.1, site licence (10 users)", "$ 1,495.00"},
    {"Printed manual", "$ 25.00"},
    {"Shipping and handling", "$ 10.00"},
};

QFont font(int pixelSize, bool bold = false)
{
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias); // clean edges for the 1-bit image
    return f;
}

// A caption followed by a line to write on; returns the next row's top.
int fieldRow(QPainter& p, int top, const QString& caption, int left, int right)
{
    p.setFont(font(12));
    // The text baseline is 13 pixels below the row top and the writing line is at 15, just under
    // it; rows are 22 apart.
    p.drawText(left, top + 13, caption + ":");
    // The writing line starts 6 pixels after the caption: a caption 50 wide at left 20 gives a
    // line from 76 to right.
    const int lineStart = left + p.fontMetrics().horizontalAdvance(caption + ":") + 6;
    p.drawLine(lineStart, top + 15, right, top + 15);
    return top + 22;
}

int drawHeader(QPainter& p, const QRect& form)
{
    p.setFont(font(26, true));
    p.drawText(QRect(form.left(), form.top() + 8, form.width(), 30), Qt::AlignHCenter, "ORDER FORM");
    p.setFont(font(14, true));
    p.drawText(QRect(form.left(), form.top() + 40, form.width(), 18), Qt::AlignHCenter,
               "Orvex - Spurious Analysis      Version 2.1");
    p.setFont(font(12));
    p.drawText(QRect(form.left(), form.top() + 58, form.width(), 16), Qt::AlignHCenter,
               "Mixer spur prediction for RF designers, from " + Maker);
    p.drawLine(form.left() + 10, form.top() + 80, form.right() - 10, form.top() + 80);
    return form.top() + 88;
}

int drawPrices(QPainter& p, int top, int left, int right)
{
    p.setFont(font(12, true));
    p.drawText(left, top + 13, "Item");
    // Qty is right-aligned in right - 150 to right - 110, over the quantity boxes at right - 140
    // to right - 110; Price fills the last 100 pixels, as the prices below do.
    p.drawText(QRect(right - 150, top, 40, 16), Qt::AlignRight, "Qty");
    p.drawText(QRect(right - 100, top, 100, 16), Qt::AlignRight, "Price");
    p.drawLine(left, top + 17, right, top + 17);
    top += 22;
    p.setFont(font(12));
    for (const PriceLine& line : Prices) {
        p.drawText(left, top + 13, line.item);
        p.drawRect(right - 140, top + 1, 30, 14); // quantity box
        p.drawText(QRect(right - 100, top, 100, 16), Qt::AlignRight, line.price);
        // Each price row is 20 high, so the four rows take 80 pixels.
        top += 20;
    }
    p.drawLine(left, top + 2, right, top + 2);
    p.setFont(font(12, true));
    p.drawText(left, top + 18, "Total enclosed");
    p.drawLine(right - 100, top + 20, right, top + 20);
    return top + 30;
}

int drawPayment(QPainter& p, int top, int left, int right)
{
    p.setFont(font(12, true));
    p.drawText(left, top + 13, "Payment");
    p.setFont(font(12));
    int x = left + 70;
    for (const char* way : {"Check", "Purchase order", "Card"}) {
        p.drawRect(x, top + 2, 11, 11);
        p.drawText(x + 16, top + 13, way);
        // Each choice advances by its text width plus 30: 16 for the box and its gap, then 14 of
        // space before the next box.
        x += 30 + p.fontMetrics().horizontalAdvance(way);
    }
    top += 22;
    p.drawText(left, top + 13, "Card no.:");
    p.drawLine(left + 58, top + 15, right - 110, top + 15);
    p.drawText(right - 100, top + 13, "Exp.:");
    p.drawLine(right - 66, top + 15, right, top + 15);
    return top + 26;
}

void drawFooter(QPainter& p, const QRect& form)
{
    // Placed from the form's bottom, not from the running top, so the footer sits 52 pixels above
    // the bottom edge whatever the content above it reaches.
    const int top = form.bottom() - 52;
    p.drawLine(form.left() + 10, top, form.right() - 10, top);
    p.setFont(font(12, true));
    p.drawText(QRect(form.left(), top + 6, form.width(), 16), Qt::AlignHCenter, "Mail or fax this form to " + Maker);
    p.setFont(font(11));
    p.drawText(QRect(form.left(), top + 24, form.width(), 16), Qt::AlignHCenter, ContactLines.join("   "));
}

} // namespace

QImage orderFormBitmap(qreal devicePixelRatio)
{
    // Drawn in black and white without smoothing, then stored as one bit per
    // pixel, so the 1-bit image loses nothing.
    QImage paper(OrderFormBitmapSize * devicePixelRatio, QImage::Format_RGB32);
    paper.setDevicePixelRatio(devicePixelRatio);
    paper.fill(Qt::white);
    {
        QPainter p(&paper);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        // The outer frame is 4 pixels in from the top-left and 5 from the bottom-right pixel; the
        // inner frame lies 3 further in.
        const QRect form = QRect(QPoint(0, 0), OrderFormBitmapSize).adjusted(4, 4, -5, -5);
        p.drawRect(form);
        p.drawRect(form.adjusted(3, 3, -3, -3));

        const int left = form.left() + 18;
        const int right = form.right() - 18;
        int top = drawHeader(p, form);
        p.setFont(font(12, true));
        p.drawText(left, top + 13, "Ship to");
        top += 20;
        // Seven rows of 22 pixels take 154 pixels below the 20-pixel Ship to heading.
        for (const QString& field : CustomerFields)
            top = fieldRow(p, top, field, left, right);
        top += 8;
        top = drawPrices(p, top, left, right);
        drawPayment(p, top, left, right);
        drawFooter(p, form);
    }
    // ThresholdDither with MonoOnly maps each pixel to black or white by threshold, with no error
    // diffusion, so the black strokes stay exact.
    return paper.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

} // namespace orvex
