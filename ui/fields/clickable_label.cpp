/*
 * A QLabel that adds only its own type, which fieldName's caption search looks for.
 */
#include "clickable_label.h"

namespace orvex {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

} // namespace orvex
