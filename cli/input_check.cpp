/*
 * Checks a setup's texts field by field and, when all can be used, solves it. analyseInputs lets
 * readSetup refuse a field first and turns its SetupFault into a message quoting that field's
 * text, with where it came from taken from SetupOptions::sourceOf. checkCounts then refuses the
 * negative or fractional counts that readSetup let through, and only after both does analyse run.
 */
#include "input_check.h"

#include "conversions.h"
#include "setup_file.h"

#include <array>
#include <cmath>
#include <optional>

namespace orvex::cli {

namespace {

// The counts the window picks from lists, with their highest values.
struct CountField {
    // The max appears only in messages; a count above it is refused by readSetup, and checkCounts
    // uses it for the text on a negative count.
    SetupField field;
    int max;
};
constexpr std::array<CountField, 3> CountFields{{
    {SetupField::LOHarmonics, MaxGridHarmonic},
    {SetupField::Steps, MaxSteps},
    {SetupField::RFHarmonics, MaxGridHarmonic},
}};

// Gives none for a field that is not a count, which lets reasonFor tell a count out of range from
// a value beyond single precision.
std::optional<int> countMax(SetupField field)
{
    for (const CountField& count : CountFields)
        if (count.field == field)
            return count.max;
    return std::nullopt;
}

std::string outOfRange(int max)
{
    return "is out of range (0 to " + std::to_string(max) + ")";
}

// Finds the AnalysisSetup member holding the field's text by matching setupKey against
// SetupTextKeys.
const std::string& textOf(const AnalysisSetup& setup, SetupField field)
{
    const std::string_view key = setupKey(field);
    for (const SetupTextKey& text : SetupTextKeys)
        if (text.key == key)
            return setup.*text.member;
    return setup.loFreq; // every SetupField has a key: not reached
}

// Why readSetup refused the field's text.
std::string reasonFor(const SetupFault& fault, const std::string& text)
{
    // Checked in this order: text that is no number, then a count out of range, then a value
    // beyond single precision, with Beyond naming which derived values it pushes there.
    if (!readStrict(text))
        return "is not a number";
    if (const auto max = countMax(fault.field))
        return outOfRange(*max);
    switch (fault.beyond) {
    case SetupFault::Beyond::RfPoints: return "puts RF points beyond single precision";
    case SetupFault::Beyond::LoHarmonics: return "puts LO harmonics beyond single precision";
    case SetupFault::Beyond::Products: return "puts mixing products beyond single precision";
    case SetupFault::Beyond::Value: break;
    }
    return "is beyond single precision";
}

InputFault faultAt(SetupField field, const std::string& reason, const AnalysisSetup& setup,
                   const SetupOptions& sources)
{
    return {sources.sourceOf(field) + ": \"" + textOf(setup, field) + "\" " + reason};
}

std::optional<InputFault> checkCounts(const AnalysisSetup& setup, const SetupOptions& sources)
{
    for (const CountField& count : CountFields) {
        // readSetup has read it already, so it is a number.
        const double value = readStrict(textOf(setup, count.field)).value_or(0);
        // Counts are checked in CountFields order and the first bad one is reported: steps "2.5"
        // gives "is not a whole number", steps "-1" gives the out-of-range text with MaxSteps.
        if (value != std::trunc(value))
            return faultAt(count.field, "is not a whole number", setup, sources);
        if (value < 0)
            return faultAt(count.field, outOfRange(count.max), setup, sources);
    }
    return std::nullopt;
}

} // namespace

std::variant<Analysis, InputFault> analyseInputs(const AnalysisSetup& setup, const SetupOptions& sources)
{
    const auto read = readSetup(setup);
    if (const auto* fault = std::get_if<SetupFault>(&read))
        return faultAt(fault->field, reasonFor(*fault, textOf(setup, fault->field)), setup, sources);
    if (auto fault = checkCounts(setup, sources))
        return *fault;
    // Solved as the window and every export solve it; it reads as above.
    return std::get<Analysis>(analyse(setup));
}

} // namespace orvex::cli
