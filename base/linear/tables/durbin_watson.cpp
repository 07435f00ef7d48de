// Durbin, J. and Watson, G. S. (1951), Biometrika 38, 159-177, and Savin, N. E. and
// White, K. J. (1977), Econometrica 45, 1989-1996: 5 % points dL, dU for one
// explanatory variable besides the constant. One row per line: n, dL, dU.
#include "durbin_watson.h"

namespace base {
namespace {

struct Row {
    int32_t n;
    DurbinWatsonBounds bounds;
};

constexpr Row kRows[] = {
    { 15, {1.08, 1.36}},
    { 16, {1.11, 1.37}},
    { 17, {1.13, 1.38}},
    { 18, {1.16, 1.39}},
    { 19, {1.18, 1.40}},
    { 20, {1.20, 1.41}},
    { 21, {1.22, 1.42}},
    { 22, {1.24, 1.43}},
    { 23, {1.26, 1.44}},
    { 24, {1.27, 1.45}},
    { 25, {1.29, 1.45}},
    { 26, {1.30, 1.46}},
    { 27, {1.32, 1.47}},
    { 28, {1.33, 1.48}},
    { 29, {1.34, 1.48}},
    { 30, {1.35, 1.49}},
    { 31, {1.36, 1.50}},
    { 32, {1.37, 1.50}},
    { 33, {1.38, 1.51}},
    { 34, {1.39, 1.51}},
    { 35, {1.40, 1.52}},
    { 36, {1.41, 1.52}},
    { 37, {1.42, 1.53}},
    { 38, {1.43, 1.54}},
    { 39, {1.43, 1.54}},
    { 40, {1.44, 1.54}},
    { 45, {1.48, 1.57}},
    { 50, {1.50, 1.59}},
    { 55, {1.53, 1.60}},
    { 60, {1.55, 1.62}},
    { 65, {1.57, 1.63}},
    { 70, {1.58, 1.64}},
    { 75, {1.60, 1.65}},
    { 80, {1.61, 1.66}},
    { 85, {1.62, 1.67}},
    { 90, {1.63, 1.68}},
    { 95, {1.64, 1.69}},
    {100, {1.65, 1.69}},
};

}  // namespace

std::optional<DurbinWatsonBounds> durbinWatsonBounds(int32_t n) {
    if (n < 15) return std::nullopt;
    // Above 40 the table runs by fives: a size takes the row at or above it.
    const int32_t tabulated = n <= 40 ? n : n >= 96 ? 100 : (n + 4) / 5 * 5;
    for (const Row& row : kRows)
        if (row.n == tabulated) return row.bounds;
    return std::nullopt;
}

}  // namespace base
