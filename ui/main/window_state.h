#pragma once

#include "freq_unit.h"
#include "product_levels.h"
#include "solver.h"
#include "spur_matrix.h"

#include <memory>

namespace orvex {

// The analysis state of the main window, alive as long as the window.
struct WindowState {
    SolvedState solved; // LOFreq, NumSteps, RFStepSize, DispStart, DispStop
    FreqUnit currentUnit = FreqUnit::GHz;
    float convLoss = 0;    // dB, from frmMixer
    float loIsolation = 0; // dB, from frmMixer
    float marker1Freq = 0;
    float marker2Freq = 0;
    float pointerFreq = 0;
    std::unique_ptr<SpurMatrix> matrix = std::make_unique<SpurMatrix>();
    bool hasSolved = false;
    int pointOnScreen = -1;  // the RF point the analyzer lines show; -1 before the first
    ProductLevels levels;    // the levels the lines were last given
};

} // namespace orvex
