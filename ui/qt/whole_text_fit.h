#pragma once

#include <QFont>
#include <QObject>

class QLabel;
class QString;

namespace orvex {

// The smallest font a label's text is shrunk to.
inline constexpr qreal MinFitPoints = 5.0;

// The label's own font when the text fits in `width` pixels, else that font
// made just small enough (in quarter points, no smaller than MinFitPoints).
QFont fittingFont(const QFont& font, const QString& text, int width);

// Keeps the whole number of a readout in view: a text wider than its label is
// painted in a smaller font instead of being cut off. The label keeps its
// place, size and text; one object per label, its child.
class WholeTextFit : public QObject {
    Q_OBJECT

public:
    static void install(QLabel& label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WholeTextFit(QLabel& label);
};

} // namespace orvex
