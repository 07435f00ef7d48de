// Exports of the multiple regression, the stepwise selection and the observation count
// of a frequency table. A refused call changes nothing and answers 0; an accessor
// index outside the last fit reads 0.
#include <cmath>
#include <vector>

#include "ZTKBase.h"
#include "core/guard.h"
#include "frame/state.h"
#include "linear/multiple_regression.h"
#include "linear/stepwise.h"

namespace {
// Entry i of a result vector, 0 outside it.
template <typename T>
T entry(const std::vector<T>& v, int32_t i) {
    // The sign test precedes the cast, so a negative index is refused before it can become a large
    // unsigned one.
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}
// A read-only view of the one model in the module state; each accessor reports what the latest
// call stored there.
const base::MultipleRegression& model() { return base::state().multiple; }
}  // namespace

ZTK_EXPORT void ZTK_CALL ClMCM(int32_t k) noexcept {
    core::guarded([&] { base::correlateSeries(k); });
}

ZTK_EXPORT double ZTK_CALL RetMCM(int32_t i, int32_t j) noexcept {
    return core::guarded(0.0, [&] {
        const core::Matrix& r = model().CorrMatrix;
        // Each index is tested against its own dimension before the matrix is read.
        return i >= 0 && j >= 0 && i < r.rows && j < r.cols ? r(i, j) : 0.0;
    });
}

ZTK_EXPORT int32_t ZTK_CALL ClMPM(int32_t k, int32_t simple) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::fitModel(k, simple).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL RetMPM(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return entry(model().Coefficients, i); });
}

ZTK_EXPORT double ZTK_CALL RetSdP(int32_t i) noexcept {
    // Only the variance is stored, so the root is taken on each call: 0.25 answers 0.5. An index
    // outside the fit gives the root of 0, hence 0.
    return core::guarded(0.0, [&] { return std::sqrt(entry(model().CoefVariances, i)); });
}

ZTK_EXPORT double ZTK_CALL RettP(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return entry(model().CoefT, i); });
}

ZTK_EXPORT double ZTK_CALL RetICP(double q, int32_t i, int32_t lower) noexcept {
    return core::guarded(0.0, [&] {
        // The quantile q comes from the host. With a coefficient of 2, a variance of 0.25 and q =
        // 2, the half-width is 1, so the limits are 1 and 3. Outside the fit both entries read 0,
        // and so does the limit for a finite q.
        const double half = q * std::sqrt(entry(model().CoefVariances, i));
        const double b = entry(model().Coefficients, i);
        return lower != 0 ? b - half : b + half;
    });
}

ZTK_EXPORT double ZTK_CALL RetFM(int32_t j) noexcept {
    return core::guarded(0.0, [&] { return base::nestedF(j).value_or(0.0); });
}

ZTK_EXPORT double ZTK_CALL RetRM(int32_t j) noexcept {
    return core::guarded(0.0, [&] { return base::adjustedRSquared(j).value_or(0.0); });
}

ZTK_EXPORT void ZTK_CALL ClMH(double* fittedValues, double* residuals, double* studentized,
                              double* leverages) noexcept {
    core::guarded([&] { base::diagnoseModel({fittedValues, residuals, studentized, leverages}); });
}

// Opens the stepwise selection over m; call it before ClRPS, which receives only a removal level.
ZTK_EXPORT double ZTK_CALL ClSR(int32_t m) noexcept {
    return core::guarded(0.0, [&] { return base::startStepwise(m).value_or(0.0); });
}

ZTK_EXPORT int32_t ZTK_CALL ClRPS(int32_t removalLevel) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::runStepwise(removalLevel).value_or(0); });
}

ZTK_EXPORT int32_t ZTK_CALL RetLV(int32_t i) noexcept {
    return core::guarded(int32_t{0}, [&] { return entry(model().ModelList, i); });
}

// Gives the number of entries RetTE will write, so the host can size its arrays.
ZTK_EXPORT int32_t ZTK_CALL RetNE() noexcept {
    return core::guarded(int32_t{0}, [&] { return static_cast<int32_t>(model().StepTrace.size()); });
}

ZTK_EXPORT void ZTK_CALL RetTE(double* stepValues, int32_t* stepEntered, int32_t* stepRemoved) noexcept {
    core::guarded([&] {
        // All three arrays are required; if one is null, none is filled. Each must hold at least
        // RetNE() elements, and no other selection should run between the two calls, since the
        // trace could change length.
        if (stepValues == nullptr || stepEntered == nullptr || stepRemoved == nullptr) return;
        const auto& trace = model().StepTrace;
        for (std::size_t e = 0; e < trace.size(); ++e) {
            stepValues[e] = trace[e].r;
            stepEntered[e] = trace[e].entered;
            stepRemoved[e] = trace[e].removed;
        }
    });
}

ZTK_EXPORT int32_t ZTK_CALL ClNStDes(int32_t which) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::tableCount(which).value_or(0); });
}
