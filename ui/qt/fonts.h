#pragma once

#include <QFont>

namespace orvex {

// The window's typefaces are named as designed ("Arial Narrow", "Arial
// Rounded MT Bold"); where they are not installed, metric look-alikes stand
// in. Safe to call more than once.
void installFontSubstitutions();

// The font of a form: its family at the given size in points.
QFont formFont(const char* family, double points);

} // namespace orvex
