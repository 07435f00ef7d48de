// Result blocks of the log-rank comparisons: the two-group accumulators with the
// merged Kaplan-Meier table, and the several-group vector U and matrix V.
#pragma once

#include <cstdint>
#include <vector>

#include "core/matrix.h"

namespace med {

// Kaplan-Meier tables of several groups merged on their distinct event times. Per row
// and group (row-major, `groups` entries a row): at risk, deaths, censored.
struct MergedTable {
    int32_t groups = 0;
    int32_t rows = 0;
    std::vector<double> times;
    std::vector<double> atRisk;
    std::vector<double> deaths;
    std::vector<double> censored;

    double n(int32_t row, int32_t g) const { return atRisk[at(row, g)]; }
    double d(int32_t row, int32_t g) const { return deaths[at(row, g)]; }
    double c(int32_t row, int32_t g) const { return censored[at(row, g)]; }
    std::size_t at(int32_t row, int32_t g) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(groups) + static_cast<std::size_t>(g);
    }
    bool operator==(const MergedTable&) const = default;
};

struct LogRankState {
    double o0 = 0, o1 = 0;  // observed events
    double e0 = 0, e1 = 0;  // expected events
    double v = 0;           // sum of the per-row variances
    double sumNDiff = 0, sumN2V = 0;
    double runFactor = 1;
    double sumSDiff = 0, sumS2V = 0;
    std::vector<double> weightN;
    std::vector<double> weightS;
    std::vector<double> expected0;
    std::vector<double> expected1;
    MergedTable merged;  // two groups
    int32_t distinctTimes = 0;  // last count of distinct event times
    double rowN = 0, rowD = 0, rowE0 = 0, rowE1 = 0, rowV = 0;
    bool operator==(const LogRankState&) const = default;
};

struct HeterogeneityState {
    std::vector<double> u;  // k - 1 entries
    core::Matrix v;         // (k - 1) x (k - 1)
    MergedTable merged;     // k groups
    double rowN = 0, rowD = 0;
    bool operator==(const HeterogeneityState&) const = default;
};

}  // namespace med
