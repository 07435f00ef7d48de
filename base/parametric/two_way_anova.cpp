// Sums of squares of the two-way analysis of variance, each taken about the grand mean
// (SS1 = b r sum (mean_i - g)^2 rather than sum T_i^2 / (b r) - G^2 / N): equal in exact
// arithmetic on balanced cells, and without the cancellation of the raw sums when the
// values share a large common part. The subject strata of the repeated layouts are
// the means of the k-th value over the cells of a level (Winer, Statistical
// Principles in Experimental Design, ch. 7).
#include "two_way_anova.h"

#include <algorithm>
#include <vector>

#include "frame/state.h"

namespace base {
namespace {

// F of a mean square over its error term, with the markers of a zero denominator.
double ratio(double meanSquare, double error) {
    if (error > 0) return meanSquare / error;
    return meanSquare == 0 ? 0.0 : ZTK_ZERO_DIVISOR;
}

// The first `count` records of a chain, each a series of exactly n values.
bool groupsHold(const std::vector<Sample>& groups, int32_t count, int64_t n) {
    if (static_cast<int64_t>(groups.size()) < count) return false;
    for (int32_t i = 0; i < count; ++i) {
        const Sample& s = groups[static_cast<std::size_t>(i)];
        if (!s.holdsSeries() || s.n != n) return false;
    }
    return true;
}

// Squared deviations of the means of groups of size `size` from the grand mean g,
// weighted by that size.
double betweenSum(const std::vector<Sample>& groups, int32_t count, double g) {
    double ss = 0;
    for (int32_t i = 0; i < count; ++i) {
        const Sample& s = groups[static_cast<std::size_t>(i)];
        ss += s.n * (s.mean - g) * (s.mean - g);
    }
    return ss;
}

// Subject strata of the repeated layouts, from the k-th value of every cell: the
// means of value k over all ab cells, over the b cells of each factor-1 level and over
// the a cells of each factor-2 level, as weighted squared deviations from g.
struct SubjectSums {
    double all = 0;   // ab sum_k (M_k - g)^2
    double f1 = 0;    // b sum_ik (M1_ik - g)^2
    double f2 = 0;    // a sum_jk (M2_jk - g)^2
};

SubjectSums subjectSums(const std::vector<Sample>& cells, int32_t a, int32_t b, int32_t r, double g) {
    SubjectSums sums;
    std::vector<double> byF2(static_cast<std::size_t>(b));
    for (int32_t k = 0; k < r; ++k) {
        double total = 0;
        std::fill(byF2.begin(), byF2.end(), 0.0);
        for (int32_t i = 0; i < a; ++i) {
            double level = 0;
            for (int32_t j = 0; j < b; ++j) {
                const double x = cells[static_cast<std::size_t>(i) * static_cast<std::size_t>(b) + static_cast<std::size_t>(j)]
                                     .entered[static_cast<std::size_t>(k)];
                level += x;
                byF2[static_cast<std::size_t>(j)] += x;
            }
            total += level;
            const double d = level / b - g;
            sums.f1 += b * d * d;
        }
        for (double column : byF2) {
            const double d = column / a - g;
            sums.f2 += a * d * d;
        }
        const double d = total / (double{1} * a * b) - g;
        sums.all += double{1} * a * b * d * d;
    }
    return sums;
}

}  // namespace

bool twoWayAnova(int32_t a, int32_t b, int32_t r, int32_t layout, int32_t interaction) {
    if (a < 2 || b < 2 || r < 1) return false;
    const int64_t cellCount = int64_t{a} * b;
    if (cellCount > INT32_MAX || cellCount * r > INT32_MAX) return false;  // a b r values at most
    const int64_t total = cellCount * r;
    const BaseState& st = state();
    const auto& cells = st.samples.records;
    if (!groupsHold(cells, static_cast<int32_t>(cellCount), r) || !groupsHold(st.factor1.records, a, int64_t{b} * r) ||
        !groupsHold(st.factor2.records, b, int64_t{a} * r))
        return false;
    const bool sameSubjects = layout == static_cast<int32_t>(TwoWayLayout::sameSubjects);
    const bool subjectsInF1 = layout == static_cast<int32_t>(TwoWayLayout::subjectsInFactor1);
    if ((sameSubjects || subjectsInF1) && r < 2) return false;

    double sum = 0;
    for (int64_t c = 0; c < cellCount; ++c) sum += cells[static_cast<std::size_t>(c)].sumX;
    const double g = sum / static_cast<double>(total);
    double ssTotal = 0;
    for (int64_t c = 0; c < cellCount; ++c) {
        const Sample& s = cells[static_cast<std::size_t>(c)];
        ssTotal += s.ssd + s.n * (s.mean - g) * (s.mean - g);
    }
    const double ss1 = betweenSum(st.factor1.records, a, g);
    const double ss2 = betweenSum(st.factor2.records, b, g);
    const bool withInteraction = interaction == 1;
    const double ssI = withInteraction ? betweenSum(cells, static_cast<int32_t>(cellCount), g) - ss1 - ss2 : 0.0;

    TwoWayAnovaResults res;
    res.VC = ss1 + ss2 + ssI;
    double ssRes = 0;
    double ssF1Error = 0;
    double ssF2Error = 0;
    if (layout == static_cast<int32_t>(TwoWayLayout::independent)) {
        ssRes = ssTotal - ss1 - ss2 - ssI;
    } else if (sameSubjects || subjectsInF1) {
        const SubjectSums s = subjectSums(cells, a, b, r, g);
        if (sameSubjects) {
            ssF1Error = s.f1 - ss1 - s.all;
            ssF2Error = s.f2 - ss2 - s.all;
            ssRes = ssTotal - s.all - ss1 - ss2 - ssI - ssF1Error - ssF2Error;
        } else {
            ssF1Error = s.f1 - ss1;
            ssRes = ssTotal - ss1 - ss2 - ssI - ssF1Error;
        }
    }

    // Degrees of freedom in 64 bits: a b r fits in 32 bits, so each of them does too.
    res.dfTotal = static_cast<int32_t>(total - 1);
    res.dfF1 = a - 1;
    res.dfF2 = b - 1;
    res.VF1 = ss1 / res.dfF1;
    res.VF2 = ss2 / res.dfF2;
    if (withInteraction) {
        res.dfI = static_cast<int32_t>(int64_t{a - 1} * (b - 1));
        res.VI = ssI / res.dfI;
    }
    int64_t subjects = 0;
    if (sameSubjects) {
        res.dfResF1 = static_cast<int32_t>(int64_t{r - 1} * (a - 1));
        res.dfResF2 = static_cast<int32_t>(int64_t{r - 1} * (b - 1));
        res.VResF1 = ssF1Error / res.dfResF1;
        res.VResF2 = ssF2Error / res.dfResF2;
        subjects = r - 1;
    } else if (subjectsInF1) {
        res.dfResF1 = static_cast<int32_t>(int64_t{r - 1} * a);
        res.VResF1 = ssF1Error / res.dfResF1;
    }
    const int64_t dfR = int64_t{res.dfTotal} - subjects - res.dfF1 - res.dfF2 - res.dfI - res.dfResF1 - res.dfResF2;
    if (dfR < 1) return false;
    res.dfR = static_cast<int32_t>(dfR);
    res.VR = ssRes / static_cast<double>(dfR);

    if (res.VR > 0) {
        if (layout == static_cast<int32_t>(TwoWayLayout::independent)) {
            res.F1 = res.VF1 / res.VR;
            res.F2 = res.VF2 / res.VR;
        } else if (sameSubjects) {
            res.F1 = ratio(res.VF1, res.VResF1);
            res.F2 = ratio(res.VF2, res.VResF2);
        } else if (subjectsInF1) {
            res.F1 = ratio(res.VF1, res.VResF1);
            res.F2 = res.VF2 / res.VR;
        }
        if (withInteraction) res.FI = res.VI / res.VR;
    } else {
        // A perfect fit: every ratio is 0 or unbounded, by its mean square.
        res.F1 = ratio(res.VF1, 0);
        res.F2 = ratio(res.VF2, 0);
        res.FI = ratio(res.VI, 0);
    }
    state().twoWay = res;
    return true;
}

bool twoWayAnovaWithoutRepetition(int32_t a, int32_t b) {
    if (a < 2 || b < 2) return false;
    const BaseState& st = state();
    if (!groupsHold(st.factor1.records, a, b) || !groupsHold(st.factor2.records, b, a)) return false;
    double sum = 0;
    double within = 0;  // sum over the factor-1 levels of the squares about their means
    for (int32_t i = 0; i < a; ++i) {
        sum += st.factor1.records[static_cast<std::size_t>(i)].sumX;
        within += st.factor1.records[static_cast<std::size_t>(i)].ssd;
    }
    const double g = sum / (double{1} * a * b);
    const double ss1 = betweenSum(st.factor1.records, a, g);
    const double ss2 = betweenSum(st.factor2.records, b, g);

    TwoWayAnovaResults res = st.twoWay;
    res.VC = 0;
    res.VI = 0;
    res.FI = 0;
    res.VR = (within - ss2) / (double{1} * (a - 1) * (b - 1));
    res.VF1 = ss1 / (a - 1);
    res.VF2 = ss2 / (b - 1);
    if (res.VR > 0) {
        res.F1 = res.VF1 / res.VR;
        res.F2 = res.VF2 / res.VR;
    } else {
        res.F1 = res.F2 = (res.VF1 == 0 || res.VF2 == 0) ? 0.0 : ZTK_ZERO_DIVISOR;
    }
    state().twoWay = res;
    return true;
}

}  // namespace base
