// Exports of the two-way analysis of variance: the factor chains, their groups'
// statistics, the analyses with and without repetition and the accessors of their
// results. A refused computation answers nothing and leaves the state as it was; the
// double accessors return absolute values.
#include <cmath>

#include "ZTKBase.h"
#include "core/guard.h"
#include "parametric/factor_groups.h"
#include "parametric/two_way_anova.h"

namespace {

// Builds the groups of two factors, runs the analysis and hands out the results one number per
// call. IDF1 and IDF2 build the groups that the RetF1 and RetF2 getters look up; ClA2 or ClA2NoRep
// computes what the RetA2 getters read from state().twoWay, so a getter belongs after its
// computation. groupField takes its return type from the member pointer, and a group that
// factorGroupAt does not find answers a zero of that type.
template <typename Field>
Field groupField(base::SampleChainId chain, int32_t i, Field core::Sample::*field) {
    const core::Sample* s = base::factorGroupAt(chain, i);
    return s != nullptr ? s->*field : Field{};
}

// The member pointer lets one body serve all the double getters. The sign goes on reading only: a
// stored -3.2 answers 3.2 and stays -3.2 in the record. It has no guard of its own, so exports
// call it inside core::guarded.
double absoluteResult(double base::TwoWayAnovaResults::*field) { return std::fabs(base::state().twoWay.*field); }
// Integers go out exactly as stored, with no absolute value taken.
int32_t degreesOfFreedom(int32_t base::TwoWayAnovaResults::*field) { return base::state().twoWay.*field; }

// Both constants have the same type, so the compiler cannot catch a mix-up: RetF1 getters must
// pass kF1 and RetF2 getters kF2.
constexpr auto kF1 = base::SampleChainId::factor1;
constexpr auto kF2 = base::SampleChainId::factor2;

}  // namespace

// Builds one group per call, so the host repeats it for each level of factor 1 before reading the
// group statistics.
ZTK_EXPORT void ZTK_CALL IDF1(int32_t r, int32_t b, int32_t g) noexcept {
    core::guarded([&] { base::buildFactor1Group(r, b, g); });
}
// Needs one argument more than IDF1. All four are int32_t, so their order is the caller's duty.
ZTK_EXPORT void ZTK_CALL IDF2(int32_t r, int32_t a, int32_t b, int32_t h) noexcept {
    core::guarded([&] { base::buildFactor2Group(r, a, b, h); });
}

// Worth asking before the other getters of the same group: a mean of 0.0 may be real or may stand
// for a missing group, and the count helps to tell which.
ZTK_EXPORT int32_t ZTK_CALL RetF1N(int32_t i) noexcept {
    return core::guarded(int32_t{0}, [&] { return groupField(kF1, i, &core::Sample::n); });
}
ZTK_EXPORT int32_t ZTK_CALL RetF2N(int32_t i) noexcept {
    return core::guarded(int32_t{0}, [&] { return groupField(kF2, i, &core::Sample::n); });
}
ZTK_EXPORT double ZTK_CALL RetF1M(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF1, i, &core::Sample::mean); });
}
ZTK_EXPORT double ZTK_CALL RetF2M(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF2, i, &core::Sample::mean); });
}
ZTK_EXPORT double ZTK_CALL RetF1Sd(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF1, i, &core::Sample::sd); });
}
ZTK_EXPORT double ZTK_CALL RetF2Sd(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF2, i, &core::Sample::sd); });
}
// The median, like the quartiles below, is read from the record; nothing is sorted here.
ZTK_EXPORT double ZTK_CALL RetF1Med(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF1, i, &core::Sample::median); });
}
ZTK_EXPORT double ZTK_CALL RetF2Med(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF2, i, &core::Sample::median); });
}
ZTK_EXPORT double ZTK_CALL RetF1Q25(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF1, i, &core::Sample::q25); });
}
ZTK_EXPORT double ZTK_CALL RetF2Q25(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF2, i, &core::Sample::q25); });
}
ZTK_EXPORT double ZTK_CALL RetF1Q75(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF1, i, &core::Sample::q75); });
}
ZTK_EXPORT double ZTK_CALL RetF2Q75(int32_t i) noexcept {
    return core::guarded(0.0, [&] { return groupField(kF2, i, &core::Sample::q75); });
}

// Returns nothing, so a refusal is not reported: the state stays as it was and the RetA2 getters
// go on showing the previous analysis.
ZTK_EXPORT void ZTK_CALL ClA2(int32_t a, int32_t b, int32_t r, int32_t layout, int32_t interaction) noexcept {
    core::guarded([&] { base::twoWayAnova(a, b, r, layout, interaction); });
}
// Suits cells loaded with loadCell, whose records have n = 1 and no computed statistics. Its
// results are read through the same getters as those of ClA2, so the host should read one analysis
// out before starting the next.
ZTK_EXPORT void ZTK_CALL ClA2NoRep(int32_t a, int32_t b) noexcept {
    core::guarded([&] { base::twoWayAnovaWithoutRepetition(a, b); });
}

using R = base::TwoWayAnovaResults;
ZTK_EXPORT double ZTK_CALL RetA2VR() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::VR); });
}
ZTK_EXPORT double ZTK_CALL RetA2VResF1() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::VResF1); });
}
ZTK_EXPORT double ZTK_CALL RetA2VResF2() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::VResF2); });
}
ZTK_EXPORT double ZTK_CALL RetA2VC() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::VC); });
}
ZTK_EXPORT double ZTK_CALL RetA2VF1() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::VF1); });
}
ZTK_EXPORT double ZTK_CALL RetA2VF2() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::VF2); });
}
ZTK_EXPORT double ZTK_CALL RetA2VI() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::VI); });
}
ZTK_EXPORT double ZTK_CALL RetA2F1() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::F1); });
}
ZTK_EXPORT double ZTK_CALL RetA2F2() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::F2); });
}
ZTK_EXPORT double ZTK_CALL RetA2FI() noexcept {
    return core::guarded(0.0, [&] { return absoluteResult(&R::FI); });
}
// Ratios and degrees of freedom come from separate calls, and nothing ties them together; they
// match only if no other analysis runs in between.
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlResF1() noexcept {
    return core::guarded(int32_t{0}, [&] { return degreesOfFreedom(&R::dfResF1); });
}
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlResF2() noexcept {
    return core::guarded(int32_t{0}, [&] { return degreesOfFreedom(&R::dfResF2); });
}
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlF1() noexcept {
    return core::guarded(int32_t{0}, [&] { return degreesOfFreedom(&R::dfF1); });
}
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlF2() noexcept {
    return core::guarded(int32_t{0}, [&] { return degreesOfFreedom(&R::dfF2); });
}
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlI() noexcept {
    return core::guarded(int32_t{0}, [&] { return degreesOfFreedom(&R::dfI); });
}
ZTK_EXPORT int32_t ZTK_CALL RetA2ddlR() noexcept {
    return core::guarded(int32_t{0}, [&] { return degreesOfFreedom(&R::dfR); });
}
