#pragma once

#include <array>

namespace orvex {

inline constexpr int LevelMaxN = 6; // the analyzer shows N 0 to 6
inline constexpr int LevelMaxM = 5; // and M 0 to 5

// The mixer drive and figures the levels are estimated from. Convloss and
// LO isolation are single precision because the window keeps them so.
struct LevelInputs {
    double loPower = 8;      // P_LO, dBm
    double rfPower = -5;     // P_RF, dBm
    float convLoss = 8;      // CL, dB
    double rfIsolation = 25; // ISO_RF, dB
    float loIsolation = 25;  // ISO_LO, dB
};

struct LevelWarnings {
    bool rfWithin5dB = false; // P_LO - P_RF < 5
    bool loBelowZero = false; // P_LO < 0
};

LevelWarnings levelWarnings(double loPower, double rfPower);

// Levels in dB relative to the wanted 1 x 1 output, [n][m]. The 0 x 0 entry is
// unused and the 1 x 1 entry is the 0 dB reference, never recomputed.
struct SpurLevels {
    std::array<std::array<double, LevelMaxM + 1>, LevelMaxN + 1> db{};
};

SpurLevels computeLevels(const LevelInputs& in);

} // namespace orvex
