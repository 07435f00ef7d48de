// The diagonalisation export's work and the accessors that every analysis shares:
// coordinates, contributions, qualities of representation and distances to the centre.
#pragma once

#include <cstdint>

#include "cells.h"
#include "state.h"

namespace datan {

// mode 1: the eigenpairs of axisMatrix (p x p), then primaryCoords = workMatrix V.
// Any other mode: the eigenpairs of the leading block of dualMatrix, then
// secondaryCoords = dataTranspose x the eigenvectors.
bool diagonalise(int32_t p, int32_t mode);

double eigenValue(int32_t k);
double eigenVectorComponent(int32_t k, int32_t j);

// The classical scores: with unit variable weights, the standardised data times the
// eigenvectors, that is sqrt(n - 1) primaryCoords. They are read through primaryCoords
// until it is replaced.
void rebuildScaledCoordinates(SharedSlots& s);

inline bool scaledCoordinatesStale(const SharedSlots& s) {
    const Matrix& base = s.scaledBase();
    return base.rows != s.primaryCoords.rows || base.cols != s.primaryCoords.cols;
}

// set 1: primaryCoords; set 0: the classical scores sqrt(n - 1) primaryCoords, rebuilt
// by the call (0, 0); any other set: secondaryCoords. Inline: a host reads every score
// with one call.
inline double coordinate(int32_t k, int32_t i, int32_t set) {
    SharedSlots& s = state().slots;
    if (set != 0) return cell(set == 1 ? s.primaryCoords : s.secondaryCoords, k, i);
    if ((k == 0 && i == 0) || scaledCoordinatesStale(s)) rebuildScaledCoordinates(s);
    const Matrix& base = s.scaledBase();
    if (k < 0 || i < 0 || k >= base.cols || i >= base.rows) return 0.0;
    return base(i, k) * s.scaledPrimaryCoords.factor;
}
double contribution(const double* weights, int32_t k, int32_t i, int32_t set);
double quality(int32_t m, int32_t k, int32_t i, int32_t set);
double distanceToCentre(int32_t m, int32_t i, int32_t set, int32_t raw);
double shareOfDistances(double x);

}  // namespace datan
