// Dixon (1950, 1951) ratios of the gap of the suspect value to the range, the ratio
// chosen by n so that a second outlier at the other end does not mask the first.
#include "dixon_test.h"

#include <cmath>

#include "frame/state.h"
#include "tables/dixon.h"

namespace base {

std::optional<DixonRatio> dixonRatio() {
    const Sample& s = state().samples.head();
    if (!s.holdsSeries() || s.n < 3) return std::nullopt;
    const std::span<const double> x = s.ascending();
    const std::size_t n = x.size();
    auto at = [&](std::size_t rank) { return x[rank - 1]; };  // 1-based order statistic
    // Gap and range offsets by n: r10, r11, r21, r22.
    const std::size_t gap = n <= 10 ? 1 : 2;
    const std::size_t trim = n <= 7 ? 0 : n <= 13 ? 1 : 2;
    if (std::fabs(at(n) - s.mean) >= std::fabs(at(1) - s.mean)) {
        const double range = at(n) - at(1 + trim);
        if (!(range > 0)) return std::nullopt;
        return DixonRatio{(at(n) - at(n - gap)) / range, at(n)};
    }
    const double range = at(n - trim) - at(1);
    if (!(range > 0)) return std::nullopt;
    return DixonRatio{(at(1 + gap) - at(1)) / range, at(1)};
}

std::optional<double> dixonLimit(int32_t level) {
    BaseState& st = state();
    const Sample& s = st.samples.head();
    if (!s.holdsSeries() || s.n < 3 || s.n > 25) return std::nullopt;
    st.placeSampleCursor(SampleChainId::samples, 0);
    return dixonCritical(s.n, level);
}

}  // namespace base
