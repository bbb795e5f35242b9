#include "solver.h"

#include "conversions.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvex {

namespace {

std::optional<std::int16_t> readSteps(const std::string& text)
{
    const auto steps = readInt16(text);
    if (!steps || *steps > MaxSteps) {
        return std::nullopt;
    }
    return steps;
}

// A negative harmonic is accepted: its loop simply runs zero times.
std::optional<std::int16_t> readHarmonic(const std::string& text)
{
    const auto harmonic = readInt16(text);
    if (!harmonic || *harmonic > MaxGridHarmonic) {
        return std::nullopt;
    }
    return harmonic;
}

float stepSize(std::int16_t numSteps, double rfStart, double rfStop)
{
    float size = 0;
    if (numSteps != 0) {
        size = toSingle((rfStop - rfStart) / numSteps);
    }
    if (numSteps < 1) {
        size = 0;
    }
    return size;
}

bool fitsSingle(double value)
{
    return std::isfinite(toSingle(value));
}

// RF point i as applySolve forms it: the offset is a single-precision
// product, added to the start in double and rounded once to single
// precision.
float rfPoint(double rfStart, float rfStepSize, int i)
{
    const float offset = static_cast<float>(i) * rfStepSize;
    return toSingle(rfStart + static_cast<double>(offset));
}

// Every point the solve will store can be shown; the step size itself is
// checked too, since a step reads it back.
bool bandFitsSingle(double rfStart, float rfStepSize, std::int16_t numSteps)
{
    if (!std::isfinite(rfStepSize)) {
        return false;
    }
    const int lastPoint = std::min<int>(numSteps, MaxSteps);
    for (int i = 0; i <= lastPoint; ++i) {
        if (!std::isfinite(rfPoint(rfStart, rfStepSize, i))) {
            return false;
        }
    }
    return true;
}

// N x LO up to the highest harmonic computed stays finite.
bool loHarmonicsFitSingle(float loFreq, std::int16_t nMax)
{
    const int lastN = std::min<int>(nMax, MaxHarmonic);
    return lastN < 1 || std::isfinite(static_cast<float>(lastN) * loFreq);
}

// Every sum and difference computePoint would store for one RF point at
// these limits is finite. Rounding is monotonic, so no product of the block
// is larger in magnitude than the larger of the sum and the difference at the
// highest N and M: that corner stands for the whole block.
bool productsFitSingle(float loFreq, float rfFreq, int nMax, int mMax)
{
    const int lastN = std::min(nMax, MaxHarmonic);
    const int lastM = std::min(mMax, MaxHarmonic);
    if (lastN < 0 || lastM < 0) {
        return true; // nothing is computed
    }
    const SingleProducts corner = singleProducts(lastN, loFreq, lastM, rfFreq);
    return std::isfinite(corner.sum) && std::isfinite(corner.difference);
}

// The first RF point of the band whose products do not fit: RF start's own,
// or a later point's, which is reported at RF stop as the band's points are.
std::optional<SetupField> bandProductsFault(const SolvePlan& plan)
{
    const int lastPoint = std::min<int>(plan.numSteps, MaxSteps);
    for (int i = 0; i <= lastPoint; ++i) {
        if (!productsFitSingle(plan.loFreq, rfPoint(plan.rfStart, plan.rfStepSize, i), plan.nMax, plan.mMax)) {
            return i == 0 ? SetupField::RFStart : SetupField::RFStop;
        }
    }
    return std::nullopt;
}

} // namespace

std::variant<SolvePlan, SetupFault> planSolve(const AnalysisSetup& setup)
{
    const auto loFreq = readStrictSingle(setup.loFreq);
    const auto loHarmonics = readHarmonic(setup.loHarmonics);
    const auto rfStart = readStrict(setup.rfStart);
    const auto steps = readSteps(setup.steps);
    // RF stop is only divided into steps when there are any; with a steps
    // text that cannot be read it is still checked, in field order.
    const bool needsStop = !steps || *steps != 0;
    const auto rfStop = needsStop ? readStrict(setup.rfStop) : std::optional<double>(0);
    const auto rfHarmonics = readHarmonic(setup.rfHarmonics);
    const auto dispStart = readStrictSingle(setup.dispStart);
    const auto dispStop = readStrictSingle(setup.dispStop);

    // A value that reads but would only ever show as "inf" or "nan" is a
    // fault of the field it comes from. The band's points depend on the
    // steps, so they are checked once the steps have been read.
    if (!loFreq) return SetupFault{SetupField::LOFreq};
    if (!loHarmonics) return SetupFault{SetupField::LOHarmonics};
    if (!loHarmonicsFitSingle(*loFreq, *loHarmonics))
        return SetupFault{SetupField::LOFreq, SetupFault::Beyond::LoHarmonics};
    if (!rfStart || !fitsSingle(*rfStart)) return SetupFault{SetupField::RFStart};
    if (!rfStop || !fitsSingle(*rfStop)) return SetupFault{SetupField::RFStop};
    if (!steps) return SetupFault{SetupField::Steps};
    const float rfStepSize = stepSize(*steps, *rfStart, *rfStop);
    if (!bandFitsSingle(*rfStart, rfStepSize, *steps))
        return SetupFault{SetupField::RFStop, SetupFault::Beyond::RfPoints};
    if (!rfHarmonics) return SetupFault{SetupField::RFHarmonics};

    SolvePlan plan;
    plan.numSteps = *steps;
    plan.rfStepSize = rfStepSize;
    plan.rfStart = *rfStart;
    plan.loFreq = *loFreq;
    plan.nMax = *loHarmonics;
    plan.mMax = *rfHarmonics;
    // The products need both harmonic limits, so they are checked once the
    // RF harmonics have been read.
    if (const auto fault = bandProductsFault(plan)) return SetupFault{*fault, SetupFault::Beyond::Products};
    if (!dispStart) return SetupFault{SetupField::DispStart};
    if (!dispStop) return SetupFault{SetupField::DispStop};
    plan.dispStart = *dispStart;
    plan.dispStop = *dispStop;
    return plan;
}

void applySolve(const SolvePlan& plan, SpurMatrix& matrix, SolvedState& state)
{
    state.numSteps = plan.numSteps;
    state.rfStepSize = plan.rfStepSize;
    state.loFreq = plan.loFreq;
    state.dispStart = plan.dispStart;
    state.dispStop = plan.dispStop;

    const int lastPoint = std::min<int>(plan.numSteps, MaxSteps);
    for (int i = 0; i <= lastPoint; ++i) {
        matrix.rfFreq[i] = rfPoint(plan.rfStart, plan.rfStepSize, i);
        computePoint(matrix, i, plan.loFreq, plan.nMax, plan.mMax);
    }
}

std::optional<SetupField> stepLimitFault(const SpurMatrix& matrix, int numSteps, float loFreq, int nMax, int mMax)
{
    const int lastPoint = std::clamp(numSteps, 0, MaxSteps);
    for (int k = 0; k <= lastPoint; ++k) {
        if (!productsFitSingle(loFreq, matrix.rfFreq[k], nMax, mMax)) {
            // With no RF at all, N x LO alone is too large.
            return productsFitSingle(loFreq, 0, nMax, mMax) ? SetupField::RFHarmonics : SetupField::LOHarmonics;
        }
    }
    return std::nullopt;
}

void computePoint(SpurMatrix& matrix, int k, float loFreq, int nMax, int mMax)
{
    if (k < 0 || k > MaxSteps) {
        return;
    }
    const float rfFreq = matrix.rfFreq[k];
    const int lastN = std::min(nMax, MaxHarmonic);
    const int lastM = std::min(mMax, MaxHarmonic);
    auto& sums = matrix.sumSpur[k];
    auto& diffs = matrix.diffSpur[k];
    for (int n = 0; n <= lastN; ++n) {
        for (int m = 0; m <= lastM; ++m) {
            const SingleProducts products = singleProducts(n, loFreq, m, rfFreq);
            sums[n][m] = products.sum;
            diffs[n][m] = products.difference;
        }
    }
}

} // namespace orvex
