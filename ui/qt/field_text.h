#pragma once

class QLineEdit;
class QString;

namespace orvex {

// Writes a text into a field as the program, not the user, does: the view
// starts at the text's beginning, so a number wider than its field shows its
// sign and leading digits, not only the tail that a caret at the end keeps
// in view. A field with the focus keeps its caret at the end, for typing on.
void writeField(QLineEdit& field, const QString& text);

} // namespace orvex
