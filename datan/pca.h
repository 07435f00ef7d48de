// Principal component analysis: standardisation, correlation and inertia matrices,
// factor scaling and the projection of supplementary observations and variables.
// One denominator, n - 1, serves the standardisation and the inertia, so that with
// unit weights the inertia matrix is the correlation matrix (eigenvalues adding up to
// p, as prcomp(scale. = TRUE) gives them).
#pragma once

#include <cstdint>

namespace datan {

// Xs, R, Z = Xs / sqrt(n - 1) D, dataTranspose and C = Z^T W Z from records 0 ... p - 1.
bool buildInertiaMatrix(const double* varWeights, const double* obsWeights, int32_t p);
// G = dataTranspose W F and S = sqrt(W) F, their first k columns divided by sqrt(lambda)
// over rowsG and rowsS rows.
bool scaleFactors(int32_t k, int32_t rowsG, int32_t rowsS);
double correlationAt(int32_t j, int32_t l);

// Records p ... 2p - 1 standardised with the active means and sds, weighted as the
// active variables, projected on the eigenvectors.
bool projectSupplementaryObservations(int32_t p);
// Records first ... first + q - 1 standardised with their own means and sds, projected
// with the observation weights of the analysis.
bool projectSupplementaryVariables(int32_t first, int32_t q);

}  // namespace datan
