// Normality-test exports: Shapiro-Wilk, Kolmogorov-Smirnov against a normal
// distribution, and the chi-square fit of the histogram classes. None moves the
// sample cursor; a refused call answers 0 and changes nothing.
#include "ZTKBase.h"
#include "core/guard.h"
#include "parametric/normality.h"
#include "parametric/tables/shapiro_wilk.h"

// The host's order d, a, k, i becomes i, k, d, a. d and a share a type, as do k and i, so a slip
// in either pair would compile.
ZTK_EXPORT double ZTK_CALL CalW(double* d, double* a, int32_t k, int32_t i) noexcept {
    return core::guarded(0.0, [&] { return base::shapiroWilk(i, k, d, a).value_or(0); });
}

// The lookup returns a plain number and not an optional, so handling of positions outside the
// table rests with it. RetDlim works the same way.
ZTK_EXPORT double ZTK_CALL RetWSha(int32_t row, int32_t column) noexcept {
    return core::guarded(0.0, [&] { return base::shapiroWilkCriticalW(row, column); });
}

ZTK_EXPORT int32_t ZTK_CALL CalFR(double* F, double* Z, double mu, double sigma, int32_t mode) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::empiricalAndStandardised(F, Z, mu, sigma, mode).value_or(0); });
}

// The host's array is passed writable and no copy is made here, so a host that needs the original
// order must keep its own.
ZTK_EXPORT void ZTK_CALL ClData(double* values, int32_t flag, int32_t i) noexcept {
    core::guarded([&] {
        base::sortHostValues(values, flag, i);
    });
}

ZTK_EXPORT double ZTK_CALL CalDM(const double* A, const double* B, double* D) noexcept {
    return core::guarded(0.0, [&] { return base::largestDifference(A, B, D).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL RetDlim(int32_t row, int32_t column, int32_t mode) noexcept {
    return core::guarded(0.0, [&] { return base::criticalD(row, column, mode); });
}

ZTK_EXPORT int32_t ZTK_CALL CalZ(double* z, const double* bounds, int32_t i) noexcept {
    return core::guarded(int32_t{0}, [&] { return base::standardiseLimits(z, bounds, i).value_or(0); });
}

ZTK_EXPORT void ZTK_CALL CalEC(const double* P, double* expected, int32_t i) noexcept {
    core::guarded([&] {
        base::expectedCounts(P, expected, i);
    });
}

// The three arrays are writable because merging classes alters them. Call this after CalEC has
// filled the expected counts and before CalChi2, which reads the same arrays.
ZTK_EXPORT int32_t ZTK_CALL ChkEO(double* bounds, double* expected, int32_t* observed, int32_t i) noexcept {
    return core::guarded(int32_t{0},
                         [&] { return base::mergeSmallClasses(bounds, expected, observed, i).value_or(0); });
}

ZTK_EXPORT double ZTK_CALL CalChi2(const double* expected, const int32_t* observed, int32_t i) noexcept {
    return core::guarded(0.0, [&] { return base::chiSquare(expected, observed, i).value_or(0); });
}
