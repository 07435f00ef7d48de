// Exports of the simple linear regression: the fit, its diagnostics, the fitted line
// and the accessors of the regression block. A refused call (a missing or too short
// series, a null array) changes nothing.
#include <cmath>

#include "ZTKBase.h"
#include "core/guard.h"
#include "frame/state.h"
#include "linear/simple_regression.h"

namespace {
// Reads one member of the regression block in the module state at the moment of the call, so the
// answer is whatever the latest computation left there. An answer of 0 can be a stored zero or the
// fallback of the guard; the accessors below give the host no way to tell them apart.
double field(double base::RegressionResults::*member) {
    return core::guarded(0.0, [&] { return base::state().regression.*member; });
}
}  // namespace

// Takes nothing and returns nothing: the series must already be loaded, and the host collects the
// results through the accessors below.
ZTK_EXPORT void ZTK_CALL ClRCP() noexcept {
    core::guarded([] { base::fitLine(); });
}

ZTK_EXPORT void ZTK_CALL ClRCP2(double* residuals, double* studentized, double* leverages, double* upperBand,
                                double* lowerBand, double intercept, double tQuantile, int32_t withIntercept) noexcept {
    // The five output pointers are bundled by position into one aggregate. They all have the type
    // double*, so swapping two of them would still compile and would fill the wrong host arrays;
    // keep this order in step with the aggregate's members.
    core::guarded([&] {
        base::diagnoseLine({residuals, studentized, leverages, upperBand, lowerBand}, intercept, tQuantile,
                           withIntercept);
    });
}

// The host owns the array and must size it for the fitted series, since no length is passed.
ZTK_EXPORT void ZTK_CALL ClYC(double* fittedValues) noexcept {
    core::guarded([&] { base::fittedLine(fittedValues); });
}

ZTK_EXPORT double ZTK_CALL RetR() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::r); });
}
ZTK_EXPORT double ZTK_CALL RetRaj() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::rAdj); });
}
ZTK_EXPORT double ZTK_CALL RetRmax() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::rHigh); });
}
ZTK_EXPORT double ZTK_CALL RetRmin() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::rLow); });
}
// The sign is dropped here: a stored tR of -2.5 answers 2.5. Rett_a and Rett_b return their
// statistics with the sign kept, so the three cannot be treated alike.
ZTK_EXPORT double ZTK_CALL Rett() noexcept {
    return core::guarded(0.0, [&] { return std::fabs(field(&base::RegressionResults::tR)); });
}
ZTK_EXPORT double ZTK_CALL Reta() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::a); });
}
ZTK_EXPORT double ZTK_CALL Retb() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::b); });
}
ZTK_EXPORT double ZTK_CALL Rett_a() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::tA); });
}
ZTK_EXPORT double ZTK_CALL Rett_b() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::tB); });
}
ZTK_EXPORT double ZTK_CALL Retamax() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::aHigh); });
}
ZTK_EXPORT double ZTK_CALL Retamin() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::aLow); });
}
ZTK_EXPORT double ZTK_CALL Retbmax() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::bHigh); });
}
ZTK_EXPORT double ZTK_CALL Retbmin() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::bLow); });
}
ZTK_EXPORT double ZTK_CALL RetDW() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::dw); });
}
ZTK_EXPORT double ZTK_CALL Retdinf() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::dInf); });
}
ZTK_EXPORT double ZTK_CALL Retdsup() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::dSup); });
}
ZTK_EXPORT double ZTK_CALL RetZLin() noexcept {
    return core::guarded(0.0, [&] { return field(&base::RegressionResults::zLin); });
}
