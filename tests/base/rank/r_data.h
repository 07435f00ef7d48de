// R's data sets used by the rank tests (R 4.2 datasets package), and the rank-test
// calling sequences that every test runs as the host would.
#pragma once

#include <vector>

#include "../fixture.h"
#include "frame/walks.h"

namespace rdata {

// mtcars$mpg by transmission: am == 0 (automatic), am == 1 (manual).
inline const std::vector<double> kMpgAutomatic = {21.4, 18.7, 18.1, 14.3, 24.4, 22.8, 19.2, 17.8, 16.4, 17.3,
                                                  15.2, 10.4, 10.4, 14.7, 21.5, 15.5, 15.2, 13.3, 19.2};
inline const std::vector<double> kMpgManual = {21, 21, 22.8, 32.4, 30.4, 33.9, 27.3, 26, 30.4, 15.8, 19.7, 15, 21.4};

// sleep$extra: drug 1 (rows 1-10) and drug 2 (rows 11-20) on the same ten patients.
inline const std::vector<double> kSleepDrug1 = {0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0, 2};
inline const std::vector<double> kSleepDrug2 = {1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4};

// PlantGrowth$weight by group: ctrl, trt1, trt2.
inline const std::vector<std::vector<double>> kPlantGrowth = {
    {4.17, 5.58, 5.18, 6.11, 4.5, 4.61, 5.17, 4.53, 5.33, 5.14},
    {4.81, 4.17, 4.41, 3.59, 5.87, 3.83, 6.03, 4.89, 4.32, 4.69},
    {6.31, 5.12, 5.54, 5.5, 5.37, 5.29, 4.92, 6.15, 5.8, 5.26}};

// cars: speed and stopping distance.
inline const std::vector<double> kCarsSpeed = {4,  4,  7,  7,  8,  9,  10, 10, 10, 11, 11, 12, 12, 12, 12, 13, 13,
                                               13, 13, 14, 14, 14, 14, 15, 15, 15, 16, 16, 17, 17, 17, 18, 18, 18,
                                               18, 19, 19, 19, 20, 20, 20, 20, 20, 22, 23, 24, 24, 24, 24, 25};
inline const std::vector<double> kCarsDist = {2,  10, 4,  22, 16, 10, 18, 26, 34, 17, 28, 14, 20, 24, 28, 26, 34,
                                              34, 46, 26, 36, 60, 80, 20, 26, 54, 32, 40, 32, 40, 50, 42, 56, 76,
                                              84, 36, 46, 68, 32, 48, 52, 56, 64, 66, 54, 70, 92, 93, 120, 85};

// The rounding times of R's friedman.test help page (Hollander and Wolfe, 22 runners,
// three methods of rounding first base): one row per runner.
inline const std::vector<std::vector<double>> kRoundingTimes = {
    {5.40, 5.50, 5.55}, {5.85, 5.70, 5.75}, {5.20, 5.60, 5.50}, {5.55, 5.50, 5.40}, {5.90, 5.85, 5.70},
    {5.45, 5.55, 5.60}, {5.40, 5.40, 5.35}, {5.45, 5.50, 5.35}, {5.25, 5.15, 5.00}, {5.85, 5.80, 5.70},
    {5.25, 5.20, 5.10}, {5.65, 5.55, 5.45}, {5.60, 5.35, 5.45}, {5.05, 5.00, 4.95}, {5.50, 5.50, 5.40},
    {5.45, 5.55, 5.50}, {5.55, 5.55, 5.35}, {5.45, 5.50, 5.55}, {5.50, 5.45, 5.25}, {5.65, 5.60, 5.40},
    {5.70, 5.65, 5.55}, {6.30, 6.30, 6.25}};

}  // namespace rdata

// Loads series 0, 1, ... as the host does.
inline void loadAll(const std::vector<std::vector<double>>& series) {
    int32_t flag;
    for (std::size_t j = 0; j < series.size(); ++j)
        InitData(series[j].data(), static_cast<int32_t>(series[j].size()), j == 0 ? 0 : 1, &flag);
}
