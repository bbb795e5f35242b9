/*
 * Connects the textChanged signal of five line edits and the focus watcher's left signal to
 * markStale. markStale disables the three stepping buttons and then emits madeStale.
 */
#include "staleness_rule.h"

#include "focus_watcher.h"
#include "main_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace orvex {

StalenessRule::StalenessRule(MainForm& form, FocusWatcher& focus, QObject* parent)
    : QObject(parent), form_(form)
{
    for (QLineEdit* field : {form_.txtLOFreq, form_.txtRFStart, form_.txtRFStop, form_.txtIFStart, form_.txtIFStop})
        connect(field, &QLineEdit::textChanged, this, &StalenessRule::markStale);
    connect(&focus, &FocusWatcher::left, this, &StalenessRule::onLeft);
}

void StalenessRule::markStale()
{
    form_.cmdSweep->setEnabled(false);
    form_.cmdSingleStep->setEnabled(false);
    form_.cmdSTEPBACK->setEnabled(false);
    emit madeStale();
}

void StalenessRule::onLeft(QWidget* control)
{
    // Any leave of the steps list counts, even when its value did not change.
    if (control == form_.cboSteps)
        markStale();
}

} // namespace orvex
