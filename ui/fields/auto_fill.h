#pragma once

#include <QObject>

class QLineEdit;

namespace orvex {

class FocusWatcher;
class MainForm;
class MessageSink;

// Double-click shortcuts that fill fields from the others: a marker derives
// both markers from the RF band, an RF field the band from the markers, each
// by the sum or the difference with the LO; a display-range field widens the
// marker band by half its width on its side. What cannot be computed (a
// display-range end from a marker that is not a number) or would be refused
// on leaving the field (a result beyond single precision) shows the "Numeric
// Check" box and changes no field.
class AutoFill : public QObject {
    Q_OBJECT

public:
    AutoFill(MainForm& form, MessageSink& messages, FocusWatcher& focus, QObject* parent = nullptr);

    // The double-click on the field.
    void fill(QLineEdit* clicked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Combine { Sum, Difference };

    // Both targets from the LO and the two sources, all read leniently.
    void fillPair(Combine combine, QLineEdit* from1, QLineEdit* from2, QLineEdit* to1, QLineEdit* to2);
    // A display-range end from the markers, read strictly.
    void fillRangeEdge(QLineEdit* edge);
    double combined(Combine combine, const QLineEdit* source) const;
    void refuse();

    MainForm& form_;
    MessageSink& messages_;
    FocusWatcher& focus_;
};

} // namespace orvex
