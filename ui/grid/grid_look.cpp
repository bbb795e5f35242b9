#include "grid_look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

namespace orvex {

namespace {

constexpr QColor kGridLines{0xC0, 0xC0, 0xC0};
constexpr QColor kBeyondTheCells{0x80, 0x80, 0x80};

// The style Qt chose, but for the grid line colour and the frame, drawn on
// dark grey.
class GridStyle : public QProxyStyle {
public:
    GridStyle() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Table_GridLineColor)
            return static_cast<int>(kGridLines.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != CE_ShapedFrame || !frame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // Where the frame's line is thinner than a device pixel's multiple,
        // the grey shows beside it.
        QStyleOptionFrame dark(*frame);
        dark.palette.setColor(QPalette::Window, kBeyondTheCells);
        painter->fillRect(option->rect, kBeyondTheCells);
        QProxyStyle::drawControl(element, &dark, painter, widget);
    }
};

// The corner between the scroll bars, as the style draws one on dark grey.
class DarkCorner : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOption option;
        option.initFrom(this);
        option.palette.setColor(QPalette::Window, kBeyondTheCells);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &option, &painter, this);
    }
};

} // namespace

void applyGridLook(QAbstractScrollArea& view)
{
    // A style made by name can be proxied; one set as an object cannot be
    // made again, and takes the style sheet.
    if (QApplication::style()->name().isEmpty()) {
        view.setStyleSheet("QTableView { gridline-color: #C0C0C0; background-color: #808080; }");
        return;
    }
    auto* style = new GridStyle;
    style->setParent(&view);
    view.setStyle(style);
    QPalette beyond = view.palette();
    beyond.setColor(QPalette::Base, kBeyondTheCells);
    view.setPalette(beyond);
    view.setCornerWidget(new DarkCorner);
}

} // namespace orvex
