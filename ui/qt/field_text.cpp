#include "field_text.h"

#include <QLineEdit>

namespace orvex {

void writeField(QLineEdit& field, const QString& text)
{
    field.setText(text);
    field.setCursorPosition(0);
}

} // namespace orvex
