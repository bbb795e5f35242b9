#pragma once

#include "analysis_session.h"

#include <QObject>

namespace orvex {

class AnalyzerSurface;
class FocusWatcher;
class MainForm;
class MessageSink;
class MixerAccess;

// Leaving txtLOPower or txtRFPower re-levels the session from the two drive
// powers and the Mixer Parameters: a numeric check, the advisory warnings,
// then the built-in levels. Whatever re-levels the session, the 69 analyzer
// line heights follow its levels.
class LevelRule : public QObject, private SessionListener {
    Q_OBJECT

public:
    enum class PowerField { LO, RF };

    LevelRule(MainForm& form, AnalysisSession& session, MixerAccess& mixer, AnalyzerSurface& analyzer,
              MessageSink& messages, FocusWatcher& focus, QObject* parent = nullptr);

    // The rule for leaving the field. False when a number it needs is
    // missing: the "Numeric Check" box has been shown, and nothing changed.
    bool leave(PowerField field);

private:
    struct Figures {
        float convLoss;
        double rfIsolation;
        float loIsolation;
    };

    bool refuse(QWidget* field);
    bool readMixer(Figures& figures);
    void warn(PowerField field, double loPower, double rfPower);

    // SessionListener: the line heights from the session's levels.
    void relevelled() override;

    MainForm& form_;
    AnalysisSession& session_;
    MixerAccess& mixer_;
    AnalyzerSurface& analyzer_;
    MessageSink& messages_;
    FocusWatcher& focus_;
};

} // namespace orvex
