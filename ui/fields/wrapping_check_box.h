#pragma once

#include <QCheckBox>

namespace orvex {

// A check box whose caption wraps onto further lines when it is wider than
// the box, instead of being cut off at the box's edge.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace orvex
