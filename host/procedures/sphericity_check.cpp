/*
 * Has the library build the covariance matrix and reads two indices from it, then computes the
 * scores before reading the index of the differences; with k = 2 the covariance index is fixed at
 * 1 and does not weigh on compound symmetry.
 */
#include "procedures/sphericity_check.h"

#include <stdexcept>

#include "messages.h"

namespace host {

bool homogeneous(double index) { return index >= 0 && index <= kHomogeneityLimit; }

SphericityCheck checkSphericity(const Library& base, int32_t k) {
    if (ZTK_BIND(base, CalMatVarCov)(k) != k) throw std::runtime_error(msg::kCovarianceRefused);
    SphericityCheck r;
    const auto homogeneity = ZTK_BIND(base, HomVarCov);
    r.variances = homogeneity(1, k, 0, 0, 1);
    r.covariances = k > 2 ? homogeneity(1, k, 0, 0, 2) : 1.0;
    ZTK_BIND(base, CalScores)(k);
    r.differences = ZTK_BIND(base, CalSpher)(0, k - 1);
    r.compoundSymmetry = homogeneous(r.variances) && (k <= 2 || homogeneous(r.covariances));
    r.sphericity = homogeneous(r.differences);
    return r;
}

}  // namespace host
