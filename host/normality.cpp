/*
 * Loads one series into the base library and compares a test statistic with its critical value.
 * InitData has to come first, because the calls that follow receive buffers and sizes but not the
 * series. The number of values chooses the test.
 */
#include "normality.h"

#include <cmath>
#include <stdexcept>

#include "distributions.h"

namespace host {

Normality checkNormality(const Library& base, const std::vector<double>& values) {
    const auto n = static_cast<int32_t>(values.size());
    Normality result;
    // Returning here leaves the library's current series untouched and tested false.
    if (n < 5) return result;
    const auto initData = base.bind<int32_t(ZTK_CALL*)(const double*, int32_t, int32_t, int32_t*)>("InitData");
    int32_t flag = 0;
    if (initData(values.data(), n, 0, &flag) != n) throw std::runtime_error("a series was refused");
    result.tested = true;
    if (n <= 50) {
        const auto calW = base.bind<double(ZTK_CALL*)(double*, double*, int32_t, int32_t)>("CalW");
        const auto critical = base.bind<double(ZTK_CALL*)(int32_t, int32_t)>("RetWSha");
        // Shapiro-Wilk pairs the smallest value with the largest and so on inwards: 11 values make
        // 5 pairs, and the middle one has none.
        const int32_t k = n / 2;
        std::vector<double> d(static_cast<std::size_t>(k)), a(static_cast<std::size_t>(k));
        result.test = "Shapiro-Wilk W";
        result.statistic = calW(d.data(), a.data(), k, 0);
        result.critical = critical(n - 4, 1);
        // A small W speaks against normality, while for D below it is a large one, so the two
        // comparisons run in opposite directions.
        result.rejected = result.statistic < result.critical;
        return result;
    }
    const auto calFR = base.bind<int32_t(ZTK_CALL*)(double*, double*, double, double, int32_t)>("CalFR");
    const auto calDM = base.bind<double(ZTK_CALL*)(const double*, const double*, double*)>("CalDM");
    const auto dLimit = base.bind<double(ZTK_CALL*)(int32_t, int32_t, int32_t)>("RetDlim");
    const auto size = static_cast<std::size_t>(n);
    std::vector<double> f(size), z(size), phi(size), diff(size);
    calFR(f.data(), z.data(), 0, 0, 0);
    for (std::size_t j = 0; j < size; ++j) phi[j] = normalCdf(z[j]);
    result.test = "Kolmogorov-Smirnov D";
    // Only the size of the gap between the two distributions counts, so its sign is dropped.
    result.statistic = std::fabs(calDM(f.data(), phi.data(), diff.data()));
    result.critical = dLimit(1, 0, 2);
    result.rejected = result.statistic > result.critical;
    return result;
}

}  // namespace host
