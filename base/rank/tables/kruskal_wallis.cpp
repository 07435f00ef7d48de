// Kruskal-Wallis H for three small groups (Kruskal and Wallis 1952, the classical
// tables): the 5 % points, one row per sizes L >= M >= S; then the exact probabilities,
// one row per sizes with its steps (H0, P(H >= H0)) in ascending H0.
#include "kruskal_wallis.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

namespace base {
namespace {

// Finds the 5 % critical H and the tabulated probability of an H for three group sizes. Both
// lookups put the sizes in descending order through ordered() and then scan a constant table for
// an equal Sizes, so the order of the arguments does not matter. The two tables cover the same 26
// size triples. They differ on a miss: the critical lookup gives kUnreachableH or nothing, the
// probability lookup gives 1.
struct Sizes {
    int32_t large;
    int32_t middle;
    int32_t small;
    bool operator==(const Sizes&) const = default;
};

struct CriticalCell {
    Sizes sizes;
    double h;
};

// Sizes must be written in descending order, or no lookup will match the row. For 4, 4, 2 and 5,
// 3, 2 the value is the second step in kProbabilities rather than the first, so this table cannot
// be replaced by the first steps of the other.
constexpr CriticalCell kCritical[] = {
    {{3, 2, 2}, 4.714}, {{3, 3, 1}, 5.143}, {{3, 3, 2}, 5.361}, {{3, 3, 3}, 5.600},
    {{4, 2, 2}, 5.125}, {{4, 3, 1}, 5.208}, {{4, 3, 2}, 5.400}, {{4, 3, 3}, 5.727},
    {{4, 4, 1}, 4.967}, {{4, 4, 2}, 5.454}, {{4, 4, 3}, 5.576}, {{4, 4, 4}, 5.692},
    {{5, 2, 1}, 5.000}, {{5, 2, 2}, 5.160}, {{5, 3, 1}, 4.871}, {{5, 3, 2}, 5.251},
    {{5, 3, 3}, 5.515}, {{5, 4, 1}, 4.985}, {{5, 4, 2}, 5.268}, {{5, 4, 3}, 5.631},
    {{5, 4, 4}, 5.618}, {{5, 5, 1}, 4.909}, {{5, 5, 2}, 5.246}, {{5, 5, 3}, 5.626},
    {{5, 5, 4}, 5.643}, {{5, 5, 5}, 5.660},
};
static_assert(std::size(kCritical) == 26);

struct Step {
    double h;
    double p;
};

struct ProbabilityRow {
    Sizes sizes;
    std::array<Step, 4> steps;  // ascending H0; unused steps are {0, 0}
    // Bounds the scan of steps. An unused {0, 0} step would otherwise match any h >= 0 and turn
    // the probability into 0.
    int32_t count;
};

constexpr ProbabilityRow kProbabilities[] = {
    {{3, 2, 2}, {{{4.714, 0.048}, {5.357, 0.029}}}, 2},
    {{3, 3, 1}, {{{5.143, 0.043}}}, 1},
    {{3, 3, 2}, {{{5.361, 0.032}, {6.25, 0.011}}}, 2},
    {{3, 3, 3}, {{{5.6, 0.05}, {5.689, 0.029}, {6.489, 0.011}, {7.2, 0.004}}}, 4},
    {{4, 2, 2}, {{{5.125, 0.05}, {5.333, 0.033}, {6.0, 0.014}}}, 3},
    {{4, 3, 1}, {{{5.208, 0.05}, {5.833, 0.021}}}, 2},
    {{4, 3, 2}, {{{5.4, 0.05}, {5.444, 0.046}, {6.3, 0.011}, {6.444, 0.008}}}, 4},
    {{4, 3, 3}, {{{5.727, 0.05}, {5.79, 0.046}, {6.709, 0.013}, {6.745, 0.01}}}, 4},
    {{4, 4, 1}, {{{4.967, 0.048}, {6.167, 0.022}, {6.667, 0.01}}}, 3},
    {{4, 4, 2}, {{{5.236, 0.05}, {5.454, 0.046}, {6.873, 0.011}, {7.036, 0.006}}}, 4},
    {{4, 4, 3}, {{{5.576, 0.05}, {5.598, 0.049}, {7.136, 0.011}, {7.144, 0.01}}}, 4},
    {{4, 4, 4}, {{{5.692, 0.049}, {7.538, 0.011}, {7.654, 0.008}}}, 3},
    {{5, 2, 1}, {{{5.0, 0.048}, {5.25, 0.036}}}, 2},
    {{5, 2, 2}, {{{5.16, 0.034}, {6.133, 0.013}, {6.533, 0.008}}}, 3},
    {{5, 3, 1}, {{{4.871, 0.05}, {4.96, 0.048}, {6.4, 0.012}}}, 3},
    {{5, 3, 2}, {{{5.105, 0.05}, {5.251, 0.049}, {6.822, 0.01}, {6.909, 0.009}}}, 4},
    {{5, 3, 3}, {{{5.515, 0.05}, {5.648, 0.049}, {6.982, 0.011}, {7.079, 0.009}}}, 4},
    {{5, 4, 1}, {{{4.985, 0.044}, {6.84, 0.011}, {6.954, 0.008}}}, 3},
    {{5, 4, 2}, {{{5.268, 0.05}, {5.273, 0.049}, {7.118, 0.01}, {7.204, 0.009}}}, 4},
    {{5, 4, 3}, {{{5.631, 0.05}, {5.656, 0.049}, {7.395, 0.011}, {7.445, 0.01}}}, 4},
    {{5, 4, 4}, {{{5.618, 0.05}, {5.657, 0.049}, {7.744, 0.011}, {7.76, 0.009}}}, 4},
    {{5, 5, 1}, {{{4.909, 0.05}, {5.127, 0.046}, {6.836, 0.011}, {7.309, 0.009}}}, 4},
    {{5, 5, 2}, {{{5.246, 0.05}, {5.338, 0.047}, {7.269, 0.011}, {7.338, 0.009}}}, 4},
    {{5, 5, 3}, {{{5.626, 0.05}, {5.705, 0.046}, {7.542, 0.011}, {7.578, 0.009}}}, 4},
    {{5, 5, 4}, {{{5.643, 0.05}, {5.666, 0.049}, {7.791, 0.011}, {7.823, 0.009}}}, 4},
    {{5, 5, 5}, {{{5.66, 0.05}, {5.78, 0.049}, {7.98, 0.01}, {8.0, 0.009}}}, 4},
};
static_assert(std::size(kProbabilities) == 26);

// Sizes 2, 5, 3 become {5, 3, 2}, the form in which the tables are keyed.
Sizes ordered(int32_t a, int32_t b, int32_t c) {
    std::array<int32_t, 3> s{a, b, c};
    std::sort(s.begin(), s.end(), std::greater<>());
    return {s[0], s[1], s[2]};
}

}  // namespace

std::optional<double> kruskalCriticalH(int32_t a, int32_t b, int32_t c) {
    const Sizes s = ordered(a, b, c);
    // Testing the two ends is enough, since the middle size lies between them. Sizes 2, 2, 2 give
    // nothing because their largest is below 3.
    if (s.small < 1 || s.large < 3 || s.large > 5) return std::nullopt;
    for (const CriticalCell& cell : kCritical)
        if (cell.sizes == s) return cell.h;
    // The sizes are in range but have no row, as with 5, 1, 1 or 3, 2, 1. The returned 100 makes a
    // comparison of H with the critical value come out as not significant.
    return kUnreachableH;
}

double kruskalProbability(double h, int32_t a, int32_t b, int32_t c) {
    const Sizes s = ordered(a, b, c);
    for (const ProbabilityRow& row : kProbabilities) {
        if (!(row.sizes == s)) continue;
        double p = 1.0;
        // The last step reached wins, which is why the steps must ascend. For sizes 3, 3, 3 and h
        // = 6.0 the steps 5.6 and 5.689 are passed but 6.489 is not, giving 0.029; h = 5 passes
        // none and keeps 1.
        for (int32_t k = 0; k < row.count; ++k)
            if (h >= row.steps[static_cast<std::size_t>(k)].h) p = row.steps[static_cast<std::size_t>(k)].p;
        return p;
    }
    // The same result as for an h below the first step, so a caller cannot tell a missing row from
    // a small H.
    return 1.0;
}

}  // namespace base
