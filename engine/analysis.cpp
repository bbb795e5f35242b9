/*
 * Reads the setup texts into values and builds an Analysis from them. readSetup lets planSolve
 * read the solve's fields first, then reads each remaining field strictly and returns a fault for
 * the first that fails. Analysis fills its own heap-held SpurMatrix once, when it is constructed.
 * Every lookup is then gated by pointCount, nMax and mMax, so only the block that solve computed
 * is answered.
 */
#include "analysis.h"

#include "conversions.h"

#include <algorithm>
#include <limits>

namespace orvex {

std::variant<SetupValues, SetupFault> readSetup(const AnalysisSetup& setup)
{
    const auto planned = planSolve(setup);
    if (const auto* fault = std::get_if<SetupFault>(&planned))
        return *fault;
    SetupValues values;
    values.plan = std::get<SolvePlan>(planned);

    // The powers and the RF isolation are read as doubles; the markers, the conversion loss and
    // the LO isolation are parsed straight to single precision.
    const auto loPower = readStrict(setup.loPower);
    if (!loPower) return SetupFault{SetupField::LOPower};
    const auto rfPower = readStrict(setup.rfPower);
    if (!rfPower) return SetupFault{SetupField::RFPower};
    const auto marker1 = readStrictSingle(setup.marker1);
    if (!marker1) return SetupFault{SetupField::Marker1};
    const auto marker2 = readStrictSingle(setup.marker2);
    if (!marker2) return SetupFault{SetupField::Marker2};
    const auto convLoss = readStrictSingle(setup.convLoss);
    if (!convLoss) return SetupFault{SetupField::ConvLoss};
    const auto rfIsolation = readStrict(setup.rfIsolation);
    if (!rfIsolation) return SetupFault{SetupField::RFIsolation};
    const auto loIsolation = readStrictSingle(setup.loIsolation);
    if (!loIsolation) return SetupFault{SetupField::LOIsolation};

    values.drive = LevelInputs{*loPower, *rfPower, *convLoss, *rfIsolation, *loIsolation};
    values.marker1 = *marker1;
    values.marker2 = *marker2;
    values.sumOnly = setup.sumOnly;
    values.unit = setup.unit;
    return values;
}

Analysis::Analysis(const SolvePlan& plan, const ProductLevels& levels, bool sumOnly, FreqUnit unit)
    : plan_(plan), levels_(levels), sumOnly_(sumOnly), unit_(unit), matrix_(std::make_unique<SpurMatrix>())
{
    // The solved state is local and discarded; only the matrix filled by applySolve is kept.
    SolvedState solved;
    applySolve(plan_, *matrix_, solved);
}

int Analysis::pointCount() const
{
    // A numSteps n within MaxSteps gives n + 1 points, 0 to n; a negative count gives none.
    return plan_.numSteps < 0 ? 0 : std::min<int>(plan_.numSteps, MaxSteps) + 1;
}

int Analysis::nMax() const
{
    // Clamped to -1, so a negative limit makes holds false for every N or M.
    return std::clamp(plan_.nMax, -1, MaxHarmonic);
}

int Analysis::mMax() const
{
    return std::clamp(plan_.mMax, -1, MaxHarmonic);
}

bool Analysis::holds(int point, int n, int m) const
{
    return point >= 0 && point < pointCount() && n >= 0 && n <= nMax() && m >= 0 && m <= mMax();
}

float Analysis::rf(int point) const
{
    if (point < 0 || point >= pointCount())
        return std::numeric_limits<float>::quiet_NaN();
    return matrix_->rfFreq[point];
}

Product Analysis::product(int point, int n, int m, ProductKind kind) const
{
    if (!holds(point, n, m))
        return {std::numeric_limits<float>::quiet_NaN(), false};
    const auto& plane = kind == ProductKind::Sum ? matrix_->sumSpur[point] : matrix_->diffSpur[point];
    const float frequency = plane[n][m];
    return {frequency, inDisplayRange(frequency)};
}

bool Analysis::inDisplayRange(float frequency) const
{
    // Both ends are inclusive; with dispStart above dispStop nothing is in range, and a NaN
    // frequency never is.
    return plan_.dispStart <= frequency && frequency <= plan_.dispStop;
}

std::variant<Analysis, SetupFault> analyse(const AnalysisSetup& setup)
{
    const auto read = readSetup(setup);
    if (const auto* fault = std::get_if<SetupFault>(&read))
        return *fault;
    const SetupValues& values = std::get<SetupValues>(read);
    // Levels come from builtInLevels on the drive figures read here; the markers that were read
    // are not passed on.
    return Analysis(values.plan, builtInLevels(values.drive), values.sumOnly, values.unit);
}

} // namespace orvex
