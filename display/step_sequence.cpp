/*
 * Carries out one "+" or "-" click. The pointer is read from the host's label, and stepForward or
 * stepBack turns it into a point. That point is drawn on the analyzer and the grid, and the RF
 * text and the new pointer are written back. Between clicks the pointer is kept only as the
 * label's text.
 */
#include "step_sequence.h"

#include "conversions.h"
#include "step_pointer.h"

#include <string>

namespace orvex {

StepSequence::StepSequence(AnalyzerDrawing& drawing, SpurGrid& grid, StepHost& host)
    : drawing_(drawing)
    , grid_(grid)
    , host_(host)
{
}

int StepSequence::run(const StepRequest& request, StepState state)
{
    host_.setCrosshair();
    drawing_.PlaceMarkers(request.marker1, request.marker2, state.markers, state.solved);

    // A label holding no number reads as pointer 0.
    const int pointer = stepPointerFromText(host_.stepPointerText());
    const int numSteps = state.solved.numSteps;
    const StepChoice choice = request.direction == StepDirection::Forward
        ? stepForward(pointer, numSteps)
        : stepBack(pointer, numSteps);
    const int k = choice.point;

    drawing_.ShowStep(state.matrix, k, state.solved, request.unit);
    computePoint(state.matrix, k, state.solved.loFreq, request.nMax, request.mMax);
    grid_.ShowPoint(state.matrix, k, true,
                    PointFill{state.solved.dispStart, state.solved.dispStop, request.nMax,
                              request.mMax, request.sumOnly});

    const std::string rfText = freqWithUnit(state.matrix.rfFreq[k], request.unit);
    host_.setRFDisplayText(rfText);
    host_.showWorkingText(rfText);
    host_.setStepPointerText(stepPointerText(choice.pointer));
    return k;
}

} // namespace orvex
