// The diagonalisation export's work and the accessors that every analysis shares:
// coordinates, contributions, qualities of representation and distances to the centre.
#pragma once

#include <cstdint>

namespace datan {

// mode 1: the eigenpairs of axisMatrix (p x p), then primaryCoords = workMatrix V.
// Any other mode: the eigenpairs of the leading block of dualMatrix, then
// secondaryCoords = dataTranspose x the eigenvectors.
bool diagonalise(int32_t p, int32_t mode);

double eigenValue(int32_t k);
double eigenVectorComponent(int32_t k, int32_t j);

// set 1: primaryCoords; set 0: the classical scores sqrt(n - 1) primaryCoords, rebuilt
// by the call (0, 0); any other set: secondaryCoords.
double coordinate(int32_t k, int32_t i, int32_t set);
double contribution(const double* weights, int32_t k, int32_t i, int32_t set);
double quality(int32_t m, int32_t k, int32_t i, int32_t set);
double distanceToCentre(int32_t m, int32_t i, int32_t set, int32_t raw);
double shareOfDistances(double x);

}  // namespace datan
