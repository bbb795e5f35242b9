#include "level_rule.h"

#include "analyzer_surface.h"
#include "conversions.h"
#include "focus_watcher.h"
#include "line_heights.h"
#include "main_form.h"
#include "messages.h"
#include "mixer_access.h"
#include "mixer_window.h"

#include <QLineEdit>

namespace orvex {

LevelRule::LevelRule(MainForm& form, AnalysisSession& session, MixerAccess& mixer, AnalyzerSurface& analyzer,
                     MessageSink& messages, FocusWatcher& focus, QObject* parent)
    : QObject(parent), form_(form), session_(session), mixer_(mixer), analyzer_(analyzer), messages_(messages),
      focus_(focus)
{
    session_.addListener(*this);
    connect(&focus_, &FocusWatcher::left, this, [this](QWidget* control) {
        if (control == form_.txtLOPower)
            leave(PowerField::LO);
        else if (control == form_.txtRFPower)
            leave(PowerField::RF);
    });
}

// Every number is read before anything is shown or changed, so that a bad
// one leaves the lines and the state exactly as they were.
bool LevelRule::leave(PowerField field)
{
    QLineEdit* own = field == PowerField::LO ? form_.txtLOPower : form_.txtRFPower;
    QLineEdit* other = field == PowerField::LO ? form_.txtRFPower : form_.txtLOPower;
    const auto ownPower = readStrict(own->text().toStdString());
    if (!ownPower)
        return refuse(own);
    const auto otherPower = readStrict(other->text().toStdString());
    if (!otherPower)
        return refuse(other);
    Figures figures{};
    if (!readMixer(figures)) {
        // The entry stands in the Mixer window; the focus stays where it is.
        messages_.show(numericCheckMessage());
        return false;
    }
    const double loPower = field == PowerField::LO ? *ownPower : *otherPower;
    const double rfPower = field == PowerField::LO ? *otherPower : *ownPower;
    warn(field, loPower, rfPower);
    session_.relevel(LevelInputs{loPower, rfPower, figures.convLoss, figures.rfIsolation, figures.loIsolation});
    return true;
}

bool LevelRule::refuse(QWidget* field)
{
    messages_.show(numericCheckMessage());
    focus_.sendBack(field);
    return false;
}

// ISO_LO, ISO_RF, then CL, each read strictly.
bool LevelRule::readMixer(Figures& figures)
{
    const MixerWindow& mixer = mixer_.window();
    const auto loIsolation = readStrictSingle(mixer.loIsolation());
    const auto rfIsolation = readStrict(mixer.rfIsolation());
    const auto convLoss = readStrictSingle(mixer.conversionLoss());
    if (!loIsolation || !rfIsolation || !convLoss)
        return false;
    figures = {*convLoss, *rfIsolation, *loIsolation};
    return true;
}

// Advisory only: the levels are computed after the boxes are closed.
void LevelRule::warn(PowerField field, double loPower, double rfPower)
{
    const LevelWarnings warnings = levelWarnings(loPower, rfPower);
    if (warnings.rfWithin5dB)
        messages_.show(rfWithin5dBMessage());
    if (field == PowerField::LO && warnings.loBelowZero)
        messages_.show(loBelowZeroMessage());
}

void LevelRule::relevelled()
{
    for (const LineHeight& height : lineHeightsFor(session_.levels()))
        analyzer_.productLine(height.line).setY1(height.y1);
}

} // namespace orvex
