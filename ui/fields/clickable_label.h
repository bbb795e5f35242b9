#pragma once

#include <QLabel>

namespace orvex {

// A caption that explains its field when clicked; CaptionHelpClicks shows
// the explanation.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);
};

} // namespace orvex
