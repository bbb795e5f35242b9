/*
 * Builds the main window's four guards as children of this object, so they are destroyed with it;
 * only the staleness rule is kept, for staleness().
 */
#include "field_rules.h"

#include "auto_fill.h"
#include "numeric_check_rule.h"
#include "staleness_rule.h"
#include "units_command.h"

namespace orvex {

FieldRules::FieldRules(MainForm& form, AnalysisSession& session, MessageSink& messages, FocusWatcher& focus,
                       QObject* parent)
    : QObject(parent), staleness_(new StalenessRule(form, focus, this))
{
    new NumericCheckRule(form, session, messages, focus, this);
    new AutoFill(form, messages, focus, this);
    new UnitsCommand(form, session, this);
}

} // namespace orvex
