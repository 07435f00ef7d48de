// Rosner (1983), Technometrics 25, 165-172, 5 % points of the extreme studentized
// deviate, fitted per n as lambda(n, k) = c0 - (c2 k^2 + c1 k). One row per line: n (or
// the last n of a band), c0, c2, c1; then the constant points of the bands up to 500,
// as upper n, lambda for the small k, lambda for the large k and the last small k.
#include "rosner.h"

namespace base {
namespace {

struct Fit {
    int32_t n;  // this n, or the last n of the band that starts after the previous row
    double c0;
    double c2;
    double c1;
};

// n = 25 and below share the band of 51 ... 60.
constexpr Fit kSmallBand = {25, 3.2068, 0.00003, 0.0071};

constexpr Fit kFits[] = {
    { 26, 2.8547, 0.0008,  0.0153},
    { 27, 2.876,  0.0006,  0.0164},
    { 28, 2.8974, 0.0004,  0.0176},
    { 29, 2.9079, 0.0005,  0.0148},
    { 30, 2.9229, 0.0006,  0.0135},
    { 31, 2.9329, 0.0006,  0.0115},
    { 32, 2.9505, 0.0004,  0.0126},
    { 33, 2.9642, 0.0004,  0.0127},
    { 34, 2.9819, 0.0002,  0.0138},
    { 35, 2.9955, 0.0002,  0.0139},
    { 36, 3.0024, 0.0003,  0.0109},
    { 37, 3.011,  0.0003,  0.0097},
    { 38, 3.0187, 0.0002,  0.0088},
    { 39, 3.0381, 0.0001,  0.0117},
    { 40, 3.0532, 0.00003, 0.0129},
    { 41, 3.0651, 0.00008, 0.0133},
    { 42, 3.0723, 0.0001,  0.0109},
    { 43, 3.0787, 0.0002,  0.0088},
    { 44, 3.0887, 0.0002,  0.0088},
    { 45, 3.0987, 0.0002,  0.0088},
    { 46, 3.0979, 0.0005,  0.0048},
    { 47, 3.1029, 0.0006,  0.0035},
    { 48, 3.1136, 0.0003,  0.0055},
    { 49, 3.1264, 0.00007, 0.0079},
    { 50, 3.1413, 0.0002,  0.0112},
    { 60, 3.2068, 0.00003, 0.0071},
    { 70, 3.2632, 0.00003, 0.0049},
    { 80, 3.3132, 0.00003, 0.0049},
    { 90, 3.3517, 0.00004, 0.0038},
    {100, 3.3838, 0.0001,  0.0021},
    {150, 3.5194, 0.00009, 0.0028},
    {200, 3.6094, 0.00009, 0.0028},
};

struct Band {
    int32_t lastN;
    double small;  // k up to lastSmallK
    double large;  // k above
    int32_t lastSmallK;
};

constexpr Band kBands[] = {
    {250, 3.67, 3.66, 5},
    {300, 3.72, 3.71, 5},
    {350, 3.77, 3.76, 5},
    {400, 3.8,  3.8,  10},
    {450, 3.84, 3.83, 1},
    {500, 3.86, 3.86, 10},
};

}  // namespace

double rosnerTabulatedCritical(int32_t n, int32_t k) {
    const double kk = k;
    if (n <= 200) {
        Fit fit = kSmallBand;
        if (n > 25)
            for (const Fit& row : kFits)
                if (n <= row.n) {
                    fit = row;
                    break;
                }
        return fit.c0 - (fit.c2 * kk * kk + fit.c1 * kk);
    }
    for (const Band& band : kBands)
        if (n <= band.lastN) return k <= band.lastSmallK ? band.small : band.large;
    return 0.0;
}

}  // namespace base
