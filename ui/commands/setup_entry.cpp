/*
 * Enters a saved analysis setup into the main window and checks beforehand that the window can
 * show it. Two tables pair each text field and each drop-down list of MainForm with the
 * AnalysisSetup text it holds, so both functions walk the same pairs through member pointers.
 * unofferedListValue finds a list value the window cannot show, and enterSetup writes the unit,
 * fields, lists, check boxes and mixer figures.
 */
#include "setup_entry.h"

#include "field_text.h"
#include "main_form.h"
#include "mixer_access.h"
#include "mixer_window.h"
#include "setup_file.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <array>

namespace orvex {

namespace {

using Text = std::string AnalysisSetup::*;

// A member pointer into MainForm for the control and one into AnalysisSetup for its text, so one
// loop serves every pair.
struct FieldEntry {
    QLineEdit* MainForm::*field;
    Text text;
};
struct ListEntry {
    QComboBox* MainForm::*list;
    Text text;
};

// In the window's tab order.
constexpr std::array<FieldEntry, 9> Fields{{
    {&MainForm::txtLOFreq, &AnalysisSetup::loFreq},
    {&MainForm::txtLOPower, &AnalysisSetup::loPower},
    {&MainForm::txtRFStart, &AnalysisSetup::rfStart},
    {&MainForm::txtRFStop, &AnalysisSetup::rfStop},
    {&MainForm::txtRFPower, &AnalysisSetup::rfPower},
    {&MainForm::txtIFStart, &AnalysisSetup::dispStart},
    {&MainForm::txtMarker1, &AnalysisSetup::marker1},
    {&MainForm::txtMarker2, &AnalysisSetup::marker2},
    {&MainForm::txtIFStop, &AnalysisSetup::dispStop},
}};
// unofferedListValue checks the lists in this order, so when several values are unoffered, the one
// reported is that of the earliest list here.
constexpr std::array<ListEntry, 4> Lists{{
    {&MainForm::cboLOHar, &AnalysisSetup::loHarmonics},
    {&MainForm::cboSteps, &AnalysisSetup::steps},
    {&MainForm::cboRFHar, &AnalysisSetup::rfHarmonics},
    {&MainForm::cboSweepSpeed, &AnalysisSetup::sweepSpeed},
}};

// The setup file's name for a text: "steps".
std::string keyOf(Text text)
{
    // Linear search of the setup file's key table; the first entry naming this member gives the
    // name.
    for (const SetupTextKey& key : SetupTextKeys)
        if (key.member == text)
            return std::string(key.key);
    return {};
}

QAction* unitItem(const MainForm& form, FreqUnit unit)
{
    switch (unit) {
    case FreqUnit::GHz: return form.mnuGHz;
    case FreqUnit::MHz: return form.mnuMHz;
    case FreqUnit::KHz: return form.mnuKHz;
    }
    // Reached only for a value outside the three enumerators; such a value falls back to the GHz
    // item.
    return form.mnuGHz;
}

} // namespace

std::optional<std::string> unofferedListValue(const MainForm& form, const AnalysisSetup& setup)
{
    for (const ListEntry& entry : Lists) {
        const std::string& value = setup.*entry.text;
        // findText returns -1 when no item matches. For example, steps "7" with no "7" item gives
        // the reason steps: "7" is not one of the values its list offers.
        if ((form.*entry.list)->findText(QString::fromStdString(value)) < 0)
            return keyOf(entry.text) + ": \"" + value + "\" is not one of the values its list offers";
    }
    return std::nullopt;
}

void enterSetup(MainForm& form, MixerAccess& mixer, const AnalysisSetup& setup)
{
    // Triggering the menu item runs whatever is connected to it, as a menu click would, rather
    // than setting the unit directly.
    unitItem(form, setup.unit)->trigger();
    for (const FieldEntry& entry : Fields)
        writeField(*(form.*entry.field), QString::fromStdString(setup.*entry.text));
    for (const ListEntry& entry : Lists)
        (form.*entry.list)->setCurrentText(QString::fromStdString(setup.*entry.text));
    form.chkSUMONLY->setChecked(setup.sumOnly);
    form.chkSingle->setChecked(setup.singleSweep);
    mixer.startWith({setup.convLoss, setup.rfIsolation, setup.loIsolation});
}

} // namespace orvex
