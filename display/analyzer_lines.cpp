#include "analyzer_lines.h"

#include "level_model.h"

#include <optional>

namespace orvex {

namespace {

// Levels in dB the lines are laid out with, before the level model first runs.
// Rows are N, columns M; the sum set has no 0 x 0 line (kNone).
constexpr std::optional<int> kNone = std::nullopt;
constexpr std::optional<int> kSumInitial[LevelMaxN + 1][LevelMaxM + 1] = {
    {kNone, -20, -60, -50, -80, -70},
    {0, 0, -50, -70, -60, -70},
    {-20, -30, -50, -60, -70, -80},
    {-30, -10, -50, -60, -70, -80},
    {-40, -40, -60, -80, -80, -90},
    {-50, -30, -50, -70, -80, -90},
    {-60, -50, -60, -80, -90, -90},
};
// Rows are N 1 to 6, columns M 1 to 5.
constexpr int kDiffInitial[LevelMaxN][LevelMaxM] = {
    {0, -50, -60, -70, -80},
    {-30, -50, -70, -70, -70},
    {-10, -60, -60, -80, -70},
    {-40, -60, -80, -70, -80},
    {-30, -50, -60, -80, -70},
    {-50, -60, -70, -80, -90},
};

// Both sets: every N x M except 0 x 0 in the sum set, N and M from 1 in the
// difference set.
static_assert(ProductLineCount
              == (LevelMaxN + 1) * (LevelMaxM + 1) - 1 + LevelMaxN * LevelMaxM);

ProductLine sumLine(int n, int m)
{
    return {LineSet::Sum, n, m, *kSumInitial[n][m]};
}

std::array<ProductLine, ProductLineCount> buildTable()
{
    std::array<ProductLine, ProductLineCount> table{};
    int i = 0;
    for (int n = 1; n <= LevelMaxN; ++n)
        for (int m = 1; m <= LevelMaxM; ++m)
            table[i++] = {LineSet::Difference, n, m, kDiffInitial[n - 1][m - 1]};
    for (int m = 1; m <= LevelMaxM; ++m)
        table[i++] = sumLine(0, m);
    for (int n = 1; n <= LevelMaxN; ++n)
        table[i++] = sumLine(n, 0);
    for (int n = 1; n <= LevelMaxN; ++n)
        for (int m = 1; m <= LevelMaxM; ++m)
            table[i++] = sumLine(n, m);
    return table;
}

} // namespace

std::string ProductLine::name() const
{
    return (set == LineSet::Sum ? "Spurs" : "Spur") + std::to_string(n) + "x" + std::to_string(m);
}

const std::array<ProductLine, ProductLineCount>& productLines()
{
    static const std::array<ProductLine, ProductLineCount> table = buildTable();
    return table;
}

int productLineIndex(LineSet set, int n, int m)
{
    const auto& table = productLines();
    for (int i = 0; i < ProductLineCount; ++i)
        if (table[i].set == set && table[i].n == n && table[i].m == m)
            return i;
    return -1;
}

} // namespace orvex
