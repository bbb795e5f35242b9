#pragma once

#include "analyzer_drawing.h"
#include "freq_unit.h"
#include "solver.h"
#include "spur_grid.h"
#include "spur_matrix.h"
#include "step_host.h"

namespace orvex {

enum class StepDirection { Forward, Back }; // "+", "-"

// What the step reads from the window's controls when it is clicked.
struct StepRequest {
    StepDirection direction = StepDirection::Forward;
    float marker1 = 0; // txtMarker1, already read strictly by the caller
    float marker2 = 0; // txtMarker2
    int nMax = 0;      // cboLOHar
    int mMax = 0;      // cboRFHar
    bool sumOnly = false;
    FreqUnit unit = FreqUnit::GHz;
};

// The window's analysis state a step reads and writes.
struct StepState {
    SpurMatrix& matrix;
    const SolvedState& solved;
    MarkerFreqs& markers;
};

// One click of "+" or "-": crosshair, PlaceMarkers, ShowStep(k), the products
// of point k recomputed with the solved LO, ShowPoint(k, clearing first), the
// RF frequency into txtRFDisFreq and lblWorking2, and the pointer moved on.
class StepSequence {
public:
    StepSequence(AnalyzerDrawing& drawing, SpurGrid& grid, StepHost& host);

    // Returns the point shown.
    int run(const StepRequest& request, StepState state);

private:
    AnalyzerDrawing& drawing_;
    SpurGrid& grid_;
    StepHost& host_;
};

} // namespace orvex
