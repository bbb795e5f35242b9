#include "wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orvex {

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
}

// The style draws the indicator alone; the caption is laid out here, wrapped
// at word boundaries within the box.
void WrappingCheckBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);

    QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    area.setRight(rect().right());
    painter.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                         QPalette::WindowText);
}

// The whole box answers a click, caption included.
bool WrappingCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

} // namespace orvex
