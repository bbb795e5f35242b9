#pragma once

namespace orvex {

// orvex --self-check: builds and shows the main window as a start does, opens
// the help file in the help window, and reports on standard output what came
// up and which help file was read. Boxes the windows would raise are written
// to standard error instead, so nothing waits for a user. Returns 0 when both
// windows came up on screen, 1 when not.
int runSelfCheck();

} // namespace orvex
