#pragma once

#include <QObject>

namespace orvex {

class AnalyzerSurface;
class FocusWatcher;
class MainForm;
class MessageSink;
class MixerAccess;
struct WindowState;

// Leaving txtLOPower or txtRFPower re-levels the analyzer lines from the two
// drive powers and the Mixer Parameters: a numeric check, the advisory
// warnings, then the 69 line heights from the level source in force.
class LevelRule : public QObject {
    Q_OBJECT

public:
    enum class PowerField { LO, RF };

    LevelRule(MainForm& form, WindowState& state, MixerAccess& mixer, AnalyzerSurface& analyzer,
              MessageSink& messages, FocusWatcher& focus, QObject* parent = nullptr);

    // The rule for leaving the field. False when a number it needs is
    // missing: the "Numeric Check" box has been shown, and nothing changed.
    bool leave(PowerField field);

signals:
    // The lines have new heights.
    void relevelled();

private:
    struct Figures {
        float convLoss;
        double rfIsolation;
        float loIsolation;
    };

    bool refuse(QWidget* field);
    bool readMixer(Figures& figures);
    void warn(PowerField field, double loPower, double rfPower);
    void relevel(double loPower, double rfPower, const Figures& figures);

    MainForm& form_;
    WindowState& state_;
    MixerAccess& mixer_;
    AnalyzerSurface& analyzer_;
    MessageSink& messages_;
    FocusWatcher& focus_;
};

} // namespace orvex
