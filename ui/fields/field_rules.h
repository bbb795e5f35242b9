#pragma once

#include <QObject>

namespace orvex {

class AnalysisSession;
class FocusWatcher;
class MainForm;
class MessageSink;

// The main window's guards on its inputs, each a job of its own: the
// staleness of the stepping buttons, the numeric check on leaving a frequency
// field, the double-click auto-fills, and the frequency unit they are meant in.
// Each job connects itself to its controls and lives as a child of this.
class FieldRules : public QObject {
    Q_OBJECT

public:
    FieldRules(MainForm& form, AnalysisSession& session, MessageSink& messages, FocusWatcher& focus,
               QObject* parent = nullptr);
};

} // namespace orvex
