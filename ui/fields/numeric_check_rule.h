#pragma once

#include <QObject>

#include <optional>

class QLineEdit;
class QWidget;

namespace orvex {

class AnalysisSession;
class FocusWatcher;
class MainForm;
class MessageSink;

// Leaving one of the seven frequency fields checks that it holds a number:
// text that is not one (the empty text included) is refused with a box and
// the focus goes back into the field; a negative number is only warned about.
// The check never changes the text. Leaving Marker 2 with a number in it then
// seeds the stored display-range stop while no solve has stored one.
class NumericCheckRule : public QObject {
    Q_OBJECT

public:
    NumericCheckRule(MainForm& form, AnalysisSession& session, MessageSink& messages, FocusWatcher& focus,
                     QObject* parent = nullptr);

    // The rule for leaving the field; false when it was refused.
    bool leave(QLineEdit* field);

private:
    std::optional<double> read(const QLineEdit* field) const;
    void onLeft(QWidget* control);
    void seedDisplayRange();

    MainForm& form_;
    AnalysisSession& session_;
    MessageSink& messages_;
    FocusWatcher& focus_;
};

} // namespace orvex
