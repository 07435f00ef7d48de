// The two matrix slots that the variance-covariance analysis of repeated measures and
// the multiple regression share: each computation replaces what the other left there.
#pragma once

#include "core/matrix.h"

namespace base {

struct MatrixSlots {
    // The variance-covariance matrix V of the repeated measures, or (X'X)^-1 of the
    // last multiple regression.
    core::Matrix VarCovMatrix;
    // The variances of differences S or the pooled matrix P, or the response y (n x 1)
    // of the last multiple regression.
    core::Matrix SpherMatrix;
    bool operator==(const MatrixSlots&) const = default;
};

}  // namespace base
