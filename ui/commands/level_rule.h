#pragma once

#include "analysis_session.h"

#include <QObject>

#include <optional>

class QLineEdit;

namespace orvex {

class AnalyzerSurface;
class FocusWatcher;
class MainForm;
class MessageSink;
class MixerAccess;

// Leaving txtLOPower or txtRFPower re-levels the session from the two drive
// powers and the Mixer Parameters: a numeric check, the advisory warnings,
// then the levels of the session's source (the built-in model or a table).
// Whatever re-levels the session, the 69 analyzer line heights follow its
// levels.
class LevelRule : public QObject, private SessionListener {
    Q_OBJECT

public:
    enum class PowerField { LO, RF };

    LevelRule(MainForm& form, AnalysisSession& session, MixerAccess& mixer, AnalyzerSurface& analyzer,
              MessageSink& messages, FocusWatcher& focus, QObject* parent = nullptr);

    // The rule for leaving the field. False when a number it needs is
    // missing: a "Numeric Check" box has been shown, the focus sent into the
    // field that lacks it, and nothing changed. The box for the field being
    // left is the usual one; any other field is named in it, and the Mixer
    // Parameters window is shown when the field stands there.
    bool leave(PowerField field);

private:
    struct Figures {
        float convLoss;
        double rfIsolation;
        float loIsolation;
    };

    // `left` is the power field the focus has just left, or null when a
    // command runs the rule.
    bool check(PowerField field, QWidget* left);
    bool refuse(QWidget* field);
    bool refuseOther(QWidget* field);
    bool refuseMixer(QLineEdit* field, QWidget* left);
    // The first Mixer Parameters field that does not read, or null.
    QLineEdit* readMixer(Figures& figures);
    void warn(PowerField field, double loPower, double rfPower);

    // SessionListener: the line heights from the session's levels.
    void relevelled() override;

    MainForm& form_;
    AnalysisSession& session_;
    MixerAccess& mixer_;
    AnalyzerSurface& analyzer_;
    MessageSink& messages_;
    FocusWatcher& focus_;
    // The drive and table the last range warning was for: a solve from the
    // LO field leaves it and then passes through the RF field, with the same
    // drive, and the table's box is shown once for it.
    struct RangeWarned {
        double loPower;
        double rfPower;
        LevelSource source;
    };
    std::optional<RangeWarned> rangeWarned_;
};

} // namespace orvex
