// The two eigen solvers of the multivariate analyses.
//  - symmetricEigen: cyclic Jacobi rotations, accurate to rounding. Eigenvalues by
//    decreasing value; one below 1e-12 in modulus is 0. Eigenvector k has a positive
//    k-th component (its first non-zero component when that one is 0).
//  - discriminantEigen: the eigenpairs of B T^-1 (B symmetric, T symmetric positive
//    definite) through the symmetric problem L^-1 B L^-T of a Cholesky factor T = L L^T.
//    Isolated variables (a row and column of B T^-1 that meet the isolation test) give
//    their pairs first; each eigenvector is scaled so that its largest component is +1.
#pragma once

#include <optional>
#include <vector>

#include "core/matrix.h"

namespace datan {

struct EigenPairs {
    std::vector<double> values;
    core::Matrix vectors;  // column k = eigenvector k
};

inline constexpr double kZeroEigenvalue = 1e-12;

// a: p x p symmetric (only its upper triangle is read).
EigenPairs symmetricEigen(const core::Matrix& a);

// nullopt when T is not positive definite to rounding. tInverse is T^-1, used by the
// isolation test on B T^-1.
std::optional<EigenPairs> discriminantEigen(const core::Matrix& b, const core::Matrix& t,
                                            const core::Matrix& tInverse);

}  // namespace datan

namespace datan {
// Sign rule of the eigenvector matrices: column k is turned so that its k-th
// component, or its first non-zero one when that is 0, is positive.
void orientColumns(core::Matrix& v);
}  // namespace datan
