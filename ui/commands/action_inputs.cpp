/*
 * Reads the numbers a step or a sweep needs from the window. Each failed read goes through refuse,
 * which shows the numeric check box and sends the focus back into that control before the caller
 * gets an empty result.
 */
#include "action_inputs.h"

#include "conversions.h"
#include "focus_watcher.h"
#include "main_form.h"
#include "messages.h"
#include "spur_matrix.h"

#include <QComboBox>
#include <QLineEdit>

namespace orvex {

namespace {

void refuse(QWidget& control, MessageSink& messages, FocusWatcher& focus)
{
    messages.show(numericCheckMessage());
    focus.sendBack(&control);
}

std::optional<float> readMarker(QLineEdit& field, MessageSink& messages, FocusWatcher& focus)
{
    const std::optional<float> value = readStrictSingle(field.text().toStdString());
    if (!value)
        refuse(field, messages, focus);
    return value;
}

} // namespace

std::optional<MarkerFreqs> readMarkerFields(const MainForm& form, MessageSink& messages, FocusWatcher& focus)
{
    const std::optional<float> marker1 = readMarker(*form.txtMarker1, messages, focus);
    if (!marker1)
        return std::nullopt;
    // Marker 2 is read only after marker 1 has read, so one bad field shows one box.
    const std::optional<float> marker2 = readMarker(*form.txtMarker2, messages, focus);
    if (!marker2)
        return std::nullopt;
    return MarkerFreqs{*marker1, *marker2};
}

std::optional<int> readHarmonicList(QComboBox& list, MessageSink& messages, FocusWatcher& focus)
{
    const std::optional<std::int16_t> harmonic = readInt16(list.currentText().toStdString());
    // A number above MaxGridHarmonic is refused the same way as text that does not read as a
    // number.
    if (!harmonic || *harmonic > MaxGridHarmonic) {
        refuse(list, messages, focus);
        return std::nullopt;
    }
    return *harmonic;
}

} // namespace orvex
