#pragma once

#include <QObject>

namespace orvex {

class AnalysisSession;
class FocusWatcher;
class MainForm;
class MessageSink;
class StalenessRule;

// The main window's guards on its inputs, each a job of its own: the
// staleness of the stepping buttons, the numeric check on leaving a frequency
// field, the double-click auto-fills, and the frequency unit they are meant in.
// Each job connects itself to its controls and lives as a child of this.
class FieldRules : public QObject {
    Q_OBJECT

public:
    FieldRules(MainForm& form, AnalysisSession& session, MessageSink& messages, FocusWatcher& focus,
               QObject* parent = nullptr);

    // What disables the stepping buttons when the matrix goes stale.
    StalenessRule& staleness() const { return *staleness_; }

private:
    StalenessRule* staleness_;
};

} // namespace orvex
