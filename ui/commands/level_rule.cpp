#include "level_rule.h"

#include "analyzer_surface.h"
#include "conversions.h"
#include "field_name.h"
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
            check(PowerField::LO, control);
        else if (control == form_.txtRFPower)
            check(PowerField::RF, control);
    });
}

bool LevelRule::leave(PowerField field)
{
    return check(field, nullptr);
}

// Every number is read before anything is shown or changed, so that a bad
// one leaves the lines and the state exactly as they were.
bool LevelRule::check(PowerField field, QWidget* left)
{
    QLineEdit* own = field == PowerField::LO ? form_.txtLOPower : form_.txtRFPower;
    QLineEdit* other = field == PowerField::LO ? form_.txtRFPower : form_.txtLOPower;
    const auto ownPower = readStrict(own->text().toStdString());
    if (!ownPower)
        return refuse(own);
    const auto otherPower = readStrict(other->text().toStdString());
    if (!otherPower)
        return refuseOther(other);
    Figures figures{};
    if (QLineEdit* bad = readMixer(figures))
        return refuseMixer(bad, left);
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

// The box for a field the user is not leaving says which field it is.
bool LevelRule::refuseOther(QWidget* field)
{
    messages_.show(notANumberMessage(fieldName(*field)));
    focus_.sendBack(field);
    return false;
}

// The field stands in the Mixer Parameters window, which may be hidden: it
// is shown and the focus put into the field. A power field the focus has
// just left keeps the main window's focus, as any refused field does, so the
// click that tried to leave it runs nothing.
bool LevelRule::refuseMixer(QLineEdit* field, QWidget* left)
{
    messages_.show(notANumberMessage(fieldName(*field)));
    if (left)
        focus_.sendBack(left);
    mixer_.show();
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

// ISO_LO, ISO_RF, then CL, each read strictly.
QLineEdit* LevelRule::readMixer(Figures& figures)
{
    const MixerWindow& mixer = mixer_.window();
    const auto loIsolation = readStrictSingle(mixer.loIsolation());
    if (!loIsolation)
        return mixer.loIsolationField();
    const auto rfIsolation = readStrict(mixer.rfIsolation());
    if (!rfIsolation)
        return mixer.rfIsolationField();
    const auto convLoss = readStrictSingle(mixer.conversionLoss());
    if (!convLoss)
        return mixer.conversionLossField();
    figures = {*convLoss, *rfIsolation, *loIsolation};
    return nullptr;
}

// Advisory only: the levels are computed after the boxes are closed.
void LevelRule::warn(PowerField field, double loPower, double rfPower)
{
    const LevelWarnings warnings = levelWarnings(loPower, rfPower);
    if (warnings.rfWithin5dB)
        messages_.show(rfWithin5dBMessage());
    if (field == PowerField::LO && warnings.loBelowZero)
        messages_.show(loBelowZeroMessage());
    const LevelSource& source = session_.levelSource();
    if (!source.outsideRange(loPower, rfPower)) {
        rangeWarned_.reset();
        return;
    }
    const bool warnedAlready = rangeWarned_ && rangeWarned_->loPower == loPower &&
                               rangeWarned_->rfPower == rfPower && rangeWarned_->source == source;
    if (!warnedAlready)
        messages_.show(tableRangeMessage());
    rangeWarned_ = RangeWarned{loPower, rfPower, source};
}

void LevelRule::relevelled()
{
    for (const LineHeight& height : lineHeightsFor(session_.levels()))
        analyzer_.productLine(height.line).setY1(height.y1);
}

} // namespace orvex
