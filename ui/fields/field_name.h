#pragma once

#include <string>

class QWidget;

namespace orvex {

// A field in the user's words, from the captions on screen: the caption
// beside it, then the frame or window it stands in ("LO Power in Local
// Oscillator Input", "Conversion Loss (db) in Mixer Parameters").
std::string fieldName(const QWidget& field);

} // namespace orvex
