#pragma once

#include "imt_table.h"
#include "product_levels.h"

namespace orvex {

// The drive a table was measured at, dBm.
struct ImtReference {
    double rfPower = 0;
    double loPower = 0;

    bool operator==(const ImtReference&) const = default;
};

// The extrapolation holds below compression and near the measured LO drive:
// beyond these it is only a guess.
inline constexpr double ImtMaxRfAboveReference = 10; // dB
inline constexpr double ImtMaxLoFromReference = 3;   // dB

// A table's levels at the applied RF power, the standard extrapolation below
// compression: L(N, M) = -T(M, N) + (M - 1) x (rfPower - rfReference). An
// entry of 99, an entry beyond the table and 0 x 0 give no level.
ProductLevels tableLevels(const ImtTable& table, double rfReference, double rfPower);

// What a user is told when it does, in the window and by orvex-cli alike.
inline constexpr const char* ImtRangeWarningText =
    "Spur table levels are extrapolated beyond their range: the RF power is more than 10 dB above, or the LO "
    "power more than 3 dB away from, the power the table was measured at";

// True when the drive lies outside the range the extrapolation can be
// trusted in: the RF power more than 10 dB above its reference, or the LO
// power more than 3 dB either side of its own.
bool outsideTableRange(const ImtReference& reference, double loPower, double rfPower);

} // namespace orvex
