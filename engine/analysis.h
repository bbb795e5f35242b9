#pragma once

#include "analysis_setup.h"
#include "freq_unit.h"
#include "level_model.h"
#include "product_levels.h"
#include "solver.h"
#include "spur_matrix.h"

#include <memory>
#include <optional>
#include <variant>

namespace orvex {

// Every input of an analysis as a value: what readSetup makes of the texts.
struct SetupValues {
    SolvePlan plan;      // band, LO, display range and harmonic limits
    LevelInputs drive;   // the two powers and the three mixer figures
    float marker1 = 0;
    float marker2 = 0;
    bool sumOnly = false;
    FreqUnit unit = FreqUnit::GHz;
};

// The whole setup read at once, or the first field that does not read. The
// solve's own fields come first and in its order (planSolve), then the
// powers, the markers and the mixer figures.
std::variant<SetupValues, SetupFault> readSetup(const AnalysisSetup& setup);

enum class ProductKind { Sum, Difference };

// One product at one RF point.
struct Product {
    float frequency = 0; // single precision, as the window computes it
    bool inDisplayRange = false;
};

// The result of one solve: every RF point and every N x M product within the
// solved limits, with the levels it was computed with. Nothing beyond the
// solved limits is held or answered.
class Analysis {
public:
    Analysis(const SolvePlan& plan, const ProductLevels& levels, bool sumOnly, FreqUnit unit);

    const SolvePlan& plan() const { return plan_; }
    FreqUnit unit() const { return unit_; }
    bool sumOnly() const { return sumOnly_; }
    const ProductLevels& levels() const { return levels_; }
    const SpurMatrix& matrix() const { return *matrix_; }

    // RF points 0 to pointCount() - 1; none for a negative step count.
    int pointCount() const;
    // The solved harmonic limits clipped to the matrix; -1 when negative.
    int nMax() const;
    int mMax() const;
    // True for point 0 to pointCount() - 1, N 0 to nMax() and M 0 to mMax():
    // the block the solve computed.
    bool holds(int point, int n, int m) const;
    // The RF frequency of a solved point; not a number for any other point.
    float rf(int point) const;

    // A product of the solved block. Outside it there is no product: the
    // frequency is not a number and it lies in no range, so nothing an
    // earlier or a later solve computed is ever answered from here.
    Product product(int point, int n, int m, ProductKind kind) const;
    std::optional<double> level(int n, int m) const { return levels_.at(n, m); }

    // The closed display range of the solve.
    bool inDisplayRange(float frequency) const;

    // New levels for the same products (a power or a mixer figure changed).
    void relevel(const ProductLevels& levels) { levels_ = levels; }

private:
    SolvePlan plan_;
    ProductLevels levels_;
    bool sumOnly_;
    FreqUnit unit_;
    std::unique_ptr<SpurMatrix> matrix_;
};

// Reads the setup and solves it with the built-in level model.
std::variant<Analysis, SetupFault> analyse(const AnalysisSetup& setup);

} // namespace orvex
