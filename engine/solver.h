#pragma once

#include "analysis_setup.h"
#include "spur_matrix.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <variant>

namespace orvex {

// What the last successful solve stored; all 0 before the first one.
struct SolvedState {
    float loFreq = 0;
    std::int16_t numSteps = 0;
    float rfStepSize = 0;
    float dispStart = 0;
    float dispStop = 0;
};

// The inputs a solve reads, in the order the window's focus visits them, so
// that the first fault reported is the first one the user meets; then the
// inputs only a complete reading of the setup needs (readSetup).
enum class SetupField {
    LOFreq, LOHarmonics, RFStart, RFStop, Steps, RFHarmonics, DispStart, DispStop,
    LOPower, RFPower, Marker1, Marker2, ConvLoss, RFIsolation, LOIsolation
};

// Not a number, or beyond the model's limits (steps above MaxSteps, a
// harmonic above MaxGridHarmonic), or a number whose results single precision
// cannot hold: an RF start or stop beyond its range, or a band whose step
// size or any RF point would not be finite (reported at RF stop), or an LO
// whose highest harmonic computed would not be finite. Likewise a sum or
// difference of the solved block (N x LO + M x RF, |N x LO - M x RF|) that
// would not be finite is a fault of the RF field its point comes from: of RF
// start when RF start's own products do not fit, else of RF stop, as for the
// band's points. It is found once the RF harmonics have been read.
struct SetupFault {
    // Why a number that reads is refused, to say so: the value itself, the
    // band's RF points, the LO's harmonics, or the sums and differences.
    enum class Beyond { Value, RfPoints, LoHarmonics, Products };

    SetupField field;
    Beyond beyond = Beyond::Value;
};

// A setup whose texts have all been read: applying it cannot fail.
struct SolvePlan {
    std::int16_t numSteps = 0;
    float rfStepSize = 0;
    double rfStart = 0;
    float loFreq = 0;
    float dispStart = 0;
    float dispStop = 0;
    int nMax = 0;
    int mMax = 0;
};

// Reads every text the solve needs and reports the first fault in SetupField
// order; changes nothing. A fault that needs a later field's value (the LO's
// highest harmonic, the band's steps) is only found once that field reads.
// RF stop is only needed, and only checked, when the steps value is not 0.
// Negative steps and harmonics are accepted: they compute nothing.
std::variant<SolvePlan, SetupFault> planSolve(const AnalysisSetup& setup);

// Stores the plan's values and computes RF points 0 to numSteps, N 0 to nMax,
// M 0 to mMax. No other entry of the matrix is touched. Bounds beyond the
// matrix (a plan built by hand) are clipped to it; negative ones compute
// nothing.
void applySolve(const SolvePlan& plan, SpurMatrix& matrix, SolvedState& state);

// A step recomputes its point with the harmonic lists as they stand, which
// may have grown since the solve. The list that would give a product of a
// stored RF point 0 to numSteps (a negative numSteps counts as 0) that single
// precision cannot hold: LOHarmonics when N x LO alone would not fit, else
// RFHarmonics; nothing when every point fits, as a solve with these lists
// would find.
std::optional<SetupField> stepLimitFault(const SpurMatrix& matrix, int numSteps, float loFreq, int nMax, int mMax);

// One N x M product as the solve computes it, in single precision: N x LO and
// M x RF each rounded, then their sum and the magnitude of their difference.
// Whatever judges a product as the grid shows it computes it here.
struct SingleProducts {
    float sum;
    float difference;
};
inline SingleProducts singleProducts(int n, float loFreq, int m, float rfFreq)
{
    const float lo = static_cast<float>(n) * loFreq;
    const float rf = static_cast<float>(m) * rfFreq;
    return {lo + rf, std::fabs(lo - rf)};
}

// Recomputes the products of RF point k from the stored RF frequency, for N 0
// to nMax and M 0 to mMax (clipped to the matrix). A k outside 0 to MaxSteps
// changes nothing.
void computePoint(SpurMatrix& matrix, int k, float loFreq, int nMax, int mMax);

} // namespace orvex
