#pragma once

#include "level_model.h"

#include <array>

namespace orvex {

// The constants of the level estimate, in dB, one line per table row so that
// each value can be checked against the mixer's figures.
struct SpurLevelTable {
    // a(N): how far the N-th LO harmonic lies below the LO, for N x 0.
    static constexpr std::array<double, LevelMaxN> loHarmonicOffset{
    //  N = 1   2   3   4   5   6
            0, 10, 30, 28, 20, 35,
    };

    // Fixed levels of the N x 1 products, independent of every input.
    static constexpr std::array<double, LevelMaxN - 1> nx1Level{
    //  N =  2    3    4    5    6
           -35, -10, -40, -15, -40,
    };

    // c(N, M): the level of N x M is -c(N, M) when the RF power equals the LO
    // power. Note 55 at 1 x 2 and 3 x 2, and row 0 equal to row 2.
    static constexpr std::array<std::array<double, 4>, LevelMaxN + 1> reference{{
    //   M = 2   3   4   5
            {50, 30, 50, 30}, // N = 0
            {55, 30, 50, 30}, // N = 1
            {50, 30, 50, 30}, // N = 2
            {55, 30, 50, 20}, // N = 3
            {50, 30, 50, 20}, // N = 4
            {50, 25, 45, 10}, // N = 5
            {50, 30, 45, 35}, // N = 6
    }};

    static constexpr double a(int n) { return loHarmonicOffset[n - 1]; }    // N 1 to 6
    static constexpr double nx1(int n) { return nx1Level[n - 2]; }          // N 2 to 6
    static constexpr double c(int n, int m) { return reference[n][m - 2]; } // M 2 to 5
};

} // namespace orvex
