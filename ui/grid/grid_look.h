#pragma once

class QAbstractScrollArea;

namespace orvex {

// The grid's look in the desktop's style: its lines light grey, and what
// lies beyond the last cell dark grey, the frame and the corner between the
// scroll bars drawn on that grey too. A style sheet would say the same, but
// restyles every part of the view when it is made, a millisecond at start.
void applyGridLook(QAbstractScrollArea& view);

} // namespace orvex
