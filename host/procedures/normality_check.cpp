/*
 * Loads one series into the library's chain and judges it with a single test, chosen by its
 * length. InitData has to come first, because the later library calls receive no input series and
 * work on the loaded chain. The two tests reject in opposite directions: W when it falls below its
 * limit, D when it exceeds it.
 */
#include "messages.h"
#include "procedures/normality_check.h"

#include <cmath>
#include <stdexcept>

#include "verdicts/distribution_functions.h"

namespace host {

Normality checkNormality(const Library& base, const std::vector<double>& values) {
    const auto n = static_cast<int32_t>(values.size());
    Normality result;
    // The default result goes back with tested false, before the loaded chain is touched; rejected
    // is then false without meaning normal.
    if (n < 5) return result;
    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    if (initData(values.data(), n, 0, &flag) != n) throw std::runtime_error(msg::kSeriesRefused);
    result.tested = true;
    if (n <= 50) {
        const auto calW = ZTK_BIND(base, CalW);
        const auto critical = ZTK_BIND(base, RetWSha);
        const int32_t k = n / 2;
        std::vector<double> d(static_cast<std::size_t>(k)), a(static_cast<std::size_t>(k));
        result.test = "Shapiro-Wilk W";
        result.statistic = calW(d.data(), a.data(), k, 0);
        // The row starts at 1 for 5 values and reaches 46 for 50.
        result.critical = critical(n - 4, 1);
        result.rejected = result.statistic < result.critical;
        return result;
    }
    const auto calFR = ZTK_BIND(base, CalFR);
    const auto calDM = ZTK_BIND(base, CalDM);
    const auto dLimit = ZTK_BIND(base, RetDlim);
    const auto size = static_cast<std::size_t>(n);
    std::vector<double> f(size), z(size), phi(size), diff(size);
    calFR(f.data(), z.data(), 0, 0, 0);
    for (std::size_t j = 0; j < size; ++j) phi[j] = normalCdf(z[j]);
    result.test = "Kolmogorov-Smirnov D";
    result.statistic = std::fabs(calDM(f.data(), phi.data(), diff.data()));
    result.critical = dLimit(1, 0, 2);
    result.rejected = result.statistic > result.critical;
    return result;
}

}  // namespace host
