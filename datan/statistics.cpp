#include "statistics.h"

#include <limits>

namespace datan {

void computeColumnStatistics(core::Sample& s, std::span<const double> values) {
    core::computeStatistics(s, values);
    if (s.n >= 2) return;
    // 0 / 0: the shared pass gives 0 for n < 2, this library keeps the quotient.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s.variance = s.sd = s.ssd = s.cv = s.sem = nan;
}

}  // namespace datan
