// Cross products centred on the series means, which equals the raw form
// sum xy - sum x sum y / n but keeps its precision when the values share a large common
// part; Fisher's z bounds with the normal 1.96.
#include "correlation.h"

#include <cmath>

namespace base {
namespace {

double fisherInverse(double z) { return (std::exp(2 * z) - 1) / (std::exp(2 * z) + 1); }

}  // namespace

CrossProducts crossProducts(const core::Sample& x, const core::Sample& y, std::size_t n) {
    CrossProducts c;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = x.entered[i] - x.mean;
        c.Sxx += dx * dx;
        c.Sxy0 += x.entered[i] * y.entered[i];
        c.Sxy += dx * (y.entered[i] - y.mean);
    }
    return c;
}

void setFisherInterval(RegressionResults& f, double r, double n) {
    f.z = 0.5 * std::log((1 + r) / (1 - r));
    const double h = 1.96 / std::sqrt(n - 3);
    f.zHigh = f.z + h;
    f.zLow = f.z - h;
    f.rHigh = fisherInverse(f.zHigh);
    f.rLow = fisherInverse(f.zLow);
}

}  // namespace base
