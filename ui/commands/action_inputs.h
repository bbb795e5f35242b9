#pragma once

#include "analyzer_drawing.h"

#include <optional>

class QComboBox;

namespace orvex {

class FocusWatcher;
class MainForm;
class MessageSink;

// What a step or a sweep reads from the window before it draws anything.
// When a text is not a number the "Numeric Check" box is shown, the focus is
// sent into that control and nothing is returned: the action then does
// nothing else.

// txtMarker1, then txtMarker2, each read strictly in single precision.
std::optional<MarkerFreqs> readMarkerFields(const MainForm& form, MessageSink& messages, FocusWatcher& focus);

// cboLOHar or cboRFHar as a solve reads it: a whole 16-bit number no higher
// than the grid's last harmonic (a negative one computes and shows nothing).
std::optional<int> readHarmonicList(QComboBox& list, MessageSink& messages, FocusWatcher& focus);

} // namespace orvex
