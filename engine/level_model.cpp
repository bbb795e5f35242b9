#include "level_model.h"

#include "spur_level_table.h"

namespace orvex {

LevelWarnings levelWarnings(double loPower, double rfPower)
{
    LevelWarnings warnings;
    warnings.rfWithin5dB = loPower - rfPower < 5;
    warnings.loBelowZero = loPower < 0;
    return warnings;
}

SpurLevels computeLevels(const LevelInputs& in)
{
    using T = SpurLevelTable;
    const double convLoss = in.convLoss;
    const double loIsolation = in.loIsolation;
    const double drive = in.loPower - in.rfPower; // D

    SpurLevels levels;
    auto& db = levels.db;

    // RF feedthrough.
    db[0][1] = convLoss - in.rfIsolation;

    // LO harmonics leaking to the output, referred to the wanted output
    // P_RF - CL.
    for (int n = 1; n <= LevelMaxN; ++n) {
        db[n][0] = (in.loPower - loIsolation - T::a(n)) - (in.rfPower - convLoss);
    }

    // 1 x 1 is the 0 dB reference.
    for (int n = 2; n <= LevelMaxN; ++n) {
        db[n][1] = T::nx1(n);
    }

    // Each dB the RF drive comes closer to the LO drive raises an M-th order
    // product by M - 1 dB.
    for (int n = 0; n <= LevelMaxN; ++n) {
        for (int m = 2; m <= LevelMaxM; ++m) {
            db[n][m] = -(m - 1) * drive - T::c(n, m);
        }
    }
    return levels;
}

} // namespace orvex
