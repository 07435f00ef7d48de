// Variance-covariance matrix through the matrix kit (V = D'D / (n - 1) on the centred
// data), the variances of pairwise differences, and the max / min homogeneity ratios
// over a chosen set of their elements.
#include "sphericity.h"

#include <algorithm>
#include <utility>

#include "frame/state.h"

namespace base {
namespace {

// max / min over a set, the minimum with its sign.
class Extremes {
public:
    void add(double x) {
        // The first element seeds both extremes, so the initial zeros never take part; otherwise a
        // set of positive values would show a minimum of 0.
        if (count_++ == 0) {
            min_ = max_ = x;
            return;
        }
        min_ = std::min(min_, x);
        max_ = std::max(max_, x);
    }
    std::optional<double> ratio() const {
        if (count_ == 0) return std::nullopt;
        // Only an exact 0 is replaced. A negative minimum is divided by as it is: -2 and 4 give
        // -2.
        if (min_ == 0) return ZTK_ZERO_MINIMUM_RATIO;
        return max_ / min_;
    }

private:
    int64_t count_ = 0;
    double min_ = 0;
    double max_ = 0;
};

// A larger matrix passes too, and callers then use its leading part. The 64-bit sizes let callers
// pass products of two int32 values without overflow.
bool fits(const core::Matrix& m, int64_t rows, int64_t cols) { return m.rows >= rows && m.cols >= cols; }

}  // namespace

bool varianceCovarianceMatrix(int32_t k) {
    BaseState& st = state();
    const auto& records = st.samples.records;
    if (k < 1 || static_cast<std::size_t>(k) > records.size()) return false;
    const int32_t n = records.front().n;
    if (n < 2) return false;
    // All k records are checked before anything is stored, so a refused call leaves the matrix
    // slot and the cursor as they were.
    for (int32_t j = 0; j < k; ++j) {
        const Sample& s = records[static_cast<std::size_t>(j)];
        if (!s.holdsSeries() || s.n != n) return false;
    }
    core::Matrix d(n, k);
    for (int32_t j = 0; j < k; ++j) {
        const Sample& s = records[static_cast<std::size_t>(j)];
        std::span<double> column = d.column(j);
        // Entry order keeps one subject on one row across the columns; sorted values would pair
        // different subjects and spoil the covariances.
        for (int32_t i = 0; i < n; ++i) column[static_cast<std::size_t>(i)] = s.entered[static_cast<std::size_t>(i)] - s.mean;
    }
    core::Matrix v = core::crossProduct(d);
    // Records (1, 3) and (2, 6) centre to (-1, 1) and (-2, 2), so V holds variances 2 and 8 and
    // covariance 4.
    for (double& x : v.data) x /= n - 1;
    st.matrices.VarCovMatrix = std::move(v);
    st.placeSampleCursor(SampleChainId::samples, static_cast<std::size_t>(k - 1));
    return true;
}

bool differenceVariances(int32_t k) {
    BaseState& st = state();
    const core::Matrix& v = st.matrices.VarCovMatrix;
    // Reads the slot that varianceCovarianceMatrix fills, so that call has to come first.
    if (k < 2 || !fits(v, k, k)) return false;
    core::Matrix s(k - 1, k - 1);
    // Column c stands for measure c + 1, which leaves out the pairing of a measure with itself.
    // For k = 3, S(0,0), S(0,1) and S(1,1) are the pairs 0-1, 0-2 and 1-2. With variances 2 and 8
    // and covariance 4, S(0,0) = 2 + 8 - 8 = 2.
    for (int32_t c = 0; c < k - 1; ++c)
        for (int32_t r = 0; r <= c; ++r) s(r, c) = v(r, r) + v(c + 1, c + 1) - 2 * v(r, c + 1);
    st.matrices.SpherMatrix = std::move(s);
    return true;
}

std::optional<double> sphericityRatio(int32_t lo, int32_t hi) {
    const core::Matrix& s = state().matrices.SpherMatrix;
    if (lo < 0 || hi <= lo || !fits(s, hi, hi)) return std::nullopt;
    Extremes set;
    // Stays on and above the diagonal, since the zeros below it would become the minimum. lo = 1,
    // hi = 3 covers the differences among measures 1, 2 and 3.
    for (int32_t c = lo; c < hi; ++c)
        for (int32_t r = lo; r <= c; ++r) set.add(s(r, c));
    return set.ratio();
}

std::optional<double> homogeneityRatio(int32_t g, int32_t kPrime, int32_t b1, int32_t b2, int32_t mode) {
    BaseState& st = state();
    const core::Matrix& v = st.matrices.VarCovMatrix;
    if (kPrime < 1) return std::nullopt;
    const int64_t kp = kPrime;
    // The first variable of a block, when the block lies inside V.
    auto blockStart = [&](int32_t block) -> std::optional<int32_t> {
        // Checks the end of the block in 64 bits, so a large block number is refused instead of
        // wrapping; the narrowing below then happens only for a start inside V.
        if (block < 0 || !fits(v, (int64_t{block} + 1) * kp, (int64_t{block} + 1) * kp)) return std::nullopt;
        return static_cast<int32_t>(block * kp);
    };
    Extremes set;
    switch (mode) {
        case 1:
        case 2: {
            const auto start = blockStart(b1);
            if (!start) return std::nullopt;
            for (int32_t c = 0; c < kPrime; ++c) {
                // Mode 2 takes only the elements below the diagonal, each covariance once as V is
                // symmetric. With kPrime = 1 there are none and the ratio is nullopt.
                if (mode == 1) set.add(v(*start + c, *start + c));
                else
                    for (int32_t r = c + 1; r < kPrime; ++r) set.add(v(*start + r, *start + c));
            }
            break;
        }
        case 3: {
            const auto column = blockStart(b1);
            const auto row = blockStart(b2);
            if (!column || !row) return std::nullopt;
            // The full square is needed here: a block between two groups is not symmetric in
            // itself. b1 picks the columns and b2 the rows.
            for (int32_t c = 0; c < kPrime; ++c)
                for (int32_t r = 0; r < kPrime; ++r) set.add(v(*row + r, *column + c));
            break;
        }
        case 4: {
            if (g < 1 || !fits(v, int64_t{g} * kp, int64_t{g} * kp)) return std::nullopt;
            core::Matrix p(kPrime, kPrime);
            for (int32_t h = 0; h < g; ++h) {
                const auto start = static_cast<int32_t>(h * kp);
                for (int32_t c = 0; c < kPrime; ++c)
                    for (int32_t r = 0; r < kPrime; ++r) p(r, c) += v(start + r, start + c);
            }
            for (double& x : p.data) x /= g;
            for (int32_t r = 0; r < kPrime; ++r) set.add(p(r, r));
            const std::optional<double> result = set.ratio();
            // Replaces whatever differenceVariances left in this slot, so a later sphericityRatio
            // would read the pooled matrix.
            st.matrices.SpherMatrix = std::move(p);
            return result;
        }
        default: {
            // Uses the slot as last written: mode 4 must run just before for these to be pooled
            // covariances.
            const core::Matrix& p = st.matrices.SpherMatrix;
            if (!fits(p, kp, kp)) return std::nullopt;
            for (int32_t c = 0; c < kPrime; ++c)
                for (int32_t r = c + 1; r < kPrime; ++r) set.add(p(r, c));
            break;
        }
    }
    return set.ratio();
}

}  // namespace base
