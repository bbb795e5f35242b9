/*
 * Maps frequencies and levels to analyzer-screen twips, computing in double and clamping to plus
 * or minus OffScreenLimitTwips before narrowing to single.
 */
#include "analyzer_geometry.h"

#include "conversions.h"

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

float keepNearScreen(double twips)
{
    return toSingle(std::clamp(twips, -OffScreenLimitTwips, OffScreenLimitTwips));
}

} // namespace

std::optional<float> FreqToX(float f, float dispStart, float dispStop)
{
    if (dispStop == dispStart || std::isnan(f))
        return std::nullopt;
    const double start = dispStart;
    const double x = (f - start) / (double(dispStop) - start) * ScreenWidthTwips;
    // Infinite range ends can still give NaN, e.g. start -inf and stop +inf make inf over inf.
    if (std::isnan(x))
        return std::nullopt;
    return keepNearScreen(x);
}

float LevelToY(double levelDb)
{
    if (std::isnan(levelDb))
        return BaselineY;
    return keepNearScreen(ZeroDbY - double(TwipsPerDb) * levelDb);
}

} // namespace orvex
