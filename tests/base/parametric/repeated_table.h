// A 6 x 4 repeated-measures table shared by the one-way analysis and the sphericity
// tests: four treatments (measures), six subjects at the same position in each.
#pragma once

#include <vector>

inline const std::vector<std::vector<double>> kRepeatedTable = {
    {45, 50, 55, 42, 61, 56},
    {50, 42, 59, 53, 64, 61},
    {55, 53, 66, 58, 72, 68},
    {52, 49, 60, 61, 70, 65},
};
