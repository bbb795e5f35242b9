/*
 * Checks the main window against rules after each simulated user event and gathers broken rules as
 * fault texts. before() records the frequency fields, the program-filled fields, the RF display
 * field and the step pointer. after() compares the window against that record and runs every
 * check. The checks cover: no modal or real message box open, no stepping button enabled once the
 * matrix inputs changed since the last solve, well-formed grid cells and readouts, drawn lines
 * near the screen, no inf or nan in the tool windows, the step pointer in range, and no message
 * repeated too often. Staleness and the steps text at the last solve carry over between events.
 */
#include "window_invariants.h"

#include "fuzz_check.h"

#include "analyzer_geometry.h"
#include "analyzer_widget.h"
#include "conversions.h"
#include "line_shape_object.h"
#include "main_form.h"
#include "main_window.h"
#include "message_sink.h"
#include "numeric_check_rule.h"
#include "spur_chart_access.h"
#include "spur_chart_window.h"
#include "spur_table_command.h"
#include "spur_grid_model.h"
#include "step_pointer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace orvex::test {

namespace {

// The frequency fields a solve reads the matrix from.
constexpr const char* MatrixFields[] = {"txtLOFreq", "txtRFStart", "txtRFStop", "txtIFStart", "txtIFStop"};
// Fields the program writes: the auto-fills and "Use this plan" (with the LO),
// and the RF frequency of a solve or a step.
constexpr const char* FillFields[] = {"txtIFStart", "txtIFStop", "txtMarker1", "txtMarker2",
                                      "txtRFStart", "txtRFStop",  "txtLOFreq"};
// A message shown four times in one event is a fault; three times is still allowed.
constexpr int MaxRepeats = 3;

// Splits at the last blank: "16.5 GHz" gives number "16.5" and unit "GHz" and passes, while
// "16.5GHz" has no blank and fails.
bool isFreqText(const std::string& text)
{
    const auto blank = text.rfind(' ');
    if (blank == std::string::npos)
        return false;
    const std::string unit = text.substr(blank + 1);
    return fuzz::isNumberText(std::string_view(text).substr(0, blank)) &&
           (unit == "GHz" || unit == "MHz" || unit == "KHz");
}

// "37.50GHz" or "1.00<F>": the pointer readout.
bool isPointerText(const std::string& text)
{
    // Every tag is three characters, so dropping three leaves the number, as "37.50" from
    // "37.50GHz". A size above three keeps at least one character before the tag.
    for (const char* tag : {"GHz", "MHz", "KHz", "<F>"})
        if (text.size() > 3 && text.ends_with(tag) && fuzz::isFixed2Text(std::string_view(text).substr(0, text.size() - 3)))
            return true;
    return false;
}

// "inf" or "nan" as a word of its own, in any case; only "nan" where an
// infinite number may show.
bool showsNonNumber(const QString& text, bool infinityAllowed)
{
    // The neighbours must be non-letters, so "-inf" and "NaN" match while "info" does not.
    static const QRegularExpression any(QStringLiteral("(^|[^A-Za-z])(inf|nan)($|[^A-Za-z])"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nan(QStringLiteral("(^|[^A-Za-z])nan($|[^A-Za-z])"),
                                        QRegularExpression::CaseInsensitiveOption);
    return (infinityAllowed ? nan : any).match(text).hasMatch();
}

void checkWindowTexts(const QWidget* window, std::vector<std::string>& faults)
{
    if (!window)
        return;
    // Only the list named grdSpurLevels may show infinity; every other table in the window rejects
    // both inf and nan.
    for (const QTableWidget* list : window->findChildren<QTableWidget*>()) {
        // A level is in dB of a power: a drive typed as 1e308 dBm takes some
        // past the largest double, and they show as "-inf" or "inf".
        const bool levels = list->objectName() == "grdSpurLevels";
        // Empty positions have no item, so a null cell is skipped.
        for (int r = 0; r < list->rowCount(); ++r)
            for (int c = 0; c < list->columnCount(); ++c)
                if (const QTableWidgetItem* cell = list->item(r, c); cell && showsNonNumber(cell->text(), levels))
                    faults.push_back(list->objectName().toStdString() + " cell " + std::to_string(r) + ", " +
                                     std::to_string(c) + ": " + cell->text().toStdString());
    }
    // Labels never allow infinity.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (showsNonNumber(label->text(), false))
            faults.push_back(label->objectName().toStdString() + ": " + label->text().toStdString());
}

// NaN and infinity fail std::isfinite, so they count as off screen as well.
bool nearScreen(float coordinate)
{
    return std::isfinite(coordinate) && std::fabs(coordinate) <= OffScreenLimitTwips;
}

} // namespace

// stepsAtSolve_ starts at the current steps text, so a list left untouched since construction
// never counts as stale.
WindowInvariants::WindowInvariants(const MainWindow& window)
    : window_(window), stepsAtSolve_(window.form().cboSteps->currentText())
{
}

// A line edit is looked up before a label. A name found as neither gives an empty text, which then
// equals an empty recorded value.
QString WindowInvariants::text(const char* name) const
{
    if (const auto* field = window_.findChild<QLineEdit*>(QString::fromLatin1(name)))
        return field->text();
    if (const auto* label = window_.findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    return {};
}

bool WindowInvariants::steppingDisabled() const
{
    const MainForm& f = window_.form();
    return !f.cmdSweep->isEnabled() && !f.cmdSingleStep->isEnabled() && !f.cmdSTEPBACK->isEnabled();
}

void WindowInvariants::before()
{
    // Clearing drops values left from the previous event. Names listed in both MatrixFields and
    // FillFields just take the same key twice.
    before_.clear();
    for (const char* name : MatrixFields)
        before_[name] = text(name);
    for (const char* name : FillFields)
        before_[name] = text(name);
    before_["txtRFDisFreq"] = text("txtRFDisFreq");
    before_["lblStepPointer"] = text("lblStepPointer");
}

std::vector<std::string> WindowInvariants::after(const UserEvent& event, const QWidget* typedInto,
                                                 const std::vector<Message>& shown)
{
    // Every check runs and appends, so an empty list means the event broke no rule.
    std::vector<std::string> faults;
    checkAnswers(faults);
    checkStaleness(event, faults);
    // An opened setup puts back the texts it was saved with, typed or not.
    const bool opened = event.kind == EventKind::Menu && event.target == "mnuOpenSetup";
    checkTexts(typedInto, opened, faults);
    checkLines(faults);
    checkToolWindows(faults);
    checkStepPointer(event, faults);
    checkBoxes(shown, faults);
    return faults;
}

// Every box goes through the recorder, so nothing modal may be left open.
void WindowInvariants::checkAnswers(std::vector<std::string>& faults) const
{
    // Any box should go to the recorder instead of opening, so a modal widget or visible
    // QMessageBox still open is a fault.
    if (QWidget* modal = QApplication::activeModalWidget())
        faults.push_back("a modal window is open: " + modal->objectName().toStdString());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && qobject_cast<QMessageBox*>(top))
            faults.push_back("a real message box is open: " + qobject_cast<QMessageBox*>(top)->text().toStdString());
    if (!window_.isVisible())
        faults.push_back("the main window is gone");
}

void WindowInvariants::checkStaleness(const UserEvent& event, std::vector<std::string>& faults)
{
    const MainForm& f = window_.form();
    // A calculate click that leaves stepping enabled counts as a solve: it clears staleness and
    // records the steps text. A click that leaves stepping disabled falls through to the checks
    // below.
    if (event.kind == EventKind::Click && event.target == "cmdCalculate" && !steppingDisabled()) {
        stale_ = false;
        stepsAtSolve_ = f.cboSteps->currentText();
        return;
    }
    // stale_ is never cleared here, so once a matrix field changes, every later event is stale
    // until the next counted solve.
    for (const char* name : MatrixFields)
        if (text(name) != before_[name])
            stale_ = true;
    // A steps list changed since the solve is stale once the focus has left it.
    if (f.cboSteps->currentText() != stepsAtSolve_ && window_.focusWidget() != f.cboSteps)
        stale_ = true;
    // While stale, even one enabled stepping button is a fault.
    if (stale_ && !steppingDisabled())
        faults.push_back("a stepping button is enabled after an edit of the matrix inputs");
}

void WindowInvariants::checkTexts(const QWidget* typedInto, bool opened, std::vector<std::string>& faults) const
{
    const SpurGridModel& cells = window_.gridCells();
    for (int r = 0; r < SpurGridModel::Size; ++r) {
        for (int c = 0; c < SpurGridModel::Size; ++c) {
            const std::string cell = cells.cellText(r, c);
            // Row 0 and column 0 are headers and need only be free of "inf" and "nan"; inner cells
            // must be fixed two-decimal text, and any cell may be empty.
            const bool header = r == 0 || c == 0;
            const bool fine = cell.empty() || (header ? !cell.empty() && cell.find("inf") == std::string::npos &&
                                                            cell.find("nan") == std::string::npos
                                                      : fuzz::isFixed2Text(cell));
            if (!fine)
                faults.push_back("grid cell " + std::to_string(r) + ", " + std::to_string(c) + ": " + cell);
        }
    }
    const std::string diff = text("lblIfDisFreq").toStdString();
    const std::string sum = text("lblIFSUM").toStdString();
    const std::string rf = window_.analyzer().rfReadout()->text().toStdString();
    const std::string working = text("lblWorking2").toStdString();
    // Each readout may still show its caption, as before anything is computed.
    if (diff != "Diff Spur" && !fuzz::isFixed2Text(diff))
        faults.push_back("Diff Spur readout: " + diff);
    if (sum != "Sum Spur" && !fuzz::isFixed2Text(sum))
        faults.push_back("Sum Spur readout: " + sum);
    if (rf != "RF Frequency" && !isFreqText(rf) && !isPointerText(rf))
        faults.push_back("RF readout: " + rf);
    if (!working.empty() && !isFreqText(working))
        faults.push_back("lblWorking2: " + working);
    const QString mode = text("lblMOUSEPOINTER");
    if (mode != "0" && mode != "1")
        faults.push_back("lblMOUSEPOINTER: " + mode.toStdString());

    // A field that changed without being typed into was written by the program.
    const auto writtenByProgram = [&](const char* name) {
        const auto* field = window_.findChild<QLineEdit*>(QString::fromLatin1(name));
        // A field the event typed into does not count as written by the program, even when its
        // text changed.
        return field != typedInto && field->text() != before_.at(name);
    };
    for (const char* name : FillFields)
        if (!opened && writtenByProgram(name) && (!fuzz::isNumberText(text(name).toStdString()) || !leaveCheckReading(text(name))))
            faults.push_back(std::string(name) + " filled with " + text(name).toStdString());
    const std::string rfField = text("txtRFDisFreq").toStdString();
    // The RF display field may also be emptied; a nonempty written value must be a number, a blank
    // and a known unit.
    if (writtenByProgram("txtRFDisFreq") && !rfField.empty() && !isFreqText(rfField))
        faults.push_back("txtRFDisFreq: " + rfField);
}

void WindowInvariants::checkLines(std::vector<std::string>& faults) const
{
    for (const LineShapeObject* line : window_.analyzer().findChildren<LineShapeObject*>()) {
        // Each end coordinate of every line shape on the analyzer must be finite and within
        // OffScreenLimitTwips.
        if (!nearScreen(line->x1()) || !nearScreen(line->x2()) || !nearScreen(line->y1()) || !nearScreen(line->y2()))
            faults.push_back(line->objectName().toStdString() + " at " + singleToText(line->x1()) + ", " +
                             singleToText(line->y1()) + " - " + singleToText(line->x2()) + ", " +
                             singleToText(line->y2()));
    }
}

void WindowInvariants::checkToolWindows(std::vector<std::string>& faults) const
{
    // The chart and table windows get the same inf and nan scan, through their top-level windows.
    checkWindowTexts(window_.spurChart().window(), faults);
    checkWindowTexts(window_.spurTable().window(), faults);
}

// A solve with fewer steps leaves the pointer where it was; the next step
// starts again from point 0. After a step it lies within the solved points.
void WindowInvariants::checkStepPointer(const UserEvent& event, std::vector<std::string>& faults) const
{
    const QString pointerText = text("lblStepPointer");
    const int pointer = stepPointerFromText(pointerText.toStdString());
    // The text must come back unchanged from parsing and reformatting, and the pointer must lie in
    // 0 to MaxSteps + 1.
    if (pointerText.toStdString() != stepPointerText(pointer) || pointer < 0 || pointer > MaxSteps + 1)
        faults.push_back("step pointer " + pointerText.toStdString());
    const bool stepButton = event.kind == EventKind::Click &&
                            (event.target == "cmdSingleStep" || event.target == "cmdSTEPBACK");
    const bool bandClick = event.kind == EventKind::ChartClick && event.target == "lstFreeBands";
    // A step or band click counts only if it actually moved the pointer text.
    const bool stepped = (stepButton || bandClick) && pointerText != before_.at("lblStepPointer");
    // With 5 solved steps, lastPoint is 5 and a moved pointer must lie in 1 to 6. numSteps is
    // first clamped to 0 to MaxSteps.
    const int lastPoint = std::clamp<int>(window_.session().solvedState().numSteps, 0, MaxSteps);
    if (stepped && (pointer < 1 || pointer > lastPoint + 1))
        faults.push_back("step pointer " + pointerText.toStdString() + " after a step, with " +
                         std::to_string(lastPoint) + " steps");
}

void WindowInvariants::checkBoxes(const std::vector<Message>& shown, std::vector<std::string>& faults)
{
    for (const Message& message : shown) {
        // Counting uses Message equality, so identical repeats add up even when other messages
        // come between them.
        const auto times = std::count(shown.begin(), shown.end(), message);
        if (times > MaxRepeats) {
            faults.push_back("\"" + message.text + "\" shown " + std::to_string(times) + " times");
            // Returns after the first repeated message, so an event adds at most one such fault.
            return;
        }
    }
}

} // namespace orvex::test
