#pragma once

#include "analyzer_surface.h"
#include "freq_unit.h"
#include "solver.h"
#include "spur_matrix.h"

#include <optional>

namespace orvex {

// Marker1Freq and Marker2Freq as the window keeps them.
struct MarkerFreqs {
    float marker1 = 0;
    float marker2 = 0;
};

// The two drawing operations of the analyzer screen. Every change is
// repainted at once, since a sweep draws a whole pass inside one click.
//
// With a zero-width solved display range no frequency has an X: lines and
// markers keep their places (and stay hidden if they were), while the
// readouts still change.
class AnalyzerDrawing {
public:
    explicit AnalyzerDrawing(AnalyzerSurface& surface);

    // Stores the marker frequencies (already read from txtMarker1 and
    // txtMarker2) into `stored`, then shows and places Mrkr1 and then Mrkr2
    // for the solved display range.
    void PlaceMarkers(float marker1, float marker2, MarkerFreqs& stored, const SolvedState& solved);

    // Draws RF point s: the 1 x 1 difference and sum readouts ("##0.00"), the
    // RF readout with its unit, then all 71 product lines in table order,
    // each shown and moved to its frequency. Heights are not touched. An s
    // outside 0 to MaxSteps draws nothing.
    void ShowStep(const SpurMatrix& matrix, int s, const SolvedState& solved, FreqUnit unit);

private:
    static void place(LineShape& line, std::optional<float> x);

    AnalyzerSurface& surface_;
};

} // namespace orvex
