// The records of the survival tables: each group's subjects sorted by time, and its
// actuarial or Kaplan-Meier table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace med {

// One group's subjects in ascending time, events before censorings at equal times.
// labels[i] is the position of the subject's label in the group's qualitative table.
struct ObservationList {
    std::vector<int32_t> labels;
    std::vector<double> times;
    std::vector<uint8_t> isEvent;  // label equal to the event label of the last table built
    int32_t count = 0;
    bool operator==(const ObservationList&) const = default;
};

// One array entry per row; the meaning of each column in the two kinds of table is
// given beside it (actuarial / Kaplan-Meier).
struct LifeTable {
    std::vector<double> times;         // upper bound of the interval / time of the event
    std::vector<double> atRisk;        // at the start of the interval / just before the event
    std::vector<double> censored;      // in the interval / since the previous event
    std::vector<double> deaths;        // in the interval / 1
    std::vector<double> effAtRisk;     // effective number at risk / conditional survival
    std::vector<double> condSurvival;  // conditional survival / 0
    std::vector<double> survival;
    std::vector<double> greenwood;     // running Greenwood sum
    std::vector<double> variance;      // survival^2 x greenwood
    std::vector<double> work;          // variance term of the several-group log-rank drive
    int32_t rows = 0;
    std::array<char, 100> eventLabel{};
    bool operator==(const LifeTable&) const = default;
};

}  // namespace med
