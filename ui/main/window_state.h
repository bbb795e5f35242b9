#pragma once

#include "freq_unit.h"
#include "level_source.h"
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
    LevelSource levelSource; // the built-in model, or a loaded spur table
    std::unique_ptr<SpurMatrix> matrix = std::make_unique<SpurMatrix>();
};

} // namespace orvex
