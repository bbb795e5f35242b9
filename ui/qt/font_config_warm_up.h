#pragma once

#include <thread>

namespace orvex {

// Reading the system's font configuration takes a few milliseconds that the
// window's first text would otherwise wait for. Made before the application,
// this reads it on a second thread while the application connects to the
// display. finish() (or going out of scope) waits for it, so that the font
// database finds it ready rather than reading it a second time.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();

    void finish();

private:
    std::jthread thread_;
};

} // namespace orvex
