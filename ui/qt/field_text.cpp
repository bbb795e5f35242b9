#include "field_text.h"

#include <QLineEdit>

namespace orvex {

void writeField(QLineEdit& field, const QString& text)
{
    field.setText(text);
    // Not under the user's caret: a field being typed in keeps it where
    // setText leaves it, at the end.
    if (!field.hasFocus())
        field.setCursorPosition(0);
}

} // namespace orvex
