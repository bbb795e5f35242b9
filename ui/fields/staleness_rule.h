#pragma once

#include <QObject>

class QWidget;

namespace orvex {

class FocusWatcher;
class MainForm;

// The stepping buttons work on the last solved matrix: an edit of an input
// that the matrix depends on makes it stale, and they are disabled until the
// next solve enables them. Such an edit is any change of the text of the LO
// frequency, the RF band or the display range (typed or written by the
// program), and any leave of the steps list, changed or not.
class StalenessRule : public QObject {
    Q_OBJECT

public:
    StalenessRule(MainForm& form, FocusWatcher& focus, QObject* parent = nullptr);

    // Disables "Sweep ", "+" and "-", in that order.
    void markStale();

signals:
    // The solved matrix no longer stands for the inputs: the views of it say so.
    void madeStale();

private:
    void onLeft(QWidget* control);

    MainForm& form_;
};

} // namespace orvex
